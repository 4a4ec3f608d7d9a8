/*
 * A drop-down number edit whose popup is a calculator keypad. TCalculatorEditDisplay lets
 * TCalculator read and write the edit's value. Keypad clicks feed each button's Tag to
 * TCalculator::Key. Typed characters pass through CalculatorChar, then EditChar, and only then
 * reach the base edit. The component style is copied into a separate button look that is applied
 * to the keypad at each opening, and a cancelled close also abandons the calculation.
 */
#include "grid/dropdown/ExtCalculatorDropdown.h"

#include "grid/control/settings/BarAppearance.h"
#include "grid/control/settings/ButtonAppearance.h"
#include "grid/dropdown/DropDownForm.h"
#include "grid/dropdown/EditNumberText.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"

// The edit's value as the calculator's display. Calculating does not move the value that a
// cancelled close restores.
class TCalculatorEditDisplay : public TCalculatorDisplay {
public:
    explicit TCalculatorEditDisplay(TExtCalculatorDropdown& Edit) : FEdit(Edit) {}
    std::string Text() const override { return FEdit.Text(); }
    void SetText(const std::string& Value) override { FEdit.ShowValue(Value); }
    // Formats through the edit's input settings, so the shown number follows its precision.
    void Show(long double Value) override { FEdit.ShowValue(FEdit.Input().FloatValueText(static_cast<double>(Value))); }
    double Number() const override { return FEdit.GetFloatValue(); }
    int MaxLength() const override { return FEdit.MaxLength(); }
    void MarkModified() override { FEdit.SetValueModified(true); }

private:
    TExtCalculatorDropdown& FEdit;
};

namespace {
bool IsDigit(char32_t Ch) { return Ch >= '0' && Ch <= '9'; }
bool IsOperation(char32_t Ch) { return Ch == '*' || Ch == '+' || Ch == '-' || Ch == '/'; }
// Goes through unsigned char so a separator above 127 compares as its byte value and is not
// sign-extended.
char32_t DecimalChar() { return static_cast<unsigned char>(FormatSettings().DecimalSeparator); }
} // namespace

TExtCalculatorDropdown::TExtCalculatorDropdown(TComponent* owner)
    : TExtCustomDropDown(owner), FCalcButtonAppearance(std::make_unique<TButtonAppearance>()),
      FDisplay(std::make_unique<TCalculatorEditDisplay>(*this)), FCalculator(std::make_unique<TCalculator>(*FDisplay))
{
    // The base applied its style before this object existed: apply it again for the keypad.
    TExtCalculatorDropdown::SetComponentStyle(GetComponentStyle());
    SetDropDownColor(clWhite);
    SetDropDownWidth(230);
    DropDownHeader()->SetVisible(false);
    DropDownFooter()->SetVisible(false);
    SetInputType(etFloat);
    SetPrecision(2);
    // The panel is owned by the edit and is only given its parent when the popup form exists.
    FExtButtonPanel = new TCustomButtonPanel(this);
    FExtButtonPanel->InDropDown = true;
    FExtButtonPanel->SetHeight(150);
    FExtButtonPanel->CreateDefaultButtons();
    // The panel reports a button index; ButtonClicked turns it into that button's key code.
    FExtButtonPanel->OnButtonClick = [this](TObject*, int Index) { ButtonClicked(Index); };
}

TExtCalculatorDropdown::~TExtCalculatorDropdown() = default;

void TExtCalculatorDropdown::SetComponentStyle(TSuiteStyle AStyle)
{
    TExtCustomDropDown::SetComponentStyle(AStyle);
    // Returns while the keypad look does not exist yet, as during construction.
    if (!FCalcButtonAppearance) return;
    const TExtButtonAppearance& From = *ButtonAppearance();
    TButtonAppearance& To = *FCalcButtonAppearance;
    To.BorderColor = From.BorderColor();
    To.BorderColorHot = From.BorderColorHot();
    To.BorderColorDown = From.BorderColorDown();
    To.Color = From.Color();
    To.ColorTo = From.ColorTo();
    To.ColorDown = From.ColorDown();
    To.ColorDownTo = From.ColorDownTo();
    To.ColorHot = From.ColorHot();
    To.ColorHotTo = From.ColorHotTo();
    const bool Office2010 = AStyle == tsOffice2010Blue || AStyle == tsOffice2010Silver || AStyle == tsOffice2010Black;
    // Office 2010 styles glow in their hot colour for both states; other styles glow in a fixed
    // down colour and use the down gradient end for hot.
    To.GlowColorDown = Office2010 ? From.ColorHot() : 0xD5C244;
    To.GlowColorHot = Office2010 ? From.ColorHot() : From.ColorDownTo();
}

void TExtCalculatorDropdown::SetShowThousandSeparator(bool Value)
{
    if (Value == FShowThousandSeparator) return;
    FShowThousandSeparator = Value;
    // The number is read before the input type changes and written back afterwards, so switching
    // grouping keeps the value.
    const double Number = GetFloatValue();
    SetInputType(Value ? etMoney : etFloat);
    SetFloatValue(Number);
}

long double TExtCalculatorDropdown::Value()
{
    // An empty edit is set to "0" before reading, so the returned value matches the text.
    if (Text().empty()) SetText("0");
    double Number = 0;
    return TryStrToFloat(StripThousandSeparators(Text()), Number) ? Number : 0;
}

void TExtCalculatorDropdown::SetValue(long double Value) { SetText(Format("%g", {static_cast<double>(Value)})); }

void TExtCalculatorDropdown::CalcResult() { FCalculator->Equals(); }

void TExtCalculatorDropdown::CreateDropDownForm()
{
    TExtCustomDropDown::CreateDropDownForm();
    // Needs the form created by the base call; the keypad then becomes the popup's content.
    FExtButtonPanel->SetParent(DropDownForm());
    SetDropDownControl(FExtButtonPanel);
}

void TExtCalculatorDropdown::BeforeDropDown()
{
    TExtCustomDropDown::BeforeDropDown();
    // Deactivating the popup form does not cancel this popup.
    DropDownForm()->CancelOnDeActivate = false;
    // Reassigned at every opening, so style changes made since the last one reach the keypad.
    FExtButtonPanel->ButtonAppearance()->Assign(*FCalcButtonAppearance);
    FExtButtonPanel->SetColor(DropDownColor());
    FExtButtonPanel->SetHeight(150);
    FExtButtonPanel->LayoutButtons();
    // The first digit after opening starts a new number while a pending operation stays.
    FCalculator->StartEntry();
}

// Escape restores the value the popup opened on, and the calculation goes with it.
void TExtCalculatorDropdown::DoDropUp(bool Cancelled)
{
    TExtCustomDropDown::DoDropUp(Cancelled);
    if (Cancelled) AbandonCalculation();
}

void TExtCalculatorDropdown::ButtonClicked(int Index)
{
    // Indexes outside the button list are ignored.
    if (Index < 0 || Index >= FExtButtonPanel->Buttons()->Count()) return;
    BeforeCalcAction();
    FCalculator->Key(FExtButtonPanel->Buttons()->Items(Index)->Tag);
}

void TExtCalculatorDropdown::KeyDown(Word& key, TShiftState shift)
{
    // The key is saved because the base handler may change it before the Delete check.
    const Word Pressed = key;
    if (DroppedDown() && (key == VK_TAB || key == VK_BACK)) {
        if (key == VK_TAB) {
            // Tab closes the popup without cancelling.
            HideDropDown(false);
        } else {
            // Backspace works on decoded characters so a multibyte character goes whole; "Error"
            // or a last character gives "0".
            std::u32string Rest = utf8::Decode(Text());
            if (Text() == "Error") Rest.clear();
            if (!Rest.empty()) Rest.pop_back();
            FDisplay->SetText(Rest.empty() ? "0" : utf8::Encode(Rest));
        }
        // Zeroing the key keeps the base edit from acting on it too.
        key = 0;
        return;
    }
    TExtCustomDropDown::KeyDown(key, shift);
    // Delete that empties the edit, or leaves "Error", shows "0".
    if (Pressed == VK_DELETE && (Text().empty() || Text() == "Error")) FDisplay->SetText("0");
}

// The calculator's own keys, before the edit types anything.
bool TExtCalculatorDropdown::CalculatorChar(char32_t Ch, bool PopupOpen)
{
    if (Ch == 13 || Ch == '=') {
        CalcResult();
        // Enter also closes an open popup, while "=" keeps it open.
        if (PopupOpen && Ch == 13) HideDropDown(false);
    } else if (Ch == '%') {
        FCalculator->Percent();
    } else if (IsOperation(Ch)) {
        FCalculator->Operation(static_cast<char>(Ch));
    } else if (Ch == 'C' || Ch == 'c') {
        // With the popup open, C also clears the accumulator; when closed only the display is
        // reset.
        if (PopupOpen) FCalculator->Clear();
        else FDisplay->SetText("0");
        FCalculator->SetNewValue(true);
        FCalculator->SetPendingOperation(-1);
    } else {
        return false;
    }
    return true;
}

// Digits, the decimal separator and Backspace as the edit types them; true when done.
bool TExtCalculatorDropdown::EditChar(char32_t Ch)
{
    // Any other character is swallowed.
    if (!IsDigit(Ch) && Ch != DecimalChar() && Ch != 8) return true; // nothing else is typed
    const std::string Shown = Text();
    // The caret position counts code points of the prefix shown before the value, so the caret
    // lands just after the new digit.
    const int ValueStart = static_cast<int>(utf8::Decode(Input().Prefix).size());
    // A digit replaces a plain "0" or starts the new number after an operation.
    if (IsDigit(Ch) && (Shown == "0" || FCalculator->NewValue())) {
        ShowValue(std::string(1, static_cast<char>(Ch)));
        SetSelStart(ValueStart + 1);
        SetSelLength(0);
        FCalculator->SetNewValue(false);
        return true;
    }
    if (Ch == 8 && utf8::Decode(Shown).size() == 1) {
        ShowValue("0");
        SetSelStart(ValueStart + 1);
        SetSelLength(0);
        return true;
    }
    // A second decimal separator is swallowed; for "3.5" a further point does nothing, while for
    // "35" it reaches the base edit. Other digits and Backspace also go to the base.
    return Ch == DecimalChar() && Shown.find(FormatSettings().DecimalSeparator) != std::string::npos;
}

void TExtCalculatorDropdown::WMChar(TMessage& message)
{
    const char32_t Ch = static_cast<char32_t>(message.WParam);
    BeforeCalcAction();
    if (CalculatorChar(Ch, DroppedDown())) return;
    // Escape goes straight to the base because EditChar would swallow it.
    if (Ch == 27) {
        TExtCustomDropDown::WMChar(message);
        return;
    }
    if (!EditChar(Ch)) TExtCustomDropDown::WMChar(message);
}
