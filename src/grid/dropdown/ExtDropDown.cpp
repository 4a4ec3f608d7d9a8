/*
 * Implements the drop-down edit's settings, its layout and the popup's open and close cycle. The
 * constructor makes the drop-down button, whose clicks go through ToggleFromButton, and ties
 * header and footer changes to a rebuild of an open popup. DoDropDown makes the popup form on
 * first use, remembers the value, sizes the popup from a fixed size or from the control, picks a
 * place below or above the edit and lets OnDropDown refuse. DoDropUp marks a close as started by
 * the edit, and PopupClosed finishes a close: it keeps the dragged size, hands back the focus and
 * restores the remembered text on a cancel. Notification clears the references to the control, the
 * image list and the form when they are freed.
 */
#include "grid/dropdown/ExtDropDown.h"

#include <algorithm>

#include "grid/control/settings/BarAppearance.h"
#include "grid/control/settings/ButtonAppearance.h"
#include "grid/dropdown/DropDownBars.h"
#include "grid/dropdown/DropDownEditButton.h"
#include "grid/dropdown/DropDownForm.h"
#include "grid/dropdown/DropDownDrawing.h"
#include "grid/foundation/painting/SelectionCell.h"
#include "platform/rtl/Ticks.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/Hints.h"
#include "platform/ui/ImgList.h"

namespace {
// The popup is never made smaller than this.
constexpr int kMinPopupWidth = 80, kMinPopupHeight = 50;
// A press within this time after the popup closed by a press outside does not reopen it.
constexpr uint64_t kReopenGuardMs = 250;
} // namespace

TExtCustomDropDown::TExtCustomDropDown(TComponent* owner)
    : TCustomMaskEdit(owner), TAttachedLabelProperties(this, {.HidePrefix = true, .TakesControlFont = true}),
      FDropDownHeader(std::make_unique<THeaderAppearance>()), FDropDownFooter(std::make_unique<TFooterAppearance>()),
      FButtonAppearance(std::make_unique<TExtButtonAppearance>())
{
    // The base SetBounds is called directly, so ResizeControl and the label placement do not run
    // before the button exists.
    TCustomMaskEdit::SetBounds(Left(), Top(), 200, 21);
    FButton = new TDropDownEditButton(this);
    FButton->SetParent(this);
    FButton->SetFocusControl(this);
    // Clicks go through ToggleFromButton, so the reopen guard applies to the button.
    FButton->OnClick = [this](TObject*, TMouseButton) { ToggleFromButton(); };
    FButton->SetButtonWidth(FButtonWidth);
    // Without csSetCaption the component's name is not copied into its text when it is named.
    SetControlStyle(ControlStyle() - csSetCaption);
    TExtCustomDropDown::SetText("");
    FOldText.clear();
    // Bar and button changes rebuild the popup only while it is open; PrepareAgainWhenOpen returns
    // at once otherwise.
    const auto Rebuild = [this](TObject*) { PrepareAgainWhenOpen(); };
    FDropDownHeader->OnChange = Rebuild;
    FDropDownHeader->OnButtonsChanged = Rebuild;
    FDropDownFooter->OnChange = Rebuild;
    FDropDownFooter->OnButtonsChanged = Rebuild;
    // The qualified calls run this class's own versions, as virtual calls would during
    // construction anyway.
    TExtCustomDropDown::SetSelectionColorStyle(scOffice2007);
    TExtCustomDropDown::SetComponentStyle(tsOffice2007Luna);
    TExtCustomDropDown::ResizeControl();
}

TExtCustomDropDown::~TExtCustomDropDown() = default;

std::string TExtCustomDropDown::Version()
{
    return std::to_string(VersionNr >> 24) + "." + std::to_string((VersionNr >> 16) & 0xFF) + "." +
           std::to_string((VersionNr >> 8) & 0xFF) + "." + std::to_string(VersionNr & 0xFF);
}

// ---- properties ----

void TExtCustomDropDown::SetDropDownWidth(int Value)
{
    FDropDownWidth = Value;
    // A fixed size drops the size the user last dragged; DoDropDown prefers that dragged size
    // whenever it is not -1.
    FUserDropDownWidth = -1;
}

void TExtCustomDropDown::SetDropDownHeight(int Value)
{
    FDropDownHeight = Value;
    FUserDropDownHeight = -1;
}

void TExtCustomDropDown::SetDropDownButtonWidth(int Value)
{
    if (!FButton || Value == FButtonWidth) return;
    FButtonWidth = Value;
    FButton->SetButtonWidth(Value);
    ResizeControl();
}

void TExtCustomDropDown::SetDropDownButtonHint(const std::string& Value)
{
    if (Value == FButtonHint) return;
    FButtonHint = Value;
    FButton->SetHint(Value);
    // The hint is shown only when there is text to show.
    FButton->SetShowHint(!Value.empty());
}

void TExtCustomDropDown::SetImages(TCustomImageList* Value)
{
    // The free notification moves from the old list to the new one, so that Notification can clear
    // FImages when that list is freed.
    if (FImages) FImages->RemoveFreeNotification(this);
    FImages = Value;
    if (Value) Value->FreeNotification(this);
    Invalidate();
}

void TExtCustomDropDown::SetEditorEnabled(bool Value)
{
    FEditorEnabled = Value;
    TControlStyle Style = ControlStyle();
    // Without csDoubleClicks, a double-click reaches the edit as two single clicks.
    SetControlStyle(Value ? Style + csDoubleClicks : Style - csDoubleClicks);
}

void TExtCustomDropDown::SetBorderColor(TColor Value)
{
    if (Value == FBorderColor) return;
    FBorderColor = Value;
    FButton->EditBorderColor = Value;
    Invalidate();
    FButton->Invalidate();
}

void TExtCustomDropDown::SetDisabledBorder(bool Value)
{
    if (Value == FDisabledBorder) return;
    FDisabledBorder = Value;
    Invalidate();
}

void TExtCustomDropDown::SetLabelAlwaysEnabled(bool Value)
{
    label_.SetAlwaysEnabled(Value);
    label_.FollowEnabled(Enabled());
    label_.Place();
}

void TExtCustomDropDown::SetComponentStyle(TSuiteStyle AStyle)
{
    FSuiteStyle = AStyle;
    // The style fills the popup colours, the header, the footer and the button appearance
    // together.
    LoadDropDownStyle(AStyle, FPopupColors, *FDropDownHeader, *FDropDownFooter, *FButtonAppearance);
}

void TExtCustomDropDown::SetColorTones(const TColorTones& ATones)
{
    FButton->Colors.ButtonColor = ATones.Background.BrushColor;
    FButton->Colors.ButtonColorHot = ATones.Hover.BrushColor;
    FButton->Colors.ButtonColorDown = ATones.Selected.BrushColor;
    FButton->Colors.ButtonBorderColor = ATones.Background.BorderColor;
    // The edit's border takes the same colour as the button's border.
    SetBorderColor(ATones.Background.BorderColor);
}

void TExtCustomDropDown::SetSelectionColorStyle(TSelectionColorStyle Style)
{
    FSelectionColorStyle = Style;
    FSelection = SelectionColorsOf(Style, FSelection);
}

void TExtCustomDropDown::DrawSelection(TCanvas* Canvas, const TRect& R, int Part, TColor Color)
{
    // scCustom fills the cell flat with FSelection.Color. Other styles draw a gradient cell from
    // FSelection.Color to ColorTo, using that style's mirror and border colours.
    if (FSelectionColorStyle == scCustom) {
        Canvas->Brush()->SetColor(FSelection.Color);
        Canvas->FillRect(R);
        return;
    }
    const TSelectionCellColors C = SelectionCellColorsOf(FSelectionColorStyle);
    DrawSelectionCell(Canvas, FSelection.Color, FSelection.ColorTo, C.Mirror, C.MirrorTo, C.BorderTop, C.BorderBottom,
                      C.Border, C.Edge, Color, R, Part);
}

void TExtCustomDropDown::PaintGradient(TCanvas* Canvas, TColor Color, TGradientDirection Direction, const TRect& R,
                                       int Steps, TColor ColorTo)
{
    DrawDropDownGradient(Canvas, Color, ColorTo, Direction == gdHorizontal, R, Steps);
}

void TExtCustomDropDown::Assign(const TPersistent& Source)
{
    const auto* Other = dynamic_cast<const TExtCustomDropDown*>(&Source);
    // Assigning from anything that is not a drop-down leaves every setting as it is.
    if (!Other) return;
    FFocusDraw = Other->FFocusDraw;
    FDropDownEnabled = Other->FDropDownEnabled;
    FPopupColors = Other->FPopupColors;
    FDropDownGradient = Other->FDropDownGradient;
    FDropDownBorderWidth = Other->FDropDownBorderWidth;
    FDropDownShadow = Other->FDropDownShadow;
    FDropDownWidth = Other->FDropDownWidth;
    FDropDownHeight = Other->FDropDownHeight;
    FDropDownSizeable = Other->FDropDownSizeable;
    FInput = Other->FInput;
    FReturnIsTab = Other->FReturnIsTab;
    FDefaultHandling = Other->FDefaultHandling;
    FCanUndo = Other->FCanUndo;
    FDropDownHeader->Assign(*Other->FDropDownHeader);
    FDropDownFooter->Assign(*Other->FDropDownFooter);
    FButtonAppearance->Assign(*Other->FButtonAppearance);
    FDropPosition = Other->FDropPosition;
    FFlat = Other->FFlat;
    // Button width, hint and images go through their setters so the button is laid out again, the
    // hint is shown or hidden and the free notification moves. The plain fields are copied without
    // a repaint.
    SetDropDownButtonWidth(Other->FButtonWidth);
    SetDropDownButtonHint(Other->FButtonHint);
    FEditorEnabled = Other->FEditorEnabled;
    FButton->SetGlyph(Other->FButton->Glyph());
    FButton->SetButtonCaption(Other->FButton->ButtonCaption());
    FSelectionColorStyle = Other->FSelectionColorStyle;
    FSelection = Other->FSelection;
    SetImages(Other->FImages);
}

// ---- layout ----

int TExtCustomDropDown::GetMinHeight() const
{
    TBitmap Measure(1, 1);
    Measure.Canvas()->Font()->Assign(*Font());
    // "Wg" measures a height that covers both ascender and descender, first in the control's font
    // and then in the default font.
    const int FontHeight = Measure.Canvas()->TextHeight("Wg");
    Measure.Canvas()->Font()->Assign(TFont());
    const int SystemHeight = Measure.Canvas()->TextHeight("Wg");
    // For example, a font height of 16 with a system height of 13 gives 16 + 13 / 4 = 19.
    return FontHeight + std::min(FontHeight, SystemHeight) / 4;
}

void TExtCustomDropDown::SetBounds(int left, int top, int width, int height)
{
    TCustomMaskEdit::SetBounds(left, top, width, height);
    ResizeControl();
    if (!ComponentState().Contains(csDestroying)) label_.Place();
}

void TExtCustomDropDown::ResizeControl()
{
    // FButton is still null during construction.
    if (!FButton) return;
    const int MinHeight = GetMinHeight();
    if (Height() < MinHeight) {
        // The raised height comes back through SetBounds, which calls ResizeControl again and
        // places the button then; the return stops a second placement.
        SetBounds(Left(), Top(), Width(), MinHeight);
        return;
    }
    // The platform's edit keeps its 2-pixel frame inside the window: children are placed
    // from the window's corner, not from the inside of the frame.
    const int Inset = FFlat ? 3 : 4;
    if (BorderStyle() == bsSingle)
        FButton->SetBounds(Width() - FButtonWidth - Inset - 2, (FFlat ? 2 : 0) + 2, FButtonWidth, Height() - Inset);
    else
        FButton->SetBounds(Width() - FButtonWidth, 1, FButtonWidth, Height() - 2);
    SetEditRect();
    Invalidate();
}

void TExtCustomDropDown::SetEditRect()
{
    const bool Bordered = BorderStyle() == bsSingle;
    const int Frame = Bordered ? 2 : 0;
    // FEditRect is inside the frame and is offset by Frame for the platform. With a border, 200 by
    // 21 and a 17-pixel button it is {1, 1, 176, 18}, passed on as {3, 3, 178, 20}.
    FEditRect = TRect{Bordered ? 1 : 2, Bordered ? 1 : 3, Width() - 2 * Frame - FButtonWidth - 3, Height() - 2 * Frame + 1};
    TCustomMaskEdit::SetEditRect(OffsetRect(FEditRect, Frame, Frame));
}

// ---- the popup ----

void TExtCustomDropDown::CreateDropDownForm()
{
    if (FDropDownForm) return;
    FDropDownForm = new TDropDownForm(this);
    FDropDownForm->SetExtDropDown(this);
    // A width or height of 0 means automatic; the form gets at least 1 by 1 until an opening sizes
    // it.
    FDropDownForm->SetBounds(0, 0, std::max(FDropDownWidth, 1), std::max(FDropDownHeight, 1));
    FDropDownForm->OnSizing = [this](TObject*) { DropDownSizing(); };
    // The wheel over the popup steps the value through the descendant's hooks.
    FDropDownForm->OnMouseWheelDown = [this](TObject*, TShiftState, TPoint, bool&) { SelectNextValue(); };
    FDropDownForm->OnMouseWheelUp = [this](TObject*, TShiftState, TPoint, bool&) { SelectPreviousValue(); };
}

TDropDownForm* TExtCustomDropDown::EnsureDropDownForm()
{
    if (!FDropDownForm) CreateDropDownForm();
    return FDropDownForm;
}

void TExtCustomDropDown::SetDropDownControl(TControl* Control)
{
    if (Control == FControl) return;
    // The free notification follows the control, so that Notification clears FControl if the
    // control is freed.
    if (FControl) FControl->RemoveFreeNotification(this);
    FControl = Control;
    if (!Control) return;
    Control->FreeNotification(this);
    // A closed popup keeps the control's own size: the opening sizes the popup from it.
    if (FDropDownForm) Control->SetParent(FDropDownForm);
    if (FDroppedDown) PlaceControl();
}

void TExtCustomDropDown::PlaceControl()
{
    if (!FDropDownForm || !FControl) return;
    FControl->SetParent(FDropDownForm);
    const TRect Inside = FDropDownForm->FrameInside();
    const TExtHeader* Header = FDropDownForm->Header();
    const TExtFooter* Footer = FDropDownForm->Footer();
    const int Top = Header && Header->Visible() ? Inside.Top + Header->Height() : Inside.Top;
    const int Bottom = Footer && Footer->Visible() ? Inside.Bottom - Footer->Height() : Inside.Bottom;
    // The control fills the frame between the visible bars; its height stops at 0 when the bars
    // take all the room.
    FControl->SetBounds(Inside.Left, Top, Inside.Width(), std::max(Bottom - Top, 0));
}

void TExtCustomDropDown::UpdateDropDownSize()
{
    const bool ShowsControl = FControl && FControl->Visible();
    // Width comes from a fixed DropDownWidth, otherwise from the visible control, otherwise from
    // the edit.
    const int Width = FDropDownWidth > 0 ? FDropDownWidth : ShowsControl ? FControl->Width() : this->Width();
    int Height = FDropDownHeight;
    // An automatic height adds both borders, the bars and the control: a border of 1, bars of 40
    // and a control of 150 give 192.
    if (Height <= 0) Height = 2 * FDropDownBorderWidth + FDropDownForm->BarsHeight() + (ShowsControl ? FControl->Height() : 0);
    FDropDownForm->SetBounds(FDropDownForm->Left(), FDropDownForm->Top(), Width, Height);
}

void TExtCustomDropDown::BeforeDropDown()
{
    if (OnBeforeDropDown) OnBeforeDropDown(this);
}

void TExtCustomDropDown::ToggleFromButton()
{
    if (ComponentState().Contains(csDesigning)) return;
    const bool Open = FDropDownForm && FDropDownForm->IsOpen();
    const uint64_t Closed = FDropDownForm ? FDropDownForm->DeActivateTime() : 0;
    // A DeActivateTime of 0 means the popup never closed. A press within 250 ms of that time does
    // not reopen the popup, and an open popup is not closed here.
    if (!Open && (Closed == 0 || TickCount() - Closed > kReopenGuardMs)) DoDropDown();
}

void TExtCustomDropDown::DoDropDown()
{
    // The popup never opens at design time, while the edit is disabled or while it is read-only.
    if (ComponentState().Contains(csDesigning) || !Enabled() || ReadOnly()) return;
    TDropDownForm* Form = EnsureDropDownForm();
    if (Form->IsOpen()) return;
    // The value is remembered before BeforeDropDown, so a cancel restores the text as it stood
    // before that hook ran.
    RememberValue();
    BeforeDropDown();
    Form->Shadow = FDropDownShadow;
    Form->Sizeable = FDropDownSizeable;
    // The bars are set up before the sizing, because UpdateDropDownSize reads BarsHeight.
    Form->InitializeAndUpdate();
    UpdateDropDownSize();
    PlaceControl();
    // Left and Top are in the parent's coordinates, so the edit's screen corner is found through
    // the parent.
    const TPoint Anchor = Parent() ? Parent()->ClientToScreen(TPoint{Left(), Top()}) : ClientToScreen(TPoint{0, 0});
    int Width = std::max(Form->Width(), kMinPopupWidth), Height = std::max(Form->Height(), kMinPopupHeight);
    // dpAuto opens below only when the popup fits above the screen's bottom: with an anchor at y
    // 900, a height of 200 and a screen of 1080, it opens above, at y 700.
    const bool Below = FDropPosition == dpDown || (FDropPosition == dpAuto && Height + Anchor.Y < Screen->Height());
    int X = Anchor.X;
    // Below, the popup overlaps the edit's last pixel row.
    const int Y = Below ? Anchor.Y + this->Height() - 1 : Anchor.Y - Height;
    bool Accept = true;
    if (OnDropDown) OnDropDown(this, Accept);
    // A refused opening leaves FDroppedDown false and nothing shown.
    if (!Accept) return;
    const TRect WorkArea = MonitorRectAt(Anchor);
    // The popup moves left so that its right edge meets the work area's right edge, but only when
    // it starts inside the work area and would cross that edge.
    if (WorkArea.Left >= 0 && X < WorkArea.Right && X + Width > WorkArea.Right) X = WorkArea.Right - Width;
    // The dragged size replaces the computed size and the minimum. The position above was already
    // chosen from the computed height.
    if (FUserDropDownWidth != -1) Width = FUserDropDownWidth;
    if (FUserDropDownHeight != -1) Height = FUserDropDownHeight;
    AdjustDropDownHeight(Height);
    FDroppedDown = true;
    Form->SetBounds(X, Y, Width, Height);
    Form->Popup(X, Y);
}

void TExtCustomDropDown::DoDropUp(bool Cancelled)
{
    if (ComponentState().Contains(csDesigning) || !FDropDownForm || !FDropDownForm->IsOpen()) return;
    // These flags make PopupClosed use this Cancelled value instead of the one the form reports.
    FClosingByEdit = true;
    FClosingCancelled = Cancelled;
    FDropDownForm->CloseUp(Cancelled);
    FClosingByEdit = false;
}

// The end of every close; closes that come from the popup's own window go through DoDropUp too.
void TExtCustomDropDown::PopupClosed(bool PopupCancelled)
{
    const bool Cancelled = FClosingByEdit ? FClosingCancelled : PopupCancelled;
    if (OnBeforeDropUp) OnBeforeDropUp(this);
    // The size at closing, dragged or not, is used at the next opening.
    FUserDropDownWidth = FDropDownForm->Width();
    FUserDropDownHeight = FDropDownForm->Height();
    // AfterDropUp may move the focus, and the handlers of that may free this control; the weak
    // reference stops the close there.
    TWeakRef<TControl> Self(this);
    AfterDropUp();
    if (!Self) return;
    Application->CancelHint();
    // A cancel restores the text remembered when the popup opened.
    if (Cancelled) SetText(FOldText);
    if (OnDropUp) OnDropUp(this, Cancelled);
}

void TExtCustomDropDown::AfterDropUp()
{
    FDroppedDown = false;
    // The focus returns to the edit only if it is a tab stop, can take the focus and is not being
    // destroyed.
    if (TabStop() && CanFocus() && !Focused() && !ComponentState().Contains(csDestroying)) SetFocus();
}

void TExtCustomDropDown::PrepareAgainWhenOpen()
{
    // A closed popup is set up again anyway by the next DoDropDown.
    if (!FDropDownForm || !FDroppedDown) return;
    FDropDownForm->InitializeAndUpdate();
    PlaceControl();
}

void TExtCustomDropDown::Notification(TComponent* component, TOperation operation)
{
    TCustomMaskEdit::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == FControl) FControl = nullptr;
    if (component == FImages) FImages = nullptr;
    if (component == FDropDownForm) FDropDownForm = nullptr;
}

bool TExtCustomDropDown::ReturnPicksTypedItem(Word& Key, const TStringList& LookupItems,
                                              const std::function<void(int)>& Pick)
{
    if (Key != VK_RETURN) return false;
    // The edit's text must equal a lookup item for that item to be picked; Change runs only after
    // a pick.
    const int Found = LookupItems.IndexOf(Text());
    if (Found >= 0) {
        Pick(Found);
        Change();
    }
    // Without ReturnIsTab, Enter goes on to the normal handling and false comes back.
    if (!ReturnIsTab()) return false;
    // With ReturnIsTab, a Tab key-down is posted and Enter itself is swallowed.
    PostMessage(this, WM_KEYDOWN, VK_TAB, 0);
    Key = 0;
    return true;
}

TTextCompletion TExtCustomDropDown::CompleteTyped(const std::vector<std::string>& Candidates, bool MatchCase, bool& Completing)
{
    // The modified flag follows whether any text is typed.
    SetValueModified(!Text().empty());
    const TTextCompletion Done = CompleteText(Candidates, Text(), SelStart(), MatchCase);
    // A TypedLength of 0 means nothing matched, and the edit is left untouched.
    if (Done.TypedLength == 0) return Done;
    Completing = false;
    SetEditText(Done.Text);
    Completing = true;
    SetSelStart(Done.TypedLength);
    // Typing "ap" with the candidate "apple" shows "apple" with the caret at 2 and the last 3
    // characters selected.
    SetSelLength(Length(Done.Text) - Done.TypedLength);
    return Done;
}
