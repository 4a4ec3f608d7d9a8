#include "GridModel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>

namespace seqmodel {

TGridModel::TGridModel(int Cols, int RowCount, int AFixedCols, int AFixedRows, int AFooters)
    : HiddenCols(static_cast<size_t>(Cols), false), FixedCols(AFixedCols), FixedRows(AFixedRows), Footers(AFooters)
{
    for (int r = 0; r < RowCount; ++r) {
        TRow row;
        for (int c = 0; c < Cols; ++c) row.Cells.push_back(std::to_string(c) + "," + std::to_string(r));
        row.Locked.assign(static_cast<size_t>(Cols), false);
        Rows.push_back(std::move(row));
    }
}

std::vector<int> TGridModel::ShownRows() const
{
    std::vector<int> shown;
    for (int r = 0; r < TotalRows(); ++r)
        if (Rows[static_cast<size_t>(r)].Out == TRowOut::Shown) shown.push_back(r);
    return shown;
}

std::vector<int> TGridModel::ShownCols() const
{
    std::vector<int> shown;
    for (int c = 0; c < TotalCols(); ++c)
        if (!HiddenCols[static_cast<size_t>(c)]) shown.push_back(c);
    return shown;
}

int TGridModel::RealRow(int DisplRow) const
{
    const std::vector<int> shown = ShownRows();
    return DisplRow < static_cast<int>(shown.size()) ? shown[static_cast<size_t>(DisplRow)] : TotalRows();
}

int TGridModel::RealCol(int DisplCol) const
{
    const std::vector<int> shown = ShownCols();
    return DisplCol < static_cast<int>(shown.size()) ? shown[static_cast<size_t>(DisplCol)] : TotalCols();
}

int TGridModel::DisplColOf(int RealCol) const
{
    const std::vector<int> shown = ShownCols();
    return static_cast<int>(std::find(shown.begin(), shown.end(), RealCol) - shown.begin());
}

namespace {
// Where a line goes, or -1.
int MapLine(const std::vector<int>& NewOfOld, int Line)
{
    return Line >= 0 && Line < static_cast<int>(NewOfOld.size()) ? NewOfOld[static_cast<size_t>(Line)] : -1;
}

template <typename T> std::vector<T> Remapped(const std::vector<T>& Old, const std::vector<int>& NewOfOld, int NewCount, const T& Fresh)
{
    std::vector<T> lines(static_cast<size_t>(NewCount), Fresh);
    for (size_t i = 0; i < Old.size(); ++i)
        if (const int to = MapLine(NewOfOld, static_cast<int>(i)); to >= 0) lines[static_cast<size_t>(to)] = Old[i];
    return lines;
}
} // namespace

void TGridModel::RemapRows(const std::vector<int>& NewOfOld, int NewCount)
{
    TRow fresh;
    fresh.Cells.assign(static_cast<size_t>(TotalCols()), "");
    fresh.Locked.assign(static_cast<size_t>(TotalCols()), false);
    Rows = Remapped(Rows, NewOfOld, NewCount, fresh);
    FollowHistory(NewOfOld, &TChange::Row);
    FollowBlocks(NewOfOld, &TBlock::Rows);
}

void TGridModel::FollowBlocks(const std::vector<int>& NewOfOld, std::vector<int> TBlock::*Lines)
{
    for (TBlock& block : Blocks) {
        std::vector<int>& lines = block.*Lines;
        for (int& line : lines) line = MapLine(NewOfOld, line);
        if (lines.front() < 0) lines.clear();
        std::erase(lines, -1);
    }
    std::erase_if(Blocks, [Lines](const TBlock& Block) { return (Block.*Lines).empty(); });
}

bool TGridModel::THistoryStep::Empty() const
{
    if (BringsRows) return Lines.Rows.empty() && Lines.Kept.empty() && Changes.empty();
    // A move keeps its places however many of its rows went.
    return Changes.empty() && !MovesRows;
}

void TGridModel::FollowHistory(const std::vector<int>& NewOfOld, int TChange::*Line)
{
    // A kept row's place never goes, nor the place moved rows go back or forth before: the
    // next line that stays takes it over, other than the moved rows themselves, before which
    // they cannot go.
    const auto place = [&](int& Anchor, const std::vector<int>& Passed) {
        if (Anchor < 0) return;
        int to = -1;
        for (int line = Anchor; line < static_cast<int>(NewOfOld.size()) && to < 0; ++line)
            if (std::find(Passed.begin(), Passed.end(), line) == Passed.end()) to = MapLine(NewOfOld, line);
        Anchor = to < 0 ? TRowMove::kEnd : to;
    };
    // A row out with a step is out of reach of what renumbers the rows.
    const auto followRow = [&](int& Row) {
        if (!Waits(Row)) Row = MapLine(NewOfOld, Row);
    };
    for (size_t s = FSteps.size(); s-- > 0;) {
        std::vector<TChange>& step = FSteps[s].Changes;
        for (size_t i = step.size(); i-- > 0;) {
            if (Line == &TChange::Row)
                followRow(step[i].Row);
            else
                step[i].*Line = MapLine(NewOfOld, step[i].*Line);
            if (step[i].*Line == -1) step.erase(step.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (Line == &TChange::Row) {
            TRowMove& move = FSteps[s].Move;
            place(move.ReturnBefore, move.Rows);
            place(move.DropBefore, move.Rows);
            for (int& row : move.Rows) followRow(row);
            std::erase(move.Rows, -1);
            TRowsInOut& lines = FSteps[s].Lines;
            for (int& row : lines.Rows) followRow(row);
            std::erase(lines.Rows, -1);
            for (int& before : lines.Befores) place(before, {});
        }
        if (FSteps[s].Empty()) {
            FSteps.erase(FSteps.begin() + static_cast<std::ptrdiff_t>(s));
            if (static_cast<int>(s) < FLevel) --FLevel;
        }
    }
}

void TGridModel::RemapCols(const std::vector<int>& NewOfOld, int NewCount)
{
    const auto follow = [&](TRow& Row) {
        Row.Cells = Remapped(Row.Cells, NewOfOld, NewCount, std::string());
        Row.Locked = Remapped(Row.Locked, NewOfOld, NewCount, false);
    };
    for (TRow& row : Rows) follow(row);
    // The rows a step keeps while they are out of the grid change their columns with it.
    for (THistoryStep& step : FSteps)
        for (TRow& row : step.Lines.Kept) follow(row);
    HiddenCols = Remapped(HiddenCols, NewOfOld, NewCount, false);
    if (FilterCol >= 0) FilterCol = NewOfOld[static_cast<size_t>(FilterCol)];
    if (SummedCol >= 0) SummedCol = NewOfOld[static_cast<size_t>(SummedCol)];
    FollowHistory(NewOfOld, &TChange::Col);
    FollowBlocks(NewOfOld, &TBlock::Cols);
}

namespace {
// Each of Count lines moves on by one from At, or the line At goes (Step -1).
std::vector<int> Shifted(int Count, int At, int Step)
{
    std::vector<int> map(static_cast<size_t>(Count));
    for (int i = 0; i < Count; ++i) map[static_cast<size_t>(i)] = i < At ? i : (Step < 0 && i == At ? -1 : i + Step);
    return map;
}

// The lines in their new order: line Order[k] goes to k.
std::vector<int> NewOfOldFromOrder(const std::vector<int>& Order)
{
    std::vector<int> map(Order.size());
    for (size_t k = 0; k < Order.size(); ++k) map[static_cast<size_t>(Order[k])] = static_cast<int>(k);
    return map;
}
} // namespace

void TGridModel::InsertRow(int At) { RemapRows(Shifted(TotalRows(), At, 1), TotalRows() + 1); }
void TGridModel::RemoveRow(int Row)
{
    RemoveNode(Row);
    RemapRows(Shifted(TotalRows(), Row, -1), TotalRows() - 1);
}

void TGridModel::SpanStays(int Row, int Delta)
{
    int header = Row - 1;
    while (header >= FixedRows && !GroupHeader(header)) --header;
    if (header >= FixedRows) Rows[static_cast<size_t>(header)].SpanBeyondGroup += Delta;
}

void TGridModel::RemoveNode(int Row)
{
    if (!Rows[static_cast<size_t>(Row)].Node) return;
    ExpandNode(Row);
    Rows[static_cast<size_t>(Row)].Node = false;
}

void TGridModel::ContractNode(int Row)
{
    TRow& node = Rows[static_cast<size_t>(Row)];
    node.NodeContracted = true;
    const int end = std::min(Row + node.NodeSpan, RealRow(EndNormalRow()));
    for (int r = Row + 1; r < end; ++r)
        if (Rows[static_cast<size_t>(r)].Out == TRowOut::Shown) Rows[static_cast<size_t>(r)].Out = TRowOut::Contracted;
}

void TGridModel::ExpandNode(int Row)
{
    TRow& node = Rows[static_cast<size_t>(Row)];
    node.NodeContracted = false;
    const int end = std::min(Row + node.NodeSpan, RealRow(EndNormalRow()));
    for (int r = Row + 1; r < end; ++r)
        if (Rows[static_cast<size_t>(r)].Out == TRowOut::Contracted) Rows[static_cast<size_t>(r)].Out = TRowOut::Shown;
}
void TGridModel::InsertCol(int At) { RemapCols(Shifted(TotalCols(), At, 1), TotalCols() + 1); }
void TGridModel::RemoveCol(int Col) { RemapCols(Shifted(TotalCols(), Col, -1), TotalCols() - 1); }

void TGridModel::MoveShownRow(int From, int To)
{
    const std::vector<int> shown = ShownRows();
    // The moved rows: the shown one and the rows out of view up to the next shown one.
    const int first = shown[static_cast<size_t>(From)];
    const int end = From + 1 < static_cast<int>(shown.size()) ? shown[static_cast<size_t>(From) + 1] : TotalRows();
    std::vector<int> rest;
    for (int r = 0; r < TotalRows(); ++r)
        if (r < first || r >= end) rest.push_back(r);
    // In the rows left, the moved ones go before the shown row that then stands at To.
    int seen = 0;
    auto at = rest.end();
    for (auto r = rest.begin(); r != rest.end(); ++r)
        if (Rows[static_cast<size_t>(*r)].Out == TRowOut::Shown && seen++ == To) {
            at = r;
            break;
        }
    std::vector<int> moved(static_cast<size_t>(end - first));
    std::iota(moved.begin(), moved.end(), first);
    rest.insert(at, moved.begin(), moved.end());
    RemapRows(NewOfOldFromOrder(rest), TotalRows());
}

void TGridModel::MoveRowsBefore(const std::vector<int>& Moved, int Anchor)
{
    std::vector<int> order;
    for (int r = 0; r < TotalRows(); ++r) {
        if (r == Anchor) order.insert(order.end(), Moved.begin(), Moved.end());
        if (std::find(Moved.begin(), Moved.end(), r) == Moved.end()) order.push_back(r);
    }
    if (Anchor == TotalRows()) order.insert(order.end(), Moved.begin(), Moved.end());
    RemapRows(NewOfOldFromOrder(order), TotalRows());
}

void TGridModel::MoveCol(int From, int To)
{
    std::vector<int> order(static_cast<size_t>(TotalCols()));
    std::iota(order.begin(), order.end(), 0);
    order.erase(order.begin() + From);
    order.insert(order.begin() + To, From);
    RemapCols(NewOfOldFromOrder(order), TotalCols());
}

void TGridModel::SwapColCells(int A, int B)
{
    std::vector<int> map(static_cast<size_t>(TotalCols()));
    std::iota(map.begin(), map.end(), 0);
    std::swap(map[static_cast<size_t>(A)], map[static_cast<size_t>(B)]);
    const std::vector<bool> hidden = HiddenCols;
    RemapCols(map, TotalCols());
    HiddenCols = hidden;
}

namespace {

// A cell's number as the footer reads it: blanks around it trimmed, the characters before it
// that begin no number dropped while two or more are left ("t12" reads 12, a "-" among them
// makes it negative, as parentheses around the whole text do), "," as the thousands separator
// left out ("2,5" reads 25), and the number ending at the first character that belongs to
// none. Nothing for a text that then converts to no number; 0 for an empty one.
std::optional<double> FooterNumber(std::string Text)
{
    const auto blank = [](char C) { return C == ' ' || C == '\t'; };
    while (!Text.empty() && blank(Text.front())) Text.erase(0, 1);
    while (!Text.empty() && blank(Text.back())) Text.pop_back();
    if (Text.empty()) return 0.0;
    bool negative = Text.front() == '(' && Text.back() == ')';
    const auto begins = [](char C) { return std::isdigit(static_cast<unsigned char>(C)) || C == ',' || C == '.' || C == 'e' || C == 'E'; };
    while (Text.size() >= 2 && !begins(Text.front())) {
        negative = negative || Text.front() == '-';
        Text.erase(0, 1);
    }
    std::string plain;
    for (const char c : Text) {
        if (c == ',') continue;
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-' && c != '.' && c != 'e' && c != 'E' && c != '+') break;
        plain += c;
    }
    if (plain.empty() || plain == "-") return 0.0;
    char* end = nullptr;
    const double number = std::strtod(plain.c_str(), &end);
    if (*end != '\0') return std::nullopt;
    return negative ? -number : number;
}

} // namespace

void TGridModel::SumIntoFooter()
{
    if (SummedCol < 0 || SummedCol == GroupedCol || Footers == 0) return;
    double sum = 0;
    for (int r = FixedRows; r < TotalRows() - Footers; ++r) {
        const bool shown = Rows[static_cast<size_t>(r)].Out == TRowOut::Shown;
        // A cell a merge covers counts with its block's base cell only.
        const TBlock* block = BlockOf(SummedCol, r);
        const bool covered = shown && block && (block->BaseCol() != SummedCol || block->BaseRow() != r);
        const bool counts = !GroupHeader(r) && !covered;
        if (const auto number = FooterNumber(Text(SummedCol, r)); counts && number) sum += *number;
    }
    char figure[32];
    std::snprintf(figure, sizeof figure, "%.2f", sum);
    Text(SummedCol, TotalRows() - 1) = figure;
}

void TGridModel::FilterOff()
{
    if (!FilterActive) return;
    FilterActive = false;
    for (TRow& row : Rows)
        if (row.Out == TRowOut::Filtered && row.FilterLevel == FilterLevels) row.Out = TRowOut::Shown;
    --FilterLevels;
}

bool TBlock::Holds(int Col, int Row) const
{
    return std::find(Cols.begin(), Cols.end(), Col) != Cols.end() &&
           std::find(Rows.begin(), Rows.end(), Row) != Rows.end();
}

const TBlock* TGridModel::BlockOf(int Col, int Row) const
{
    for (const TBlock& block : Blocks)
        if (block.Holds(Col, Row)) return &block;
    return nullptr;
}

bool TGridModel::Covered(int Col, int Row) const
{
    const TBlock* block = BlockOf(Col, Row);
    return block && Rows[static_cast<size_t>(block->BaseRow())].Out == TRowOut::Shown &&
           (block->BaseCol() != Col || block->BaseRow() != Row);
}

namespace {
// The lines of its own that follow the base line in Order without a gap, base first.
std::vector<int> RunFromBase(const std::vector<int>& Order, const std::vector<int>& Own)
{
    const auto base = std::find(Order.begin(), Order.end(), Own.front());
    std::vector<int> run;
    for (auto line = base; line != Order.end() && std::find(Own.begin(), Own.end(), *line) != Own.end(); ++line)
        run.push_back(*line);
    return run;
}
} // namespace

void TGridModel::SettleBlocks()
{
    std::vector<int> cols(static_cast<size_t>(TotalCols()));
    std::iota(cols.begin(), cols.end(), 0);
    const std::vector<int> shown = ShownRows();
    for (TBlock& block : Blocks) {
        block.Cols = RunFromBase(cols, block.Cols);
        if (Rows[static_cast<size_t>(block.BaseRow())].Out == TRowOut::Shown)
            block.Rows = RunFromBase(shown, block.Rows);
        else
            std::erase_if(block.Rows,
                          [this](int Row) { return Rows[static_cast<size_t>(Row)].Out == TRowOut::Shown; });
    }
}

void TGridModel::Push(THistoryStep Step)
{
    FSteps.resize(static_cast<size_t>(FLevel));
    Step.Id = ++FIds;
    FSteps.push_back(std::move(Step));
    FLevel = static_cast<int>(FSteps.size());
}

TGridModel::THistoryStep& TGridModel::StepOf(int Id)
{
    return *std::find_if(FSteps.begin(), FSteps.end(), [Id](const THistoryStep& Step) { return Step.Id == Id; });
}

void TGridModel::Record(std::vector<TChange> Step)
{
    // A write that leaves a text as it was is none of the history's, and a step of nothing
    // but such writes is no step.
    std::erase_if(Step, [](const TChange& Change) { return Change.Old == Change.New; });
    if (Step.empty()) return;
    Push({std::move(Step), {}, false, {}, false});
}

void TGridModel::RecordRowMove(TRowMove Move) { Push({{}, std::move(Move), true, {}, false}); }

std::vector<int> TGridModel::InsertRowsBefore(int Count, int Anchor)
{
    std::vector<int> newOfOld(static_cast<size_t>(TotalRows()));
    for (int r = 0; r < TotalRows(); ++r) newOfOld[static_cast<size_t>(r)] = r < Anchor ? r : r + Count;
    RemapRows(newOfOld, TotalRows() + Count);
    std::vector<int> rows(static_cast<size_t>(Count));
    std::iota(rows.begin(), rows.end(), Anchor);
    return rows;
}

void TGridModel::RecordRowsIn(std::vector<int> Rows, std::vector<TChange> Landed)
{
    std::erase_if(Landed, [](const TChange& Change) { return Change.Old == Change.New; });
    Push({std::move(Landed), {}, false, {std::move(Rows), {}, {}, {}, true}, true});
}

void TGridModel::TakeOutRecorded(std::vector<int> Rows, std::vector<TChange> Written)
{
    std::erase_if(Written, [](const TChange& Change) { return Change.Old == Change.New; });
    Push({std::move(Written), {}, false, {std::move(Rows), {}, {}, {}, false}, true});
    TakeOut(FSteps.back().Id);
}

void TGridModel::Rename(int From, int To)
{
    const auto name = [&](int& Line) {
        if (Line == From) Line = To;
    };
    for (THistoryStep& step : FSteps) {
        for (TChange& change : step.Changes) name(change.Row);
        for (int& row : step.Move.Rows) name(row);
        name(step.Move.ReturnBefore);
        name(step.Move.DropBefore);
        for (int& row : step.Lines.Rows) name(row);
        for (int& before : step.Lines.Befores) name(before);
    }
}

// From the bottom up, each row kept with the row below it, which it comes back before. While
// the rows stand grouped, a row keeps its text of the grouped column as UnGroup would give
// it then.
void TGridModel::TakeOut(int Id)
{
    std::vector<int> rows = StepOf(Id).Lines.Rows;
    std::sort(rows.rbegin(), rows.rend());
    StepOf(Id).Lines.Rows.clear();
    for (const int r : rows) {
        const int kept = ++FKeptIds;
        Rename(r, WaitingFor(kept));
        TRowsInOut& lines = StepOf(Id).Lines;
        lines.Kept.push_back(Rows[static_cast<size_t>(r)]);
        if (GroupedCol >= 0 && !lines.Kept.back().OwnGroupedText)
            lines.Kept.back().Cells[static_cast<size_t>(GroupedCol)] = GroupValueAbove(r);
        lines.KeptIds.push_back(kept);
        lines.Befores.push_back(r + 1 < TotalRows() ? r + 1 : TRowMove::kEnd);
        SpanStays(r, 1);
        std::vector<int> newOfOld(static_cast<size_t>(TotalRows()));
        for (int o = 0; o < TotalRows(); ++o) newOfOld[static_cast<size_t>(o)] = o < r ? o : (o == r ? -1 : o - 1);
        RemapRows(newOfOld, TotalRows() - 1);
    }
}

// The last row out first, each before its anchor where that stands now (the end, while that
// row is out still). A row comes back as the history kept it: its texts and locks, in view;
// every entry waiting for it names it again. While the rows stand grouped, its text of the
// grouped column is its own, whatever group it lands in.
void TGridModel::BringIn(int Id)
{
    while (!StepOf(Id).Lines.Kept.empty()) {
        const int before = StepOf(Id).Lines.Befores.back();
        // The row stays kept until it is in: a step with no row is none.
        const int at = InsertRowsBefore(1, before < 0 ? TotalRows() : before).front();
        TRowsInOut& lines = StepOf(Id).Lines;
        TRow& row = Rows[static_cast<size_t>(at)];
        row.Cells = lines.Kept.back().Cells;
        row.Locked = lines.Kept.back().Locked;
        row.OwnGroupedText = GroupedCol >= 0;
        const int kept = lines.KeptIds.back();
        lines.Kept.pop_back();
        lines.KeptIds.pop_back();
        lines.Befores.pop_back();
        lines.Rows.push_back(at);
        Rename(WaitingFor(kept), at);
        SpanStays(at, -1);
    }
}

// An undo takes out the rows its step brought, or brings back those it took; a redo does it
// again.
void TGridModel::ApplyRows(const THistoryStep& Step, bool Undoing)
{
    if (Step.Lines.Brought == Undoing)
        TakeOut(Step.Id);
    else
        BringIn(Step.Id);
}

void TGridModel::ApplyMove(const TRowMove& Move, bool Undoing)
{
    const int anchor = Undoing ? Move.ReturnBefore : Move.DropBefore;
    // Rows out of the grid stay where they are kept, and so do the rows whose place is out.
    if (Waits(anchor)) return;
    // A copy: the step's own rows follow the move.
    std::vector<int> rows = Move.Rows;
    std::erase_if(rows, Waits);
    if (rows.empty()) return;
    MoveRowsBefore(rows, anchor == TRowMove::kEnd ? TotalRows() : anchor);
}

std::string TGridModel::GroupValueAbove(int Row) const
{
    for (int r = Row; r >= FixedRows; --r)
        if (GroupHeader(r)) return Rows[static_cast<size_t>(r)].GroupValue;
    return {};
}

void TGridModel::Apply(const TChange& Change, const std::string& Value)
{
    if (Change.Row < 0 || Change.Row >= TotalRows() || Change.Col >= TotalCols()) return;
    Text(Change.Col, Change.Row) = Value;
    if (Change.Col == GroupedCol && !GroupHeader(Change.Row)) Rows[static_cast<size_t>(Change.Row)].OwnGroupedText = true;
}

bool TGridModel::MoveRefused(const THistoryStep& Step, bool Undoing) const
{
    if (!Step.MovesRows || GroupedCol < 0) return false;
    const int anchor = Undoing ? Step.Move.ReturnBefore : Step.Move.DropBefore;
    if (Waits(anchor)) return false;
    const int before = anchor == TRowMove::kEnd ? TotalRows() : anchor;
    int first = before, end = before;
    for (const int row : Step.Move.Rows) {
        if (Waits(row)) continue;
        first = std::min(first, row);
        end = std::max(end, row + 1);
    }
    for (int r = first; r < end; ++r)
        if (GroupHeader(r)) return true;
    return false;
}

void TGridModel::Undo()
{
    if (FLevel == 0 || MoveRefused(FSteps[static_cast<size_t>(FLevel - 1)], true)) return;
    const THistoryStep& step = FSteps[static_cast<size_t>(--FLevel)];
    if (step.BringsRows) ApplyRows(step, true);
    for (auto change = step.Changes.rbegin(); change != step.Changes.rend(); ++change) Apply(*change, change->Old);
    if (step.MovesRows) ApplyMove(step.Move, true);
}

void TGridModel::Redo()
{
    if (FLevel >= static_cast<int>(FSteps.size()) || MoveRefused(FSteps[static_cast<size_t>(FLevel)], false)) return;
    const THistoryStep& step = FSteps[static_cast<size_t>(FLevel++)];
    if (step.BringsRows) ApplyRows(step, false);
    for (const TChange& change : step.Changes) Apply(change, change.New);
    if (step.MovesRows) ApplyMove(step.Move, false);
}

void TGridModel::ForgetHistory()
{
    FSteps.clear();
    FLevel = 0;
}

bool TGridModel::EmptiesTheView(bool Undoing) const
{
    const int at = Undoing ? FLevel - 1 : FLevel;
    if (at < 0 || at >= static_cast<int>(FSteps.size())) return false;
    const TRowsInOut& lines = FSteps[static_cast<size_t>(at)].Lines;
    if (!FSteps[static_cast<size_t>(at)].BringsRows || lines.Brought != Undoing) return false;
    const std::vector<int> shown = ShownRows();
    for (int d = FirstNormalRow(); d < EndNormalRow(); ++d)
        if (std::find(lines.Rows.begin(), lines.Rows.end(), shown[static_cast<size_t>(d)]) == lines.Rows.end())
            return false;
    return true;
}

} // namespace seqmodel
