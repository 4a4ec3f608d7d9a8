#include "grid/control/editors/ExtInplaceEdit.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/control/editing/EditorKinds.h"
#include "grid/foundation/markup/HtmlEntities.h"
#include "grid/foundation/markup/HtmlTextOps.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/UndoRedo.h"

// The editing cycle: whether the current cell may be edited, which editor it gets, and
// how its value comes back and is announced.

namespace {

// Cells whose graphic is toggled or clicked in place get no editor. A glyph button is not
// among them: its cell's text is edited like any other.
bool IsControlGraphic(const TCellGraphic* Graphic)
{
    if (!Graphic) return false;
    switch (Graphic->CellType) {
    case ctCheckBox:
    case ctDataCheckBox:
    case ctRadio:
    case ctButton:
    case ctVirtCheckBox:
    case ctRowCheckBox:
    case ctRadioButton:
    case ctTriStateCheckBox:
        return true;
    default:
        return false;
    }
}

UINT GridEditDoneMessage()
{
    static const UINT message = RegisterWindowMessage("GridEditDone");
    return message;
}

} // namespace

bool TExtStringGrid::IsEditable(int ACol, int ARow)
{
    const bool switchedOn =
        Options().Contains(goEditing) || MouseActions()->RangeSelectAndEdit || FEditDisable;
    return switchedOn && CellEditAllowed({TDisplCol(ACol), TDisplRow(ARow)});
}

TUserCellWrites TExtStringGrid::UserWrites() { return TUserCellWrites(*this); }

bool TExtStringGrid::CellEditAllowed(TSelectedCell Place)
{
    const TShownCell cell = ShownCellAt(Place);
    if (UserWrites().Locked(cell)) return false;
    const TPoint base = BaseCell(cell.Col.Index(), cell.Row.Index());
    bool fixed = false;
    IsFixedCell(base.X, base.Y, fixed);
    return !fixed;
}

bool TExtStringGrid::EditorWantsTab() const
{
    return Options().Contains(goTabs) || OnCellValidate || OnCellValidateWide;
}

void TExtStringGrid::HideCellEdit()
{
    HideEditControl(FocusedPlace());
    SetEditorMode(false);
}

void TExtStringGrid::HideInplaceEdit() { CloseInplaceEdit(TEditEnd::MovedOn); }

// What the end stores and what the validation of the cell then decides are one undo step.
void TExtStringGrid::CloseInplaceEdit(TEditEnd How)
{
    if (!EditorMode()) return;
    const TUndoStep step(UndoRedo());
    EndEdit(How, FocusedShownCell());
    SetEditorMode(false);
    EditMode = false;
    SelectCell(Col(), Row());
}

void TExtStringGrid::ShowCellEdit() { Perform(WM_KEYDOWN, VK_F2, 0); }

bool TExtStringGrid::CanEditShow()
{
    // No editor opens while a value is validated or a special editor is up or read back.
    if (FEditSession.Validating() || FEditSession.SpecialEditorOpen() || FEditSession.Ending()) return false;
    bool result = TBaseGrid::CanEditShow();
    if (ComponentState().Contains(csDesigning)) return result;
    const TPoint base = BaseCell(RealCol(), Row());
    if (result && !EditMode && IsControlGraphic(GetCellGraphic(base.X, base.Y))) return false;
    if (result && !EditMode) {
        // The editor shown again while a refused value is pending goes on with that edit: the
        // cell shows the refused value, which Escape must not bring back.
        if (!FEditSession.RefusedValuePending()) FEditSession.Keep(CurrentCell());
        StoreOldCellValue(Col(), Row());
        EditControl = DefaultEditor;
        GetCellEditorEx(base.X, base.Y, EditControl);
        if (EditControl == edNone) return false;
        EditMode = true;
        if (EditorKindOf(EditControl).Family != TEditorFamily::Text) {
            ShowEditControl(ShownBaseCell(FocusedPlace()));
            FEntered = true;
            ShowFocusWindow(CellRect(Col(), Row()));
            result = false;
        }
    }
    if (result) {
        FEntered = true;
        FEditSession.Begin(EditControl, StoredCellOf({TRealCol(base.X), TDisplRow(base.Y)}));
        ShowFocusWindow(CellRect(Col(), Row()));
    }
    return result;
}

TInplaceEdit* TExtStringGrid::CreateEditor() { return new TExtInplaceEdit(this); }

std::string TExtStringGrid::GetEditText(int ACol, int ARow)
{
    const int realCol = RealColIndex(ACol);
    const TPoint base = BaseCell(realCol, ARow);
    std::string text = TBaseGrid::GetEditText(base.X, base.Y);
    if (!EditWithTags) text = HtmlDecodeEntities(HtmlToPlainText(text), true);
    FLoadedEdit.Load(base, GridCells(base.X, base.Y), text);
    return text;
}

void TExtStringGrid::SetEditText(int ACol, int ARow, const std::string& Value)
{
    // A refused value is put back by the validation itself.
    if (FEditSession.Validating()) return;
    WriteEditText({TDisplCol(ACol), TDisplRow(ARow)}, Value);
    FLoadedEdit.Forget();
}

// The history hears of the value when its validation settles it.
void TExtStringGrid::WriteEditText(TSelectedCell Place, const std::string& Value)
{
    const TShownCell cell = ShownCellAt(ShownBaseCell(Place));
    if (UserWrites().Locked(cell)) return;
    TBaseGrid::SetEditText(cell.Col.Index(), cell.Row.Index(), UneditedToStored(cell, Value));
}

// The special editors store their values here: a locked cell takes none of them. A value the
// application accepted in another form is stored in that form, as it closes the editor after
// the verdict.
void TExtStringGrid::SetEditTextEx(int ACol, int ARow, const std::string& Value)
{
    const TShownCell cell{TRealCol(ACol), TDisplRow(ARow)};
    if (UserWrites().Locked(cell)) return;
    const std::string value = FEditSession.AsAccepted(StoredCellOf(cell), Value);
    const std::string stored = UneditedToStored(cell, value);
    SetEditText(ToDisplCol(TRealCol(ACol)).Index(), ARow, value);
    if (stored != GridCells(ACol, ARow)) SetCells(ACol, ARow, stored);
}

// A cell the program made current takes no edit when locked, and so has no text from before
// an edit: the one kept is another cell's.
void TExtStringGrid::RestoreCellCache()
{
    UserWrites().RestoreUnfinished(FocusedShownCell(), FEditSession.TextBefore());
}

// ACol is a display column, as the editor knows its cell; the cell's own word wrap is kept
// at its real column.
void TExtStringGrid::GetEditLines(int ACol, int ARow, bool& MultiLine, bool& WordWrap)
{
    TBaseGrid::GetEditLines(RealColIndex(ACol), ARow, MultiLine, WordWrap);
    MultiLine = MultiLine || Multilinecells;
}

void TExtStringGrid::GetEditorProp(int ACol, int ARow, TEditLink* AEditLink)
{
    if (OnGetEditorProp) OnGetEditorProp(this, ACol, ARow, AEditLink);
    if (OnGetEditorPropInt) OnGetEditorPropInt(this, ARow, ACol);
}

void TExtStringGrid::EditingDone(TShownCell Cell)
{
    HideInvalidEntryBalloon();
    if (OnEditingDone) OnEditingDone(this);
    EditMode = false;
    PostMessage(this, GridEditDoneMessage(), static_cast<WPARAM>(Cell.Col.Index()),
                static_cast<LPARAM>(Cell.Row.Index()));
}

bool TExtStringGrid::HandleEditDoneMessage(TMessage& Message)
{
    if (Message.Msg != GridEditDoneMessage()) return false;
    if (OnEditCellDone)
        OnEditCellDone(this, static_cast<int>(Message.WParam), static_cast<int>(Message.LParam));
    if (MouseActions()->EditOnDblClickOnly()) {
        SetEditorMode(false);
        EditMode = false;
        ApplyOptions(Options() - goEditing);
    }
    return true;
}

void TExtStringGrid::FireComboChange(int AItemIndex, const std::string& ASelection)
{
    if (OnComboChange) OnComboChange(this, RealCol(), Row(), AItemIndex, ASelection);
    if (!OnComboObjectChange) return;
    const bool item = AItemIndex >= 0 && AItemIndex < FComboItems->Count();
    OnComboObjectChange(this, RealCol(), Row(), AItemIndex, ASelection, item ? FComboItems->Objects(AItemIndex) : nullptr);
}

bool TExtStringGrid::StoreAndValidate(const std::string& Text)
{
    if (!EditorChangesCell()) {
        // Nothing is written; an application that sees every exit judges the cell's own text.
        FNewCellText = Text;
        return !AlwaysValidate || ValidateCell(CurrentCell());
    }
    {
        const auto typing = FEditSession.HoldEscapableWrite();
        SetCurrentCell(Text);
    }
    return ValidateCell(Text);
}

void TExtStringGrid::TabOutOfEditor(TShiftState Shift)
{
    if (Options().Contains(goTabs)) {
        DoneInplaceEdit(0, Shift);
        AdvanceTab(Shift.Contains(ssShift));
    } else {
        HideInplaceEdit();
        if (CanFocus()) SetFocus();
        PostMessage(this, WM_KEYDOWN, VK_TAB, 0);
    }
}

std::string TExtStringGrid::DoEllipsClick(const std::string& Text)
{
    std::string s = Text;
    if (OnEllipsClick) OnEllipsClick(this, RealCol(), Row(), s);
    return s;
}

void TExtStringGrid::SpecialEditorLeft()
{
    if (ComponentState().Contains(csDestroying) || !FEditSession.SpecialEditorOpen()) return;
    // The form tells the exit after the focus moved.
    EditorLeftFor(FocusedControl());
}

// A special editor's value goes into the cell before it is judged; the text editor's is
// judged as typed, and on acceptance shows the decided text, which it stores as it closes.
bool TExtStringGrid::EditorValueAccepted()
{
    if (!FEditSession.Open() || !FEditSession.AwaitsVerdict() || FEditSession.Validating() || FEditSession.Ending())
        return true;
    const bool textEditor = EditorKindOf(FEditSession.Kind()).Family == TEditorFamily::Text;
    // A special editor put away already (an edit link that stored its value on its own
    // leaving key) is judged on the cell, by whoever closes the edit.
    if (!textEditor && !EditMode) return true;
    const std::optional<std::string> value = EditorValue();
    if (!value) return true;
    if (!textEditor) return StoreAndValidate(*value);
    if (!ValidateCell(*value)) return false;
    if (InplaceEditor()) {
        const auto loading = FEditSession.HoldLoading();
        InplaceEditor()->SetText(CurrentCell());
    }
    return true;
}

// The history moves only with no edit open: a text it wrote under the editor would be lost
// to the editor's value as the edit ends, and with it the step that wrote it. Typing is what
// the user changed in the editor since it was loaded.
bool TExtStringGrid::EndEditForHistory()
{
    if (!FEditSession.Open() || !EditMode) return true;
    // An editor whose value was taken already and that stays on its cell holds no typing.
    if (!FEditSession.AwaitsVerdict()) {
        HideInplaceEdit();
        return true;
    }
    if (EditorKindOf(FEditSession.Kind()).Family != TEditorFamily::Text) {
        const bool typed = EditorChangesCell();
        CancelEditControl();
        return !typed;
    }
    // Typing is told by the text against the one loaded, not by the edit control's modified
    // flag, which a click into a fresh editor may set with nothing typed.
    const bool typed = InplaceEditor() &&
                       UneditedToStored(ShownCellAt(ShownBaseCell(FocusedPlace())), InplaceEditor()->Text()) !=
                           FEditSession.TextBefore();
    CloseInplaceEdit(TEditEnd::Cancelled);
    return !typed;
}

// The program's text written under an open editor is the cell's from then on, as if the edit
// had begun on it: an editor left unchanged writes nothing over it, and the value the user
// types is judged against it and recorded as replacing it, so that Ctrl+Z brings it back.
void TExtStringGrid::SetCells(int ACol, int ARow, const std::string& Value)
{
    TBaseGrid::SetCells(ACol, ARow, Value);
    if (!FEditSession.Open()) return;
    const TPoint base = BaseCell(ACol, ARow);
    const std::string written = GridCells(base.X, base.Y);
    if (!FEditSession.ProgramWrote(StoredCellOf({TRealCol(base.X), TDisplRow(base.Y)}), written)) return;
    FLoadedEdit.Rewritten(base, written);
    FOldCellText = written;
}

void TExtStringGrid::EditorTextChanged(const std::string& Text)
{
    if (OnEditChange) OnEditChange(this, Col(), Row(), Text);
    FollowEditorText(Text);
}

// The cell shows what the text, spin and button editors hold while they are typed in;
// Escape puts the cached text back.
void TExtStringGrid::FollowEditorText(const std::string& Text)
{
    if (EditMode && !FEditSession.Loading() && !FEditSession.Validating() && EditorKindOf(EditControl).FollowedWhileTyped) {
        const auto typing = FEditSession.HoldEscapableWrite();
        WriteEditText(FocusedPlace(), Text);
    }
}
