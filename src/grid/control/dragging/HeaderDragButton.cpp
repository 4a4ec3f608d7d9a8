/*
 * Paints the floating button that shows a dragged header's caption: the client area is filled with
 * the grid's fixed colour and framed, then the caption is drawn over it in the grid's fixed font.
 * Setting a new caption invalidates the button so it repaints.
 */
#include "grid/control/dragging/HeaderDragButton.h"

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/markup/HtmlDraw.h"

THeaderDragButton::THeaderDragButton(TExtStringGrid* AGrid) : TFloatingWindow(AGrid, fwHint), FGrid(AGrid)
{
    SetColor(clBtnFace);
    SetEnabled(false);
}

void THeaderDragButton::SetDragCaption(const std::string& Value)
{
    FCaption = Value;
    Invalidate();
}

void THeaderDragButton::Paint()
{
    TCanvas& c = *Canvas();
    TRect r = ClientRect();
    // A plain fixed cell: the button does not copy the look of the grid's own header.
    c.Brush()->SetColor(FGrid->FixedColor());
    c.FillRect(r);
    // Flat gives a frame in the shadow colour only; otherwise the highlight and shadow colours
    // give the frame its raised look.
    if (Flat)
        Frame3D(&c, r, clBtnShadow, clBtnShadow, 1);
    else
        Frame3D(&c, r, clBtnHighlight, clBtnShadow, 1);

    c.Font()->Assign(*FGrid->FixedFont());
    c.Brush()->SetStyle(bsClear);
    // A caption containing a closing tag such as "</b>" is drawn as markup. Any other text is
    // centred on one line, cut with an ellipsis and drawn with no & prefix handling.
    if (FCaption.find("</") != std::string::npos) {
        HtmlDraw(&c, FCaption, r, THtmlDrawParams{});
    } else {
        DrawText(&c, FCaption, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    // The clear brush only lets the text leave the fill visible; solid is put back for later
    // drawing.
    c.Brush()->SetStyle(bsSolid);
}
