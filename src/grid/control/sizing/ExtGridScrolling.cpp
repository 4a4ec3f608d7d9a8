/*
 * Keeps a wanted cell in view while leaving room for the search footer, repaints backgrounds and
 * companion controls when the top-left cell changes, and switches between platform scroll bars and
 * the slim scroll controls. ScrollInView and ScrollAboveSearchFooter step TopRow one row at a time
 * until a row's bottom edge clears the footer panel, and they stop when TopRow no longer moves.
 * TopLeftChanged finds the cells to repaint from the previous top-left cell held in FOldLeftCol
 * and FOldTopRow, and updates those fields only after repainting. The two slim controls are
 * created and freed as a pair.
 */
#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/sizing/ScrollBarThickness.h"
#include "grid/control/sizing/ScrollControl.h"
#include "grid/control/settings/BackGround.h"
#include "grid/foundation/model/SearchFooter.h"
#include "grid/foundation/model/SyncGrid.h"
#include "platform/ui/StdCtrls.h"

namespace {

constexpr int kScrollControlThickness = 6;
constexpr int kSearchPanelHeight = 32;

} // namespace

// It is zero while the footer is hidden, so the limits below reduce to the grid's own height.
int TExtStringGrid::SearchPanelHeight() const { return SearchFooter()->Visible() ? kSearchPanelHeight : 0; }

void TExtStringGrid::ScrollInView(int ColIndex, int RowIndex)
{
    // An index past the last column or row makes the method do nothing.
    if (ColIndex >= ColCount() || RowIndex >= RowCount()) return;
    int left = LeftCol();
    int top = TopRow();
    if (ColIndex < LeftCol() || ColIndex >= LeftCol() + VisibleColCount()) {
        SetCol(ColIndex);
        // A cell out of view is centred. For example, with ColIndex 20, VisibleColCount 8 and
        // FixedCols 1, left becomes max(1, 16) = 16, which shows 16 to 23.
        left = std::max(FixedCols(), ColIndex - VisibleColCount() / 2);
    }
    if (RowIndex < TopRow() || RowIndex >= TopRow() + VisibleRowCount()) {
        SetRow(RowIndex);
        top = std::max(FixedRows(), RowIndex - VisibleRowCount() / 2);
    }
    // The cap keeps the view from running past the end: with ColCount 30 and 8 visible columns,
    // left is at most 23.
    left = std::min(left, ColCount() - VisibleColCount() + 1);
    top = std::min(top, RowCount() - VisibleRowCount() + 1);
    if (FixedCols() + VisibleColCount() < ColCount()) SetLeftCol(left);
    // When every row fits, TopRow and the footer adjustment are skipped.
    if (FixedRows() + VisibleRowCount() >= RowCount()) return;
    SetTopRow(top);

    if (!SearchFooter()->Visible()) return;
    const bool allColumnsShown = FixedCols() + VisibleColCount() >= ColCount();
    // The limit is the top of the footer, raised by the horizontal bar when columns overflow. With
    // Height 400 it is 400 - 32 - 17 = 351.
    const int limit = Height() - SearchPanelHeight() - (allColumnsShown ? 0 : kScrollBarThickness);
    while (CellRect(0, RowIndex).Bottom > limit && TopRow() < RowCount() - 1) {
        const int before = TopRow();
        SetTopRow(TopRow() + 1);
        // This check ends the loop when SetTopRow leaves TopRow unchanged.
        if (TopRow() == before) break; // the grid cannot scroll further
    }
}

bool TExtStringGrid::LastRowAboveSearchFooter() const
{
    if (!SearchFooter()->Visible()) return false;
    // True when the view reaches within one row of the end and the last row's bottom lies above
    // the footer, with 2 pixels of tolerance.
    return TopRow() + VisibleRowCount() >= RowCount() - 1 &&
           CellRect(0, RowCount() - 1).Bottom < ClientHeight() - SearchPanelHeight() + 2;
}

void TExtStringGrid::ScrollAboveSearchFooter()
{
    // Nothing is done in a grid too short to show one default row above the panel.
    if (!SearchFooter()->Visible() || DefaultRowHeight() + SearchPanelHeight() >= ClientHeight()) return;
    const int limit = ClientHeight() - SearchPanelHeight() + 2;
    while (CellRect(0, RowCount() - 1).Bottom > limit && Row() <= RowCount() - 1 && TopRow() < RowCount()) {
        const int before = TopRow();
        SetTopRow(TopRow() + 1);
        if (TopRow() == before) break;
    }
}

// Lists the cells under the fixed background picture, found from its pixel corners, shifted by the
// deltas. If LeftCol went from 3 to 5, the delta is 3 - 5 = -2, so a picture now over column 6
// gives column 4, the cell it covered before.
TGridRect TExtStringGrid::FixedBackGroundCells(int DeltaCol, int DeltaRow) const
{
    const TBackGround& bg = *BackGround();
    const TGridCoord topLeft = MouseCoord(bg.Left(), bg.Top());
    const TGridCoord bottomRight =
        MouseCoord(bg.Left() + bg.Bitmap()->Width(), bg.Top() + bg.Bitmap()->Height());
    // A corner beyond the cells lies under the last cell.
    const auto shifted = [](int cell, int last, int delta) { return (cell < 0 ? last : cell) + delta; };
    return {shifted(topLeft.X, ColCount() - 1, DeltaCol), shifted(topLeft.Y, RowCount() - 1, DeltaRow),
            shifted(bottomRight.X, ColCount() - 1, DeltaCol),
            shifted(bottomRight.Y, RowCount() - 1, DeltaRow)};
}

void TExtStringGrid::RepaintFixedBackGround(const TGridRect& Before)
{
    RepaintRect(Before);
    RepaintRect(FixedBackGroundCells(0, 0));
}

void TExtStringGrid::TopLeftChanged()
{
    const TBackGround& bg = *BackGround();
    const bool picture = !bg.Bitmap()->Empty();
    const bool fixedPicture = picture && bg.Display() == bdFixed;
    // This is taken before the base call and while FOldLeftCol and FOldTopRow still hold the
    // previous cell.
    const TGridRect before =
        fixedPicture ? FixedBackGroundCells(FOldLeftCol - LeftCol(), FOldTopRow - TopRow()) : TGridRect{};

    TBaseGrid::TopLeftChanged();

    const TGridRect sel = Selection();
    // A selection spanning more than one row repaints the whole grid.
    if (SelectionRectangle && sel.Bottom > sel.Top) Invalidate();
    const bool gradient =
        (bg.Display() == bdGradientHorz || bg.Display() == bdGradientVert) && bg.ColorTo() != clNone;
    // A fixed picture repaints only the cells under its old and new position, while a tiled
    // picture or gradient repaints everything.
    if (fixedPicture)
        RepaintFixedBackGround(before);
    else if ((picture && bg.Display() == bdTile) || gradient)
        Invalidate();
    // Only the text editor moves with its cell; the other editors close.
    if (EditControl != edNormal) HideInplaceEdit();
    // The cell's bar would stay behind over another cell; the next mouse move brings it back.
    if (FScrollBar) FScrollBar->SetVisible(false);
    UpdateFooter();
    CellControlsUpdate(false);

    // The record is made after repainting, so the next call measures its deltas from here.
    FOldLeftCol = LeftCol();
    FOldTopRow = TopRow();
    if (ComponentState().Contains(csDesigning)) Invalidate();

    // A synchronised grid follows this one's TopRow and LeftCol as its flags allow.
    if (TStringGrid* other = SyncGrid()->Grid()) {
        if (SyncGrid()->ScrollVertical) other->SetTopRow(TopRow());
        if (SyncGrid()->ScrollHorizontal) other->SetLeftCol(LeftCol());
    }
    // The slim controls redraw their thumbs for the new position.
    if (FVScrollControl) FVScrollControl->Invalidate();
    if (FHScrollControl) FHScrollControl->Invalidate();
}

// Runs Step. With Keep, it runs inside StartUpdate and ResetUpdate and puts LeftCol back
// afterwards.
void TExtStringGrid::KeepingLeftCol(bool Keep, const std::function<void()>& Step)
{
    const int leftCol = LeftCol();
    if (Keep) StartUpdate();
    Step();
    if (!Keep) return;
    SetLeftCol(leftCol);
    ResetUpdate();
}

void TExtStringGrid::SetScrollType(TScrollType Value)
{
    // The field may have been written directly: the slim controls tell what is in force.
    if (Value == ScrollType && (Value == ssMetro) == (FVScrollControl != nullptr)) return;
    ScrollType = Value;
    // The look is applied even before a handle exists.
    ApplyFlatScrollBars();
    if (!HandleAllocated()) return;
    if (Value == ssMetro) {
        CreateScrollControls();
        // The platform bars go off while the slim controls are shown. Freeing the controls turns
        // on ssBoth, not any earlier setting.
        SetScrollBars(ssNone);
    } else if (FVScrollControl) {
        FreeScrollControls();
        SetScrollBars(ssBoth);
    }
}

void TExtStringGrid::CreateScrollControls()
{
    // Testing the vertical control is enough because both controls are made together.
    if (FVScrollControl) return;
    const auto make = [this](TScrollDirection Direction) {
        auto* control = new TScrollControl(this);
        control->Direction = Direction;
        control->SetParent(this);
        if (Direction == sdVertical) {
            control->SetWidth(kScrollControlThickness);
            // The control is docked along the right edge, kScrollControlThickness pixels wide, and
            // the horizontal one along the bottom.
            control->SetAlign(alRight);
        } else {
            control->SetHeight(kScrollControlThickness);
            control->SetAlign(alBottom);
        }
        control->SetVisible(true);
        return control;
    };
    FVScrollControl = make(sdVertical);
    FHScrollControl = make(sdHorizontal);
}

void TExtStringGrid::FreeScrollControls()
{
    delete FVScrollControl;
    delete FHScrollControl;
    // Nulling both fields lets SetScrollType and CreateScrollControls see that no controls exist.
    FVScrollControl = FHScrollControl = nullptr;
}

void TExtStringGrid::ApplyFlatScrollBars()
{
    // ssMetro and every type other than ssFlat and ssEncarta get the standard look.
    const TScrollBarLook look = ScrollType == ssFlat      ? sblFlat
                                : ScrollType == ssEncarta ? sblEncarta
                                                          : sblStandard;
    SetScrollBarLook(look, ScrollColor, FScrollWidth);
}

void TExtStringGrid::SetScrollColor(TColor Value)
{
    ScrollColor = Value;
    ApplyFlatScrollBars();
}

void TExtStringGrid::SetScrollWidth(int Value)
{
    FScrollWidth = Value;
    ApplyFlatScrollBars();
}

// The platform's bars already size their thumbs by the part shown: the setting is kept for
// the stored forms.
void TExtStringGrid::SetScrollProportional(bool Value) { FScrollProportional = Value; }
