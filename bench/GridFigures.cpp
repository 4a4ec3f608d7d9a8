#include "GridFigures.h"

#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string_view>
#include <utility>

#include "BenchTable.h"
#include "FreshProcess.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/Filter.h"
#include "grid/foundation/model/IntList.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/ui/Forms.h"

namespace {

// ---- grouping

// Column 1 holds a number four rows share, in no order: one group per 4 rows.
TTable MakeGroupingTable(int Rows)
{
    TTable table = MakeTable(Rows, 4242u);
    std::vector<int> keys(static_cast<size_t>(Rows));
    for (int r = 0; r < Rows; ++r)
        keys[static_cast<size_t>(r)] = 100000 + r / 4;
    std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
    for (int r = 0; r < Rows; ++r)
        table[static_cast<size_t>(r)][1] = std::to_string(keys[static_cast<size_t>(r)]);
    return table;
}

// What Group does, written plainly: a stable sort of (key, row) pairs, then the grouped rows
// with a header before each run of equal keys, the key column taken out of every row.
struct TGroupedTable {
    TTable Rows;
    std::vector<bool> IsHeader;
};

TGroupedTable GroupPlainly(TTable& Table, int Col)
{
    std::vector<std::pair<double, int>> keys(Table.size());
    for (size_t r = 0; r < Table.size(); ++r)
        keys[r] = {NumberOf(Table[r][static_cast<size_t>(Col)]), static_cast<int>(r)};
    std::stable_sort(keys.begin(), keys.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    TGroupedTable grouped;
    grouped.Rows.reserve(Table.size() + Table.size() / 2);
    for (size_t k = 0; k < keys.size(); ++k) {
        std::vector<std::string>& row = Table[static_cast<size_t>(keys[k].second)];
        if (k == 0 || keys[k].first != keys[k - 1].first) {
            grouped.Rows.emplace_back(kTableCols - 1);
            grouped.Rows.back()[1] = row[static_cast<size_t>(Col)];
            grouped.IsHeader.push_back(true);
        }
        row.erase(row.begin() + Col);
        grouped.Rows.push_back(std::move(row));
        grouped.IsHeader.push_back(false);
    }
    return grouped;
}

// What UnGroup does, written plainly: the headers go, every row takes its group's key back.
TTable UnGroupPlainly(TGroupedTable& Grouped, int Col)
{
    TTable flat;
    flat.reserve(Grouped.Rows.size());
    std::string key;
    for (size_t r = 0; r < Grouped.Rows.size(); ++r) {
        std::vector<std::string>& row = Grouped.Rows[r];
        if (Grouped.IsHeader[r]) {
            key = row[1];
            continue;
        }
        row.insert(row.begin() + Col, key);
        flat.push_back(std::move(row));
    }
    return flat;
}

// ---- the filter's peer

// Keeps the rows whose column 1 holds a number above the limit, stored as text or as a number.
class TNumberAboveProxy : public QSortFilterProxyModel {
public:
    explicit TNumberAboveProxy(double Limit) : FLimit(Limit) {}

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override
    {
        const QVariant value = sourceModel()->index(SourceRow, 1, SourceParent).data();
        if (value.typeId() == QMetaType::Double) return value.toDouble() > FLimit;
        bool ok = false;
        const double number = value.toString().toDouble(&ok);
        return ok && number > FLimit;
    }

private:
    double FLimit;
};

int ProxyRows(QStandardItemModel& Model, int Col, const std::string& Condition)
{
    std::unique_ptr<QSortFilterProxyModel> proxy;
    if (Col == 1)
        proxy = std::make_unique<TNumberAboveProxy>(500000);
    else
        proxy = std::make_unique<QSortFilterProxyModel>();
    proxy->setSourceModel(&Model);
    if (Col == 2) {
        proxy->setFilterKeyColumn(2);
        proxy->setFilterRegularExpression(QRegularExpression(
            QRegularExpression::wildcardToRegularExpression(QString::fromStdString(Condition))));
    }
    return proxy->rowCount();
}

// ---- the sort's peer

// What the grid's sort does, written plainly with pre-sized vectors: read each row's key
// from its text, order (key, row) pairs stably, break ties on the following columns, and
// move every row to its new place.
void SortTablePlainly(TTable& Table, int Col, bool Numeric)
{
    const size_t rows = Table.size();
    const auto tieBreak = [&](int A, int B) {
        for (int c = Col + 1; c < kTableCols; ++c)
            if (const int order = Table[A][c].compare(Table[B][c]); order != 0) return order < 0;
        return false;
    };
    std::vector<int> order(rows);
    const auto sortPairs = [&](auto& Pairs) {
        std::stable_sort(Pairs.begin(), Pairs.end(), [&](const auto& A, const auto& B) {
            return A.first != B.first ? A.first < B.first : tieBreak(A.second, B.second);
        });
        for (size_t k = 0; k < rows; ++k)
            order[k] = Pairs[k].second;
    };
    if (Numeric) {
        std::vector<std::pair<double, int>> numbers(rows);
        for (size_t r = 0; r < rows; ++r)
            numbers[r] = {NumberOf(Table[r][static_cast<size_t>(Col)]), static_cast<int>(r)};
        sortPairs(numbers);
    } else {
        std::vector<std::pair<std::string_view, int>> texts(rows);
        for (size_t r = 0; r < rows; ++r)
            texts[r] = {Table[r][static_cast<size_t>(Col)], static_cast<int>(r)};
        sortPairs(texts);
    }
    TTable moved(rows);
    for (size_t k = 0; k < rows; ++k)
        moved[k] = std::move(Table[static_cast<size_t>(order[k])]);
    Table.swap(moved);
}

// ---- CSV

const char* const kMeasure = "grid";


// Python's csv reading the file, or reading it and timing its writing, in a process of its own.
const char* const kPythonCsv = "import csv, sys, time\n"
                               "mode, src, dst = sys.argv[1], sys.argv[2], sys.argv[3]\n"
                               "t = time.perf_counter()\n"
                               "with open(src, newline='', encoding='cp1252') as f: rows = list(csv.reader(f))\n"
                               "if mode == 'write':\n"
                               "    t = time.perf_counter()\n"
                               "    with open(dst, 'w', newline='', encoding='cp1252') as f:\n"
                               "        csv.writer(f).writerows(rows)\n"
                               "print('%f' % ((time.perf_counter() - t) * 1000))\n";

// Python writing the cells FillExchangeGrid gives as fixed-width lines, as the grid writes
// them: each column as wide as its longest text + 1, texts padded with blanks, cp1252, CR LF.
// The cells are made first; only the widths and the writing are timed.
const char* const kPythonFixed = "import sys, time\n"
                                 "rows, dst = int(sys.argv[1]), sys.argv[2]\n"
                                 "cells = [[('say \"%d\", ok' % r) if c == 3 else ('cell %d' % (r * 10 + c))\n"
                                 "          for c in range(10)] for r in range(rows)]\n"
                                 "t = time.perf_counter()\n"
                                 "widths = [max(len(row[c]) for row in cells) + 1 for c in range(10)]\n"
                                 "with open(dst, 'w', newline='', encoding='cp1252') as f:\n"
                                 "    f.writelines(''.join(row[c].ljust(widths[c])[:widths[c]] for c in range(10)) + '\\r\\n'\n"
                                 "                 for row in cells)\n"
                                 "print('%f' % ((time.perf_counter() - t) * 1000))\n";

// The cells the file formats are timed on: a quoted text in column 3, one text each elsewhere.
void FillExchangeGrid(TExtStringGrid& Grid, int Rows)
{
    Grid.SetColCount(kTableCols);
    Grid.SetRowCount(Rows);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < kTableCols; ++c)
            Grid.SetCells(c, r, c == 3 ? "say \"" + std::to_string(r) + "\", ok" : "cell " + std::to_string(r * kTableCols + c));
}

// ---- paste

// 10,000 rows of 10 fields, as a spreadsheet copies them.
std::string PastedText()
{
    constexpr int pastedRows = 10000;
    std::string text;
    for (int r = 0; r < pastedRows; ++r)
        for (int c = 0; c < kTableCols; ++c)
            text += "p" + std::to_string(r) + "." + std::to_string(c) + (c + 1 < kTableCols ? "\t" : "\r\n");
    return text;
}

// What a paste's parse does at the least, written with Qt's strings: the text decoded, split
// into lines and each line into its fields.
QList<QStringList> SplitIntoQStringRows(const std::string& Text)
{
    QList<QStringList> rows;
    const QStringList lines = QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size())).split(QStringLiteral("\r\n"));
    rows.reserve(lines.size());
    for (const QString& line : lines)
        rows.push_back(line.split(u'\t'));
    return rows;
}

} // namespace

void TimeGrouping(int Rows)
{
    const TTable table = MakeGroupingTable(Rows);
    std::vector<double> group, ungroup, plainGroup, plainUngroup;
    bool rowsRight = true;
    for (int round = 0; round < RoundsFor(Rows); ++round) {
        {
            TForm form(nullptr);
            auto* grid = new TExtStringGrid(&form);
            grid->SetParent(&form);
            FillGrid(*grid, table);
            group.push_back(MillisecondsOf([&] { grid->Group(1); }));
            rowsRight = rowsRight && grid->RowCount() == 1 + Rows + Rows / 4;
            ungroup.push_back(MillisecondsOf([&] { grid->UnGroup(); }));
            rowsRight = rowsRight && grid->RowCount() == 1 + Rows;
        }
        TTable plain = table;
        TGroupedTable grouped;
        plainGroup.push_back(MillisecondsOf([&] { grouped = GroupPlainly(plain, 1); }));
        plainUngroup.push_back(MillisecondsOf([&] { plain = UnGroupPlainly(grouped, 1); }));
    }
    if (!rowsRight) std::printf("Group or UnGroup gave a wrong row count\n");
    const std::string size = Thousands(Rows) + " rows, " + Thousands(Rows / 4) + " groups";
    PrintBeside("Group, " + size, Median(group), "plain vectors: stable_sort (key, row), rows + headers",
                Median(plainGroup));
    PrintBeside("UnGroup, " + size, Median(ungroup), "plain vectors: headers out, keys back", Median(plainUngroup));
}

void TimeUndoOfPaste(int Rows)
{
    const TTable table = MakeTable(Rows, 99u);
    const std::string text = PastedText();
    // Per grid, shown and not: the paste's, the undo's and the redo's times.
    std::vector<double> times[2][3];
    for (const bool shown : {true, false}) {
        TForm form(nullptr);
        form.SetClientSize(1600, 1000);
        auto* grid = new TExtStringGrid(&form);
        grid->SetParent(&form);
        grid->SetBounds(0, 0, 1600, 1000);
        FillGrid(*grid, table);
        grid->SetFixedCols(0);
        grid->Navigation()->AllowClipboardAlways = true;
        auto* history = new TExtGridUndoRedo(&form);
        grid->SetUndoRedo(history);
        if (shown) form.Show();
        Application->ProcessMessages();
        auto& gridTimes = times[shown ? 0 : 1];
        for (int round = 0; round < RoundsFor(Rows); ++round) {
            grid->FocusCell(0, 1);
            // Each step ends when the window has caught up with it.
            const auto step = [&](const std::function<void()>& Work) {
                return MillisecondsOf([&] {
                    Work();
                    Application->ProcessMessages();
                });
            };
            int pasted = 0, cols = 0;
            gridTimes[0].push_back(step([&] { grid->PasteTextAt(0, Rows / 2, pasted, cols, text); }));
            gridTimes[1].push_back(step([&] { history->Undo(); }));
            gridTimes[2].push_back(step([&] { history->Redo(); }));
            history->Undo();
        }
    }
    const std::string cells = "a 100,000-cell paste, " + Thousands(Rows) + " rows";
    PrintBeside("undo of " + cells + ", shown", Median(times[0][1]), "the paste itself, shown", Median(times[0][0]));
    PrintBeside("undo of " + cells + ", shown", Median(times[0][1]), "the same undo, grid not shown",
                Median(times[1][1]));
    PrintBeside("redo of " + cells + ", shown", Median(times[0][2]), "the paste itself, shown", Median(times[0][0]));
    PrintBeside("redo of " + cells + ", shown", Median(times[0][2]), "the same redo, grid not shown",
                Median(times[1][2]));
}

// The grid moves the failing rows out of the grid, the proxy maps the rows that pass.
void TimeFilter(int Rows)
{
    const TTable table = MakeTable(Rows, 777u);
    TForm form(nullptr);
    auto* grid = new TExtStringGrid(&form);
    grid->SetParent(&form);
    FillGrid(*grid, table);
    QStandardItemModel model(Rows, kTableCols);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < kTableCols; ++c)
            model.setItem(r, c, new QStandardItem(QString::fromStdString(table[r][c])));

    struct TCondition {
        const char* Name;
        int Col;
        std::string Condition;
    };
    const TCondition conditions[] = {{"numeric >500000", 1, ">500000"}, {"wildcard *12*", 2, "*12*"}};
    // Per condition: the grid's and the proxy's median.
    double medians[2][2] = {};
    for (int k = 0; k < 2; ++k) {
        const TCondition& condition = conditions[k];
        std::vector<double> gridTimes, proxyTimes;
        int gridRows = 0, proxyRows = 0;
        for (int round = 0; round < RoundsFor(Rows); ++round) {
            grid->Filter()->Clear();
            TFilterData& item = grid->Filter()->Add();
            item.Column = static_cast<int16_t>(condition.Col);
            item.Condition = condition.Condition;
            item.Data = fcNormal;
            gridTimes.push_back(MillisecondsOf([&] { grid->SetFilterActive(true); }));
            gridRows = grid->RowCount() - grid->FixedRows();
            grid->SetFilterActive(false);
            proxyTimes.push_back(MillisecondsOf([&] { proxyRows = ProxyRows(model, condition.Col, condition.Condition); }));
        }
        if (gridRows != proxyRows) std::printf("rows kept differ: grid %d, proxy model %d\n", gridRows, proxyRows);
        medians[k][0] = Median(gridTimes);
        medians[k][1] = Median(proxyTimes);
    }
    // The price of a store of texts: the same proxy over the numbers held as numbers.
    for (int r = 0; r < Rows; ++r)
        model.item(r, 1)->setData(NumberOf(table[r][1]), Qt::DisplayRole);
    std::vector<double> numberTimes;
    for (int round = 0; round < RoundsFor(Rows); ++round)
        numberTimes.push_back(MillisecondsOf([&] { ProxyRows(model, 1, ">500000"); }));
    const std::string proxy = "QSortFilterProxyModel over QStandardItemModel (texts)";
    const std::string size = Thousands(Rows) + " x 10, ";
    PrintBeside("grid filter " + size + conditions[0].Name, medians[0][0], proxy, medians[0][1]);
    PrintBeside("  the proxy over numbers held as numbers", Median(numberTimes), "the same proxy over texts",
                medians[0][1]);
    PrintNote("a proxy over numbers stored as numbers is about 5x faster than over texts: the price of a");
    PrintNote("text store, which the grid pays too, reading every number from its text");
    PrintBeside("grid filter " + size + conditions[1].Name, medians[1][0], proxy, medians[1][1]);
}

// The grid's in-place sort on one numeric and one text column, beside std::stable_sort of
// the bare keys (ready-made, nothing read, no ties broken, no row moved) and beside the
// same work as the grid's written plainly.
void TimeGridSort(int Rows)
{
    // Per column: the grid's times, the bare keys', the plain sort's.
    std::vector<double> times[2][3];
    for (int round = 0; round < RoundsFor(Rows); ++round) {
        TForm form(nullptr);
        auto* grid = new TExtStringGrid(&form);
        grid->SetParent(&form);
        for (const int col : {1, 2}) {
            // A fresh table each time, so the text sort finds rows that a sort has moved.
            TTable table = MakeTable(Rows, 12345u + static_cast<unsigned>(round * 2 + col));
            FillGrid(*grid, table);
            auto& columnTimes = times[col - 1];
            columnTimes[0].push_back(MillisecondsOf([&] { grid->Sort(col, sdAscending); }));
            std::vector<double> numbers;
            std::vector<std::string> texts;
            for (const auto& row : table)
                if (col == 1)
                    numbers.push_back(NumberOf(row[col]));
                else
                    texts.push_back(row[col]);
            columnTimes[1].push_back(MillisecondsOf([&] {
                if (col == 1)
                    std::stable_sort(numbers.begin(), numbers.end());
                else
                    std::stable_sort(texts.begin(), texts.end());
            }));
            columnTimes[2].push_back(MillisecondsOf([&] { SortTablePlainly(table, col, col == 1); }));
        }
    }
    for (const int col : {1, 2}) {
        const std::string what = "grid Sort " + Thousands(Rows) + " x 10, " + (col == 1 ? "numeric" : "text") + " column";
        const auto& columnTimes = times[col - 1];
        PrintBeside(what, Median(columnTimes[0]), "stable_sort (key, row), ties, rows moved, pre-sized",
                    Median(columnTimes[2]));
        PrintBeside(what, Median(columnTimes[0]), "stable_sort of the bare keys", Median(columnTimes[1]));
    }
}

void TimeCsv(int Rows, const std::string& Self)
{
    const std::filesystem::path dir = ScratchDir(kMeasure);
    const std::string file = (dir / "bench.csv").string();
    std::vector<double> saves;
    {
        TForm form(nullptr);
        auto* grid = new TExtStringGrid(&form);
        FillExchangeGrid(*grid, Rows);
        for (int round = 0; round < RoundsFor(Rows); ++round)
            saves.push_back(MillisecondsOf([&] { grid->SaveToCSV(file, false); }));
    }
    const std::string script = (dir / "csv_bench.py").string();
    std::ofstream(script, std::ios::binary) << kPythonCsv;
    const std::string python = "python3 " + script + " ";
    std::vector<double> loads, pythonReads, pythonWrites;
    for (int round = 0; round < RoundsFor(Rows); ++round) {
        loads.push_back(MillisecondsPrintedBy(Self + " --csv-load " + file));
        pythonReads.push_back(MillisecondsPrintedBy(python + "read " + file + " -"));
        pythonWrites.push_back(MillisecondsPrintedBy(python + "write " + file + " " + (dir / "python.csv").string()));
    }
    const std::string size = Thousands(Rows) + " x 10";
    if (Median(pythonReads) < 0) {
        std::printf("python3 csv: not available\n");
        PrintAlone("CSV load " + size + " into a new grid, fresh process", Median(loads));
        PrintAlone("CSV save " + size + ", warm process", Median(saves));
    } else {
        PrintBeside("CSV load " + size + " into a new grid, fresh process", Median(loads),
                    "python csv reading it, fresh process", Median(pythonReads));
        PrintBeside("CSV save " + size + ", warm process", Median(saves), "python csv writing it, fresh process",
                    Median(pythonWrites));
    }
    std::filesystem::remove_all(dir);
}

void TimeGridTextFile(int Rows, const std::string& Self)
{
    const std::filesystem::path dir = ScratchDir(kMeasure);
    const std::string text = (dir / "bench.txt").string(), csv = (dir / "bench.csv").string();
    std::vector<double> textSaves, csvSaves;
    {
        TForm form(nullptr);
        auto* grid = new TExtStringGrid(&form);
        FillExchangeGrid(*grid, Rows);
        for (int round = 0; round < RoundsFor(Rows); ++round) {
            textSaves.push_back(MillisecondsOf([&] { grid->SaveToFile(text, false); }));
            csvSaves.push_back(MillisecondsOf([&] { grid->SaveToCSV(csv, false); }));
        }
    }
    std::vector<double> textLoads, csvLoads;
    for (int round = 0; round < RoundsFor(Rows); ++round) {
        textLoads.push_back(MillisecondsPrintedBy(Self + " --text-load " + text));
        csvLoads.push_back(MillisecondsPrintedBy(Self + " --csv-load " + csv));
    }
    const std::string size = Thousands(Rows) + " x 10";
    PrintBeside("grid text load " + size + ", new grid, fresh process", Median(textLoads),
                "the grid's CSV of the same cells, fresh process", Median(csvLoads));
    PrintBeside("grid text save " + size + ", warm process", Median(textSaves), "the grid's CSV save of the same cells",
                Median(csvSaves));
    std::filesystem::remove_all(dir);
}

// Each save in a fresh process of its own, as Python's; the first run is shown beside the
// median, since a user saves once.
void TimeFixedWidth(int Rows, const std::string& Self)
{
    const std::filesystem::path dir = ScratchDir(kMeasure);
    const std::string file = (dir / "bench.txt").string(), script = (dir / "fixed_bench.py").string();
    std::ofstream(script, std::ios::binary) << kPythonFixed;
    std::vector<double> saves, pythonSaves;
    for (int round = 0; round < RoundsFor(Rows); ++round) {
        saves.push_back(MillisecondsPrintedBy(Self + " --fixed-save " + std::to_string(Rows) + " " + file));
        pythonSaves.push_back(
            MillisecondsPrintedBy("python3 " + script + " " + std::to_string(Rows) + " " + (dir / "python.txt").string()));
    }
    const std::string size = Thousands(Rows) + " x 10";
    if (pythonSaves.front() < 0) {
        std::printf("python3: not available\n");
        PrintAlone("fixed-width save " + size + ", fresh process, first run", saves.front());
        PrintAlone("fixed-width save " + size + ", fresh process, median", Median(saves));
    } else {
        PrintBeside("fixed-width save " + size + ", fresh process, first run", saves.front(),
                    "python writing the same lines, first run", pythonSaves.front());
        PrintBeside("fixed-width save " + size + ", fresh process, median", Median(saves),
                    "python writing the same lines, median", Median(pythonSaves));
    }
    std::filesystem::remove_all(dir);
}

void SaveFixedWidthOnce(int Rows, const std::string& File)
{
    TForm form(nullptr);
    auto* grid = new TExtStringGrid(&form);
    FillExchangeGrid(*grid, Rows);
    TIntList widths(0, 0);
    std::printf("%f\n", MillisecondsOf([&] { grid->SaveToFixed(File, widths); }));
}

void LoadGridTextOnce(const std::string& File)
{
    TForm form(nullptr);
    auto* grid = new TExtStringGrid(&form);
    std::printf("%f\n", MillisecondsOf([&] { grid->LoadFromFile(File); }));
}

// The paste goes into a shown grid with an undo history, as a user pastes; the history keeps
// what the rounds before pasted and undid, as a session's history keeps its earlier steps.
void TimePasteBesideSplit(int Rows)
{
    const std::string text = PastedText();
    TForm form(nullptr);
    form.SetClientSize(1600, 1000);
    auto* grid = new TExtStringGrid(&form);
    grid->SetParent(&form);
    grid->SetBounds(0, 0, 1600, 1000);
    FillGrid(*grid, MakeTable(Rows, 99u));
    grid->SetFixedCols(0);
    grid->Navigation()->AllowClipboardAlways = true;
    auto* history = new TExtGridUndoRedo(&form);
    grid->SetUndoRedo(history);
    form.Show();
    Application->ProcessMessages();
    // The split's rounds go first, on memory of their own: after the pastes they would pay for
    // the pages that the history's entries took.
    std::vector<double> pastes, splits;
    qsizetype fields = 0;
    for (int round = 0; round < RoundsFor(Rows); ++round)
        splits.push_back(MillisecondsOf([&] {
            for (const QStringList& row : SplitIntoQStringRows(text))
                fields += row.size();
        }));
    for (int round = 0; round < RoundsFor(Rows); ++round) {
        int pasted = 0, cols = 0;
        pastes.push_back(MillisecondsOf([&] {
            grid->PasteTextAt(0, Rows / 2, pasted, cols, text);
            Application->ProcessMessages();
        }));
        history->Undo();
        Application->ProcessMessages();
    }
    if (fields == 0) std::printf("the split found no fields\n");
    PrintBeside("a 100,000-cell paste, " + Thousands(Rows) + " rows, shown, undo kept", Median(pastes),
                "the text split into rows of QString", Median(splits));
}

void LoadCsvOnce(const std::string& File)
{
    TForm form(nullptr);
    auto* grid = new TExtStringGrid(&form);
    std::printf("%f\n", MillisecondsOf([&] { grid->LoadFromCSV(File, 0); }));
}
