#include "GridFigures.h"

#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string_view>
#include <stdexcept>
#include <utility>

#include "BenchTable.h"
#include "FreshProcess.h"
#include "QtPeers.h"
#include "RowMoveFigures.h"
#include "grid/control/ExtColumnGrid.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/columngrid/GridColumnCollection.h"
#include "grid/control/columngrid/GridColumnItem.h"
#include "grid/foundation/model/IntList.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "grid/foundation/settings/Filter.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Forms.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Input.h"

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
// from its text (a numeric column's by Key), order (key, row) pairs stably, break ties on the
// following columns, and move every row to its new place.
void SortTablePlainly(TTable& Table, int Col, bool Numeric, double (*Key)(const std::string&) = NumberOf)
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
            numbers[r] = {Key(Table[r][static_cast<size_t>(Col)]), static_cast<int>(r)};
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

constexpr int kPastedRows = 10000;

// 10,000 rows of 10 fields, as a spreadsheet copies them.
std::string PastedText()
{
    std::string text;
    for (int r = 0; r < kPastedRows; ++r)
        for (int c = 0; c < kTableCols; ++c) {
            // Appended piece by piece: "p" + a number makes GCC see an overlapping copy that is none.
            text += 'p';
            text += std::to_string(r);
            text += '.';
            text += std::to_string(c);
            text += c + 1 < kTableCols ? "\t" : "\r\n";
        }
    return text;
}

// A wrong result ends a side's process: its times would be of other work than its peer's.
void Expect(bool Right, const char* Fault)
{
    if (!Right) throw std::runtime_error(Fault);
}

// ---- the sides of the session figures

// Per figure of a side, its runs in the order they ran.
using TSideRuns = std::vector<TRuns>;

// Shown, the grid is on screen with an undo history that holds a paste of 10,000 cells of
// the first column, as a session's grid is; each step is timed until it is painted.
TSideRuns GroupOnGrid(int Rows, int Rounds, bool Shown)
{
    const TTable table = MakeGroupingTable(Rows);
    std::string firstColumn;
    for (int r = 0; r < kPastedRows; ++r)
        firstColumn += "first\r\n";
    TSideRuns runs(2);
    for (int round = 0; round < Rounds; ++round) {
        TForm form(nullptr);
        auto* grid = new TExtStringGrid(&form);
        grid->SetParent(&form);
        FillGrid(*grid, table);
        if (Shown) {
            form.SetClientSize(1600, 1000);
            grid->SetBounds(0, 0, 1600, 1000);
            grid->SetUndoRedo(new TExtGridUndoRedo(&form));
            grid->Navigation()->AllowClipboardAlways = true;
            int pasted = 0, cols = 0;
            grid->PasteTextAt(0, 1, pasted, cols, firstColumn);
            form.Show();
            Application->ProcessMessages();
        }
        const auto painted = [&](const std::function<void()>& Step) {
            return MillisecondsOf([&] {
                Step();
                if (Shown) Application->ProcessMessages();
            });
        };
        runs[0].push_back(painted([&] { grid->Group(1); }));
        Expect(grid->RowCount() == 1 + Rows + Rows / 4, "Group gave a wrong row count");
        runs[1].push_back(painted([&] { grid->UnGroup(); }));
        Expect(grid->RowCount() == 1 + Rows, "UnGroup gave a wrong row count");
    }
    return runs;
}

TSideRuns GroupOnHiddenGrid(int Rows, int Rounds) { return GroupOnGrid(Rows, Rounds, false); }
TSideRuns GroupOnShownGrid(int Rows, int Rounds) { return GroupOnGrid(Rows, Rounds, true); }

TSideRuns GroupPlainVectors(int Rows, int Rounds)
{
    const TTable table = MakeGroupingTable(Rows);
    TSideRuns runs(2);
    for (int round = 0; round < Rounds; ++round) {
        TTable plain = table;
        TGroupedTable grouped;
        runs[0].push_back(MillisecondsOf([&] { grouped = GroupPlainly(plain, 1); }));
        runs[1].push_back(MillisecondsOf([&] { plain = UnGroupPlainly(grouped, 1); }));
        Expect(plain.size() == table.size(), "the plain UnGroup lost rows");
    }
    return runs;
}

// A full-screen grid of the bench table with an undo history, shown or not, pasted into at
// mid-table as a user pastes; each step is timed until the window has caught up with it.
class TPastingGrid {
public:
    TPastingGrid(int Rows, bool Shown) : FRows(Rows), FText(PastedText())
    {
        FForm.SetClientSize(1600, 1000);
        FGrid = new TExtStringGrid(&FForm);
        FGrid->SetParent(&FForm);
        FGrid->SetBounds(0, 0, 1600, 1000);
        FillGrid(*FGrid, Rows, 99u);
        FGrid->SetFixedCols(0);
        FGrid->Navigation()->AllowClipboardAlways = true;
        FHistory = new TExtGridUndoRedo(&FForm);
        FGrid->SetUndoRedo(FHistory);
        if (Shown) FForm.Show();
        Application->ProcessMessages();
    }
    TExtStringGrid& Grid() { return *FGrid; }
    double Paste()
    {
        int pasted = 0, cols = 0;
        const double time = Timed([&] { FGrid->PasteTextAt(0, FRows / 2, pasted, cols, FText); });
        Expect(pasted > 0, "the paste pasted nothing");
        return time;
    }
    // Ctrl+V with the current cell on Row, the text put on the clipboard beforehand, as a
    // user pastes what another program copied.
    double PasteByKey(int Row)
    {
        FGrid->Navigation()->AllowClipboardShortCuts = true;
        FGrid->FocusCell(FGrid->FixedCols(), Row);
        Clipboard()->SetAsText(FText);
        return Timed([&] { PressKey('V', {ssCtrl}, FGrid); });
    }
    double Undo() { return Timed([&] { FHistory->Undo(); }); }
    double Redo() { return Timed([&] { FHistory->Redo(); }); }

private:
    double Timed(const std::function<void()>& Work)
    {
        return MillisecondsOf([&] {
            Work();
            Application->ProcessMessages();
        });
    }
    int FRows;
    std::string FText;
    TForm FForm{nullptr};
    TExtStringGrid* FGrid;
    TExtGridUndoRedo* FHistory;
};

// The paste's, the undo's and the redo's runs, on a grid shown or not.
TSideRuns UndoOfPaste(int Rows, int Rounds, bool Shown)
{
    TPastingGrid pasting(Rows, Shown);
    TSideRuns runs(3);
    for (int round = 0; round < Rounds; ++round) {
        pasting.Grid().FocusCell(0, 1);
        runs[0].push_back(pasting.Paste());
        runs[1].push_back(pasting.Undo());
        runs[2].push_back(pasting.Redo());
        pasting.Undo();
    }
    return runs;
}

TSideRuns UndoShown(int Rows, int Rounds) { return UndoOfPaste(Rows, Rounds, true); }
TSideRuns UndoHidden(int Rows, int Rounds) { return UndoOfPaste(Rows, Rounds, false); }

struct TCondition {
    int Col;
    const char* Condition;
};
const TCondition kConditions[] = {{1, ">500000"}, {2, "*12*"}};

// The rows each condition keeps, counted plainly: a number above 500000, a text holding "12".
int RowsKept(const TTable& Table, const TCondition& Condition)
{
    return static_cast<int>(std::count_if(Table.begin(), Table.end(), [&](const std::vector<std::string>& Row) {
        return Condition.Col == 1 ? NumberOf(Row[1]) > 500000 : Row[2].find("12") != std::string::npos;
    }));
}

void SetFilterCondition(TExtStringGrid& Grid, const TCondition& Condition)
{
    Grid.Filter()->Clear();
    TFilterData& item = Grid.Filter()->Add();
    item.Column = static_cast<int16_t>(Condition.Col);
    item.Condition = Condition.Condition;
    item.Data = fcNormal;
}

// The grid moves the failing rows out of the grid, the proxy maps the rows that pass.
TSideRuns FilterOnGrid(int Rows, int Rounds)
{
    const TTable table = MakeTable(Rows, 777u);
    TForm form(nullptr);
    auto* grid = new TExtStringGrid(&form);
    grid->SetParent(&form);
    FillGrid(*grid, table);
    TSideRuns runs;
    for (const TCondition& condition : kConditions) {
        runs.emplace_back();
        for (int round = 0; round < Rounds; ++round) {
            SetFilterCondition(*grid, condition);
            runs.back().push_back(MillisecondsOf([&] { grid->SetFilterActive(true); }));
            Expect(grid->RowCount() - grid->FixedRows() == RowsKept(table, condition), "the grid kept other rows");
            grid->SetFilterActive(false);
        }
    }
    return runs;
}

// The proxy over the table's texts, or over its numbers held as numbers, numeric condition only.
TSideRuns FilterByProxy(int Rows, int Rounds, bool Numbers)
{
    const TTable table = MakeTable(Rows, 777u);
    QStandardItemModel model(Rows, kTableCols);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < kTableCols; ++c) {
            auto* item = new QStandardItem(QString::fromStdString(table[r][c]));
            if (Numbers && c == 1) item->setData(NumberOf(table[r][c]), Qt::DisplayRole);
            model.setItem(r, c, item);
        }
    TSideRuns runs;
    for (const TCondition& condition : kConditions) {
        if (Numbers && condition.Col != 1) continue;
        runs.emplace_back();
        for (int round = 0; round < Rounds; ++round) {
            int kept = 0;
            runs.back().push_back(
                MillisecondsOf([&] { kept = ProxyRows(model, condition.Col, condition.Condition); }));
            Expect(kept == RowsKept(table, condition), "the proxy kept other rows");
        }
    }
    return runs;
}

TSideRuns FilterByProxyOverTexts(int Rows, int Rounds) { return FilterByProxy(Rows, Rounds, false); }
TSideRuns FilterByProxyOverNumbers(int Rows, int Rounds) { return FilterByProxy(Rows, Rounds, true); }

// The sort's sides sort a fresh table each time, so that the text sort finds rows no sort has
// moved; numeric column first, then the text column, in every round.
TTable SortedTable(int Rows, int Round, int Col) { return MakeTable(Rows, 12345u + static_cast<unsigned>(Round * 2 + Col)); }

// Each table goes into a grid of its own, as the peer sorts a table of its own: a grid whose
// rows a sort has moved keeps them scattered over its memory when it is filled again. A
// column given a sort style of its own is a column grid's, which keeps one per column.
TExtStringGrid& GridOfTable(TForm& Form, const TTable& Table, int Col, TSortStyle Style)
{
    TExtStringGrid* grid = nullptr;
    if (Style == ssAutomatic) {
        grid = new TExtStringGrid(&Form);
    } else {
        auto* columnGrid = new TExtColumnGrid(&Form);
        columnGrid->SetColCount(kTableCols);
        columnGrid->Columns()->Items(Col)->SortStyle = Style;
        grid = columnGrid;
    }
    grid->SetParent(&Form);
    FillGrid(*grid, Table);
    return *grid;
}

double SortOnFreshGrid(const TTable& Table, int Col)
{
    TForm form(nullptr);
    TExtStringGrid& grid = GridOfTable(form, Table, Col, ssAutomatic);
    return MillisecondsOf([&] { grid.Sort(Col, sdAscending); });
}

TSideRuns SortOnGrid(int Rows, int Rounds)
{
    TSideRuns runs(2);
    for (int round = 0; round < Rounds; ++round)
        for (const int col : {1, 2})
            runs[col - 1].push_back(SortOnFreshGrid(SortedTable(Rows, round, col), col));
    return runs;
}

TSideRuns SortPlainly(int Rows, int Rounds)
{
    TSideRuns runs(2);
    for (int round = 0; round < Rounds; ++round)
        for (const int col : {1, 2}) {
            TTable table = SortedTable(Rows, round, col);
            runs[col - 1].push_back(MillisecondsOf([&] { SortTablePlainly(table, col, col == 1); }));
        }
    return runs;
}

TSideRuns SortBareKeys(int Rows, int Rounds)
{
    TSideRuns runs(2);
    for (int round = 0; round < Rounds; ++round)
        for (const int col : {1, 2}) {
            const TTable table = SortedTable(Rows, round, col);
            std::vector<double> numbers;
            std::vector<std::string> texts;
            for (const auto& row : table)
                if (col == 1)
                    numbers.push_back(NumberOf(row[col]));
                else
                    texts.push_back(row[col]);
            runs[col - 1].push_back(MillisecondsOf([&] {
                if (col == 1)
                    std::stable_sort(numbers.begin(), numbers.end());
                else
                    std::stable_sort(texts.begin(), texts.end());
            }));
        }
    return runs;
}

// A column of numbers as a user keeps one: EmptyShare cells in a hundred empty and TextShare
// a text; its numbers from 1 on, as amounts or counts are, or Signed from -Rows / 2 to Rows / 2.
TTable SparseTable(int Rows, unsigned Seed, unsigned EmptyShare, unsigned TextShare, bool Signed)
{
    TTable table = MakeTable(Rows, Seed);
    unsigned seed = ~Seed;
    for (auto& row : table) {
        seed = seed * 1103515245u + 12345u;
        const unsigned pick = (seed >> 16) % 100;
        const unsigned long drawn = std::stoul(row[1]);
        if (pick < EmptyShare)
            row[1].clear();
        else if (pick < EmptyShare + TextShare)
            row[1] = "n/a";
        else if (Signed)
            row[1] = std::to_string(static_cast<long long>(drawn % static_cast<unsigned>(Rows + 1)) - Rows / 2);
        else
            row[1] = std::to_string(drawn + 1);
    }
    return table;
}

// The figures' tables: 1% empty cells, then 1% texts too, among numbers from 1 on; then 1%
// and 10% of each among numbers of both signs.
TTable SparseFigureTable(int Rows, int Round, size_t Figure)
{
    const auto round = static_cast<unsigned>(Round);
    switch (Figure) {
    case 0: return SparseTable(Rows, 2468u + round, 1, 0, false);
    case 1: return SparseTable(Rows, 2468u + round, 1, 1, false);
    case 2: return SparseTable(Rows, 1357u + round, 1, 1, true);
    default: return SparseTable(Rows, 1357u + round, 10, 10, true);
    }
}
constexpr size_t kSparseFigures = 4;

// Where the grid places the cells of a column of numbers of both signs: the empty ones with
// the 0s, the texts after them and below every number above 0, which are whole numbers.
double SignedSparseKey(const std::string& Text) { return Text == "n/a" ? 0.5 : NumberOf(Text); }

TSideRuns SparseSortOnGrid(int Rows, int Rounds)
{
    TSideRuns runs(kSparseFigures);
    for (int round = 0; round < Rounds; ++round)
        for (size_t figure = 0; figure < kSparseFigures; ++figure)
            runs[figure].push_back(SortOnFreshGrid(SparseFigureTable(Rows, round, figure), 1));
    return runs;
}

// The empty cells and texts among numbers from 1 on read as 0, below every number, as the
// grid places them; among numbers of both signs, where SignedSparseKey puts them.
TSideRuns SparseSortPlainly(int Rows, int Rounds)
{
    TSideRuns runs(kSparseFigures);
    for (int round = 0; round < Rounds; ++round)
        for (size_t figure = 0; figure < kSparseFigures; ++figure) {
            TTable table = SparseFigureTable(Rows, round, figure);
            const auto key = figure < 2 ? NumberOf : SignedSparseKey;
            runs[figure].push_back(MillisecondsOf([&] { SortTablePlainly(table, 1, true, key); }));
        }
    return runs;
}

// A numeric column as a user types one with the decimal comma: whole numbers, decimals
// ("1234,5") and counts with their unit ("1234 pcs"), a third each. A count is no number
// and reads as the digits before its blank.
TTable UnitTable(int Rows, int Round)
{
    TTable table = MakeTable(Rows, 8642u + static_cast<unsigned>(Round));
    for (auto& row : table) {
        const unsigned long drawn = std::stoul(row[1]);
        if (drawn % 3 == 0)
            row[1] = std::to_string(drawn / 10) + ',' + std::to_string(drawn % 10);
        else if (drawn % 3 == 1)
            row[1] = std::to_string(drawn / 10) + " pcs";
    }
    return table;
}

// A cell of that column read as the numeric sort reads it: the decimal comma for the point;
// a text that is no number counts as the digits before its first other character.
double UnitKey(const std::string& Text)
{
    std::string text = Text;
    if (const size_t comma = text.find(','); comma != std::string::npos) text[comma] = '.';
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return value;
    value = 0;
    for (size_t i = 0; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

// Both sides read numbers with the decimal comma, as the column was typed.
void UseDecimalComma()
{
    FormatSettings().DecimalSeparator = ',';
    FormatSettings().ThousandSeparator = '.';
}

TSideRuns UnitSortOnGrid(int Rows, int Rounds)
{
    UseDecimalComma();
    TSideRuns runs(1);
    for (int round = 0; round < Rounds; ++round) {
        TForm form(nullptr);
        TExtStringGrid& grid = GridOfTable(form, UnitTable(Rows, round), 1, ssNumeric);
        runs[0].push_back(MillisecondsOf([&] { grid.Sort(1, sdAscending); }));
        // The numbers that converted should stand in their order. The number compare ties two
        // counts whatever their digits but sets each against a number by its digits, which no
        // order keeps: the numbers out of order are told, and the time still counts.
        double last = -1;
        int outOfOrder = 0;
        for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
            const std::string& text = grid.Cells(1, r);
            if (text.find(' ') != std::string::npos) continue;
            if (UnitKey(text) < last) ++outOfOrder;
            last = std::max(last, UnitKey(text));
        }
        if (outOfOrder > 0)
            std::fprintf(stderr, "unitsort at %d rows, run %d: %d numbers stand below a greater number before them\n",
                         Rows, round + 1, outOfOrder);
    }
    return runs;
}

TSideRuns UnitSortPlainly(int Rows, int Rounds)
{
    UseDecimalComma();
    TSideRuns runs(1);
    for (int round = 0; round < Rounds; ++round) {
        TTable table = UnitTable(Rows, round);
        runs[0].push_back(MillisecondsOf([&] { SortTablePlainly(table, 1, true, UnitKey); }));
    }
    return runs;
}

// The same 10,000 lines pasted at mid-table, inserted as new rows or written over the rows
// there, and each round's paste undone, which takes out the rows it opened; the rows it grew
// the grid by are taken out again.
TSideRuns PasteLinesOnGrid(int Rows, int Rounds, TClipboardPasteAction Action)
{
    TPastingGrid pasting(Rows, true);
    pasting.Grid().Navigation()->ClipboardPasteAction = Action;
    const int rowCount = pasting.Grid().RowCount();
    TSideRuns runs(2);
    for (int round = 0; round < Rounds; ++round) {
        runs[0].push_back(pasting.Paste());
        Expect(Action != paInsert || pasting.Grid().RowCount() == rowCount + 10000, "the paste opened other rows");
        runs[1].push_back(pasting.Undo());
        const int grown = pasting.Grid().RowCount() - rowCount;
        Expect(Action != paInsert || grown == 0, "the undo left rows the paste opened");
        if (grown > 0) pasting.Grid().RemoveRows(rowCount, grown);
    }
    return runs;
}

TSideRuns InsertingPaste(int Rows, int Rounds) { return PasteLinesOnGrid(Rows, Rounds, paInsert); }
TSideRuns OverwritingPaste(int Rows, int Rounds) { return PasteLinesOnGrid(Rows, Rounds, paReplace); }

// The paste goes into a shown grid with an undo history, as a user pastes; the history keeps
// what the rounds before pasted and undid, as a session's history keeps its earlier steps.
TSideRuns PasteOnGrid(int Rows, int Rounds)
{
    TPastingGrid pasting(Rows, true);
    TSideRuns runs(1);
    for (int round = 0; round < Rounds; ++round) {
        runs[0].push_back(pasting.Paste());
        pasting.Undo();
    }
    return runs;
}

// The growing paste: Ctrl+V on the last rows a filter shows of more lines than rows are left
// below, so that the lines left over grow the grid. The filter keeps the numbers above
// 500000, about half the rows.
constexpr int kRowsLeftBelow = 100;

TSideRuns GrowingPasteUnderFilter(int Rows, int Rounds)
{
    TPastingGrid pasting(Rows, true);
    TExtStringGrid& grid = pasting.Grid();
    SetFilterCondition(grid, kConditions[0]);
    grid.SetFilterActive(true);
    const int rowCount = grid.RowCount();
    TSideRuns runs(1);
    for (int round = 0; round < Rounds; ++round) {
        runs[0].push_back(pasting.PasteByKey(rowCount - kRowsLeftBelow));
        Expect(grid.RowCount() == rowCount - kRowsLeftBelow + kPastedRows, "the paste grew the grid by other rows");
        pasting.Undo();
        const int grown = grid.RowCount() - rowCount;
        if (grown > 0) grid.RemoveRows(rowCount, grown);
    }
    return runs;
}

// The same lines written plainly over the rows the filter keeps: each line split into its
// fields, over the last rows, and those past them appended as new rows.
void PasteLinesPlainly(TTable& Table, size_t Row, const std::string& Text)
{
    for (size_t from = 0; from < Text.size(); ++Row) {
        size_t end = Text.find("\r\n", from);
        if (end == std::string::npos) end = Text.size();
        if (Row == Table.size()) Table.emplace_back(kTableCols);
        std::vector<std::string>& row = Table[Row];
        size_t field = from;
        for (size_t c = 0; c < row.size() && field <= end; ++c) {
            size_t tab = Text.find('\t', field);
            if (tab == std::string::npos || tab > end) tab = end;
            row[c].assign(Text, field, tab - field);
            field = tab + 1;
        }
        from = end + 2;
    }
}

TSideRuns GrowingPastePlainly(int Rows, int Rounds)
{
    TTable table = MakeTable(Rows, 99u);
    std::erase_if(table, [](const std::vector<std::string>& Row) { return NumberOf(Row[1]) <= 500000; });
    const std::string text = PastedText();
    const size_t shown = table.size();
    TSideRuns runs(1);
    for (int round = 0; round < Rounds; ++round) {
        runs[0].push_back(MillisecondsOf([&] { PasteLinesPlainly(table, shown - kRowsLeftBelow, text); }));
        Expect(table.size() == shown - kRowsLeftBelow + kPastedRows, "the plain paste grew the table by other rows");
        table.resize(shown);
    }
    return runs;
}

// The same Ctrl+V in Qt's own model/view: a table view shown alike over a proxy filtering
// on the same condition, dynamically, over a model of the same rows; the same row, the same
// text on the clipboard, the paste one step of an undo stack, undone untimed. The pasted texts
// are no numbers: the proxy lets none of the rows they reach through, where the grid's filter
// keeps showing the rows a user pasted.
TSideRuns GrowingPasteInTableView(int Rows, int Rounds)
{
    TShownTableView view(Rows, 99u, 500000);
    const TTextTableModel& model = view.Model();
    const int shown = view.Proxy().rowCount();
    const int row = shown - kRowsLeftBelow;
    const int firstWritten = view.Proxy().mapToSource(view.Proxy().index(row, 0)).row();
    const QString before = model.Text(firstWritten, 0);
    const std::string text = PastedText();
    const auto paste = [&] {
        const double time = view.PasteByKey(row, text);
        Expect(model.rowCount() == Rows - kRowsLeftBelow + kPastedRows, "the view's paste grew the table by other rows");
        Expect(model.Text(firstWritten, 0) == "p0.0" && model.Text(model.rowCount() - 1, kTableCols - 1) == "p9999.9",
               "the view's paste wrote other texts");
        Expect(view.Proxy().rowCount() == row, "the proxy let pasted rows through");
        return time;
    };
    TSideRuns runs(1);
    for (int round = 0; round < Rounds; ++round) {
        runs[0].push_back(paste());
        view.Undo();
        Expect(model.rowCount() == Rows && view.Proxy().rowCount() == shown && model.Text(firstWritten, 0) == before,
               "the view's undo left the table changed");
    }
    Expect(view.PaintsDuring(paste) > 0, "the view's paste painted nothing");
    view.Undo();
    return runs;
}

// The peer's process holds no table: the split needs none.
TSideRuns SplitIntoQStrings(int, int Rounds)
{
    const std::string text = PastedText();
    TSideRuns runs(1);
    for (int round = 0; round < Rounds; ++round) {
        qsizetype fields = 0;
        runs[0].push_back(MillisecondsOf([&] {
            for (const QStringList& row : SplitIntoQStringRows(QString::fromUtf8(text.data(), std::ssize(text))))
                fields += row.size();
        }));
        Expect(fields > 0, "the split found no fields");
    }
    return runs;
}

// ---- the session figures

struct TSide {
    const char* Name;
    int Figures;
    TSideRuns (*Run)(int Rows, int Rounds);
};

// A figure of one side beside a figure of a side, the same or another.
struct TPairing {
    const char* What;
    const char* Side;
    int Figure;
    const char* Peer;
    const char* PeerSide;
    int PeerFigure;
};

struct TSessionMeasure {
    const char* Name;
    const char* Title;
    std::vector<TSide> Sides;
    std::vector<TPairing> Pairings;
};

const char* const kProxyOverTexts = "QSortFilterProxyModel over QStandardItemModel (texts)";
const char* const kPlainSort = "stable_sort (key, row), ties, rows moved, pre-sized";
const char* const kPlainGroup = "plain vectors: stable_sort (key, row), rows + headers";
const char* const kPlainUnGroup = "plain vectors: headers out, keys back";
const char* const kPasteOverAndRemoval = "the same lines pasted over the same rows + the moved rows removed";
const char* const kPasteAndRemoval = "inserting paste into the target + removal from the source";
const char* const kViewPaste = "QTableView, dynamic filter proxy, QUndoStack";

const TSessionMeasure kSessionMeasures[] = {
    {"group",
     "Group and UnGroup on column 1, one group per 4 rows, beside the same work on plain vectors",
     {{"grid", 2, GroupOnHiddenGrid}, {"shown", 2, GroupOnShownGrid}, {"plain", 2, GroupPlainVectors}},
     {{"Group", "grid", 0, kPlainGroup, "plain", 0},
      {"UnGroup", "grid", 1, kPlainUnGroup, "plain", 1},
      {"Group, shown, with a history", "shown", 0, kPlainGroup, "plain", 0},
      {"UnGroup, shown, with a history", "shown", 1, kPlainUnGroup, "plain", 1}}},
    {"undo",
     "Undo and redo of a 100,000-cell paste at mid-table, beside the paste and the same step on a grid not shown",
     {{"shown", 3, UndoShown}, {"hidden", 3, UndoHidden}},
     {{"undo, shown", "shown", 1, "the paste itself, shown", "shown", 0},
      {"undo, shown", "shown", 1, "the same undo, grid not shown", "hidden", 1},
      {"redo, shown", "shown", 2, "the paste itself, shown", "shown", 0},
      {"redo, shown", "shown", 2, "the same redo, grid not shown", "hidden", 2}}},
    {"filter",
     "Numeric and wildcard filter beside QSortFilterProxyModel over QStandardItemModel",
     {{"grid", 2, FilterOnGrid}, {"proxy", 2, FilterByProxyOverTexts}, {"numbers", 1, FilterByProxyOverNumbers}},
     {{"grid filter, numeric >500000", "grid", 0, kProxyOverTexts, "proxy", 0},
      {"  the proxy over numbers held as numbers", "numbers", 0, "the same proxy over texts", "proxy", 0},
      {"grid filter, wildcard *12*", "grid", 1, kProxyOverTexts, "proxy", 1}}},
    {"sort",
     "Sort of a numeric and a text column beside std::stable_sort doing the same work",
     {{"grid", 2, SortOnGrid}, {"plain", 2, SortPlainly}, {"keys", 2, SortBareKeys}},
     {{"grid Sort, numeric column", "grid", 0, kPlainSort, "plain", 0},
      {"grid Sort, numeric column", "grid", 0, "stable_sort of the bare keys", "keys", 0},
      {"grid Sort, text column", "grid", 1, kPlainSort, "plain", 1},
      {"grid Sort, text column", "grid", 1, "stable_sort of the bare keys", "keys", 1}}},
    {"sparsesort",
     "Sort of a numeric column with empty and text cells beside std::stable_sort doing the same work",
     {{"grid", 4, SparseSortOnGrid}, {"plain", 4, SparseSortPlainly}},
     {{"grid Sort, 1% empty", "grid", 0, kPlainSort, "plain", 0},
      {"grid Sort, 1% empty, 1% text", "grid", 1, kPlainSort, "plain", 1},
      {"grid Sort, -N/2..N/2, 1% empty, 1% text", "grid", 2, kPlainSort, "plain", 2},
      {"grid Sort, -N/2..N/2, 10% empty, 10% text", "grid", 3, kPlainSort, "plain", 3}}},
    {"unitsort",
     "Sort of a numeric column of whole numbers, decimal commas and counts with their unit (\"12 pcs\") beside "
     "std::stable_sort doing the same work",
     {{"grid", 1, UnitSortOnGrid}, {"plain", 1, UnitSortPlainly}},
     {{"grid Sort, numeric column, \"12 pcs\" and \"3,5\"", "grid", 0, kPlainSort, "plain", 0}}},
    {"insertpaste",
     "10,000 lines of 10 fields pasted at mid-table as new rows, beside the same lines written over rows, and its undo "
     "beside the paste",
     {{"insert", 2, InsertingPaste}, {"overwrite", 2, OverwritingPaste}},
     {{"paste inserting rows", "insert", 0, "the paste writing over rows", "overwrite", 0},
      {"  its undo", "insert", 1, "the paste inserting rows", "insert", 0}}},
    {"rowmove",
     "A tenth of the rows moved by mouse from mid-table into another grid, and each grid's undo, beside the same lines "
     "pasted as new rows into the target and the same rows removed from the source",
     {{"move", 3, RowsMovedBetweenGrids}, {"peer", 1, RowsPastedAndRemoved}},
     {{"rows moved to another grid", "move", 0, kPasteAndRemoval, "peer", 0},
      {"  the target's undo", "move", 1, kPasteAndRemoval, "peer", 0},
      {"  the source's undo", "move", 2, kPasteAndRemoval, "peer", 0}}},
    {"rowdrag",
     "A tenth of the rows dragged by mouse within the grid over rows a few below them, and its undo, beside the same "
     "lines pasted over those rows and the moved rows removed",
     {{"drag", 2, RowsDraggedWithinGrid}, {"peer", 1, RowsPastedOverAndRemoved}},
     {{"rows dragged over rows of their grid", "drag", 0, kPasteOverAndRemoval, "peer", 0},
      {"  its undo", "drag", 1, kPasteOverAndRemoval, "peer", 0}}},
    {"growpaste",
     "Ctrl+V of 10,000 lines on the last 100 rows a filter shows, growing the grid, beside the same lines written on "
     "plain vectors and pasted into Qt's table view",
     {{"grid", 1, GrowingPasteUnderFilter}, {"plain", 1, GrowingPastePlainly}, {"view", 1, GrowingPasteInTableView}},
     {{"growing paste, filter on", "grid", 0, "plain vectors: lines split, written over rows and appended", "plain", 0},
      {"growing paste, filter on", "grid", 0, kViewPaste, "view", 0}}},
    {"paste",
     "A 100,000-cell paste at mid-table on a shown grid with an undo history, beside splitting the same text",
     {{"grid", 1, PasteOnGrid}, {"split", 1, SplitIntoQStrings}},
     {{"paste, shown, undo kept", "grid", 0, "the text split into rows of QString", "split", 0}}},
};

const TSessionMeasure& SessionMeasure(const std::string& Name)
{
    for (const TSessionMeasure& measure : kSessionMeasures)
        if (Name == measure.Name) return measure;
    throw std::invalid_argument("no such measure: " + Name);
}

void TimeSession(const std::string& Name, const std::vector<int>& Sizes, const std::string& Self)
{
    const TSessionMeasure& measure = SessionMeasure(Name);
    TFigureTable table(measure.Title, "each side in a fresh process of its own that makes its table, then " + RoundsNote() +
                                          " one after another, the first counted; ratio: figure / peer");
    for (const int rows : Sizes) {
        std::map<std::string, std::vector<TRuns>> sides;
        for (const TSide& side : measure.Sides) {
            const std::string command =
                Self + " --side " + measure.Name + " " + side.Name + " " + std::to_string(rows);
            sides[side.Name] = FiguresPrintedBy(command, side.Figures, RoundsFor(rows));
            if (Failed(sides[side.Name].front())) PrintNote("failed or gave a wrong result: " + command);
        }
        for (const TPairing& pairing : measure.Pairings)
            table.Beside(pairing.What, rows, sides.at(pairing.Side)[static_cast<size_t>(pairing.Figure)], pairing.Peer,
                         sides.at(pairing.PeerSide)[static_cast<size_t>(pairing.PeerFigure)]);
    }
}

// ---- the file figures

// Runs of the grid's command and of its peer's, each run in a fresh process, the two in turn.
struct TFreshRuns {
    TRuns Grid, Peer;
};

TFreshRuns FreshRunsOf(const std::string& Grid, const std::string& Peer, int Rows)
{
    std::vector<TRuns> runs = RunsInFreshProcesses({Grid, Peer}, RoundsFor(Rows));
    return {std::move(runs[0]), std::move(runs[1])};
}

std::string FreshHow(const std::string& Peer)
{
    return "every run of either side in a fresh process of its own, " + RoundsNote() + ", the two sides in turn; " + Peer +
           "; ratio: figure / peer";
}

std::string SaveOnceCommand(const std::string& Self, const std::string& Format, int Rows, const std::string& File)
{
    return Self + " --save-once " + Format + " " + std::to_string(Rows) + " " + File;
}

} // namespace

void TimeGrouping(const std::vector<int>& Sizes, const std::string& Self) { TimeSession("group", Sizes, Self); }
void TimeUndoOfPaste(const std::vector<int>& Sizes, const std::string& Self) { TimeSession("undo", Sizes, Self); }
void TimeFilter(const std::vector<int>& Sizes, const std::string& Self)
{
    TimeSession("filter", Sizes, Self);
    PrintNote("a proxy over numbers stored as numbers is about 5x faster than over texts: the price of a");
    PrintNote("text store, which the grid pays too, reading every number from its text");
}
void TimeGridSort(const std::vector<int>& Sizes, const std::string& Self) { TimeSession("sort", Sizes, Self); }
void TimeSparseSort(const std::vector<int>& Sizes, const std::string& Self) { TimeSession("sparsesort", Sizes, Self); }
void TimeUnitSort(const std::vector<int>& Sizes, const std::string& Self)
{
    TimeSession("unitsort", Sizes, Self);
    PrintNote("goal: at most 1.2x the peer; numbers the grid left out of their order, at 10,000 rows (none: no line):");
    // The side's processes tell them on their error output, which the figures leave out.
    std::fflush(stdout);
    if (std::system((Self + " --side unitsort grid 10000 >/dev/null").c_str()) != 0) PrintNote("the side failed");
}
void TimeInsertingPaste(const std::vector<int>& Sizes, const std::string& Self)
{
    TimeSession("insertpaste", Sizes, Self);
}
void TimePasteBesideSplit(const std::vector<int>& Sizes, const std::string& Self) { TimeSession("paste", Sizes, Self); }
void TimeGrowingPaste(const std::vector<int>& Sizes, const std::string& Self)
{
    TimeSession("growpaste", Sizes, Self);
    PrintNote("goal: at most 2x the peer, growing as the peer grows with the rows");
}
// The move goes through the text of its rows, as a paste does: a million rows would take
// a tenth of them as text, which says no more of the history than a hundred thousand.
void TimeRowMove(const std::vector<int>& Sizes, const std::string& Self)
{
    std::vector<int> sizes;
    for (const int rows : Sizes)
        if (rows <= 100000) sizes.push_back(rows);
    TimeSession("rowmove", sizes.empty() ? Sizes : sizes, Self);
}

// 4,000 of 40,000 rows and ten times both, unless a size is asked.
void TimeRowDrag(const std::vector<int>& Sizes, const std::string& Self)
{
    TimeSession("rowdrag", Sizes.size() == 1 ? Sizes : std::vector<int>{40000, 400000}, Self);
    PrintNote("goal: at most 2x the peer, growing as the peer grows with the rows");
}

int PrintSideRuns(const std::string& Measure, const std::string& Side, int Rows)
{
    try {
        for (const TSide& side : SessionMeasure(Measure).Sides) {
            if (Side != side.Name) continue;
            for (const TRuns& figure : side.Run(Rows, RoundsFor(Rows)))
                for (const double time : figure)
                    std::printf("%f\n", time);
            return 0;
        }
        std::fprintf(stderr, "no side %s of %s\n", Side.c_str(), Measure.c_str());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s at %d rows: %s\n", Measure.c_str(), Rows, e.what());
        return 3;
    }
}

void TimeCsv(const std::vector<int>& Sizes, const std::string& Self)
{
    const std::filesystem::path dir = ScratchDir(kMeasure);
    const std::string file = (dir / "bench.csv").string(), script = (dir / "csv_bench.py").string();
    std::ofstream(script, std::ios::binary) << kPythonCsv;
    const std::string python = "python3 " + script + " ";
    TFigureTable table("CSV load and save of 10 columns beside python3's csv",
                       FreshHow("the load into a new grid beside csv reading the grid's file, the save beside csv "
                                "writing the rows it read, its read untimed"));
    for (const int rows : Sizes) {
        const TFreshRuns saves = FreshRunsOf(SaveOnceCommand(Self, "csv", rows, file),
                                             python + "write " + file + " " + (dir / "python.csv").string(), rows);
        const TFreshRuns loads = FreshRunsOf(Self + " --csv-load " + file, python + "read " + file + " -", rows);
        table.Beside("CSV load into a new grid", rows, loads.Grid, "python csv reading it", loads.Peer);
        table.Beside("CSV save", rows, saves.Grid, "python csv writing the same rows", saves.Peer);
    }
    std::filesystem::remove_all(dir);
}

void TimeGridTextFile(const std::vector<int>& Sizes, const std::string& Self)
{
    const std::filesystem::path dir = ScratchDir(kMeasure);
    const std::string text = (dir / "bench.txt").string(), csv = (dir / "bench.csv").string();
    TFigureTable table("The grid's text file of 10 columns beside the grid's CSV of the same cells",
                       FreshHow("the peer is the grid's own CSV load or save"));
    for (const int rows : Sizes) {
        const TFreshRuns saves =
            FreshRunsOf(SaveOnceCommand(Self, "text", rows, text), SaveOnceCommand(Self, "csv", rows, csv), rows);
        const TFreshRuns loads = FreshRunsOf(Self + " --text-load " + text, Self + " --csv-load " + csv, rows);
        table.Beside("grid text load into a new grid", rows, loads.Grid, "the grid's CSV load", loads.Peer);
        table.Beside("grid text save", rows, saves.Grid, "the grid's CSV save", saves.Peer);
    }
    PrintNote("goal: the text file's load at most 2x the CSV's, 1,000,000 cells (100,000 rows) and on");
    std::filesystem::remove_all(dir);
}

void TimeFixedWidth(const std::vector<int>& Sizes, const std::string& Self)
{
    const std::filesystem::path dir = ScratchDir(kMeasure);
    const std::string file = (dir / "bench.txt").string(), script = (dir / "fixed_bench.py").string();
    std::ofstream(script, std::ios::binary) << kPythonFixed;
    TFigureTable table("Fixed-width save of 10 columns beside python3 writing the same lines",
                       FreshHow("python makes the cells untimed, then times the widths and the writing"));
    for (const int rows : Sizes) {
        const TFreshRuns saves =
            FreshRunsOf(SaveOnceCommand(Self, "fixed", rows, file),
                        "python3 " + script + " " + std::to_string(rows) + " " + (dir / "python.txt").string(), rows);
        table.Beside("fixed-width save", rows, saves.Grid, "python writing the same lines", saves.Peer);
    }
    std::filesystem::remove_all(dir);
}

bool SaveOnce(const std::string& Format, int Rows, const std::string& File)
{
    TForm form(nullptr);
    auto* grid = new TExtStringGrid(&form);
    if (Format == "xlsx")
        FillGrid(*grid, Rows - 1, 7u);
    else
        FillExchangeGrid(*grid, Rows);
    TIntList widths(0, 0);
    const std::map<std::string, std::function<void()>> saves{
        {"csv", [&] { grid->SaveToCSV(File, false); }},
        {"text", [&] { grid->SaveToFile(File, false); }},
        {"fixed", [&] { grid->SaveToFixed(File, widths); }},
        {"xlsx", [&] { grid->SaveToXLS(File, true); }},
    };
    const auto save = saves.find(Format);
    if (save == saves.end()) return false;
    std::printf("%f\n", MillisecondsOf(save->second));
    return true;
}

void LoadGridTextOnce(const std::string& File)
{
    TForm form(nullptr);
    auto* grid = new TExtStringGrid(&form);
    std::printf("%f\n", MillisecondsOf([&] { grid->LoadFromFile(File); }));
}

void LoadCsvOnce(const std::string& File)
{
    TForm form(nullptr);
    auto* grid = new TExtStringGrid(&form);
    std::printf("%f\n", MillisecondsOf([&] { grid->LoadFromCSV(File, 0); }));
}
