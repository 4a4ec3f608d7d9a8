/*
 * Times a grid's paste as Qt's own classes do the same work: Ctrl+V reaches a table view over a
 * filtering proxy of a model of texts. The view parses the clipboard and maps the shown rows it
 * covers to source rows, then pushes one undo command. Pushing it runs its redo, which swaps the
 * texts in and appends the lines left over; its undo takes those rows out and swaps the old texts
 * back. TShownTableView owns the model, the proxy, the history and the window, and times a key
 * press until a pass of events paints nothing.
 */
#include "QtPeers.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QUndoCommand>

#include <algorithm>
#include <utility>

#include "BenchTable.h"

QList<QStringList> SplitIntoQStringRows(const QString& Text)
{
    QList<QStringList> rows;
    // Only "\r\n" breaks lines, so a bare "\n" stays inside a field; an empty text gives one line
    // of one empty field.
    const QStringList lines = Text.split(QStringLiteral("\r\n"));
    rows.reserve(lines.size());
    for (const QString& line : lines)
        rows.push_back(line.split(u'\t'));
    return rows;
}

bool TNumberAboveProxy::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QVariant value = sourceModel()->index(SourceRow, 1, SourceParent).data();
    // A double is compared as it is; any other value is read as text, and a text that is no number
    // rejects the row.
    if (value.typeId() == QMetaType::Double) return value.toDouble() > FLimit;
    bool ok = false;
    const double number = value.toString().toDouble(&ok);
    return ok && number > FLimit;
}

TTextTableModel::TTextTableModel(int Rows, unsigned Seed)
{
    FRows.reserve(Rows);
    for (int r = 0; r < Rows; ++r) {
        QStringList& row = FRows.emplace_back();
        for (int c = 0; c < kTableCols; ++c)
            row.push_back(QString::fromStdString(TableCell(c, Seed)));
    }
}

int TTextTableModel::rowCount(const QModelIndex& Parent) const
{
    // Flat table: a valid parent has no child rows.
    return Parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TTextTableModel::columnCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : kTableCols; }

QVariant TTextTableModel::data(const QModelIndex& Index, int Role) const
{
    if (Role != Qt::DisplayRole) return {};
    // Index must lie inside the table; nothing here checks it.
    return FRows[Index.row()][Index.column()];
}

void TTextTableModel::ExchangeTexts(const std::vector<int>& Rows, int Col, QList<QStringList>& Lines)
{
    for (size_t k = 0; k < Rows.size(); ++k) {
        QStringList& row = FRows[Rows[k]];
        QStringList& line = Lines[static_cast<qsizetype>(k)];
        // Fields past the last column are neither swapped nor written, so they stay in the line
        // through both calls.
        for (qsizetype c = 0; c < line.size() && Col + c < kTableCols; ++c)
            std::swap(row[Col + c], line[c]);
    }
    // Finds runs of consecutive source rows: Rows {4, 5, 6, 9} gives one signal for rows 4 to 6
    // and one for row 9, each from Col to the last column.
    for (size_t first = 0; first < Rows.size();) {
        size_t last = first;
        while (last + 1 < Rows.size() && Rows[last + 1] == Rows[last] + 1)
            ++last;
        emit dataChanged(index(Rows[first], Col), index(Rows[last], kTableCols - 1));
        first = last + 1;
    }
}

void TTextTableModel::Append(QList<QStringList> Rows)
{
    // An empty list returns before beginInsertRows, whose range would otherwise end before it
    // starts.
    if (Rows.isEmpty()) return;
    // With 100 rows and 3 new ones this announces rows 100 to 102.
    beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(Rows.size()) - 1);
    FRows.append(std::move(Rows));
    endInsertRows();
}

QList<QStringList> TTextTableModel::TakeLast(int Count)
{
    // Count must not exceed the rows held; zero returns before an empty range is announced.
    if (Count == 0) return {};
    beginRemoveRows({}, rowCount() - Count, rowCount() - 1);
    QList<QStringList> taken = FRows.sliced(FRows.size() - Count);
    FRows.resize(FRows.size() - Count);
    endRemoveRows();
    return taken;
}

namespace {

// One paste, one step: its redo writes the lines over their rows and appends the rows left
// over; then it holds the texts it wrote over and knows how many rows it appended, which its
// undo puts back and takes out.
class TPasteCommand : public QUndoCommand {
public:
    TPasteCommand(TTextTableModel& Model, std::vector<int> Rows, int Col, QList<QStringList> Lines,
                  QList<QStringList> Appended)
        : FModel(Model), FRows(std::move(Rows)), FCol(Col), FTexts(std::move(Lines)), FAppended(std::move(Appended))
    {
    }
    void redo() override
    {
        FModel.ExchangeTexts(FRows, FCol, FTexts);
        // The count is kept before Append takes the rows by move, so undo knows how many to take
        // out.
        FAppendedRows = static_cast<int>(FAppended.size());
        FModel.Append(std::move(FAppended));
    }
    void undo() override
    {
        // Undo runs redo's steps in reverse, and keeps the rows it takes so a later redo appends
        // them again.
        FAppended = FModel.TakeLast(FAppendedRows);
        FModel.ExchangeTexts(FRows, FCol, FTexts);
    }

private:
    TTextTableModel& FModel;
    std::vector<int> FRows;
    int FCol;
    QList<QStringList> FTexts, FAppended;
    int FAppendedRows = 0;
};

// A new row of the table holding Fields from column Col on.
QStringList RowOf(const QStringList& Fields, int Col)
{
    // Starts as kTableCols empty texts, so the columns before Col and after the fields stay empty.
    QStringList row(kTableCols);
    for (qsizetype c = 0; c < Fields.size() && Col + c < kTableCols; ++c)
        row[Col + c] = Fields[c];
    return row;
}

// Counts the paint events an object gets.
class TPaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint) ++Paints;
        // Returning false lets the paint go on to the viewport.
        return false;
    }
};

// The grid's default column width and row height, so that the view shows as many cells.
constexpr int kGridColWidth = 64, kGridRowHeight = 22;

} // namespace

TPastingTableView::TPastingTableView(TTextTableModel& Model, QSortFilterProxyModel& Proxy, QUndoStack& History,
                                     QWidget* Parent)
    : QTableView(Parent), FModel(Model), FProxy(Proxy), FHistory(History)
{
    setModel(&Proxy);
}

void TPastingTableView::keyPressEvent(QKeyEvent* Event)
{
    if (Event->matches(QKeySequence::Paste))
        PasteFromClipboard();
    else
        QTableView::keyPressEvent(Event);
}

void TPastingTableView::PasteFromClipboard()
{
    const QModelIndex current = currentIndex();
    // Without a current cell nothing is pasted and nothing enters the history.
    if (!current.isValid()) return;
    QList<QStringList> lines = SplitIntoQStringRows(QGuiApplication::clipboard()->text());
    // The line break that ends the last line opens no line after it.
    if (!lines.isEmpty() && lines.back() == QStringList{QString()}) lines.removeLast();
    std::vector<int> rows;
    // Walks the shown rows and stops at the proxy's end or once every line has a row: 5 lines from
    // shown row 98 of 100 give rows for 98 and 99, and 3 lines left over.
    for (int shown = current.row(); shown < FProxy.rowCount() && std::ssize(rows) < lines.size(); ++shown)
        rows.push_back(FProxy.mapToSource(FProxy.index(shown, 0)).row());
    QList<QStringList> appended;
    for (qsizetype k = std::ssize(rows); k < lines.size(); ++k)
        appended.push_back(RowOf(lines[k], current.column()));
    // Cut to the rows found, so each line pairs with its row in ExchangeTexts.
    lines.resize(std::ssize(rows));
    // The stack takes the command and runs its redo at once.
    FHistory.push(new TPasteCommand(FModel, std::move(rows), current.column(), std::move(lines), std::move(appended)));
}

TShownTableView::TShownTableView(int Rows, unsigned Seed, double Limit) : FModel(Rows, Seed), FProxy(Limit)
{
    FProxy.setSourceModel(&FModel);
    // The proxy filters again as rows change or are inserted, so pasted rows can leave or join the
    // view.
    FProxy.setDynamicSortFilter(true);
    // The window is the view's parent; being declared before the view's pointer, it is destroyed,
    // and the view with it, before the history, the proxy and the model.
    FView = new TPastingTableView(FModel, FProxy, FHistory, &FWindow);
    // The grid's side shows no fixed column: the view shows no row numbers.
    FView->verticalHeader()->hide();
    FView->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    FView->horizontalHeader()->setDefaultSectionSize(kGridColWidth);
    FWindow.resize(1600, 1000);
    FView->setGeometry(0, 0, 1600, 1000);
    FWindow.show();
    // Construction's paints are settled here so the first paste does not pay for them.
    Settle();
}

double TShownTableView::PasteByKey(int Row, const std::string& Text)
{
    // Row counts shown rows, as the proxy numbers them.
    const QModelIndex cell = FProxy.index(Row, 0);
    FView->setCurrentIndex(cell);
    FView->scrollTo(cell);
    QGuiApplication::clipboard()->setText(QString::fromStdString(Text));
    // The clipboard's change is settled before the timing starts.
    Settle();
    return MillisecondsOf([&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        // sendEvent delivers the press at once, outside the event queue.
        QCoreApplication::sendEvent(FView, &press);
        Settle();
    });
}

void TShownTableView::Undo()
{
    FHistory.undo();
    Settle();
}

void TShownTableView::Settle()
{
    // Each pass processes the events waiting; the loop ends at the first pass that paints nothing.
    while (PaintsDuring([] { QCoreApplication::processEvents(); }) > 0) {
    }
}

int TShownTableView::PaintsDuring(const std::function<void()>& Work)
{
    TPaintCounter counter;
    // Counts only the viewport's paints, not the headers'; the filter is removed before the
    // counter on the stack goes.
    FView->viewport()->installEventFilter(&counter);
    Work();
    FView->viewport()->removeEventFilter(&counter);
    return counter.Paints;
}
