#include <optional>
#include <string>
#include <utility>

#include "grid/control/editing/DropDownCellEditing.h"
#include "grid/control/editors/ExtInplaceEdit.h"
#include "grid/control/editors/ExtRichEdit.h"
#include "grid/control/editors/EditLink.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/control/editors/GridCheckBox.h"
#include "grid/control/editors/GridCombo.h"
#include "grid/control/editors/GridDatePicker.h"
#include "grid/control/editors/GridDateTimePicker.h"
#include "grid/control/editors/GridEditBtn.h"
#include "grid/control/editors/GridSpin.h"
#include "grid/control/editors/GridUnitEditBtn.h"
#include "grid/foundation/model/UndoRedo.h"
#include "grid/foundation/model/ValueHold.h"
#include "grid/control/editing/EditorKinds.h"
#include "grid/control/settings/ControlLook.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/text/NumberText.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/SysUtils.h"

// The special editors: shown over the cell, filled with its value, and read back into it.

namespace {

// Made on first use, owned by the grid and hidden and disabled while idle.
template <typename TEditor> TEditor* IdleEditor(TEditor*& Field, TExtStringGrid* Grid)
{
    if (!Field) {
        Field = new TEditor(Grid);
        Field->SetVisible(false);
        Field->SetEnabled(false);
        Field->SetParent(Grid);
    }
    return Field;
}

} // namespace

TGridCombo* TExtStringGrid::EditCombo() { return IdleEditor(FEditors.Combo, this); }

TGridEditBtn* TExtStringGrid::EditBtn() { return IdleEditor(FEditors.Btn, this); }

TGridSpin* TExtStringGrid::SpinEdit() { return IdleEditor(FEditors.Spin, this); }

TGridUnitEditBtn* TExtStringGrid::UnitEditBtn() { return IdleEditor(FEditors.UnitBtn, this); }

TGridCheckBox* TExtStringGrid::EditCheck() { return IdleEditor(FEditors.Check, this); }

TGridDatePicker* TExtStringGrid::DatePicker() { return IdleEditor(FEditors.Date, this); }

TGridDateTimePicker* TExtStringGrid::DateAndTimePicker() { return IdleEditor(FEditors.DateTime, this); }

TGridButton* TExtStringGrid::GridButton()
{
    if (!FGridButton) IdleEditor(FGridButton, this)->OnClick = [this](TObject*) { GridButtonClick(); };
    return FGridButton;
}

TEditorTextAlignment TExtStringGrid::ApplyCellLook(TWinControl& Editor, TSelectedCell Place)
{
    TBrush brush;
    brush.SetColor(Color());
    TFont font;
    font.Assign(*Font());
    TGridDrawState state;
    TColor colorTo = clNone, mirror = clNone, mirrorTo = clNone;
    TAlignment horizontal = taLeftJustify;
    TVAlignment vertical = VAlignment;
    bool wrap = WordWrap();
    TCellGradientDirection gradient = GradientVertical;
    GetVisualProperties(Place.Col.Index(), Place.Row.Index(), state, false, false, true, &brush, colorTo,
                        mirror, mirrorTo, &font, horizontal, vertical, wrap, gradient);
    Editor.SetColor(brush.Color());
    Editor.SetFont(&font);
    return {horizontal, vertical};
}

void TExtStringGrid::PresentEditor(TWinControl* Editor, const TRect& Rect)
{
    Editor->SetBounds(Rect.Left, Rect.Top, Rect.Width() - 1, Rect.Height() - 1);
    Editor->SetEnabled(true);
    ApplyCellLook(*Editor, FocusedPlace());
    Editor->SetVisible(true);
    if (Editor->CanFocus()) Editor->SetFocus();
    EditCtrl = Editor;
    EditMode = true;
    if (FStartEditChar != 0) PostMessage(Editor, WM_CHAR, FStartEditChar, 0);
}

// The focus goes back to the grid before the editor hides, so that hiding it moves no focus.
void TExtStringGrid::CloseEditor(TWinControl* Editor)
{
    if (Editor->Focused() && CanFocus()) {
        const auto refocus = FEditSession.HoldRefocus();
        SetFocus();
    }
    Editor->SetVisible(false);
    Editor->SetEnabled(false);
}

// How the grid shows each family's control over the cell, reads its value back and closes
// it. Store is empty for the editors that store nothing; a family without a Control closes
// itself in Release, which also stores its value (the editor link and the drop-downs).
// ReadBack gives the value as the editor would store it, none while it holds none; the edit
// session compares it with the value the editor was loaded with, so that an editor left
// without a change writes nothing. It is empty for the editors that store nothing.
struct TExtStringGrid::TEditorRow {
    void (*Show)(TExtStringGrid&, const TRect&, TShownCell Cell);
    void (*Store)(TExtStringGrid&, TShownCell Cell);
    TWinControl* (*Control)(const TExtStringGrid&);
    void (*Release)(TExtStringGrid&, TShownCell Cell);
    std::optional<std::string> (*ReadBack)(TExtStringGrid&) = nullptr;
};

const TExtStringGrid::TEditorRow& TExtStringGrid::EditorRow(TEditorType Kind)
{
    using G = TExtStringGrid;
    static const TEditorRow none{[](G& g, const TRect&, TShownCell) { g.ShowNoEditor(); }, nullptr, nullptr,
                                 nullptr};
    static const TEditorRow spin{[](G& g, const TRect& r, TShownCell c) { g.ShowSpinEditor(r, c); },
                                 [](G& g, TShownCell c) { g.StoreSpinValue(c); },
                                 [](const G& g) -> TWinControl* { return g.FEditors.Spin; }, nullptr,
                                 [](G& g) -> std::optional<std::string> { return g.SpinValueText(); }};
    static const TEditorRow combo{[](G& g, const TRect& r, TShownCell c) { g.ShowComboEditor(r, c); },
                                  [](G& g, TShownCell c) {
                                      if (g.EditMode)
                                          g.SetEditTextEx(c.Col.Index(), c.Row.Index(), g.FEditors.Combo->Text());
                                  },
                                  [](const G& g) -> TWinControl* { return g.FEditors.Combo; }, nullptr,
                                  // A list combo on which nothing is picked holds no value.
                                  [](G& g) -> std::optional<std::string> {
                                      if (!g.FEditors.Combo->Picked()) return std::nullopt;
                                      return g.FEditors.Combo->Text();
                                  }};
    static const TEditorRow editBtn{[](G& g, const TRect& r, TShownCell c) { g.ShowEditBtnEditor(r, c); },
                                    [](G& g, TShownCell c) {
                                        if (g.EditMode)
                                            g.SetEditTextEx(c.Col.Index(), c.Row.Index(), g.FEditors.Btn->Text());
                                    },
                                    [](const G& g) -> TWinControl* { return g.FEditors.Btn; }, nullptr,
                                    [](G& g) -> std::optional<std::string> { return g.FEditors.Btn->Text(); }};
    static const TEditorRow unit{[](G& g, const TRect& r, TShownCell c) { g.ShowUnitEditor(r, c); },
                                 [](G& g, TShownCell c) {
                                     g.SetEditTextEx(c.Col.Index(), c.Row.Index(),
                                                     g.FEditors.UnitBtn->TextAndUnit());
                                 },
                                 [](const G& g) -> TWinControl* { return g.FEditors.UnitBtn; }, nullptr,
                                 [](G& g) -> std::optional<std::string> { return g.FEditors.UnitBtn->TextAndUnit(); }};
    static const TEditorRow check{[](G& g, const TRect& r, TShownCell c) { g.ShowCheckEditor(r, c); },
                                  nullptr, [](const G& g) -> TWinControl* { return g.FEditors.Check; }, nullptr};
    static const TEditorRow button{[](G& g, const TRect& r, TShownCell c) { g.ShowButtonEditor(r, c); },
                                   nullptr, [](const G& g) -> TWinControl* { return g.FGridButton; },
                                   nullptr};
    static const TEditorRow date{[](G& g, const TRect& r, TShownCell c) { g.ShowDatePicker(r, c); },
                                 [](G& g, TShownCell c) { g.StoreDatePickerValue(c); },
                                 [](const G& g) -> TWinControl* { return g.FEditors.Date; }, nullptr,
                                 [](G& g) -> std::optional<std::string> { return g.DatePickerValueText(); }};
    static const TEditorRow dateTime{[](G& g, const TRect& r, TShownCell c) { g.ShowDateTimePicker(r, c); },
                                     [](G& g, TShownCell c) { g.StoreDateTimePickerValue(c); },
                                     [](const G& g) -> TWinControl* { return g.FEditors.DateTime; }, nullptr,
                                     [](G& g) -> std::optional<std::string> { return g.DateTimePickerValueText(); }};
    static const TEditorRow rich{[](G& g, const TRect& r, TShownCell c) { g.ShowRichEditor(r, c); },
                                 [](G& g, TShownCell c) { g.StoreRichEditValue(c); },
                                 [](const G& g) -> TWinControl* { return g.FEditors.InplaceRich; }, nullptr,
                                 // An unmodified document holds no value: it keeps what the
                                 // rich edit cannot show (fonts, tables).
                                 [](G& g) -> std::optional<std::string> {
                                     if (!g.FEditors.InplaceRich->Modified()) return std::nullopt;
                                     return g.RichToString(g.FEditors.InplaceRich);
                                 }};
    // The link's own leaving keys store its value before the end (HideEditLink); the grid's
    // ends store it here, while the link is open.
    static const TEditorRow custom{
        [](G& g, const TRect& r, TShownCell c) { g.ShowEditLink(r, c.Col.Index(), c.Row.Index()); },
        [](G& g, TShownCell c) { g.StoreEditLinkValue(c); }, nullptr,
        [](G& g, TShownCell) { g.PutEditLinkAway(); },
        [](G& g) -> std::optional<std::string> {
            if (TEditLink* link = g.EditLink()) return link->GetEditorValue();
            return std::nullopt;
        }};
    static const TEditorRow dropDown{[](G& g, const TRect& r, TShownCell c) {
                                         IDropDownCellEditing* dropDowns = g.DropDownCellEditing();
                                         if (!dropDowns ||
                                             !dropDowns->Show(g.EditControl, r, c.Col.Index(), c.Row.Index()))
                                             g.ShowNoEditor();
                                     },
                                     nullptr, nullptr,
                                     [](G& g, TShownCell c) {
                                         if (g.FDropDownCellEditing)
                                             g.FDropDownCellEditing->Hide(c.Col.Index(), c.Row.Index(),
                                                                          !g.FEditSession.GivingUp());
                                     },
                                     [](G& g) -> std::optional<std::string> {
                                         if (!g.FDropDownCellEditing) return std::nullopt;
                                         return g.FDropDownCellEditing->ReadBack();
                                     }};
    switch (EditorKindOf(Kind).Family) {
    case TEditorFamily::Spin:
        return spin;
    case TEditorFamily::Combo:
        return combo;
    case TEditorFamily::EditBtn:
        return editBtn;
    case TEditorFamily::UnitEditBtn:
        return unit;
    case TEditorFamily::CheckBox:
        return check;
    case TEditorFamily::Button:
        return button;
    case TEditorFamily::DatePicker:
        return date;
    case TEditorFamily::DateTimePicker:
        return dateTime;
    case TEditorFamily::RichEdit:
        return rich;
    case TEditorFamily::Custom:
        return custom;
    case TEditorFamily::DropDown:
        return dropDown;
    case TEditorFamily::None:
    case TEditorFamily::Text:
        break;
    }
    return none;
}

void TExtStringGrid::ShowEditControl(TSelectedCell Place)
{
    const TShownCell cell = ShownCellAt(Place);
    FEditSession.Begin(EditControl, StoredCellOf(cell));
    TRect rect = CellRect(Place.Col.Index(), Place.Row.Index());
    if (UseRightToLeftAlignment()) ++rect.Left;
    EditCtrl = nullptr;
    {
        // Loading the editor is no typing the cell follows.
        const auto loading = FEditSession.HoldLoading();
        const TEditorRow& row = EditorRow(EditControl);
        row.Show(*this, rect, cell);
        if (row.ReadBack && FEditSession.Open()) FEditSession.TakeLoadedValue(row.ReadBack(*this));
    }
    FStartEditChar = 0;
    if (EditorKindOf(EditControl).Family == TEditorFamily::Spin) StepSpinAsPressed();
}

bool TExtStringGrid::EditorChangesCell()
{
    const TEditorRow& row = EditorRow(FEditSession.Kind());
    return !row.ReadBack || FEditSession.Changes(row.ReadBack(*this));
}

std::optional<std::string> TExtStringGrid::EditorValue()
{
    switch (EditorKindOf(FEditSession.Kind()).Family) {
    case TEditorFamily::Text:
        if (!InplaceEditor()) return std::nullopt;
        return InplaceEditor()->Text();
    case TEditorFamily::DropDown:
        // A picked colour or image is judged by the text the cell takes with it.
        if (!FDropDownCellEditing) return std::nullopt;
        return FDropDownCellEditing->CellValue();
    default: {
        const TEditorRow& row = EditorRow(FEditSession.Kind());
        if (!row.ReadBack) return std::nullopt;
        return row.ReadBack(*this);
    }
    }
}

void TExtStringGrid::ShowNoEditor()
{
    FEditSession.End(TEditEnd::Cancelled, {});
    EditMode = false;
}

void TExtStringGrid::ShowCheckEditor(const TRect& Rect, TShownCell Cell)
{
    EditCheck()->SetCaption(GetEditText(Col(), Cell.Row.Index()));
    EditCheck()->SetState(cbUnchecked);
    FStartEditChar = 0;
    PresentEditor(FEditors.Check, Rect);
    // The check box is no value editor of the cell.
    EditCtrl = nullptr;
}

void TExtStringGrid::ShowButtonEditor(const TRect& Rect, TShownCell Cell)
{
    GridButton()->SetCaption(GetEditText(Col(), Cell.Row.Index()));
    FStartEditChar = 0;
    PresentEditor(FGridButton, {Rect.Left - 1, Rect.Top - 1, Rect.Right + 1, Rect.Bottom + 1});
}

void TExtStringGrid::ShowComboEditor(const TRect& Rect, TShownCell Cell)
{
    TGridCombo* combo = EditCombo();
    const bool list = EditControl == edComboList;
    combo->SetDropDownCount(ControlLook()->DropDownCount);
    GetEditorProp(Cell.Col.Index(), Cell.Row.Index(), nullptr);
    combo->SetStyle(list ? csDropDownList : csDropDown);
    combo->SetBounds(Rect.Left, Rect.Top, Rect.Width() - 1, Rect.Height() - 1);
    const std::string editText = GetEditText(Col(), Cell.Row.Index());
    if (list) {
        // A value that is not in the list stays as it is until the user picks an item.
        int index = combo->Items()->IndexOf(GridCells(Cell.Col.Index(), Cell.Row.Index()));
        if (index < 0 && ComboIdx == -1) index = combo->Items()->IndexOf(editText);
        if (index < 0 && ComboIdx >= 0) index = ComboIdx;
        combo->SetItemIndex(index);
    } else {
        combo->SetText(editText);
        if (ComboIdx != -1 && combo->ItemIndex() < 0) combo->SetItemIndex(ComboIdx);
        combo->SetMaxLength(MaxComboLength);
    }
    const bool flatLook = FLook == glSoft || FLook == glSuite || FLook == glXP || FLook == glListView ||
                          FLook == glVista || FLook == glWin7 || FLook == glOffice2007;
    combo->SetFlat(flatLook);
    combo->SetEtched(flatLook);
    combo->SetEnabled(true);
    ApplyCellLook(*combo, {TDisplCol(Col()), Cell.Row});
    combo->SetVisible(true);
    if (Navigation()->AutoComboDropSize) combo->SizeDropDownWidth();
    if (combo->CanFocus()) combo->SetFocus();
    if (MouseActions()->DirectComboDrop || ControlLook()->DropDownAlwaysVisible())
        combo->SetDroppedDown(true);
    EditCtrl = combo;
    EditMode = true;
    if (FStartEditChar != 0) PostMessage(combo, WM_CHAR, FStartEditChar, 0);
}

void TExtStringGrid::ShowEditBtnEditor(const TRect& Rect, TShownCell Cell)
{
    TGridEditBtn* editor = EditBtn();
    editor->SetText(GetEditText(Col(), Cell.Row.Index()));
    editor->SetMaxLength(GetEditLimit());
    editor->SetEditMask(EditControl == edMaskEditBtn ? GetEditMask(Col(), Cell.Row.Index()) : "");
    PresentEditor(editor, Rect);
}

void TExtStringGrid::ShowSpinEditor(const TRect& Rect, TShownCell Cell)
{
    TGridSpin* spin = SpinEdit();
    spin->SetExcelStyleDecimalSeparator(ExcelStyleDecimalSeparator);
    GetEditorProp(Cell.Col.Index(), Cell.Row.Index(), nullptr);
    const std::string text = GetEditText(Col(), Cell.Row.Index());
    switch (EditControl) {
    case edSpinEdit:
        spin->SetSpinType(sptNormal);
        spin->SetValue(StrToIntDef(text, 0));
        break;
    case edFloatSpinEdit: {
        spin->SetSpinType(sptFloat);
        double value = 0;
        spin->SetFloatValue(TryStrToFloat(NormalizeNumberText(text), value) ? value : 0);
        break;
    }
    case edTimeSpinEdit:
        spin->SetSpinType(sptTime);
        spin->SetText(text);
        break;
    default: {
        spin->SetSpinType(sptDate);
        TDateTime date = 0;
        spin->SetDateValue(TryStrToDate(text, date) ? date : Now());
        break;
    }
    }
    PresentEditor(spin, Rect);
}

// The press that opened the spin editor hit a spin button drawn in the cell: it counts once,
// as the user's first change.
void TExtStringGrid::StepSpinAsPressed()
{
    const int step = FMousePress.TakeSpinStep();
    if (!FEditors.Spin || !EditMode) return;
    if (step > 0) FEditors.Spin->UpClick(FEditors.Spin);
    if (step < 0) FEditors.Spin->DownClick(FEditors.Spin);
}

void TExtStringGrid::ShowUnitEditor(const TRect& Rect, TShownCell Cell)
{
    TGridUnitEditBtn* editor = UnitEditBtn();
    editor->SetMaxLength(GetEditLimit());
    editor->SetUnitID("");
    editor->SetText("");
    // The units the application gives decide the split, so they come first.
    GetEditorProp(Cell.Col.Index(), Cell.Row.Index(), nullptr);
    const std::string text = GetEditText(Col(), Cell.Row.Index());
    editor->SetTextAndUnit(text);
    // A text with no known unit stays whole rather than being lost.
    if (editor->TextAndUnit() != text) {
        editor->SetUnitID("");
        editor->SetText(text);
    }
    PresentEditor(editor, Rect);
}

void TExtStringGrid::ShowDatePicker(const TRect& Rect, TShownCell Cell)
{
    TGridDatePicker* picker = DatePicker();
    picker->SetKind(EditControl == edTimeEdit ? dtkTime : dtkDate);
    picker->SetDateMode(EditControl == edDateEditUpDown ? dmUpDown : dmComboBox);
    picker->LoadCellText(GetEditText(Col(), Cell.Row.Index()));
    GetEditorProp(Cell.Col.Index(), Cell.Row.Index(), nullptr);
    PresentEditor(picker, Rect);
    if (EditControl != edTimeEdit && MouseActions()->DirectDateDrop) picker->Perform(WM_KEYDOWN, VK_F4, 0);
}

void TExtStringGrid::ShowDateTimePicker(const TRect& Rect, TShownCell Cell)
{
    TGridDateTimePicker* picker = DateAndTimePicker();
    picker->SetDateTime(TGridDateTimePicker::ReadCellText(GetEditText(Col(), Cell.Row.Index())));
    // Closing unchanged keeps the cell's own text, which may be written differently.
    FLoadedEdit.ShownAs(TGridDateTimePicker::CellText(picker->DateTime()));
    picker->SetBorderStyle(bsNone);
    GetEditorProp(Cell.Col.Index(), Cell.Row.Index(), nullptr);
    FStartEditChar = 0;
    PresentEditor(picker, Rect);
    // It is no text editor of the cell.
    EditCtrl = nullptr;
}

// The spin editor's value as its kind writes it; a float keeps all its digits, since the
// cell's float format only shows it.
std::string TExtStringGrid::SpinValueText() const
{
    if (FEditors.Spin->AllowEmptyValue() && Trim(FEditors.Spin->Text()).empty()) return "";
    switch (EditControl) {
    case edSpinEdit:
        return std::to_string(FEditors.Spin->Value());
    case edFloatSpinEdit:
        return FloatToStr(FEditors.Spin->FloatValue());
    case edTimeSpinEdit:
        return FEditors.Spin->Text();
    default: {
        const TDateTime date = FEditors.Spin->DateValue();
        return date > 0 || ShowNullDates ? DateToStr(date) : "";
    }
    }
}

// A float goes into the cell in the cell's float format, unless the application accepted it
// in a form of its own, which the cell keeps.
void TExtStringGrid::StoreSpinValue(TShownCell Cell)
{
    const int realCol = Cell.Col.Index(), row = Cell.Row.Index();
    const std::string value = SpinValueText();
    if (FEditors.Spin->AllowEmptyValue() && Trim(FEditors.Spin->Text()).empty())
        SetCells(realCol, row, "");
    else if (EditControl == edFloatSpinEdit && FEditSession.AsAccepted(StoredCellOf(Cell), value) == value)
        SetFloats(realCol, row, FEditors.Spin->FloatValue());
    else
        SetEditTextEx(realCol, row, value);
}

// A cleared check box of the picker means no date.
std::string TExtStringGrid::DatePickerValueText() const { return FEditors.Date->Checked() ? FEditors.Date->Text() : ""; }

void TExtStringGrid::StoreDatePickerValue(TShownCell Cell)
{
    SetEditTextEx(Cell.Col.Index(), Cell.Row.Index(), DatePickerValueText());
}

std::string TExtStringGrid::DateTimePickerValueText() const
{
    return FEditors.DateTime->Checked() ? TGridDateTimePicker::CellText(FEditors.DateTime->DateTime()) : "";
}

void TExtStringGrid::StoreDateTimePickerValue(TShownCell Cell)
{
    SetEditTextEx(Cell.Col.Index(), Cell.Row.Index(), DateTimePickerValueText());
}

void TExtStringGrid::StoreRichEditValue(TShownCell Cell)
{
    RichToCell(Cell.Col.Index(), Cell.Row.Index(), FEditors.InplaceRich);
}

void TExtStringGrid::HideEditControl(TSelectedCell Place) { EndEdit(TEditEnd::Accepted, ShownCellAt(Place)); }

void TExtStringGrid::CancelEditControl()
{
    {
        const auto refocus = FEditSession.HoldRefocus();
        EndEdit(TEditEnd::Cancelled, FocusedShownCell());
        SetEditorMode(false);
        // Taking the focus back must not open the editor again.
        TValueHold<bool> noEdit(Navigation()->AlwaysEdit, false);
        if (CanFocus()) SetFocus();
    }
}

void TExtStringGrid::EndEdit(TEditEnd How, TShownCell Cell)
{
    if (ComponentState().Contains(csDestroying) || !FEditSession.Open()) return;
    const bool textEditor = EditorKindOf(FEditSession.Kind()).Family == TEditorFamily::Text;
    const TEditorRow& row = EditorRow(FEditSession.Kind());
    FStartEditChar = 0;
    FEditSession.End(How, {.Store = [&] {
                               if (row.Store && (!row.Control || row.Control(*this))) StoreIfChanged(row, Cell);
                           },
                           .Close = [&] {
                               if (textEditor)
                                   CloseTextEditor(How);
                               else if (row.Release)
                                   row.Release(*this, Cell);
                               if (TWinControl* editor = row.Control ? row.Control(*this) : nullptr)
                                   CloseEditor(editor);
                               EditMode = false;
                           },
                           .Restore = [&] {
                               if (!textEditor) SetCellAt(Cell, FEditSession.TextBefore());
                           },
                           .Done = [&] {
                               FLoadedEdit.Forget();
                               // The text editor announces its end as it loses the focus, or
                               // now, when it had lost it to the grid before the end.
                               if (!textEditor)
                                   EditingDone(Cell);
                               else if (auto* editor = dynamic_cast<TExtInplaceEdit*>(InplaceEditor());
                                        editor && How != TEditEnd::Refused)
                                   editor->AnnounceEndOutOfFocus();
                           }});
}

void TExtStringGrid::EditorLeftFor(TWinControl* Focus)
{
    const bool textEditor = EditorKindOf(FEditSession.Kind()).Family == TEditorFamily::Text;
    const auto end = [&](TEditEnd How) {
        if (textEditor) {
            CloseInplaceEdit(How);
        } else {
            EndEdit(How, FocusedShownCell());
            HideInplaceEdit();
        }
        FEditSession.Settle();
        EditMode = false;
    };
    // The value stored and the verdict on it are one undo step.
    const TUndoStep step(UndoRedo());
    if (EditorValueAccepted()) {
        end(TEditEnd::MovedOn);
        return;
    }
    // A refused value is never stored: the user corrects it in the editor, still on its cell,
    // or, gone to another window, has given it up.
    if (Focus && GetParentForm(Focus) == GetParentForm(this)) {
        // A press gives the focus to the form before the grid hears of it: the text editor,
        // which opens only in the grid that holds the focus, came back hidden, and the grid
        // takes the focus first to show it again.
        if (textEditor && !(InplaceEditor() && InplaceEditor()->Visible()) && CanFocus()) SetFocus();
        // The date-and-time picker is no text editor of its cell (EditCtrl), yet the editor
        // that takes the focus back.
        const TEditorRow& row = EditorRow(FEditSession.Kind());
        TWinControl* editor = textEditor ? InplaceEditor() : row.Control ? row.Control(*this) : EditCtrl;
        if (editor && editor->Visible() && editor->CanFocus()) editor->SetFocus();
        return;
    }
    HideInvalidEntryBalloon();
    end(TEditEnd::Cancelled);
}

// An editor left without a change writes nothing. A cell that followed the typing meanwhile
// (typed and taken back) gets back its text from before editing. A changed value that no
// validation recorded (the editor lost the focus) is recorded here, measured from the text
// before editing, since the cell may have followed the typing.
void TExtStringGrid::StoreIfChanged(const TEditorRow& Row, TShownCell Cell)
{
    if (EditorChangesCell()) {
        Row.Store(*this, Cell);
        if (FEditSession.AwaitsVerdict()) UserWrites().Record(Cell, FEditSession.TextBefore());
    } else if (EditorKindOf(FEditSession.Kind()).FollowedWhileTyped &&
               GridCells(Cell.Col.Index(), Cell.Row.Index()) != FEditSession.TextBefore())
        UserWrites().RestoreUnfinished(Cell, FEditSession.TextBefore());
}

// The base grid stores the text editor's text as it hides it; a cancelled edit's editor
// first gets back the text from before editing, so that what is stored is that text.
void TExtStringGrid::CloseTextEditor(TEditEnd How)
{
    TInplaceEdit* editor = InplaceEditor();
    if (editor && How == TEditEnd::Cancelled) editor->SetText(FEditSession.TextBefore());
    SetEditorMode(false);
}
