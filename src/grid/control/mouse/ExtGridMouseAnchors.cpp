#include "grid/control/ExtStringGrid.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/foundation/markup/HtmlControlTags.h"
#include "grid/foundation/markup/HtmlDraw.h"
#include "grid/foundation/model/UndoRedo.h"
#include "grid/foundation/text/CellText.h"
#include "platform/os/Shell.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

// Links in cell texts: a press on one follows it. A cell text is anybody's input (a file,
// a device), so only web and mail addresses reach the desktop, and only after the user
// agreed; anything else the desktop would run or open stays where it is.

namespace {

bool IsOpenableAddress(const std::string& Anchor)
{
    const std::string lower = LowerCase(Trim(Anchor));
    for (const char* scheme : {"http://", "https://", "mailto:"})
        if (lower.rfind(scheme, 0) == 0) return lower.size() > std::string(scheme).size();
    return false;
}

// A link's hint sits this far right of and above the pointer.
constexpr int kAnchorHintDX = 8;
constexpr int kAnchorHintDY = -16;

} // namespace

THtmlDrawResult TExtStringGrid::CellMarkupHit(TSelectedCell Place, const std::string& Text, TPoint At,
                                              const std::string& ControlID)
{
    const TRect cell = CellRect(Place.Col.Index(), Place.Row.Index());
    THtmlDrawParams params;
    params.X = At.X;
    params.Y = At.Y;
    params.HitTestOnly = true;
    params.ControlID = ControlID;
    params.LinkColor = URLColor;
    // Laid out as the painter lays the cell's markup out, in the grid's font.
    TBitmap measure(1, 1);
    measure.Canvas()->Font()->Assign(*Font());
    const TRect area{cell.Left + XYOffset.X + 1, cell.Top + XYOffset.Y + 1, cell.Right, cell.Bottom};
    return HtmlDraw(measure.Canvas(), Text, area, params);
}

std::string TExtStringGrid::AnchorAt(TSelectedCell Place, int X, int Y, std::string* Title)
{
    const std::string text = GridCells(ToRealCol(Place.Col).Index(), Place.Row.Index());
    if (GetTextType(text, EnableHTML) != ttMarkup) return URLShow && IsUrlText(text) ? text : "";
    const THtmlDrawResult hit = CellMarkupHit(Place, text, {X, Y}, "");
    // A form control is no link: its press is the control's (PressAnchor).
    if (!hit.Hit || !hit.ControlID.empty()) return "";
    if (Title) *Title = hit.HitTitle;
    return hit.HitAnchor;
}

std::string TExtStringGrid::AnchorTitle(TSelectedCell Place, const std::string& Anchor, std::string Title)
{
    if (Title.empty() && OnAnchorHint) OnAnchorHint(this, Place.Row.Index(), Place.Col.Index(), Title);
    return Title.empty() ? Anchor : Title;
}

void TExtStringGrid::AnchorHintAt(TSelectedCell Place, TPoint At, std::string& HintStr, TPoint& Pos)
{
    if (!AnchorHint ||
        GetTextType(GridCells(ToRealCol(Place.Col).Index(), Place.Row.Index()), EnableHTML) != ttMarkup)
        return;
    std::string title;
    const std::string anchor = AnchorAt(Place, At.X, At.Y, &title);
    if (anchor.empty()) return;
    FLastAnchorHint = AnchorTitle(Place, anchor, title);
    HintStr = FLastAnchorHint;
    Pos = {At.X + kAnchorHintDX, At.Y + kAnchorHintDY};
}

bool TExtStringGrid::PressAnchor(TSelectedCell Place, int X, int Y)
{
    const std::string text = GridCells(ToRealCol(Place.Col).Index(), Place.Row.Index());
    const bool markup = GetTextType(text, EnableHTML) == ttMarkup;
    std::string anchor;
    if (markup) {
        const THtmlDrawResult hit = CellMarkupHit(Place, text, {X, Y}, "");
        if (hit.Hit && !hit.ControlID.empty() && PressFormControl(Place, hit)) return true;
        if (hit.Hit && hit.ControlID.empty()) anchor = hit.HitAnchor;
    } else if (URLShow && IsUrlText(text)) {
        anchor = text;
    }
    if (anchor.empty()) {
        // A press beside a cell's form controls only selects the cell: the text editor would
        // cover the controls.
        if (!markup || !HasControlTag(text)) return false;
        SelectPressedControlCell(Place);
        return true;
    }
    bool autoHandle = true;
    if (OnAnchorClick) OnAnchorClick(this, Place.Row.Index(), Place.Col.Index(), anchor, autoHandle);
    if (autoHandle) FollowAnchor(anchor);
    return true;
}

// A button goes down until the release, a check box or radio button changes its value, and
// an edit or combo control opens its editor. False when the cell may not be edited.
bool TExtStringGrid::PressFormControl(TSelectedCell Place, const THtmlDrawResult& Hit)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    const TShownCell cell = ShownCellAt(Place);
    const int realCol = cell.Col.Index();
    // Whether the grid edits at all is this path's question, the cell's lock the gate's.
    const bool edits = Options().Contains(goEditing) || FEditDisable;
    if (!edits || !UserWrites().TakesClick(cell, false)) return false;
    const TUndoStep step(UndoRedo());
    if (FCtrlEditing) EndControlEdit();
    std::string text = GridCells(realCol, displRow);
    std::string value;
    FindControlValue(text, Hit.ControlID, value);
    const std::string& type = Hit.ControlType;
    if (type == "BUTTON") {
        FCtrlXY = {realCol, displRow};
        FCtrlDown = true;
        RepaintCell(displCol, displRow);
    } else if (type == "CHECK") {
        SetControlValue(text, Hit.ControlID, value == "TRUE" ? "FALSE" : "TRUE");
        UserWrites().Write(cell, text);
    } else if (type == "RADIO") {
        text = ClearRadioControls(text);
        SetControlValue(text, Hit.ControlID, "TRUE");
        UserWrites().Write(cell, text);
    }
    if (OnControlClick) OnControlClick(this, displRow, displCol, Hit.ControlID, type, value);
    StartControlEdit(text, type, displRow, realCol, displCol, Hit.HitControlRect, value, Hit.ControlID);
    return true;
}

void TExtStringGrid::SelectPressedControlCell(TSelectedCell Place)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    if (OnClickCell) OnClickCell(this, displRow, displCol);
    HideInplaceEdit();
    FocusCell(displCol, displRow);
}

void TExtStringGrid::ReleaseControlButton()
{
    if (!FCtrlDown) return;
    FCtrlDown = false;
    RepaintCell(DisplColIndex(FCtrlXY.X), FCtrlXY.Y);
}

void TExtStringGrid::HoverAnchor(TSelectedCell Place, int X, int Y)
{
    const int displCol = Place.Col.Index(), displRow = Place.Row.Index();
    if (displCol < 0 || displRow < 0) return;
    std::string title;
    const std::string anchor = AnchorAt(Place, X, Y, &title);
    if (anchor == FAnchor) return;
    // Another link of the same cell: its own title shows at the next hint.
    if (!anchor.empty() && AnchorHint && !FLastAnchorHint.empty()) {
        title = AnchorTitle(Place, anchor, title);
        if (title != FLastAnchorHint) {
            FLastAnchorHint = title;
            Application->CancelHint();
        }
    }
    if (anchor.empty() && OnAnchorExit) OnAnchorExit(this, displRow, displCol, FAnchor);
    if (!anchor.empty() && OnAnchorEnter) OnAnchorEnter(this, displRow, displCol, anchor);
    FAnchor = anchor;
}

void TExtStringGrid::FollowAnchor(const std::string& Anchor)
{
    const size_t cellRef = UpperCase(Anchor).find("CELL://");
    if (cellRef != std::string::npos) {
        TPoint cell;
        if (ParseRowColReference(Anchor.substr(cellRef + 7), cell) && cell.X < ColCount() &&
            cell.Y < RowCount()) {
            SetRow(cell.Y);
            SetCol(cell.X);
        }
        return;
    }
    if (!IsOpenableAddress(Anchor)) return;
    if (MessageDlg("Open \"" + Anchor + "\"?", mtConfirmation, mbYesNo, 0) == mrYes) ShellOpen(Trim(Anchor));
}
