#include "grid/control/editors/EditLink.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/cells/UserCellWrites.h"
#include "platform/ui/Forms.h"

// Custom editors: the grid opens its edit link on the cell, in place or in the link's own
// pop-up window, and takes the link's value back when the edit ends.

TEditLink* TExtStringGrid::EditLink() const { return FEditLink.Get(); }

void TExtStringGrid::SetEditLink(TEditLink* Value) { FEditLink = Value; }

void TExtStringGrid::ShowEditLink(const TRect& Rect, int RealCol, int ARow)
{
    TEditLink* link = EditLink();
    if (!link) {
        ShowNoEditor();
        return;
    }
    EditMode = true;
    link->Attach(this, {Col(), ARow});
    if (link->EditStyle == esPopup) {
        if (link->AutoPopupWidth) link->PopupWidth = Rect.Width();
        const TPoint corner = ClientToScreen({Rect.Left, Rect.Top});
        const bool atCell = link->PopupLeft == -1 || link->PopupTop == -1;
        TForm* form = link->PopupForm();
        form->SetBounds(atCell ? corner.X : link->PopupLeft, atCell ? corner.Y : link->PopupTop,
                        link->PopupWidth, link->PopupHeight);
        form->Show();
        link->CreateEditor(form);
        link->SetRect({0, 0, link->PopupWidth, link->PopupHeight});
    } else {
        link->CreateEditor(this);
        link->SetRect(Rect);
    }
    link->SetVisible(true);
    TBrush brush;
    TFont font;
    brush.SetColor(Color());
    font.Assign(*Font());
    GetCellColor(RealCol, ARow, {}, &brush, &font);
    link->SetCellProps(brush.Color(), &font);
    link->SetProperties();
    GetEditorProp(RealCol, ARow, link);
    link->SetEditorValue(GetEditText(Col(), ARow));
    link->SetFocus(true);
    EditCtrl = link->GetEditControl();
    if (FStartEditChar != 0 && EditCtrl) PostMessage(EditCtrl, WM_CHAR, FStartEditChar, 0);
}

void TExtStringGrid::HideEditLink(int RealCol, int ARow)
{
    StoreEditLinkValue({TRealCol(RealCol), TDisplRow(ARow)});
    PutEditLinkAway();
}

// A link opened again on a refused value, which its cell shows meanwhile, and then left as it
// was loaded (Escape gives it back the text from before editing) leaves the cell that text.
void TExtStringGrid::StoreEditLinkValue(TShownCell Cell)
{
    TEditLink* link = EditLink();
    if (!link || !EditMode) return;
    const int realCol = Cell.Col.Index(), row = Cell.Row.Index();
    if (EditorChangesCell()) {
        const auto typing = FEditSession.HoldEscapableWrite();
        SetEditTextEx(realCol, row, link->GetEditorValue());
    } else if (GridCells(realCol, row) != FEditSession.TextBefore())
        UserWrites().RestoreUnfinished(Cell, FEditSession.TextBefore());
}

void TExtStringGrid::PutEditLinkAway()
{
    TEditLink* link = EditLink();
    if (!link || !EditMode) return;
    EditMode = false;
    if (link->EditStyle != esPopup) link->SetVisible(false);
    link->RestoreWinProc();
}
