/*
 * A four-function pocket calculator that works on a display interface rather than on a control.
 * Key is the single entry point: it maps each keypad code to a private step, and Operation, Equals
 * and Percent run through Calculate. Calculate applies the pending operation to the accumulator.
 * FNewval, FDecim, FPrevval and FPrevop carry the state of the entry and the pending calculation
 * between key presses. FMVal is a memory register that only the memory keys touch.
 */
#include "grid/dropdown/CalculatorEngine.h"

#include <cmath>

#include "grid/dropdown/EditNumberText.h"
#include "platform/rtl/SysUtils.h"

namespace {
// Operation codes of the pending operation, as the keypad's keys order them.
constexpr int kNone = -1, kAdd = 0, kMultiply = 1, kSubtract = 2, kDivide = 3;

// Converts through double and formats with %g, so Percent and Back see the value at double
// precision.
std::string GeneralText(long double Value) { return Format("%g", {static_cast<double>(Value)}); }
} // namespace

long double TCalculator::DisplayNumber() const
{
    double Value = 0;
    // Stripping the thousand separators first lets a money-formatted text such as one with grouped
    // thousands still parse; any text that does not parse, "Error" included, counts as 0.
    return TryStrToFloat(StripThousandSeparators(FDisplay.Text()), Value) ? Value : 0;
}

void TCalculator::EmptyOrErrorBecomesZero()
{
    const std::string Text = FDisplay.Text();
    // Keeps a text left empty by Back, or an earlier error, from entering a calculation.
    if (Text.empty() || Text == "Error") FDisplay.SetText("0");
}

void TCalculator::StartEntry()
{
    FNewval = true;
    FDecim = 0;
}

void TCalculator::Abandon()
{
    StartEntry();
    FPrevval = 0;
    FPrevop = kNone;
}

void TCalculator::Clear()
{
    FDisplay.SetText("0");
    FPrevval = 0;
    FPrevop = kNone;
}

void TCalculator::Calculate()
{
    // The displayed value is the right-hand operand X; the accumulator is the left one, which is
    // why subtraction and division put FPrevval first.
    EmptyOrErrorBecomesZero();
    const long double X = DisplayNumber();
    switch (FPrevop) {
    case kAdd: FPrevval = X + FPrevval; break;
    case kMultiply: FPrevval = X * FPrevval; break;
    case kSubtract: FPrevval = FPrevval - X; break;
    case kDivide:
        // Division by zero clears the accumulator and returns before FNewval is set, so the next
        // digit keeps the "Error" text only until Digit replaces a zero display.
        if (X == 0) {
            FPrevval = 0;
            FDisplay.SetText("Error");
            return;
        }
        FPrevval = FPrevval / X;
        break;
    // With no pending operation the display simply becomes the accumulator; for example 8 then "+"
    // stores 8, and then 5 then "=" gives 13.
    default: FPrevval = X; break;
    }
    // An overflow zeroes the accumulator.
    if (!std::isfinite(static_cast<double>(FPrevval))) FPrevval = 0;
    FDisplay.Show(FPrevval);
    FNewval = true;
}

void TCalculator::Equals()
{
    Calculate();
    if (FDisplay.Text().empty()) FDisplay.SetText("0");
    FPrevop = kNone;
    // The accumulator carries the shown, rounded result.
    if (FDisplay.Text() != "Error") FPrevval = DisplayNumber();
}

void TCalculator::Percent()
{
    EmptyOrErrorBecomesZero();
    // Example: accumulator 200 and display 15 give 200 * 15 / 100 = 30.
    FDisplay.SetText(GeneralText(FPrevval * DisplayNumber() / 100));
}

void TCalculator::Operation(char Op)
{
    Calculate();
    FPrevop = Op == '+' ? kAdd : Op == '-' ? kSubtract : Op == '*' ? kMultiply : kDivide;
}

void TCalculator::Digit(int Value)
{
    // The number is replaced rather than extended when a new entry starts, or when the display is
    // a plain zero with no decimal point pending; "0" then 7 gives 7.
    if ((FDisplay.Number() == 0 && FDecim == 0) || FNewval) {
        FDisplay.SetText(std::to_string(Value));
        FNewval = false;
        return;
    }
    // A negative number grows away from zero, as typed digits read.
    const double Number = FDisplay.Number();
    const double Signed = Number < 0 ? -Value : Value;
    if (FDecim == 0) {
        // Example: -3 then 4 gives -3 * 10 + -4 = -34.
        FDisplay.Show(Number * 10 + Signed);
    } else {
        // FDecim is the place value of the next decimal digit: after Point it is 10, so 1 then 2
        // gives 1.2, and FDecim becomes 100 so that 5 next gives 1.25.
        FDisplay.Show(Number + Signed / FDecim);
        FDecim *= 10;
    }
}

void TCalculator::Point()
{
    const std::string Separator(1, FormatSettings().DecimalSeparator);
    if (FDisplay.Text().find(Separator) == std::string::npos) FDisplay.SetText(FDisplay.Text() + Separator);
    FDecim = 10;
    // On a new entry the text becomes "0", replacing any separator appended just before; FDecim is
    // still 10, so the next digit lands after the point.
    if (FNewval) FDisplay.SetText("0");
    FNewval = false;
}

void TCalculator::ToggleSign()
{
    const std::string Text = FDisplay.Text();
    // A text containing a minus loses its first character; any other text gets a leading minus.
    FDisplay.SetText(Text.find('-') != std::string::npos ? Text.substr(1) : "-" + Text);
}

void TCalculator::Back()
{
    // Backspace works only while no operation is pending. It reformats the number and drops its
    // last character; a single digit leaves an empty text, which later reads as 0.
    if (FPrevop >= 0) return;
    std::string Text = GeneralText(FDisplay.Number());
    if (!Text.empty()) Text.pop_back();
    FDisplay.SetText(Text);
}

void TCalculator::Key(int Code)
{
    // Operations, sign, clear, equals and percent end decimal entry; the point key (15) and the
    // 30-range keys leave FDecim as it is.
    if ((Code >= ckAdd && Code <= ckSign) || (Code >= ckClear && Code <= ckPercent)) FDecim = 0;
    const bool Typing = (Code >= 0 && Code <= 9) || Code == ckSign || Code == ckPoint;
    const int Max = FDisplay.MaxLength();
    // A full display stops only keys that would lengthen it; a MaxLength of 0 means no limit.
    if (Typing && Max > 0 && static_cast<int>(FDisplay.Text().size()) == Max) return;
    switch (Code) {
    case ckAdd: Operation('+'); break;
    case ckSubtract: Operation('-'); break;
    case ckMultiply: Operation('*'); break;
    case ckDivide: Operation('/'); break;
    case ckSign: ToggleSign(); break;
    case ckPoint: Point(); break;
    case ckClear:
    case ckOn:
    case ckClearEntry: Clear(); break;
    case ckEquals: Equals(); break;
    case ckPercent: Percent(); break;
    case ckBack: Back(); break;
    case ckMemoryClear: FMVal = 0; break;
    case ckMemoryRecall: FDisplay.Show(FMVal); break;
    case ckMemoryStore: FMVal = DisplayNumber(); break;
    case ckMemoryAdd: FMVal += DisplayNumber(); break;
    case ckSquareRoot:
        if (FDisplay.Number() >= 0) FDisplay.Show(std::sqrt(FDisplay.Number()));
        else FDisplay.SetText("Error");
        break;
    case ckReciprocal:
        if (FDisplay.Number() != 0) FDisplay.Show(1.0 / FDisplay.Number());
        else FDisplay.SetText("Error");
        break;
    default:
        // Codes outside the known keys and 0-9 do nothing and do not mark the value modified.
        if (Code < 0 || Code > 9) return;
        Digit(Code);
        break;
    }
    FDisplay.MarkModified();
}
