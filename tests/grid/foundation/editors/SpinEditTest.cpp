/*
 * Tests the spin edit in its integer, float, time and date kinds under each locale. It covers
 * clamping, formatting by precision and decimal separator, filtering of typed characters, and
 * stepping by keys, buttons and caret position, plus the repeat timer of a held button. The
 * fixture fixes the date and time formats and swaps the beeper for a counter, so a refused key
 * shows up as a beep. It deletes the form and then restores the beeper and the clock. A separate
 * test checks where the spin buttons sit with and without a frame.
 */
#include <gtest/gtest.h>

#include "../../Locale.h"
#include "grid/foundation/editors/EsgSpinEdit.h"
#include "platform/rtl/DateFormat.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"

namespace {

class SpinEditTest : public testing::TestWithParam<TestLocale> {
protected:
    SpinEditTest() : locale(GetParam())
    {
        FormatSettings().ShortDateFormat = "dd/mm/yyyy";
        FormatSettings().LongTimeFormat = "hh:nn:ss";
        // Every beep only increments the counter; Types and the read-only check compare this
        // count.
        SetBeeper([this] { ++beeps; });
        Application->CreateForm(form);
        form->Show();
        edit = new TEsgSpinEdit(form);
        edit->SetParent(form);
        edit->SetBounds(10, 10, 120, 22);
    }
    ~SpinEditTest() override
    {
        delete form;
        SetBeeper({});
        // Restored because the date test installs a fixed clock.
        SetClock({});
    }
    // Types one character with the caret at `caret` and reports whether it got through.
    bool Types(const std::string& text, int caret, char32_t key, int selLength = 0)
    {
        edit->SetText(text);
        edit->SetSelStart(caret);
        edit->SetSelLength(selLength);
        const int before = beeps;
        edit->Perform(WM_CHAR, key, 0);
        // A character counts as accepted when it caused no beep.
        return beeps == before;
    }

    LocaleScope locale;
    int beeps = 0;
    TForm* form = nullptr;
    TEsgSpinEdit* edit = nullptr;
};

TEST_P(SpinEditTest, IntegerValuesAreClampedUnlessTheLimitsAreEqual)
{
    EXPECT_EQ(edit->Text(), "0");
    struct Case {
        int min, max, value;
        const char* shown;
    };
    // With 0 to 100, 150 and -5 are clamped to the limits. With both limits 0 there is no
    // clamping, so -5 and 12345 are shown as set.
    for (const Case& c : {Case{0, 100, 150, "100"}, Case{0, 100, -5, "0"}, Case{0, 0, -5, "-5"}, Case{0, 0, 12345, "12345"}}) {
        edit->SetMinValue(c.min);
        edit->SetMaxValue(c.max);
        edit->SetValue(c.value);
        EXPECT_EQ(edit->Text(), c.shown) << c.value;
    }
    edit->SetText("abc");
    // An unreadable text reads as the minimum, here 7; a blank text reads 0 even though the
    // minimum is still 7.
    edit->SetMinValue(7);
    EXPECT_EQ(edit->Value(), 7);
    edit->SetText("  ");
    EXPECT_EQ(edit->Value(), 0);
}

TEST_P(SpinEditTest, FloatTextFollowsPrecisionAndTheDecimalSeparator)
{
    edit->SetSpinType(sptFloat);
    edit->SetPrecision(2);
    edit->SetFloatValue(3.14159);
    // With precision 2, 3.14159 shows two decimals. A third decimal digit is refused at caret 4,
    // while a second is still allowed after "3{d}1".
    EXPECT_EQ(edit->Text(), InLocale("3{d}14"));
    EXPECT_FALSE(Types(InLocale("3{d}14"), 4, '5'));
    EXPECT_TRUE(Types(InLocale("3{d}1"), 3, '5'));
    edit->SetPrecision(0);
    // Precision 0 does not round 2.5; the text keeps one decimal.
    edit->SetFloatValue(2.5);
    EXPECT_EQ(edit->Text(), InLocale("2{d}5"));
    edit->SetMinFloatValue(1.5);
    edit->SetMinValue(7);
    edit->SetText("x");
    EXPECT_EQ(edit->FloatValue(), 7); // an unreadable text reads the integer minimum
}

TEST_P(SpinEditTest, TypedCharactersAreFilteredByKind)
{
    const char ds = FormatSettings().DecimalSeparator, ts = FormatSettings().ThousandSeparator;
    struct Case {
        TEsgSpinType kind;
        std::string text;
        int caret, selLength;
        char32_t key;
        bool accepted;
    };
    // Rows for the normal kind refuse letters and the decimal separator, and a minus anywhere but
    // position 0. A second minus is refused unless the selection covers the first one. The float
    // kind takes one decimal separator, or a second one when the selection covers the first, but
    // never the thousands separator. The time kind refuses a third colon and letters.
    const Case cases[] = {
        {sptNormal, "12", 2, 0, '7', true},
        {sptNormal, "12", 2, 0, 'a', false},
        {sptNormal, "12", 2, 0, static_cast<char32_t>(ds), false},
        {sptNormal, "12", 0, 0, '-', true},
        {sptNormal, "12", 1, 0, '-', false},
        {sptNormal, "-12", 0, 0, '-', false},
        {sptNormal, "-12", 0, 1, '-', true},
        {sptFloat, "1", 1, 0, static_cast<char32_t>(ds), true},
        {sptFloat, std::string("1") + ds + "5", 3, 0, static_cast<char32_t>(ds), false},
        {sptFloat, std::string("1") + ds + "5", 1, 1, static_cast<char32_t>(ds), true},
        {sptFloat, "15", 2, 0, static_cast<char32_t>(ts), false},
        {sptTime, "12:30", 5, 0, ':', true},
        {sptTime, "12:30:1", 7, 0, ':', false},
        {sptTime, "12", 2, 0, 'x', false},
    };
    for (const Case& c : cases) {
        edit->SetSpinType(sptNormal);
        edit->SetMinValue(0);
        edit->SetMaxValue(0);
        // The filter is called directly with a context built from the row, so the verdict comes
        // from the row's kind, text, caret and selection.
        TSpinCharContext context{c.kind, c.text, c.caret, c.selLength, 0, true};
        EXPECT_EQ(IsValidSpinChar(c.key, context), c.accepted) << c.text << " " << static_cast<char>(c.key);
    }
}

TEST_P(SpinEditTest, WithoutEditorOnlyStepsChangeTheText)
{
    edit->SetEditorEnabled(false);
    edit->SetValue(5);
    edit->SetFocus();
    // With the editor disabled a typed digit is refused, and Backspace and Delete leave "5".
    EXPECT_FALSE(Types("5", 1, '3'));
    edit->SetSelStart(1);
    PressKey(VK_BACK, {}, edit);
    PressKey(VK_DELETE, {}, edit);
    EXPECT_EQ(edit->Text(), "5");
    PressKey(VK_UP, {}, edit);
    EXPECT_EQ(edit->Text(), "6");
    // Up steps 5 to 6 and Page Down steps back to 5.
    PressKey(VK_NEXT, {}, edit);
    EXPECT_EQ(edit->Text(), "5");
}

TEST_P(SpinEditTest, KeysStepEveryKindAndDoNotReachOnKeyDown)
{
    int keyDowns = 0;
    edit->OnKeyDown = [&](TObject*, Word&, TShiftState) { ++keyDowns; };
    edit->SetSpinType(sptFloat);
    edit->SetFloatValue(1);
    edit->SetFocus();
    // Page Up and Up together raise 1 to 2.1, and neither key reaches OnKeyDown.
    PressKey(VK_PRIOR, {}, edit);
    PressKey(VK_UP, {}, edit);
    EXPECT_EQ(edit->Text(), InLocale("2{d}1"));
    EXPECT_EQ(keyDowns, 0);
    // When read-only, Up leaves the text alone and beeps once.
    edit->SetReadOnly(true);
    PressKey(VK_UP, {}, edit);
    EXPECT_EQ(edit->Text(), InLocale("2{d}1"));
    EXPECT_EQ(beeps, 1);
}

TEST_P(SpinEditTest, TimeStepsWrapAroundMidnight)
{
    edit->SetSpinType(sptTime);
    edit->SetShowSeconds(false);
    edit->SetTimeValue(EncodeTime(23, 30, 0, 0));
    EXPECT_EQ(edit->Text(), "23:30");
    edit->SetSelStart(0);
    // With the caret in the hours, 23:30 plus one hour wraps to 0:30, shown without a leading
    // zero, and stepping down returns to 23:30.
    edit->StepUp(false);
    EXPECT_EQ(edit->Text(), "0:30");
    edit->SetSelStart(0);
    edit->StepDown(false);
    EXPECT_EQ(edit->Text(), "23:30");
    edit->SetSelStart(4);  // in the minutes
    edit->StepUp(false);
    EXPECT_EQ(edit->Text(), "23:31");
    // An increment of 24 hours makes the step throw EConvertError and leaves "23:31" unchanged.
    edit->SetIncrementHours(24);
    edit->SetSelStart(0);
    EXPECT_THROW(edit->StepUp(false), EConvertError);
    EXPECT_EQ(edit->Text(), "23:31");
}

TEST_P(SpinEditTest, DateStepsTheFieldUnderTheCaret)
{
    const std::string sep(1, FormatSettings().DateSeparator);
    struct Case {
        const char* format;
        int caret;
        const char* before;
        const char* after;
    };
    // The caret picks the field in format order. Day 31 January plus one gives 1 February, and the
    // month step from 31 January gives 29 February 2024. In mm/dd/yyyy, caret 0 steps the month
    // and caret 3 steps the day.
    const Case cases[] = {
        {"dd/mm/yyyy", 0, "31/01/2024", "01/02/2024"},
        {"dd/mm/yyyy", 4, "31/01/2024", "29/02/2024"},
        {"dd/mm/yyyy", 8, "15/06/2024", "15/06/2025"},
        {"mm/dd/yyyy", 0, "01/31/2024", "02/29/2024"},
        {"mm/dd/yyyy", 3, "01/31/2024", "02/01/2024"},
    };
    edit->SetSpinType(sptDate);
    for (const Case& c : cases) {
        // Each row sets its own date format; the default is restored after the loop for the checks
        // that follow.
        FormatSettings().ShortDateFormat = c.format;
        edit->SetText(StringReplace(c.before, "/", sep, rfReplaceAll));
        edit->SetSelStart(c.caret);
        edit->StepUp(false);
        EXPECT_EQ(edit->Text(), StringReplace(c.after, "/", sep, rfReplaceAll)) << c.format << " " << c.caret;
    }
    FormatSettings().ShortDateFormat = "dd/mm/yyyy";
    edit->SetText(StringReplace("29/02/2024", "/", sep, rfReplaceAll));
    edit->SetSelStart(8);
    // Stepping the year of 29 February 2024 throws, because 2025 has no such day.
    EXPECT_THROW(edit->StepUp(false), EConvertError);
    SetClock([] { return EncodeDate(2030, 5, 6) + 0.5; });
    edit->SetText("0");
    // Text "0" as a date reads the current date and time from the installed clock: noon on 6 May
    // 2030.
    EXPECT_EQ(edit->DateValue(), EncodeDate(2030, 5, 6) + 0.5);
}

TEST_P(SpinEditTest, HeldButtonRepeatsAfter400ThenEvery100Milliseconds)
{
    TExtTimerSpeedButton* up = edit->Button()->UpButton();
    up->Perform(WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam({3, 3}));
    ASSERT_NE(up->RepeatTimer(), nullptr);
    EXPECT_TRUE(up->RepeatTimer()->Enabled());
    // Pressing starts the repeat timer at 400 ms, and the first tick shortens it to 100 ms.
    EXPECT_EQ(up->RepeatTimer()->Interval(), 400u);
    // Calling OnTimer directly stands for a tick; each tick steps once, so two ticks take 0 to 2.
    up->RepeatTimer()->OnTimer(up->RepeatTimer());
    EXPECT_EQ(up->RepeatTimer()->Interval(), 100u);
    up->RepeatTimer()->OnTimer(up->RepeatTimer());
    EXPECT_EQ(edit->Text(), "2");
    up->Perform(WM_LBUTTONUP, 0, PointToLParam({3, 3}));
    EXPECT_FALSE(up->RepeatTimer()->Enabled());
    EXPECT_EQ(edit->Text(), "3");  // the release over the button is a click too
    TExtTimerSpeedButton* down = edit->Button()->DownButton();
    ClickAt(down, 3, 3);
    EXPECT_EQ(edit->Text(), "2");
}

TEST_P(SpinEditTest, ExcelStyleKeypadDecimalTypesTheLocaleSeparator)
{
    edit->SetSpinType(sptFloat);
    edit->SetExcelStyleDecimalSeparator(true);
    edit->SetText("1");
    edit->SetFocus();
    edit->SetSelStart(1);
    // With Excel-style decimals on, this '.' message is typed as the locale's decimal separator,
    // so "1" becomes "1{d}".
    edit->Perform(WM_CHAR, '.', 0x400000);
    EXPECT_EQ(edit->Text(), InLocale("1{d}"));
}

INSTANTIATE_TEST_SUITE_P(Locales, SpinEditTest, testing::Values(kEnglish, kGerman),
                         [](const testing::TestParamInfo<TestLocale>& info) { return std::string(info.param.Name); });

// The buttons stand one pixel clear of the right and bottom edges of the area inside the
// frame, and the frameless edit keeps them inside it too.
TEST(SpinEditLayout, ButtonsStayInsideTheEditWithAndWithoutFrame)
{
    TForm* form = nullptr;
    Application->CreateForm(form);
    for (const TFormBorderStyle style : {bsSingle, bsNone}) {
        auto* edit = new TEsgSpinEdit(form);
        edit->SetParent(form);
        edit->SetBorderStyle(style);
        edit->SetBounds(10, 10, 120, 24);
        // For the framed 120-by-24 edit this means the button's right edge at 117, its top at 2
        // and its bottom at 21; without a frame, at 119, 0 and 23.
        const int frame = style == bsNone ? 0 : 2;
        const TEsgSpinButton* button = edit->Button();
        EXPECT_EQ(button->Left() + button->Width(), edit->Width() - frame - 1) << style;
        EXPECT_EQ(button->Top(), frame) << style;
        EXPECT_EQ(button->Top() + button->Height(), edit->Height() - frame - 1) << style;
    }
    // The edits were created with the form as owner and are not deleted one by one; deleting the
    // form is the test's only cleanup.
    delete form;
}

}  // namespace
