/*
 * Keeps the one graphic object a cell may carry inside that cell's properties, and answers
 * questions about it for the rest of the grid. CreateCellGraphic and RemoveCellGraphic create and
 * delete the object and repaint the cell. GetCellGraphic reads it, and also hands out one shared
 * row check box for column 0 when HotmailRowSelect is on. Type tests such as IsControlCell first
 * resolve merged blocks to their base cell, while GraphicOfType looks only at the exact cell
 * asked.
 */
#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/CellProperties.h"
#include "grid/foundation/model/MouseActions.h"

// The store of cell graphics: each cell holds at most one, in its cell properties.

// Only cells the grid can store properties for may hold a graphic; everything else is
// refused quietly rather than written past the grid.
bool TExtStringGrid::IsStoredCell(TShownCell Cell) const
{
    return Cell.Col >= TRealCol(0) && Cell.Row >= TDisplRow(0) && Cell.Col < TRealCol(TotalColCount()) &&
           Cell.Row < TDisplRow(RowCount());
}

// GetCellGraphic and SetRowCheck both go through here, so reading and writing a row's selection
// flag use the same index: the real row under RowSelectPersistent, the display row otherwise.
int TExtStringGrid::RowFlagIndex(TDisplRow ADisplRow) const
{
    return MouseActions()->RowSelectPersistent ? DisplToRealRow(ADisplRow).Index() : ADisplRow.Index();
}

// Column 0 of a grid with HotmailRowSelect shows the row selection as check boxes through
// one shared graphic, never stored in a cell.
TCellGraphic* TExtStringGrid::GetCellGraphic(int ACol, int ARow) const
{
    const TCellProperties* props = StoredCellProperties(ACol, ARow);
    auto* own = props ? dynamic_cast<TCellGraphic*>(props->GraphicObject) : nullptr;
    if (ACol != 0 || !MouseActions()->HotmailRowSelect() || ARow < 0 || ARow >= RowCount()) return own;

    // The shared graphic is made once and rewritten on every call, so a pointer returned for one
    // row shows that row's state only until the next call for column 0.
    if (!FRowCheckGraphic) FRowCheckGraphic = std::make_unique<TCellGraphic>();
    TCellGraphic& shared = *FRowCheckGraphic;
    shared.CellType = ctRowCheckBox;
    shared.CellTransparent = ControlLook()->ControlStyle() == TControlLook::csFlat;
    // The header row sums up the rows below it. With 9 normal rows, 9 selected gives a checked
    // box, 4 selected gives unchecked with CellAngle 1, and 0 selected gives unchecked with
    // CellAngle 0.
    if (ARow == 0) {
        const int normalRows = RowCount() - FixedRows();
        const int selected = RowSelectCount();
        shared.CellBoolean = selected >= normalRows;
        shared.CellAngle = selected > 0 && selected < normalRows ? 1 : 0;
    } else {
        const int row = RowFlagIndex(TDisplRow(ARow));
        shared.CellAngle = 0;
        // Rows past TotalRowCount have no selection flag and read as unchecked.
        shared.CellBoolean = row < TotalRowCount() && RowSelect(row);
    }
    return &shared;
}

TCellType TExtStringGrid::GetCellType(int ACol, int ARow) const
{
    if (ACol < 0 || ARow < 0) return ctEmpty;
    if (ACol == 0 && MouseActions()->HotmailRowSelect()) return ctRowCheckBox;
    const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    return graphic ? graphic->CellType : ctEmpty;
}

TCellGraphic* TExtStringGrid::CreateCellGraphic(int ACol, int ARow)
{
    // Returns nullptr outside the stored range or while the grid is being destroyed, so callers
    // must test the result.
    if (!IsStoredCell({TRealCol(ACol), TDisplRow(ARow)}) || ComponentState().Contains(csDestroying))
        return nullptr;
    TCellProperties* props = StoredCellProperties(ACol, ARow);
    // Any graphic already there is deleted and replaced, whatever its type.
    if (props && dynamic_cast<TCellGraphic*>(props->GraphicObject)) {
        delete props->GraphicObject;
        props->GraphicObject = nullptr;
    }
    auto* graphic = new TCellGraphic();
    SetGraphicObjects(ACol, ARow, graphic);
    // With hidden columns the real column may be painted elsewhere, so the cell is repainted at
    // its display position.
    if (NumHiddenColumns() > 0 && DisplColIndex(ACol) != ACol) RepaintCell(DisplColIndex(ACol), ARow);
    return graphic;
}

bool TExtStringGrid::RemoveCellGraphic(int ACol, int ARow)
{
    TCellProperties* props = StoredCellProperties(ACol, ARow);
    auto* graphic = props ? dynamic_cast<TCellGraphic*>(props->GraphicObject) : nullptr;
    if (!graphic) return false;
    // The pointer is cleared before the delete so the properties never point at a freed graphic.
    props->GraphicObject = nullptr;
    delete graphic;
    if (!ComponentState().Contains(csDestroying)) RepaintGraphicCell({TRealCol(ACol), TDisplRow(ARow)});
    return true;
}

bool TExtStringGrid::RemoveCellGraphicOfType(int ACol, int ARow, TCellType AType)
{
    // Nothing is removed unless the type matches, and the result is false then.
    return GetCellType(ACol, ARow) == AType && RemoveCellGraphic(ACol, ARow);
}

TCellGraphic* TExtStringGrid::BaseCellGraphic(TShownCell Cell) const
{
    // Cells of a merged block report the graphic of the block's base cell.
    if (Cell.Col < TRealCol(0) || Cell.Row < TDisplRow(0)) return nullptr;
    const TPoint base = BaseCell(Cell.Col.Index(), Cell.Row.Index());
    return GetCellGraphic(base.X, base.Y);
}

bool TExtStringGrid::HasCellTypeIn(int ACol, int ARow, std::initializer_list<TCellType> ATypes) const
{
    const TCellGraphic* graphic = BaseCellGraphic({TRealCol(ACol), TDisplRow(ARow)});
    return graphic && std::find(ATypes.begin(), ATypes.end(), graphic->CellType) != ATypes.end();
}

bool TExtStringGrid::IsControlCell(int ACol, int ARow) const
{
    return HasCellTypeIn(ACol, ARow,
                         {ctCheckBox, ctDataCheckBox, ctRadio, ctButton, ctVirtCheckBox, ctRowCheckBox,
                          ctRadioButton, ctTriStateCheckBox});
}

bool TExtStringGrid::IsDataGraphicCell(int ACol, int ARow) const
{
    return HasCellTypeIn(ACol, ARow, {ctDataCheckBox, ctDataImage, ctVirtCheckBox, ctRowCheckBox});
}

TCellGraphic* TExtStringGrid::GraphicOfType(TShownCell Cell, TCellType AType) const
{
    // Unlike HasCellTypeIn, this looks at the exact cell, not at the base cell of a merged block.
    TCellGraphic* graphic = GetCellGraphic(Cell.Col.Index(), Cell.Row.Index());
    return graphic && graphic->CellType == AType ? graphic : nullptr;
}

void TExtStringGrid::RepaintGraphicCell(TShownCell Cell)
{
    // Cells are addressed by real column, but painting needs the display column.
    RepaintCell(ToDisplCol(Cell.Col).Index(), Cell.Row.Index());
}

void TExtStringGrid::ForEachGridCell(const std::function<void(int, int)>& Action)
{
    for (int c = 0; c < ColCount(); ++c)
        for (int r = 0; r < RowCount(); ++r)
            Action(c, r);
}

intptr_t TExtStringGrid::GetImageSortValue(int ACol, int ARow) const
{
    const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
    if (!graphic) return -1;
    // Bitmaps and icons sort by the address of their object and image-list cells by index. Cells
    // without an image give -1, below any image-list index.
    switch (graphic->CellType) {
    case ctBitmap:
        return reinterpret_cast<intptr_t>(graphic->CellBitmap);
    case ctIcon:
        return reinterpret_cast<intptr_t>(graphic->CellIcon);
    case ctImageList:
        return graphic->CellIndex;
    default:
        return -1;
    }
}
