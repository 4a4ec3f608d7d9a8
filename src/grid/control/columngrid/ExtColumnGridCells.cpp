/*
 * Column-grid cell queries take their answer from the column item (TGridColumnItem) of the cell's
 * real column, then most pass it on to the string grid's own handler, which may change it again.
 * ItemOf yields no item for a column outside the collection, and the grid's answer then stands
 * alone. Normal columns and the normal area set where column settings apply. A data check-box
 * column gives its cells a single shared graphic object, refilled on each call.
 */
#include "grid/control/painting/CellLook.h"
#include "grid/control/ExtColumnGrid.h"
#include "grid/control/editors/GridCombo.h"
#include "grid/control/editors/GridSpin.h"
#include "grid/control/settings/ControlLook.h"
#include "grid/control/settings/PrintSettings.h"
#include "grid/foundation/model/Bands.h"

namespace {

bool IsComboEditor(TEditorType Editor) { return Editor == edComboEdit || Editor == edComboList; }

} // namespace

// Real columns from FixedCols up to, not including, the right fixed columns: with FixedCols 1,
// TotalColCount 10 and FixedRightCols 2, columns 1 to 7.
bool TExtColumnGrid::IsNormalColumn(TRealCol ARealCol) const
{
    return ARealCol >= TRealCol(FixedCols()) && ARealCol < TRealCol(TotalColCount() - FixedRightCols);
}

bool TExtColumnGrid::InNormalArea(TShownCell Cell) const
{
    const int row = Cell.Row.Index();
    // Rows between the fixed rows and the footers: with FixedRows 1, RowCount 20 and FixedFooters
    // 2, rows 1 to 17.
    return IsNormalColumn(Cell.Col) && row >= FixedRows() && row < RowCount() - FixedFooters;
}

void TExtColumnGrid::GetCellColor(int ACol, int ARow, TGridDrawState AState, TBrush* ABrush, TFont* AFont)
{
    const TGridColumnItem* item = ItemOf(TRealCol(ACol));
    // Footer rows and fixed columns keep the brush and font they came with.
    if (item && IsNormalColumn(TRealCol(ACol)) && ARow < RowCount() - FixedFooters) {
        // A banded column keeps the brush it was given, so the band colour shows instead of the
        // column colour.
        const bool banded = item->ShowBands() && Bands()->Active();
        if (item->Fixed())
            ABrush->SetColor(FixedColor());
        else if (ARow >= FixedRows() && !banded)
            ABrush->SetColor(item->Color());
        // Header rows keep their brush but take the column's header font.
        AFont->Assign(ARow < FixedRows() ? *item->HeaderFont() : *item->Font());
    }
    // The string grid lays the cell's own colours and the active-cell look on top.
    TExtStringGrid::GetCellColor(ACol, ARow, AState, ABrush, AFont);
}

void TExtColumnGrid::GetCellPrintColor(int ACol, int ARow, TGridDrawState AState, TBrush* ABrush,
                                       TFont* AFont)
{
    if (const TGridColumnItem* item = ItemOf(TRealCol(ACol))) {
        const bool fixedArea = ACol < FixedCols() || ARow < FixedRows() ||
                               ACol >= TotalColCount() - FixedRightCols || ARow >= RowCount() - FixedFooters;
        // The cell's own properties, read by its stored place, come after the column's settings,
        // so its brush colour wins over them.
        const TCellProperties* props = StoredCellProperties(ACol, ARow);
        if (fixedArea) {
            AFont->Assign(*PrintSettings()->FixedFont());
        } else {
            // Printed bands keep the band colour the brush already holds.
            if (item->Fixed())
                ABrush->SetColor(FixedColor());
            else if (!(item->ShowBands() && Bands()->Active() && Bands()->Print))
                ABrush->SetColor(item->PrintColor);
            if (props && props->BrushColor() != clNone) ABrush->SetColor(props->BrushColor());
            // A column without a custom print font prints with the print settings' font.
            AFont->Assign(item->PrintFontCustom ? *item->PrintFont() : *PrintSettings()->Font());
            if (item->PrintFontCustom && props) ApplyCellFont(*props, AFont);
        }
    }
    TExtStringGrid::GetCellPrintColor(ACol, ARow, AState, ABrush, AFont);
}

void TExtColumnGrid::GetCellBorder(int ACol, int ARow, TPen* APen, TCellBorders& Borders)
{
    const TGridColumnItem* item = ItemOf(TRealCol(ACol));
    // Only cells past the fixed columns and rows take the column's borders; fixed cells keep the
    // grid's.
    if (item && ACol >= FixedCols() && ARow >= FixedRows()) {
        Borders = item->Borders();
        APen->Assign(*item->BorderPen());
    }
    TExtStringGrid::GetCellBorder(ACol, ARow, APen, Borders);
}

void TExtColumnGrid::GetCellPrintBorder(int ACol, int ARow, TPen* APen, TCellBorders& Borders)
{
    const TGridColumnItem* item = ItemOf(TRealCol(ACol));
    // Printed borders follow the column only when it asks for custom print borders; otherwise the
    // screen borders' rules do not apply to print.
    if (item && ACol >= FixedCols() && ARow >= FixedRows() && item->PrintBorderCustom) {
        Borders = item->PrintBorders;
        APen->Assign(*item->PrintBorderPen());
    }
    TExtStringGrid::GetCellPrintBorder(ACol, ARow, APen, Borders);
}

void TExtColumnGrid::GetCellAlignment(int ACol, int ARow, TAlignment& HAlign, TVAlignment& VAlign)
{
    if (const TGridColumnItem* item = ItemOf(TRealCol(ACol))) {
        HAlign = ARow < FixedRows() ? item->HeaderAlignment() : item->Alignment();
        // The cell's own alignment overrides the column's, header rows included.
        if (const TCellProperties* props = StoredCellProperties(ACol, ARow)) HAlign = props->Alignment;
    }
    TExtStringGrid::GetCellAlignment(ACol, ARow, HAlign, VAlign);
}

void TExtColumnGrid::GetColFormat(int ACol, TSortStyle& AStyle, std::string& APrefix, std::string& ASuffix)
{
    if (const TGridColumnItem* item = ItemOf(TRealCol(ACol))) {
        AStyle = item->SortStyle;
        APrefix = item->SortPrefix;
        ASuffix = item->SortSuffix;
    }
    TExtStringGrid::GetColFormat(ACol, AStyle, APrefix, ASuffix);
}

void TExtColumnGrid::GetCellEditor(int ACol, int ARow, TEditorType& AEditor)
{
    const TGridColumnItem* item = ItemOf(TRealCol(ACol));
    // Fixed cells keep whatever editor the caller passed in.
    if (item && ACol >= FixedCols() && ARow >= FixedRows()) AEditor = item->Editor();
    TExtStringGrid::GetCellEditor(ACol, ARow, AEditor);
}

void TExtColumnGrid::GetCellEditorEx(int ACol, int ARow, TEditorType& AEditor)
{
    if (const TGridColumnItem* item = ItemOf(TRealCol(ACol))) {
        if (ACol >= FixedCols() && ARow >= FixedRows()) {
            AEditor = item->Editor();
            // The column's combo, spin and link settings are loaded here, just before the string
            // grid decides the editor.
            LoadColumnEditor(*item, AEditor);
        }
        // A column with a float format sets the grid's FloatFormat, also for its fixed cells, and
        // that value stays after the call.
        if (!item->FloatFormat().empty()) FloatFormat = item->FloatFormat();
    }
    TExtStringGrid::GetCellEditorEx(ACol, ARow, AEditor);
}

// The column's combo and spin settings go to the grid's in-place editors, and its edit link
// becomes the grid's custom editor: a column without a link leaves edCustom cells unedited
// rather than opening another column's link.
void TExtColumnGrid::LoadColumnEditor(const TGridColumnItem& Item, TEditorType Editor)
{
    SetEditLink(Item.EditLink());
    // DropDownCount is a grid-wide look setting, so the column loaded last sets it for every
    // combo.
    if (Editor == edComboEdit || Editor == edComboList) {
        EditCombo()->Items()->Assign(*Item.ComboItems());
        ControlLook()->DropDownCount = Item.DropDownCount;
    } else if (Editor == edSpinEdit) {
        TGridSpin* spin = SpinEdit();
        spin->SetMinValue(Item.SpinMin);
        spin->SetMaxValue(Item.SpinMax);
        spin->SetIncrement(Item.SpinStep);
    }
}

void TExtColumnGrid::IsFixedCell(int ACol, int ARow, bool& IsFixed) const
{
    // The column is a display column here, turned into its real one to find the item; the fixed
    // checks compare display indexes.
    const TGridColumnItem* item = ItemOf(ToRealCol(TDisplCol(ACol)));
    if (item && ACol >= FixedCols() && ARow >= FixedRows()) IsFixed = item->Fixed();
    TExtStringGrid::IsFixedCell(ACol, ARow, IsFixed);
}

void TExtColumnGrid::IsReadOnlyCell(int ACol, int ARow, bool& CanEdit)
{
    // The answer starts as not editable: while the grid loads, and for fixed columns and rows, no
    // cell is editable unless CanEditCell says so.
    CanEdit = false;
    const TGridColumnItem* item = ItemOf(TRealCol(ACol));
    if (!ComponentState().Contains(csLoading) && item && ACol >= FixedCols() && ARow >= FixedRows())
        CanEdit = !(item->ReadOnly || item->Fixed());
    // A cell's own ReadOnly can only lock an editable cell; it cannot unlock a read-only or fixed
    // column.
    if (const TCellProperties* props = StoredCellProperties(ACol, ARow); props && CanEdit)
        CanEdit = !props->ReadOnly;
    // The application is asked at the base cell of a merged block, so every cell of the block gets
    // the base cell's answer.
    const TPoint base = BaseCell(ACol, ARow);
    CanEditCell(base.X, base.Y, CanEdit);
}

void TExtColumnGrid::IsPasswordCell(int ACol, int ARow, bool& IsPassword)
{
    if (const TGridColumnItem* item = ItemOf(TRealCol(ACol))) IsPassword = item->Password();
    TExtStringGrid::IsPasswordCell(ACol, ARow, IsPassword);
}

// Answers from the column's editor whether or not combo buttons are always shown.
bool TExtColumnGrid::HasCombo(int ACol, int ARow)
{
    const TGridColumnItem* item = ItemOf(TRealCol(ACol));
    // Fixed cells never answer yes here; the application's OnHasComboBox event has the last word
    // on every cell.
    bool hasCombo = item && ACol >= FixedCols() && ARow >= FixedRows() && IsComboEditor(item->Editor());
    if (OnHasComboBox) OnHasComboBox(this, ACol, ARow, hasCombo);
    return hasCombo;
}

// The column's texts win over the grid's and its events', so that a data check-box column
// always stores what its column says.
void TExtColumnGrid::GetCheckTrue(int ACol, int ARow, std::string& Value)
{
    TExtStringGrid::GetCheckTrue(ACol, ARow, Value);
    // Outside the normal area (headers, footers, fixed columns) the grid's or its events' text
    // stands.
    if (const TGridColumnItem* item = ItemOf(TRealCol(ACol));
        item && InNormalArea({TRealCol(ACol), TDisplRow(ARow)}))
        Value = item->CheckTrue;
}

void TExtColumnGrid::GetCheckFalse(int ACol, int ARow, std::string& Value)
{
    TExtStringGrid::GetCheckFalse(ACol, ARow, Value);
    if (const TGridColumnItem* item = ItemOf(TRealCol(ACol));
        item && InNormalArea({TRealCol(ACol), TDisplRow(ARow)}))
        Value = item->CheckFalse;
}

bool TExtColumnGrid::GetColumnFilter(int ACol)
{
    // The entries are unsorted so they keep the item's order; the string grid fills them first.
    FilterEntries()->SetSorted(false);
    TExtStringGrid::GetColumnFilter(ACol);
    const TGridColumnItem* item = ItemOf(TRealCol(ACol));
    // Without an item filter the string grid's entries stay and false is returned.
    if (!item || item->Filter()->Count() == 0) return false;
    FilterEntries()->Clear();
    // Each entry is the text before the first '=': "Above 10=>10" lists as "Above 10", and a line
    // without '=' is kept whole.
    for (const std::string& line : item->Filter()->Items())
        FilterEntries()->Add(line.substr(0, line.find('=')));
    return true;
}

std::string TExtColumnGrid::GetFloatFormat(int ACol, int ARow) const
{
    const TGridColumnItem* item = ItemOf(TRealCol(ACol));
    // An empty column format leaves the string grid's format.
    if (item && !item->FloatFormat().empty()) return item->FloatFormat();
    return TExtStringGrid::GetFloatFormat(ACol, ARow);
}

void TExtColumnGrid::GetDefaultCellProperties(int ACol, int ARow, TFont* AFont, TBrush* ABrush,
                                              TColor& ColorTo, TColor& ColorMirror, TColor& ColorMirrorTo,
                                              TAlignment& HAlign, TVAlignment& VAlign, bool& WordWrap,
                                              TCellGradientDirection& GradientDirection)
{
    const TGridColumnItem* item = ItemOf(TRealCol(ACol));
    // Only a column-less cell takes the string grid's defaults; a column cell gets the column's
    // defaults alone.
    if (!item) {
        TExtStringGrid::GetDefaultCellProperties(ACol, ARow, AFont, ABrush, ColorTo, ColorMirror,
                                                 ColorMirrorTo, HAlign, VAlign, WordWrap, GradientDirection);
        return;
    }
    AFont->Assign(*item->Font());
    ABrush->SetColor(item->Color());
    // A new cell starts with no gradient or mirror colours.
    ColorTo = ColorMirror = ColorMirrorTo = clNone;
    HAlign = ARow < FixedRows() ? item->HeaderAlignment() : item->Alignment();
    VAlign = VAlignment;
    WordWrap = TExtStringGrid::WordWrap();
    GradientDirection = static_cast<TCellGradientDirection>(0);
    // A new cell never keeps the fixed or band colour as its own.
    if (IsFixed(ACol, ARow) || (Bands()->Active() && item->ShowBands())) ABrush->SetColor(clNone);
}

std::string TExtColumnGrid::GetEditMask(int ACol, int ARow)
{
    std::string mask;
    // The column's mask is used only for display columns past the fixed ones, and only when the
    // string grid gives no mask of its own.
    if (const TGridColumnItem* item = ItemOf(ToRealCol(TDisplCol(ACol))); item && ACol >= FixedCols())
        mask = item->EditMask;
    const std::string gridMask = TExtStringGrid::GetEditMask(ACol, ARow);
    return gridMask.empty() ? mask : gridMask;
}

int TExtColumnGrid::GetEditLimit()
{
    // The limit is the current column's; fixed columns and column-less ones take MaxEditLength.
    const TGridColumnItem* item = ItemOf(ToRealCol(TDisplCol(Col())));
    return item && Col() >= FixedCols() ? item->EditLength : MaxEditLength;
}

TCellGraphic* TExtColumnGrid::GetCellGraphic(int ACol, int ARow) const
{
    TCellGraphic* own = TExtStringGrid::GetCellGraphic(ACol, ARow);
    // A cell's own graphic wins; while the grid is destroyed, no cell gets the shared box.
    if (own || ComponentState().Contains(csDestroying)) return own;
    return DataCheckBoxGraphic({TRealCol(ACol), TDisplRow(ARow)});
}

TCellType TExtColumnGrid::GetCellType(int ACol, int ARow) const
{
    // The string grid's answer would see the shared virtual box through GetCellGraphic.
    const bool ownGraphic = TExtStringGrid::GetCellGraphic(ACol, ARow) != nullptr;
    // A data check-box cell without a graphic of its own reports its own type.
    if (!ownGraphic && !ComponentState().Contains(csDestroying) &&
        DataCheckBoxGraphic({TRealCol(ACol), TDisplRow(ARow)}))
        return ctDataCheckBox;
    return TExtStringGrid::GetCellType(ACol, ARow);
}

TCellGraphic* TExtColumnGrid::DataCheckBoxGraphic(TShownCell Cell) const
{
    const TGridColumnItem* item = ItemOf(Cell.Col);
    if (!item || item->Editor() != edDataCheckBox || !InNormalArea(Cell)) return nullptr;
    // The same object serves every data check-box cell, so its fields are set anew on each call
    // and a caller must not keep it across calls for different cells.
    FCellGraphic->CellType = ctVirtCheckBox;
    FCellGraphic->CellTransparent = ControlLook()->ControlStyle() == TControlLook::csFlat;
    return FCellGraphic.get();
}
