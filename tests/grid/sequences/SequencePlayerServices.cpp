#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "SequencePlayer.h"
#include "grid/foundation/settings/Filter.h"
#include "grid/foundation/settings/FindParameters.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Input.h"

// What the grid does with its cells as a whole, played from its public calls: replace,
// filter, grouping, merging.

namespace seqdriver {

using seqmodel::TBlock;
using seqmodel::TChange;
using seqmodel::TRow;

namespace {

bool EndsInDigitOf(const std::string& Text, int Parity)
{
    return !Text.empty() && std::isdigit(static_cast<unsigned char>(Text.back())) && (Text.back() - '0') % 2 == Parity;
}

bool EndsInEvenDigit(const std::string& Text) { return EndsInDigitOf(Text, 0); }

// The filter conditions the steps use, each with the texts it keeps.
struct TFilterCase {
    const char* Condition;
    bool (*Keeps)(const std::string&);
};

const TFilterCase kFilterCases[] = {{"*1|*3|*5|*7|*9", EndsInOddDigit}, {"*0|*2|*4|*6|*8", EndsInEvenDigit}};

// Every Found, in any case, replaced in Text from left to right.
std::string ReplacedAnyCase(const std::string& Text, const std::string& Found, const std::string& With)
{
    const auto upper = [](std::string S) {
        for (char& c : S) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return S;
    };
    const std::string found = upper(Found);
    std::string result;
    for (size_t i = 0; i < Text.size();)
        if (upper(Text.substr(i, found.size())) == found) {
            result += With;
            i += found.size();
        } else {
            result += Text[i++];
        }
    return result;
}

} // namespace

bool EndsInOddDigit(const std::string& Text) { return EndsInDigitOf(Text, 1); }

// The block of cells Step picks, widened until no merged block in view lies half inside it,
// selected by the program: the arrows with Shift step over merged blocks their own way. False
// when it holds no merged block.
bool TPlayer::SelectOverBlocks(const TStep& Step, int& Left, int& Top, int& Right, int& Bottom)
{
    if (!PickCell(Step, Left, Top)) return false;
    Right = std::min(Left + static_cast<int>(Step.C % 3), FModel.ShownColCount() - 1);
    Bottom = std::min(Top + static_cast<int>(Step.D % 3), FModel.EndNormalRow() - 1);
    const std::vector<int> shownRows = FModel.ShownRows(), shownCols = FModel.ShownCols();
    const auto displayOf = [](const std::vector<int>& Shown, int Line) {
        return static_cast<int>(std::find(Shown.begin(), Shown.end(), Line) - Shown.begin());
    };
    bool holdsBlock = false;
    for (bool widened = true; widened;) {
        widened = false;
        for (const TBlock& block : FModel.Blocks) {
            if (FModel.Rows[static_cast<size_t>(block.BaseRow())].Out != seqmodel::TRowOut::Shown) continue;
            int left = Right, top = Bottom, right = Left, bottom = Top, inside = 0;
            for (const int col : block.Cols)
                for (const int row : block.Rows) {
                    const int c = displayOf(shownCols, col), r = displayOf(shownRows, row);
                    if (c >= static_cast<int>(shownCols.size()) || r >= static_cast<int>(shownRows.size())) continue;
                    left = std::min(left, c);
                    right = std::max(right, c);
                    top = std::min(top, r);
                    bottom = std::max(bottom, r);
                    if (c >= Left && c <= Right && r >= Top && r <= Bottom) ++inside;
                }
            if (inside == 0) continue;
            holdsBlock = true;
            if (left < Left || top < Top || right > Right || bottom > Bottom) {
                Left = std::min(Left, left);
                Top = std::min(Top, top);
                Right = std::max(Right, right);
                Bottom = std::max(Bottom, bottom);
                widened = true;
            }
        }
    }
    if (!holdsBlock) return false;
    StandOn(Left, Top);
    FGrid->SetSelection({Left, Top, Right, Bottom});
    return true;
}

// Replace writes each normal cell of its area that holds the text, in any case, and is not
// locked, as one step of the history. Over the whole grid the area is the shown cells, or
// with the hidden rows and columns every stored normal cell; the fixed rows and columns and
// the footers are none of it. A merged block is found by what it shows: its base cell's text,
// which alone is replaced; the cells it covers keep theirs.
void TPlayer::Replace(const TStep& Step, bool All, bool OverMerged)
{
    static const char* const found[] = {"1", "t", ",", "2"};
    static const char* const with[] = {"", "x", "T", "1"};
    const std::string what = found[Step.C % 4], by = with[(Step.C / 4) % 4];
    std::vector<std::pair<int, int>> area; // real column, stored row
    TFindParameters params;
    if (!All) {
        int left = 0, top = 0, right = 0, bottom = 0;
        if (OverMerged ? !SelectOverBlocks(Step, left, top, right, bottom) : !SelectBlock(Step, left, top, right, bottom))
            return;
        params = TFindParameters{fnSelectedCells};
        for (int r = top; r <= bottom; ++r)
            for (int c = left; c <= right; ++c) area.emplace_back(FModel.RealCol(c), FModel.RealRow(r));
    } else if (FModel.Blocks.empty() == OverMerged) {
        return;
    } else if (Step.D % 2 == 1) {
        params = TFindParameters{fnIncludeHiddenRows, fnIncludeHiddenColumns};
        for (int r = FModel.FixedRows; r < FModel.TotalRows() - FModel.Footers; ++r)
            for (int c = FModel.FixedCols; c < FModel.TotalCols(); ++c) area.emplace_back(c, r);
    } else {
        for (int r = FModel.FirstNormalRow(); r < FModel.EndNormalRow(); ++r)
            for (int c = FModel.FixedCols; c < FModel.ShownColCount(); ++c)
                area.emplace_back(FModel.RealCol(c), FModel.RealRow(r));
    }
    FGrid->Replace(what, by, params);
    std::vector<TChange> step;
    for (const auto& [col, row] : area) {
        if (FModel.Locked(col, row) || FModel.Covered(col, row)) continue;
        const std::string replaced = ReplacedAnyCase(FModel.Text(col, row), what, by);
        step.push_back({col, row, FModel.Text(col, row), replaced});
        FModel.Text(col, row) = replaced;
    }
    FModel.Record(std::move(step));
}

// A pass on a real column takes the shown normal rows whose texts fail its condition out:
// switching the filter on makes the first, and a filter already on narrows down by another.
// A pass that would leave no normal row is not played: a grid keeps a row below its fixed
// ones, and takes its header row for a normal one then, which only FixedRowAlways keeps
// from it.
bool TPlayer::FilterOn(const TStep& Step)
{
    const int col = FModel.FixedCols + static_cast<int>(Step.A % static_cast<uint32_t>(FModel.TotalCols() - FModel.FixedCols));
    const TFilterCase& filter = kFilterCases[Step.B % std::size(kFilterCases)];
    bool keepsARow = false;
    // A group's header rows count for none: UnGroup takes them out, and a filter that only
    // they passed would leave no normal row then.
    for (int d = FModel.FirstNormalRow(); d < FModel.EndNormalRow(); ++d) {
        const int row = FModel.RealRow(d);
        keepsARow = keepsARow || (!FModel.GroupHeader(row) && filter.Keeps(FModel.Text(col, row)));
    }
    if (!keepsARow || col == FModel.GroupedCol) return false;
    FGrid->Filter()->Clear();
    TFilterData& item = FGrid->Filter()->Add();
    item.Column = static_cast<int16_t>(FModel.GridCol(col));
    item.Condition = filter.Condition;
    item.Data = fcNormal;
    if (FModel.FilterActive) {
        FGrid->ApplyFilter();
    } else {
        FGrid->SetFilterActive(true);
        FModel.FilterActive = true;
    }
    FModel.FilterCol = col;
    FFilterKeeps = filter.Keeps;
    FModel.FilterPass(FFilterKeeps);
    return true;
}

void TPlayer::FilterOff()
{
    FGrid->SetFilterActive(false);
    FModel.FilterOff();
}

// Group sorts the rows on the column first, and UnGroup gives each row the value of its
// group back in a column of its own inserted where the grouped one was: the rows stand
// sorted, the column's texts are back, its locks are gone with the column that went. A step
// of the history recorded before them undoes whole after them, its entries for the column
// with it; until grouping keeps them (GroupHistory off), they are gone with the column.
// Played as one action: between the two the grid holds header rows of nodes, which the model
// does not know. The sort must leave no tie to its own way, as the sort action, and a merged
// block would have to follow a column that goes and comes back, which the grid merges its
// headers over.
bool TPlayer::GroupAndUnGroup(const TStep& Step, const TWhileGrouped& WhileGrouped)
{
    int displCol = 0;
    if (!PickShownCol(Step.A, displCol) || !FModel.Blocks.empty()) return false;
    if (!FOptions.GroupOnTheLastShownColumn && FModel.ShownColCount() - FModel.FixedCols < 2) return false;
    const int col = FModel.RealCol(displCol);
    std::vector<int> order;
    if (!SortedOrder(col, false, order)) return false;
    FGrid->SortSettings()->AutoFormat = false;
    FGrid->SortSettings()->Direction = sdAscending;
    FGrid->Group(col);
    if (WhileGrouped) WhileGrouped(col, order);
    FGrid->UnGroup();
    SortModelRows(order);
    GroupedColumnBack(col);
    return true;
}

// A node's row in view expanded when it stands contracted, else contracted, by the program.
void TPlayer::ToggleNode(const TStep& Step)
{
    std::vector<int> nodes;
    for (int r = 0; r < FModel.TotalRows(); ++r)
        if (FModel.Rows[static_cast<size_t>(r)].Node && FModel.Rows[static_cast<size_t>(r)].Out == seqmodel::TRowOut::Shown)
            nodes.push_back(r);
    if (nodes.empty()) return;
    const int node = nodes[Step.A % nodes.size()];
    if (FModel.Rows[static_cast<size_t>(node)].NodeContracted) {
        FGrid->ExpandNode(node);
        FModel.ExpandNode(node);
    } else {
        FGrid->ContractNode(node);
        FModel.ContractNode(node);
    }
}

// A block of one to three real columns, hidden ones among them, and one or two shown rows,
// over cells of no other block.
void TPlayer::Merge(const TStep& Step)
{
    int displCol = 0, displRow = 0;
    if (!PickCell(Step, displCol, displRow)) return;
    const int col = FModel.RealCol(displCol);
    const int spanX = std::min(1 + static_cast<int>(Step.C % 3), FModel.TotalCols() - col);
    const int spanY = std::min(1 + static_cast<int>(Step.D % 2), FModel.EndNormalRow() - displRow);
    if (spanX * spanY < 2) return;
    TBlock block;
    for (int c = col; c < col + spanX; ++c) block.Cols.push_back(c);
    for (int r = displRow; r < displRow + spanY; ++r) block.Rows.push_back(FModel.RealRow(r));
    for (const int c : block.Cols)
        for (const int r : block.Rows)
            if (FModel.BlockOf(c, r)) return;
    FGrid->MergeCells(col, displRow, spanX, spanY);
    FModel.Blocks.push_back(std::move(block));
}

void TPlayer::Split(const TStep& Step)
{
    const std::vector<int> shown = FModel.ShownRows();
    std::vector<size_t> splittable;
    for (size_t b = 0; b < FModel.Blocks.size(); ++b)
        if (FModel.Rows[static_cast<size_t>(FModel.Blocks[b].BaseRow())].Out == seqmodel::TRowOut::Shown)
            splittable.push_back(b);
    if (splittable.empty()) return;
    const size_t b = splittable[Step.A % splittable.size()];
    const TBlock& block = FModel.Blocks[b];
    const auto displRow = std::find(shown.begin(), shown.end(), block.BaseRow()) - shown.begin();
    FGrid->SplitCells(block.BaseCol(), static_cast<int>(displRow));
    FModel.Blocks.erase(FModel.Blocks.begin() + static_cast<std::ptrdiff_t>(b));
}

// Every shown cell stands in the block the model says, as its base cell and span tell, or
// alone. A block whose base row is out of view shows nowhere.
std::string BlockDifference(const TExtStringGrid& Grid, const seqmodel::TGridModel& Model)
{
    const std::vector<int> shown = Model.ShownRows();
    const auto displayOf = [&](int Row) { return static_cast<int>(std::find(shown.begin(), shown.end(), Row) - shown.begin()); };
    const std::vector<TModelCol> cols = ColsInGrid(Model);
    for (int d = 0; d < static_cast<int>(shown.size()); ++d)
        for (const auto& [c, gridCol] : cols) {
            TPoint base{gridCol, d}, span{0, 0};
            if (const TBlock* block = Model.BlockOf(c, shown[static_cast<size_t>(d)]);
                block && Model.Rows[static_cast<size_t>(block->BaseRow())].Out == seqmodel::TRowOut::Shown) {
                base = {Model.GridCol(block->BaseCol()), displayOf(block->BaseRow())};
                span = {static_cast<int>(block->Cols.size()) - 1, static_cast<int>(block->Rows.size()) - 1};
            }
            if (Grid.BaseCell(gridCol, d) == base && Grid.CellSpan(gridCol, d) == span) continue;
            std::ostringstream out;
            const TPoint gridBase = Grid.BaseCell(gridCol, d), gridSpan = Grid.CellSpan(gridCol, d);
            out << "merge of cell " << gridCol << " in stored row " << shown[static_cast<size_t>(d)] << ": grid base "
                << gridBase.X << "," << gridBase.Y << " span " << gridSpan.X << "," << gridSpan.Y << ", model base "
                << base.X << "," << base.Y << " span " << span.X << "," << span.Y;
            return out.str();
        }
    return "";
}

} // namespace seqdriver
