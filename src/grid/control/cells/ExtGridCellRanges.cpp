/*
 * Range operations over the grid's cells: trimming and colouring rectangles, merging runs of equal
 * cells in a column or row and splitting them again, joining two columns into one and finding a
 * cell by its text. The merge and split walks run inside a TUpdateScope, so the grid updates once
 * at the end. MergeCols writes every stored row before it removes the second column.
 */
#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/UpdateScope.h"
#include "platform/rtl/SysUtils.h"

void TExtStringGrid::TrimRect(int ACol1, int ARow1, int ACol2, int ARow2)
{
    for (int r = ARow1; r <= ARow2; ++r)
        for (int c = ACol1; c <= ACol2; ++c) {
            // With SaveHiddenCells, c is a display column mapped to its real one; without it, c is
            // taken as a real column.
            const int col = SaveHiddenCells ? ToRealCol(TDisplCol(c)).Index() : c;
            // The stored text: a display hook's text must not be written back.
            const std::string text = GridCells(col, r);
            const std::string trimmed = Trim(text);
            if (trimmed != text) SetCells(col, r, trimmed);
        }
}

// The footer's figures follow the merges once, when the whole line is done.
void TExtStringGrid::MergeEqualRuns(bool Vertical, int Line, int First, int Last, bool MainMerge)
{
    const TUpdateScope update(*this);
    const auto text = [&](int i) { return Vertical ? Cells(Line, i) : Cells(i, Line); };
    const auto mergedAlike = [&](int i) {
        return Vertical ? RowSpanIdentical(i - 1, i) : ColSpanIdentical(i - 1, i);
    };
    const auto merge = [&](int start, int length) {
        // A run of a single cell is left unmerged.
        if (length < 2) return;
        if (Vertical)
            MergeCells(Line, start, 1, length);
        else
            MergeCells(start, Line, length, 1);
    };
    // The first run starts one before First. Example with First 2, Last 5 and texts A A B B B at 1
    // to 5: at i 3 the run 1..2 is merged and start becomes 3, and the final merge covers 3..5.
    int start = First - 1;
    for (int i = First; i <= Last; ++i) {
        // RemergeListedColumns passes MainMerge only for the first listed column, so the later
        // ones also need RowSpanIdentical for the two neighbours.
        if (text(i) == text(i - 1) && (MainMerge || mergedAlike(i))) continue;
        merge(start, i - start);
        start = i;
    }
    merge(start, Last + 1 - start);
}

void TExtStringGrid::MergeColumnCells(int ColIndex, bool MainMerge)
{
    // The range begins one row past the fixed rows because each row is compared with the one
    // before it; it ends before the fixed footers.
    MergeEqualRuns(true, ColIndex, FixedRows() + 1, RowCount() - FixedFooters - 1, MainMerge);
}

void TExtStringGrid::MergeRowCells(int RowIndex, bool MainMerge)
{
    MergeEqualRuns(false, RowIndex, FixedCols() + 1, ColCount() - FixedRightCols - 1, MainMerge);
}

void TExtStringGrid::SplitLine(bool Vertical, int Line, int Last)
{
    const TUpdateScope update(*this);
    for (int i = 0; i < Last;) {
        const int c = Vertical ? Line : i;
        const int r = Vertical ? i : Line;
        if (Vertical ? !IsYMergedCell(c, r) : !IsXMergedCell(c, r)) {
            ++i;
            continue;
        }
        const TPoint rest = CellExt(c, r);
        SplitCells(c, r);
        // The extent is read before SplitCells, and i moves past it by its value plus one, e.g. an
        // extent of 2 takes i from 4 to 7.
        i += (Vertical ? rest.Y : rest.X) + 1;
    }
}

void TExtStringGrid::SplitColumnCells(int ColIndex)
{
    SplitLine(true, ColIndex, RowCount() - FixedFooters - 1);
}

void TExtStringGrid::SplitRowCells(int RowIndex)
{
    SplitLine(false, RowIndex, ColCount() - FixedRightCols - 1);
}

void TExtStringGrid::SplitAllCells()
{
    const TUpdateScope update(*this);
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < ColCount(); ++c)
            if (IsMergedCell(c, r)) SplitCells(c, r);
}

void TExtStringGrid::ColorRect(int ACol1, int ARow1, int ACol2, int ARow2, TColor AColor)
{
    for (int r = ARow1; r <= ARow2; ++r)
        for (int c = ACol1; c <= ACol2; ++c)
            SetColors(c, r, AColor);
}

// The second column goes from every stored row, so every stored row is joined: a row out
// of the grid (hidden, filtered or in a contracted node) keeps its text too.
void TExtStringGrid::MergeCols(int ColIndex1, int ColIndex2, const std::string& Separator)
{
    const auto joined = [&](const std::string& First, const std::string& Second) {
        return Trim(First + Separator + Second);
    };
    // A row that comes with an Item has its texts changed in that item's list; any other row is
    // written through its shown cell, with the fixed rows left out.
    FRows.ForEachStoredRow(TotalRowCount(), [&](TRealRow, TGridItem* Item, TDisplRow Shown) {
        if (Item) {
            auto& texts = Item->Items.Strings;
            // A column past the item's list reads as empty; ColIndex1 must lie inside the list to
            // be written.
            const auto text = [&](int c) { return c < Item->Items.Count() ? texts[static_cast<size_t>(c)] : std::string(); };
            if (ColIndex1 < Item->Items.Count())
                texts[static_cast<size_t>(ColIndex1)] = joined(text(ColIndex1), text(ColIndex2));
        } else if (Shown.Index() >= FixedRows()) {
            const TShownCell first{TRealCol(ColIndex1), Shown}, second{TRealCol(ColIndex2), Shown};
            SetCellAt(first, joined(CellAt(first), CellAt(second)));
        }
    });
    // The second column is removed only after every row is joined, since joining reads it.
    RemoveCols(ColIndex2, 1);
}

// The shown columns are searched, each through its real column, which is what ACol gives:
// the column Cells takes to read the text found.
bool TExtStringGrid::IsCell(const std::string& SubStr, int& ACol, int& ARow) const
{
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < ColCount(); ++c) {
            const TShownCell cell = ShownCellAt({TDisplCol(c), TDisplRow(r)});
            // The whole stored text must equal SubStr; a partial match does not count.
            if (GridCells(cell.Col.Index(), r) != SubStr) continue;
            ACol = cell.Col.Index();
            ARow = r;
            return true;
        }
    return false;
}

// A cell is wide only when its text begins with a bar and a backslash.
bool TExtStringGrid::IsWideCell(int ACol, int ARow) const { return Cells(ACol, ARow).starts_with("|\\"); }
