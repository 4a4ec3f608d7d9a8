#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QTableView>
#include <QUndoStack>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

// Qt's own strings, models and view doing the grid's work, as the grid's peers.

// What a paste's parse does at the least, written with Qt's strings: the text split into its
// lines and each line into its fields.
QList<QStringList> SplitIntoQStringRows(const QString& Text);

// Keeps the rows whose column 1 holds a number above the limit, stored as text or as a number.
class TNumberAboveProxy : public QSortFilterProxyModel {
public:
    explicit TNumberAboveProxy(double Limit) : FLimit(Limit) {}

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    double FLimit;
};

// Rows of texts, as the grid holds its cells: the bench table's.
class TTextTableModel : public QAbstractTableModel {
public:
    // The texts of MakeTable(Rows, Seed), made cell by cell as FillGrid makes the grid's, so
    // that neither side's figures come after freeing a table.
    TTextTableModel(int Rows, unsigned Seed);
    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QString Text(int Row, int Col) const { return FRows[Row][Col]; }
    // Swaps the texts of each of Rows from column Col on with the fields of the line at its
    // place in Lines, which then hold the texts written over; a second call puts them back.
    // The views hear of each run of consecutive rows once.
    void ExchangeTexts(const std::vector<int>& Rows, int Col, QList<QStringList>& Lines);
    // The rows open at once, at the end.
    void Append(QList<QStringList> Rows);
    QList<QStringList> TakeLast(int Count);

private:
    QList<QStringList> FRows;
};

// A table view that pastes the clipboard's lines on Ctrl+V, as the grid does: over the shown
// rows from the current one on, each line's fields from the current column on, and the lines
// left over as new rows at the end; one step of its history, which undoes it whole.
class TPastingTableView : public QTableView {
public:
    TPastingTableView(TTextTableModel& Model, QSortFilterProxyModel& Proxy, QUndoStack& History, QWidget* Parent);

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void PasteFromClipboard();
    TTextTableModel& FModel;
    QSortFilterProxyModel& FProxy;
    QUndoStack& FHistory;
};

// The bench table in a pasting table view shown at 1600x1000 in a top-level window, over a
// proxy that keeps the rows whose column 1 holds a number above the limit, filtering anew as
// rows change or come, with an undo history. The paste is timed until the window has caught
// up with it, as the grid's is; its undo is not timed.
class TShownTableView {
public:
    TShownTableView(int Rows, unsigned Seed, double Limit);
    const TTextTableModel& Model() const { return FModel; }
    const QSortFilterProxyModel& Proxy() const { return FProxy; }
    // Ctrl+V with the current index on the shown row Row, the text put on the clipboard
    // beforehand, untimed; timed until the window is settled. The grid's paste is timed over
    // one pass of its events, which leaves it nothing to do: the view's second pass, its rows
    // laid out and painted again, is as much the paste's.
    double PasteByKey(int Row, const std::string& Text);
    void Undo();
    // The paints the view's cells got while the work ran.
    int PaintsDuring(const std::function<void()>& Work);

private:
    // Processes the window's events until a pass paints nothing: the view lays out its rows
    // after a zero timer and paints again then, which one pass of the events leaves waiting.
    void Settle();
    TTextTableModel FModel;
    TNumberAboveProxy FProxy;
    QUndoStack FHistory;
    QWidget FWindow;
    TPastingTableView* FView;
};
