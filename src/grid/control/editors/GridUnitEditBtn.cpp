/*
 * Connects the unit editor to its grid. Typed characters pass the grid's typing rule, and pastes
 * take the grid's paste path. The button replaces the text with what the grid's ellipsis handler
 * returns. The leaving keys store and validate the number together with its unit. Once the value
 * is accepted, the editor splits the cell's text into number and unit again. Enter may then
 * advance to the next cell, Tab may tab out, and Escape cancels.
 */
#include "grid/control/editors/GridUnitEditBtn.h"

#include "grid/control/editors/EditorCharFilter.h"
#include "grid/control/editors/EditorFocusLoss.h"
#include "grid/control/editors/EditorPaste.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/Navigation.h"

TGridUnitEditBtn::TGridUnitEditBtn(TExtStringGrid* AGrid) : TEsgUnitEditBtn(AGrid), FGrid(AGrid)
{
    SetButtonCaption("...");
    SetBorderStyle(bsNone);
}

void TGridUnitEditBtn::ButtonClick(TObject*)
{
    // The new text is shown fully selected, so that a typed key replaces it.
    SetText(FGrid->DoEllipsClick(Text()));
    SelectAll();
    Invalidate();
}

// The number pastes as the edit with button's text does; the unit stays as it was.
void TGridUnitEditBtn::WndProc(TMessage& Message)
{
    if (Message.Msg == WM_PASTE) {
        PasteIntoCellEditor(*this, *FGrid, 0, MultiLine(), nullptr);
        return;
    }
    TEsgUnitEditBtn::WndProc(Message);
}

void TGridUnitEditBtn::DoExit()
{
    FGrid->SpecialEditorLeft();
    TEsgUnitEditBtn::DoExit();
}

void TGridUnitEditBtn::WMKillFocus(TMessage& Message)
{
    TEsgUnitEditBtn::WMKillFocus(Message);
    if (FocusLeftTheWindow(*this, Message)) FGrid->SpecialEditorLeft();
}

void TGridUnitEditBtn::WMGetDlgCode(TMessage& Message)
{
    TEsgUnitEditBtn::WMGetDlgCode(Message);
    Message.Result |= DLGC_WANTALLKEYS;
    if (FGrid->Options().Contains(goTabs)) Message.Result |= DLGC_WANTTAB;
}

void TGridUnitEditBtn::WMChar(TMessage& Message)
{
    const auto ch = static_cast<char32_t>(Message.WParam);
    // Only Enter's character is held back; a Tab character goes on to the typing rule.
    if (ch == U'\r') return;
    if (PassesTypingRule(TypingRuleOf(FGrid->EditControl), *this, Message)) TEsgUnitEditBtn::WMChar(Message);
}

void TGridUnitEditBtn::KeyDown(Word& Key, TShiftState Shift)
{
    if (Key != VK_TAB && Key != VK_RETURN && Key != VK_ESCAPE && Key != VK_PRIOR && Key != VK_NEXT &&
        Key != VK_UP && Key != VK_DOWN) {
        TEsgUnitEditBtn::KeyDown(Key, Shift);
        return;
    }
    // Every key that leaves the editor asks the application's verdict first.
    if (Key != VK_ESCAPE) {
        // The number and its unit are validated together, as the cell's whole text.
        if (!FGrid->StoreAndValidate(TextAndUnit())) {
            SetText(FGrid->CurrentCell());
            Key = 0;
            return;
        }
        // An accepted value is shown as the cell now holds it, split into number and unit.
        SetTextAndUnit(FGrid->CurrentCell());
    }
    if (Key == VK_RETURN && FGrid->Navigation()->AdvanceOnEnter) {
        // The editor is closed as though by no key, and the move to the next cell is left to
        // AdvanceEditPosition.
        FGrid->DoneInplaceEdit(0, Shift);
        Key = 0;
        FGrid->AdvanceEditPosition(FGrid->Col(), FGrid->Row(), true, false, true, true, false);
        return;
    }
    // Without goTabs, Tab ends the edit like Enter.
    if (Key == VK_TAB && FGrid->Options().Contains(goTabs)) {
        FGrid->TabOutOfEditor(Shift);
        Key = 0;
        return;
    }
    if (Key == VK_ESCAPE)
        FGrid->CancelEditControl();
    else
        FGrid->DoneInplaceEdit(Key, Shift);
    Key = 0;
}
