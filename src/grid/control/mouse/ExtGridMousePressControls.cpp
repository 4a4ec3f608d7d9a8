#include <algorithm>
#include <cmath>

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/CellGraphic.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/control/settings/ControlLook.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/ui/Capture.h"

// Presses on the controls a cell draws: node glyphs, radio groups, ratings, in-cell buttons and
// expand buttons. A button stays pushed until the release, which clicks it only when the
// pointer is still on it.

namespace {

// The spin buttons drawn in a cell take this many pixels at its right edge.
constexpr int kDrawnSpinButtonWidth = 18;
// Half a star per this many pixels from the cell's left border.
constexpr int kRatingHalfStarWidth = 9;
// Radio groups in the picture styles leave this much room per option.
constexpr int kPictureRadioSpacing = 16;

} // namespace

bool TExtStringGrid::PressCellControl(TShiftState Shift, TSelectedCell Place, TSelectedCell Clicked, int X,
                                      int Y)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    const int realCol = RealColIndex(displCol);
    const TRect rect = CellRect(displCol, displRow);
    // Whatever the press changes is one step of the history.
    const TUndoStep step(UndoRedo());
    if (displCol == 0 && displRow >= FixedRows() && IsNode(displRow) && IsNodeGlyphHit(displRow, X)) {
        PressNodeGlyph(Shift, Place.Row, Clicked, X, Y);
        return true;
    }
    if (IsRadio(realCol, displRow) && (IsEditable(displCol, displRow) || ControlLook()->RadioAlwaysActive)) {
        HideInplaceEdit();
        RadioGroupClick(ShownCellAt(Place), Y - rect.Top, X - rect.Left);
        SetFocus();
        return true;
    }
    if (PressDragSource(Shift, Place, Clicked, X, Y)) return true;
    if (HasRating(realCol, displRow) && IsEditable(displCol, displRow)) {
        HideInplaceEdit();
        double value = std::trunc(static_cast<double>(X - rect.Left) / kRatingHalfStarWidth) / 2;
        if (DoRatingChange(realCol, displRow, value))
            UserWrites().Click(ShownCellAt(Place), false, [&] {
                SetFloats(realCol, displRow, value);
                RepaintCell(displCol, displRow);
            });
        return true;
    }
    const TPoint clicked{Clicked.Col.Index(), Clicked.Row.Index()};
    if (HasButton(realCol, displRow) &&
        PressCellButton(Place, clicked, GetCellButtonRect(displCol, displRow), {X, Y}))
        return true;
    return HasExpand(realCol, displRow) &&
           PressCellButton(Place, clicked, GetExpandRect(realCol, displRow), {X, Y});
}

void TExtStringGrid::PressNodeGlyph(TShiftState Shift, TDisplRow ADisplRow, TSelectedCell Clicked, int X,
                                    int Y)
{
    const int displRow = ADisplRow.Index();
    if (OnMouseDown) OnMouseDown(this, mbLeft, Shift, X, Y);
    if (OnClickCell) OnClickCell(this, Clicked.Row.Index(), Clicked.Col.Index());
    const int real = RealRowIndex(displRow);
    const bool collapsed = GetNodeState(displRow);
    bool allow = true;
    const TNodeAllowEvent& before = collapsed ? OnBeforeExpandNode : OnBeforeContractNode;
    if (before) before(this, displRow, real, allow);
    if (allow) {
        if (collapsed)
            ExpandNode(real);
        else
            ContractNode(real);
        const TNodeClickEvent& after = collapsed ? OnExpandNode : OnContractNode;
        if (after) after(this, displRow, real);
    }
    if (MouseActions()->MoveRowOnNodeClick) SetRow(displRow);
}

// The button is drawn pushed and holds the mouse until the release decides whether it clicked.
bool TExtStringGrid::PressCellButton(TSelectedCell Place, TPoint Clicked, const TRect& Button, TPoint At)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    HideInplaceEdit();
    if (!IsFixed(displCol, displRow) && displCol >= FixedCols() && displRow >= FixedRows()) {
        FForceSel = true;
        MoveCurrentCell(displCol, displRow);
        FForceSel = false;
    }
    if (!Button.Contains(At)) return false;
    PushButton(displCol, displRow, true);
    FPushedCellButton = {displCol, displRow};
    SetCapture(this);
    if (OnClickCell) OnClickCell(this, Clicked.Y, Clicked.X);
    return true;
}

void TExtStringGrid::PressDrawnSpinButton(TShownCell Cell, const TRect& Rect, int X, int Y)
{
    if (!ControlLook()->SpinButtonsAlwaysVisible() || X <= Rect.Right - kDrawnSpinButtonWidth ||
        !HasSpinEdit(Cell.Col.Index(), Cell.Row.Index()))
        return;
    FMousePress.PressedSpin(Y <= (Rect.Top + Rect.Bottom) / 2);
}

// Only a grid that draws both fixed lines shows fixed cells as buttons; a node glyph stays
// the node's own.
void TExtStringGrid::PushFixedButton(TSelectedCell Place, int X)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    const TGridOptions lines{goFixedVertLine, goFixedHorzLine};
    if ((Options() * lines) != lines) return;
    if (displCol == 0 && IsNode(displRow) && IsNodeGlyphHit(displRow, X)) return;
    FPushedFixedCell = CellRect(displCol, displRow);
    FPushedCellButton = {displCol, displRow};
    SetCapture(this);
    RepaintCell(displCol, displRow);
}

void TExtStringGrid::RadioGroupClick(TShownCell Cell, int DY, int DX)
{
    const TSelectedCell shownBase = ShownBaseCell({ToDisplCol(Cell.Col), Cell.Row});
    const TPoint base{shownBase.Col.Index(), shownBase.Row.Index()};
    const int realCol = RealColIndex(base.X);
    TCellGraphic* graphic = GetCellGraphic(realCol, base.Y);
    if (!graphic || graphic->CellType != ctRadio || !graphic->CellStrings) return;
    // The options are measured in the font they are painted in.
    Canvas()->Font()->Assign(*Font());
    TBrush brush;
    GetCellColor(realCol, base.Y, {}, &brush, Canvas()->Font());
    if (!IsFixed(base.X, base.Y)) MoveCurrentCell(base.X, base.Y);
    const TControlLook& look = *ControlLook();
    const bool frameStyle =
        look.ControlStyle() == TControlLook::csClassic || look.ControlStyle() == TControlLook::csFlat;
    const int spacing = frameStyle ? look.RadioSize() : kPictureRadioSpacing;
    const int itemHeight = std::max(spacing, Canvas()->TextHeight("gh"));
    const TStringList& captions = *graphic->CellStrings;
    const int offset = graphic->CellBoolean ? DX : DY;
    int sum = 0;
    for (int i = 0; i < captions.Count(); ++i) {
        const int prev = sum;
        sum += graphic->CellBoolean ? Canvas()->TextWidth(captions[i]) + spacing : itemHeight;
        if (offset <= prev || offset >= sum) continue;
        // A group that stores its choice as the cell text keeps doing so at every click.
        const bool storesText = graphic->CellIndex == -1;
        const TShownCell cell{TRealCol(realCol), TDisplRow(base.Y)};
        const bool chosen = UserWrites().Click(cell, look.RadioAlwaysActive, [&] {
            if (storesText) SetCells(realCol, base.Y, captions[i]);
            SetCells(realCol, base.Y, Cells(realCol, base.Y));
            if (storesText)
                RepaintGraphicCell(cell);
            else
                SetRadioIdx(realCol, base.Y, i);
        });
        if (chosen && OnRadioClick) OnRadioClick(this, base.X, base.Y, i);
        return;
    }
}

// The pushed button comes up at every release; it clicks only when let go on it, or anywhere
// for a button in a header (or a fixed column shown as buttons). Returns whether the release
// landed on the release cell's button.
bool TExtStringGrid::ReleaseCellButton(TSelectedCell Place, int X, int Y)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    const bool valid = displCol >= 0 && displRow >= 0;
    if (!FPushedFixedCell.IsEmpty()) {
        FPushedFixedCell = {};
        RepaintCell(FPushedCellButton.X, FPushedCellButton.Y);
    }
    if (FPushedCellButton.X >= 0) {
        const TPoint pushed = FPushedCellButton;
        const bool fixedRow = pushed.Y < FixedRows();
        const bool clicksAnywhere = fixedRow || (FixedAsButtons && pushed.X < FixedCols());
        // Cells have no enabled state of their own here: a release on a cell counts as enabled.
        const bool enabled = valid || Options().Contains(goEditing);
        const bool inFixed = pushed.X < FixedCols() || fixedRow;
        if (enabled || ControlLook()->NoDisabledButtonLook() || inFixed) {
            if (!IsNode(pushed.Y)) PushButton(pushed.X, pushed.Y, false);
            if (valid) ClickReleasedButton(pushed, Place, {X, Y}, clicksAnywhere);
        }
        FPushedCellButton = {-1, -1};
        ReleaseCapture();
    }
    return valid && OnCellButton(Place, {X, Y});
}

void TExtStringGrid::ClickReleasedButton(TPoint Pushed, TSelectedCell Place, TPoint At, bool FixedCell)
{
    const TSelectedCell shownBase = ShownBaseCell(Place);
    const TPoint base{shownBase.Col.Index(), shownBase.Row.Index()};
    // Let go over another cell's button, a pushed button does not click.
    const TSelectedCell pushedBase = ShownBaseCell({TDisplCol(Pushed.X), TDisplRow(Pushed.Y)});
    if (!FixedCell && base != TPoint{pushedBase.Col.Index(), pushedBase.Row.Index()}) return;
    const int realCol = RealColIndex(base.X);
    if ((HasButton(realCol, base.Y) && GetCellButtonRect(base.X, base.Y).Contains(At)) || FixedCell)
        DoButtonClick(Pushed.X, Pushed.Y);
    if (HasExpand(realCol, base.Y) && (GetExpandRect(realCol, base.Y).Contains(At) || FixedCell)) {
        const bool expanded = ToggleExpand(RealColIndex(Pushed.X), Pushed.Y);
        DoExpandClick(Pushed.X, Pushed.Y, expanded);
    }
}

bool TExtStringGrid::OnCellButton(TSelectedCell Place, TPoint At) const
{
    const TSelectedCell shownBase = ShownBaseCell(Place);
    const TPoint base{shownBase.Col.Index(), shownBase.Row.Index()};
    const int realCol = RealColIndex(base.X);
    return (HasButton(realCol, base.Y) && GetCellButtonRect(base.X, base.Y).Contains(At)) ||
           (HasExpand(realCol, base.Y) && GetExpandRect(realCol, base.Y).Contains(At));
}
