/*
 * Implements a drop-down whose popup TExtColGrid shows the items in columns, with row 0 as the
 * header, so item i sits in row i+1. FItemIndex indexes the items, and FLookupItems holds a copy
 * of their lookup-column texts, rebuilt by EndUpdate, from which completion reads. FShowing stops
 * row moves made while opening or searching from picking an item. A confirmed close picks the
 * grid's row, while a cancelled one restores FOldItemIndex. With the popup closed, arrow and page
 * keys step through the items and typing completes in Change and KeyUp; with it open, typed
 * characters drive IncrementalLookup.
 */
#include "grid/dropdown/ExtMultiColumnDropDown.h"

#include <algorithm>
#include <cmath>

#include "grid/control/settings/BarAppearance.h"
#include "grid/dropdown/DropDownBars.h"
#include "grid/dropdown/DropDownForm.h"
#include "grid/dropdown/ExtColGrid.h"
#include "grid/dropdown/ListDropDownLooks.h"
#include "grid/dropdown/ListValueSteps.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"

namespace {
// Unless Keep is set, both sides of a comparison are upper-cased, so matching ignores case.
std::string Folded(const std::string& Text, bool Keep) { return Keep ? Text : AnsiUpperCase(Text); }


} // namespace

TExtMultiColumnDropDown::TExtMultiColumnDropDown(TComponent* owner)
    : TExtCustomDropDown(owner), FColumns(std::make_unique<TDropDownColumns>()),
      FItems(std::make_unique<TDropDownItems>())
{
    SetDropDownColor(clWhite);
    SetDropDownHeight(200);
    SetAutoSelect(true);
    // The qualified calls name this class's versions, which also set the list's line colors and
    // header look.
    TExtMultiColumnDropDown::SetSelectionColorStyle(scOffice2007);
    // The base applied its style before this object existed: apply it again for the list.
    TExtMultiColumnDropDown::SetComponentStyle(GetComponentStyle());
}

TExtMultiColumnDropDown::~TExtMultiColumnDropDown() = default;

void TExtMultiColumnDropDown::SetItemIndex(int Value)
{
    // Indexes past the end are ignored. A negative one is stored and clears the text: -1 gives
    // FItemIndex -1 and an empty edit.
    if (Value >= FItems->Count()) return;
    FItemIndex = Value;
    const std::string* Text = Value >= 0 && LookupColumn >= 0 ? FItems->Items(Value)->TextOf(LookupColumn) : nullptr;
    // A picked text is whole: it is not completed again.
    const bool WorkMode = FWorkMode;
    // With FWorkMode off, the Change that SetText causes does not run Complete; the old mode is
    // restored afterwards.
    FWorkMode = false;
    SetText(Text ? *Text : std::string());
    FWorkMode = WorkMode;
}

int TExtMultiColumnDropDown::GetItemIndex(const std::string& Value) const
{
    return FItems->IndexInColumn(LookupColumn, Value);
}

void TExtMultiColumnDropDown::EndUpdate()
{
    // With no lookup column or no items, this returns before touching the lookup texts.
    if (LookupColumn < 0 || FItems->Count() == 0) return;
    FLookupItems.Clear();
    for (int I = 0; I < FItems->Count(); ++I) {
        const std::string* Text = FItems->Items(I)->TextOf(LookupColumn);
        // Items without a text get an empty entry, so that positions in FLookupItems stay equal to
        // item indexes.
        FLookupItems.Add(Text ? *Text : std::string());
    }
}

void TExtMultiColumnDropDown::Assign(const TPersistent& Source)
{
    TExtCustomDropDown::Assign(Source);
    // Columns, items and index are copied only from another TExtMultiColumnDropDown.
    const auto* Other = dynamic_cast<const TExtMultiColumnDropDown*>(&Source);
    if (!Other) return;
    AssignListLook(*Other);
    FColumns->Assign(*Other->FColumns);
    FItems->Assign(*Other->FItems);
    FItemIndex = Other->FItemIndex;
}

void TExtMultiColumnDropDown::SetSelectionColorStyle(TSelectionColorStyle Style)
{
    ListLineColorsOf(Style, LineColor, FixedLineColor);
    TExtCustomDropDown::SetSelectionColorStyle(Style);
}

void TExtMultiColumnDropDown::SetComponentStyle(TSuiteStyle AStyle)
{
    TExtCustomDropDown::SetComponentStyle(AStyle);
    // Without a header font, the style's list look is not applied.
    if (!FHeaderFont) return;
    const TListDropDownLook* S = FindListDropDownLook(AStyle, true);
    if (!S) return;
    HeaderColor = S->HeaderColor;
    HeaderColorTo = S->HeaderColorTo;
    SetSelectionColorStyle(S->Selection);
    // A clNone in the look keeps the current color.
    if (S->FontColor != clNone) FHeaderFont->SetColor(S->FontColor);
    LineColor = S->LineColor;
    FixedLineColor = S->FixedLineColor;
    if (S->SelectionColor != clNone) {
        SetSelectionColor(S->SelectionColor);
        SetSelectionColorTo(S->SelectionColor);
    }
    SelectionTextColor = S->SelectionTextColor;
}

// ---- stepping ----

void TExtMultiColumnDropDown::Step(TListValueStep Where)
{
    // A negative target means there is nowhere to step, and the value stays.
    const int Target = ListValueStepTarget(Where, FItemIndex, FItems->Count());
    if (Target >= 0) SetItemIndex(Target);
}

void TExtMultiColumnDropDown::SelectNextValue()
{
    TExtCustomDropDown::SelectNextValue();
    Step(lvsNext);
}

void TExtMultiColumnDropDown::SelectPreviousValue()
{
    TExtCustomDropDown::SelectPreviousValue();
    Step(lvsPrevious);
}

// ---- the popup ----

void TExtMultiColumnDropDown::CreateDropDownForm()
{
    TExtCustomDropDown::CreateDropDownForm();
    if (FExtColGrid) return;
    FExtColGrid = new TExtColGrid(this);
    FExtColGrid->SetParent(DropDownForm());
    FExtColGrid->AttachDropDown(this);
    FExtColGrid->SetBounds(0, 0, FExtColGrid->Width(), 180);
}

void TExtMultiColumnDropDown::BeforeDropDown()
{
    TExtCustomDropDown::BeforeDropDown();
    DropDownForm()->CancelOnDeActivate = false;
    // FShowing stays set until DoDropDown ends, so that the SetRow calls made while opening pick
    // nothing.
    FShowing = true;
    FExtColGrid->LoadFromDropDown(this);
    FExtColGrid->SetOptions(FExtColGrid->Options() + goThumbTracking);
    FExtColGrid->SetColor(DropDownColor());
    FExtColGrid->OnSelectCell = [this](TObject*, int, int ARow, bool&) { GridRowChanged(TDisplRow(ARow)); };
    FExtColGrid->OnSelect = [this](TObject*) { GridSelected(); };
    // The item's row is FItemIndex+1: index 4 opens on row 5, and no item (-1) opens on row 1.
    if (FExtColGrid->RowCount() > 1) FExtColGrid->SetRow(FItemIndex + 1 > 0 ? FItemIndex + 1 : 1);
    FOldItemIndex = FItemIndex;
}

void TExtMultiColumnDropDown::AdjustDropDownHeight(int& Height)
{
    const int Bars = DropDownForm() ? DropDownForm()->BarsHeight() : 0;
    const int Rows = (Height - Bars - HeaderHeight - 2) / DropDownRowHeight();
    Height = Bars + HeaderHeight + Rows * DropDownRowHeight() + 2;
}

void TExtMultiColumnDropDown::PlaceControl()
{
    if (FExtColGrid) SetDropDownControl(FExtColGrid);
    TExtCustomDropDown::PlaceControl();
}

void TExtMultiColumnDropDown::UpdateDropDownSize()
{
    TExtCustomDropDown::UpdateDropDownSize();
    TDropDownForm* Form = DropDownForm();
    if (!DropDownAutoWidth || !Form || !FExtColGrid) return;
    const int Width = FExtColGrid->RequiredWidth();
    FExtColGrid->SetWidth(Width);
    Form->SetWidth(Width + 2 * DropDownBorderWidth());
    TExtCustomDropDown::PlaceControl();
}

void TExtMultiColumnDropDown::DoDropDown()
{
    TExtCustomDropDown::DoDropDown();
    if (FExtColGrid && DroppedDown()) {
        FitColumns();
        if (FExtColGrid->RowCount() > 1) {
            const int Row = FItemIndex + 1 > 0 ? FItemIndex + 1 : 1;
            FExtColGrid->SetRow(Row);
            const int Visible = FExtColGrid->VisibleRowCount();
            // A row out of view becomes the last visible row, but the top row is never above row
            // 1. For example, row 15 with 10 visible rows gives top row 6, showing rows 6 to 15.
            if (Row < FExtColGrid->TopRow() || Row >= FExtColGrid->TopRow() + Visible)
                FExtColGrid->SetTopRow(std::max(Row - Visible + 1, 1));
        }
    }
    // This is cleared even when the popup did not open.
    FShowing = false;
}

void TExtMultiColumnDropDown::DropDownSizing() { FitColumns(); }

// The columns share the popup's width in proportion to their Width, the rounding carried
// over so that the widths add up.
void TExtMultiColumnDropDown::FitColumns()
{
    if (!ColumnSizeWithDropDown || !FExtColGrid || !DropDownForm() || FColumns->Count() == 0) return;
    FExtColGrid->SetScrollBars(ssVertical);
    int Room = DropDownForm()->Width();
    // RowCount()-1 is the number of items; when fewer rows are visible, the scroll bar takes its
    // width.
    if (FExtColGrid->VisibleRowCount() < FExtColGrid->RowCount() - 1) Room -= DropDownScrollBarWidth;
    const std::vector<int> Widths = FittedColumnWidths(*FColumns, FExtColGrid->ColCount(), Room);
    for (int I = 0; I < static_cast<int>(Widths.size()); ++I)
        FExtColGrid->SetColWidths(I, Widths[I]);
}

void TExtMultiColumnDropDown::GridRowChanged(TDisplRow ADisplRow)
{
    if (FShowing || (FExtColGrid && FExtColGrid->MouseWheelSelection())) return;
    // The header row takes row 0, so row 1 is item 0.
    SetItemIndex(ADisplRow.Index() - 1);
}

void TExtMultiColumnDropDown::GridSelected()
{
    if (DroppedDown()) {
        if (FExtColGrid->ConfirmSelection()) PickRow(TDisplRow(FExtColGrid->Row()));
        // Only an open popup is closed here; OnSelect fires in either case.
        DoDropUp(false);
    }
    if (OnSelect) OnSelect(this);
}

void TExtMultiColumnDropDown::DoDropUp(bool Cancelled)
{
    if (!DropDownForm() || !DropDownForm()->Visible()) {
        TExtCustomDropDown::DoDropUp(Cancelled);
        return;
    }
    // The base close runs first, and the value is restored or picked after it.
    TExtCustomDropDown::DoDropUp(Cancelled);
    // A cancelled close picks nothing: the value the list opened on is back (PopupClosed),
    // whether or not the list holds it.
    if (Cancelled) FItemIndex = FOldItemIndex;
    else if (FExtColGrid && FExtColGrid->ConfirmSelection()) PickRow(TDisplRow(FExtColGrid->Row()));
    FOldItemIndex = FItemIndex;
}

// The list's rows stand under its header row; a list without a row there has nothing to
// pick, and the value stays.
void TExtMultiColumnDropDown::PickRow(TDisplRow ADisplRow)
{
    const int Index = ADisplRow.Index() - 1;
    if (Index >= 0 && Index < FItems->Count()) SetItemIndex(Index);
}

// ---- keys ----

bool TExtMultiColumnDropDown::ControlTakesKey(Word Key, TShiftState Shift) const
{
    // The control keeps these keys itself, so that they step the value while the popup is closed.
    return !Shift.Contains(ssAlt) && (Key == VK_PRIOR || Key == VK_NEXT || Key == VK_UP || Key == VK_DOWN);
}

void TExtMultiColumnDropDown::KeyDown(Word& key, TShiftState shift)
{
    const Word Pressed = key;
    // Enter over the open list takes its current row, also one the wheel moved to.
    if (key == VK_RETURN && DroppedDown() && FExtColGrid) FExtColGrid->SetConfirmSelection(true);
    if (LookupColumn >= 0 && FItems->Count() > 0 && !DroppedDown()) {
        // Backspace, Escape and Delete turn completion off, so that deleting is not undone by
        // Change completing the text again.
        FWorkMode = key != VK_BACK && key != VK_ESCAPE && key != VK_DELETE;
        if (ReturnPicksTypedItem(key, FLookupItems, [this](int Index) { SetItemIndex(Index); })) return;
    }
    // Read before the base handler, which may open or close the popup.
    const bool WasOpen = DroppedDown();
    TExtCustomDropDown::KeyDown(key, shift);
    // Escape over the open list only closes it: the value it opened on is back.
    if (LookupColumn >= 0 && Pressed == VK_ESCAPE && !WasOpen) SetItemIndex(FLookupItems.IndexOf(Text()));
    // Stepping happens only when the control is enabled, Alt is up, the popup is closed and the
    // base left the key unconsumed.
    if (!Enabled() || shift.Contains(ssAlt) || DroppedDown() || key == 0) return;
    switch (Pressed) {
    case VK_PRIOR: Step(lvsPageUp); key = 0; break;
    case VK_NEXT: Step(lvsPageDown); key = 0; break;
    case VK_UP: Step(lvsPrevious); key = 0; break;
    case VK_DOWN: Step(lvsNext); key = 0; break;
    // While the editor is enabled, Home and End stay with the edit, and the key is not consumed.
    case VK_END:
        if (!EditorEnabled()) Step(lvsLast);
        break;
    case VK_HOME:
        if (!EditorEnabled()) Step(lvsFirst);
        break;
    default: break;
    }
}

void TExtMultiColumnDropDown::KeyUp(Word& key, TShiftState shift)
{
    // Enter that acts as Tab does not reach the base KeyUp.
    if (!(key == VK_RETURN && ReturnIsTab())) TExtCustomDropDown::KeyUp(key, shift);
    if (!FItemChange) return;
    // The completed item's own spelling, with the completed part still selected.
    SetItemIndex(FItemIdx);
    SetSelStart(FItemSel);
    // The typed part stays unselected: typing "ab" that completes to "Abcd" gives the text "Abcd"
    // with SelStart 2 and SelLength 2.
    SetSelLength(Length(Text()) - FItemSel);
    FItemChange = false;
}

void TExtMultiColumnDropDown::WMChar(TMessage& message)
{
    const char32_t Ch = static_cast<char32_t>(message.WParam);
    const TShiftState Shift = KeyDataToShiftState(message.LParam);
    if (DroppedDown() && FExtColGrid) {
        // Characters other than these codes, or any typed with Alt, go to the search; these codes
        // clear the search text and go on to the base handler.
        const bool Navigation = Ch == 13 || Ch == 27 || (Ch >= 33 && Ch <= 36) || Ch == 38 || Ch == 40;
        if (!Navigation || Shift.Contains(ssAlt)) {
            const int Found = IncrementalLookup(Ch);
            if (Found >= 0) {
                // A found row out of view is scrolled to the top.
                if (Found + 1 < FExtColGrid->TopRow() || Found + 1 >= FExtColGrid->TopRow() + FExtColGrid->VisibleRowCount())
                    FExtColGrid->SetTopRow(Found + 1);
                FShowing = true; // the row follows the search; it is not a pick
                FExtColGrid->SetRow(Found + 1);
                FExtColGrid->SetCol(0);
                FShowing = false;
            }
            return;
        }
        FLookupEntry.clear();
    }
    // Enter that acts as Tab is swallowed here.
    if (Ch == 13 && ReturnIsTab()) return;
    TExtCustomDropDown::WMChar(message);
}

// ---- completion and search ----

int TExtMultiColumnDropDown::LookupText(const std::string& Value, std::string& Found) const
{
    if (!FExtColGrid) return -1;
    const std::string Key = Folded(Value, CaseSensitive);
    for (int I = 0; I < FItems->Count(); ++I) {
        const std::string* Text = FItems->Items(I)->TextOf(LookupColumn);
        // rfind(Key, 0) == 0 is a prefix test, and the first matching item wins. Found gets the
        // item's own spelling.
        if (Text && Folded(*Text, CaseSensitive).rfind(Key, 0) == 0) {
            Found = *Text;
            return I;
        }
    }
    return -1;
}

int TExtMultiColumnDropDown::IncrementalLookup(char32_t Ch)
{
    // Character 8 is Backspace. With no selection it drops the last code point of the search text;
    // with a selection it removes the selected part of the shown text. Both work on decoded code
    // points.
    if (Ch == 8) {
        if (SelLength() == 0) {
            std::u32string Entry = utf8::Decode(FLookupEntry);
            if (!Entry.empty()) Entry.pop_back();
            FLookupEntry = utf8::Encode(Entry);
            SetEditText(FLookupEntry);
            SetSelStart(Length(FLookupEntry));
        } else {
            std::u32string Shown = utf8::Decode(ShownText());
            Shown.erase(SelStart(), SelLength());
            SetEditText(utf8::Encode(Shown));
            SetSelStart(static_cast<int>(Shown.size()));
        }
        return -1;
    }
    std::string One;
    utf8::Append(One, Ch);
    // Tab does not extend the search text.
    if (Ch != 9) FLookupEntry += One;
    std::string Found;
    int Index = LookupText(FLookupEntry, Found);
    // When the longer entry matches nothing, the search starts over from this character alone:
    // "ab" plus "x" failing, with "x" matching, leaves the entry "x". When that fails too, the
    // entry is cleared.
    if (Index < 0) {
        Index = LookupText(One, Found);
        FLookupEntry = Index >= 0 ? One : std::string();
        if (Index < 0) return -1;
    }
    FItemIndex = Index;
    SetEditText(Found);
    SetSelStart(Length(FLookupEntry));
    // The search text stays unselected, and the completed rest is selected.
    SetSelLength(Length(Found) - Length(FLookupEntry));
    return Index;
}

void TExtMultiColumnDropDown::Change()
{
    FItemChange = false;
    TExtCustomDropDown::Change();
    // No completion runs at design time, with FWorkMode off, or while the popup is open, where
    // IncrementalLookup does the matching.
    if (ComponentState().Contains(csDesigning) || !FWorkMode || DroppedDown()) return;
    Complete();
}

// Completes the typed part from the first lookup text that begins with it.
void TExtMultiColumnDropDown::Complete()
{
    const TTextCompletion Done = CompleteTyped(FLookupItems.Items(), MatchCase, FWorkMode);
    // With nothing typed or no match, nothing changes. Otherwise, the index and typed length are
    // stored here for KeyUp to apply.
    if (Done.TypedLength == 0 || Done.Index < 0) return;
    FItemIndex = FItemIdx = Done.Index;
    FItemSel = Done.TypedLength;
    FItemChange = true;
}
