/*
 * Setters for the grid's look store the new value and repaint, most of them the whole control.
 * Several return early when the value is unchanged, and some hold off repainting during an update
 * batch or while loading. SetRowIndicator repaints only the indicator cell of the current row.
 * SetSpreadSheet switches on a group of selection, editing and clipboard options at once.
 */
#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/markup/HtmlTextOps.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/rtl/Classes.h"

void TExtStringGrid::SetSelectionColorMixerFactor(int Value)
{
    // The comparison comes before the clamp, so setting 150 stores 100.
    if (Value == SelectionColorMixerFactor) return;
    SelectionColorMixerFactor = std::clamp(Value, 0, 100);
    Invalidate();
}

// The base grid's painter reads its own flag.
void TExtStringGrid::SetShowSelection(bool Value)
{
    if (Value == ShowSelection) return;
    ShowSelection = FShowSel = Value;
    Invalidate();
}

void TExtStringGrid::SetHighlightColor(TColor Value)
{
    if (Value == HighlightColor) return;
    HighlightColor = Value;
    // The markup highlight colours are kept in step with both settings.
    SetHtmlHighlightColors(HighlightColor, HighlightTextColor);
    Invalidate();
}

void TExtStringGrid::SetHighlightTextColor(TColor Value)
{
    if (Value == HighlightTextColor) return;
    HighlightTextColor = Value;
    SetHtmlHighlightColors(HighlightColor, HighlightTextColor);
    Invalidate();
}

// The fonts keep the grid's change handler, which repaints on every later change.
void TExtStringGrid::SetActiveCellFont(const TFont& Value)
{
    FActiveCellFont->Assign(Value);
    Invalidate();
}

void TExtStringGrid::SetFixedFont(const TFont& Value)
{
    FFixedFont->Assign(Value);
    Invalidate();
}

void TExtStringGrid::SetRowIndicator(const TBitmap& Value)
{
    FRowIndicator->Assign(Value);
    // Only column 0 of the current row shows the indicator, so only that cell is repainted.
    RepaintCell(0, Row());
}

void TExtStringGrid::SetLookupItems(const TStringList* Value)
{
    // A null list leaves the lookup items unchanged.
    if (Value) *FLookupItems = *Value;
}

void TExtStringGrid::SetWordWrap(bool Value)
{
    TBaseGrid::SetWordWrap(Value);
    if (FUpdateCount == 0) Invalidate();
}

void TExtStringGrid::SetVAlignment(TVAlignment Value)
{
    // DT_TOP is 0, so top alignment needs no flag.
    static constexpr unsigned kFlags[] = {0, DT_VCENTER, DT_BOTTOM};
    VAlignment = Value;
    FVAlignFlag = kFlags[Value];
    if (FUpdateCount == 0) Invalidate();
}

void TExtStringGrid::SetFlat(bool Value)
{
    Flat = Value;
    if (!ComponentState().Contains(csLoading)) Invalidate();
}

void TExtStringGrid::SetSpreadSheet(bool Value)
{
    SpreadSheet = Value;
    SelectionRectangle = true;
    SelectionResizer = true;
    Navigation()->AllowSmartClipboard = true;
    SetOptions(Options() + goEditing + goRangeSelect);
    MouseActions()->RangeSelectAndEdit = true;
}
