#include <algorithm>
#include <optional>

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/CellGraphic.h"
#include "grid/foundation/model/CellProperties.h"
#include "grid/rowservices/filter/RowFilter.h"

// A cell in column 0 emptied with its look takes its row's node level along, as it takes
// the node's mark: the row is left under no node.
void TExtStringGrid::EmptyCell(TShownCell Cell)
{
    const int col = Cell.Col.Index(), row = Cell.Row.Index();
    if (!ClearTextOnly && Cell.Col == TRealCol(0)) FRows.NodeLevels().Set(DisplToRealRow(Cell.Row), 0);
    if (!ClearTextOnly && StoredCellProperties(col, row)) {
        if (FNilObjects)
            SetGridObjects(col, row, nullptr);
        else
            FreeCellPropertiesRange(Cell, Cell);
    }
    if (!GridCells(col, row).empty()) SetCellAt(Cell, "");
}

std::optional<TRect> TExtStringGrid::EmptyShownCells(const TShownCellWalk& Cells)
{
    std::optional<TRect> changed;
    Cells([&](TShownCell Cell) {
        EmptyCell(Cell);
        const int c = Cell.Col.Index(), r = Cell.Row.Index();
        if (!changed) changed = TRect{c, r, c, r};
        changed = TRect{std::min(changed->Left, c), std::min(changed->Top, r), std::max(changed->Right, c),
                        std::max(changed->Bottom, r)};
    });
    return changed;
}

void TExtStringGrid::ClearShownCells(const TShownCellWalk& Cells)
{
    if (ComponentState().Contains(csDestroying)) return;
    if (const auto changed = EmptyShownCells(Cells)) DoCellsChanged(*changed);
}

namespace {
bool KeepsCellsBeyond(const TStringGrid& Grid, int Cols, int Rows)
{
    if (Grid.KeptRowCount() > Rows) return true;
    for (int r = 0; r < Grid.KeptRowCount(); ++r)
        if (Grid.KeptColCount(r) > Cols) return true;
    return false;
}
} // namespace

// With SaveHiddenCells a display column stands for its real column, so the hidden columns
// between keep their cells; without, the columns are taken as real ones.
// The program's clear: its callers are the program and the loads that replace the contents,
// so it asks no lock and records nothing. What the user empties (a cut, a moved block) goes
// through the gate of a user's writes instead.
void TExtStringGrid::ClearRect(int ACol1, int ARow1, int ACol2, int ARow2)
{
    ClearArea(TGridRect{ACol1, ARow1, ACol2, ARow2}, SaveHiddenCells);
}

void TExtStringGrid::ClearArea(const TGridRect& Area, bool ShownCols)
{
    if (ComponentState().Contains(csDestroying)) return;
    const TGridRect area{std::max(Area.Left, 0), std::max(Area.Top, 0), Area.Right, Area.Bottom};
    const std::optional<TRect> changed =
        EmptyShownCells(ShownCols ? ShownCellsOf(DisplayArea(area), false) : CellsOfRange(area));
    // Only when no cell anywhere can still hold properties: the flag lets freeing skip cells,
    // the grid's own freeing at its end too. Cells beyond the counts, kept since a count was
    // lowered, may still hold some.
    const bool hiddenKeepCells = NumHiddenRows() > 0 || (ShownCols && NumHiddenColumns() > 0);
    if (area.Left <= 0 && area.Top <= 0 && area.Right >= TotalColCount() - 1 && area.Bottom >= RowCount() - 1 &&
        !ClearTextOnly && !hiddenKeepCells && !KeepsCellsBeyond(*this, TotalColCount(), RowCount())) {
        FHasCellProps = false;
        ForgetMergedBlocks();
    }
    if (changed) DoCellsChanged(*changed);
}

void TExtStringGrid::ClearRows(int RowIndex, int RCount)
{
    if (RowCount() <= 0 || ColCount() <= 0 || RCount <= 0) return;
    ClearRect(0, RowIndex, TotalColCount() - 1, RowIndex + RCount - 1);
}

void TExtStringGrid::ClearCols(int ColIndex, int CCount)
{
    if (RowCount() <= 0 || ColCount() <= 0 || CCount <= 0) return;
    ClearRect(ColIndex, 0, ColIndex + CCount - 1, RowCount() - 1);
}

void TExtStringGrid::ClearNormalRows(int RowIndex, int RCount)
{
    if (RowCount() <= 0 || ColCount() <= 0 || RCount <= 0) return;
    ClearRect(FixedCols(), RowIndex, TotalColCount() - FixedRightCols - 1, RowIndex + RCount - 1);
}

void TExtStringGrid::ClearNormalCols(int ColIndex, int CCount)
{
    if (RowCount() <= 0 || ColCount() <= 0 || CCount <= 0 || FHeldHeader.End() >= RowCount() - FixedFooters) return;
    ClearRect(ColIndex, FHeldHeader.End(), ColIndex + CCount - 1, RowCount() - FixedFooters - 1);
}

void TExtStringGrid::ClearNormalCells()
{
    if (RowCount() <= 0 || ColCount() <= 0 || FHeldHeader.End() >= RowCount() - FixedFooters) return;
    ClearRect(FixedCols(), FHeldHeader.End(), TotalColCount() - FixedRightCols - 1, RowCount() - FixedFooters - 1);
}

// The contents go as a whole: whatever kept something of them (the grouping, the undo
// history, the find) is told first, while the cells still stand; then the nodes go, which
// the emptied cells of column 0 would otherwise leave counted, their rows back in the grid.
void TExtStringGrid::Clear()
{
    if (RowCount() <= 0 || ColCount() <= 0) return;
    if (!ComponentState().Contains(csDestroying)) {
        ContentsReplaced();
        if (HasNodes()) RemoveAllNodes();
    }
    ClearRect(0, 0, TotalColCount() - 1, RowCount() - 1);
}

namespace {
bool HoldsNode(const TObject* Object)
{
    const auto* props = dynamic_cast<const TCellProperties*>(Object);
    const auto* graphic = props ? dynamic_cast<const TCellGraphic*>(props->GraphicObject) : nullptr;
    return graphic && graphic->CellType == ctNode;
}
} // namespace

// A hidden row's cells keep their places, empty, so that showing it again still works. A node's
// row out of view keeps its node, as Clear leaves it: the rows under it are out of view with
// it, and would stay out for good with no node to expand.
void TExtStringGrid::ClearAll()
{
    Clear();
    for (int i = 0; i < FRows.Hidden().Count(); ++i) {
        TGridStrings& items = FRows.Hidden().Item(i).Items;
        for (int c = 0; c < items.Count(); ++c) {
            if (!ClearTextOnly && !(c == 0 && HoldsNode(items.Objects[c]))) {
                FreeCellObject(items.Objects[c]);
                items.Objects[c] = nullptr;
            }
            items.Strings[c].clear();
        }
    }
}
