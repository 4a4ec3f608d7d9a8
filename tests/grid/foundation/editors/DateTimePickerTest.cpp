/*
 * Exercises the extended date-time picker on a shown form under each test locale. It checks the
 * paired time field that the date-time kind shows and the date kind frees, how values lose their
 * milliseconds, and how setting only the date keeps the time of day. It also covers the check box
 * gating the time field, field navigation and the calendar drop-down, and auto-tab moves that
 * arrive through posted messages. The fixture fixes the short date and long time formats, so
 * expected texts vary only by the locale's date separator. One test outside the fixture compares
 * the defaults of the two picker families.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../../Locale.h"
#include "grid/foundation/editors/ExtDateTimePicker.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"

namespace {

// The field advance is a message posted by a posted message; each round of the event
// loop delivers only what was posted before it began.
void ProcessPostedChain()
{
    Application->ProcessMessages();
    Application->ProcessMessages();
}

// Fixture for one locale. The locale member is declared first, so its scope is active before the
// constructor body changes the format settings and builds the form. The picker is created with the
// form as owner and is never deleted on its own; deleting the form in the destructor is its only
// cleanup.
class DateTimePickerTest : public testing::TestWithParam<TestLocale> {
protected:
    DateTimePickerTest() : locale(GetParam())
    {
        // These are set on every run so that the text check in the values test reads day, month,
        // year in that order; only the separator differs between locales.
        FormatSettings().ShortDateFormat = "dd/mm/yyyy";
        FormatSettings().LongTimeFormat = "hh:nn:ss";
        Application->CreateForm(form);
        form->Show();
        picker = new TExtDateTimePicker(form);
        picker->SetParent(form);
        picker->SetBounds(10, 10, 240, 22);
    }
    ~DateTimePickerTest() override { delete form; }

    LocaleScope locale;
    TForm* form = nullptr;
    TExtDateTimePicker* picker = nullptr;
};

TEST_P(DateTimePickerTest, DateTimeKindShowsATimeFieldThatDateKindFrees)
{
    picker->Repaint();
    Application->ProcessMessages();
    ASSERT_NE(picker->TimePicker(), nullptr);
    EXPECT_TRUE(picker->TimePicker()->Visible());
    EXPECT_EQ(picker->TimePicker()->Kind(), dtkTime);
    // With the 240-pixel width this means the time field starts right of x = 80, past the first
    // third of the control.
    EXPECT_GT(picker->TimePicker()->Left(), picker->Width() / 3);
    picker->SetKind(dkDate);
    EXPECT_EQ(picker->TimePicker(), nullptr);
}

TEST_P(DateTimePickerTest, ValuesDropMillisecondsAndDateKeepsTheTimeOfDay)
{
    // The 456 milliseconds must be dropped, leaving exactly 10:20:30.000 both before and after the
    // first paint.
    const TDateTime value = EncodeDate(2024, 3, 15) + EncodeTime(10, 20, 30, 456);
    picker->SetDateTime(value);
    EXPECT_DOUBLE_EQ(picker->DateTime(), EncodeDate(2024, 3, 15) + EncodeTime(10, 20, 30, 0));
    picker->Repaint();  // the first paint lays the time field out from the date field's value
    Application->ProcessMessages();
    EXPECT_DOUBLE_EQ(picker->DateTime(), EncodeDate(2024, 3, 15) + EncodeTime(10, 20, 30, 0));
    // The 0.9 day fraction in the new date is discarded; the time of day stays 10:20:30 from the
    // earlier value.
    picker->SetDate(EncodeDate(2025, 1, 2) + 0.9);
    EXPECT_DOUBLE_EQ(picker->DateTime(), EncodeDate(2025, 1, 2) + EncodeTime(10, 20, 30, 0));
    const std::string sep(1, FormatSettings().DateSeparator);
    // With dd/mm/yyyy fixed, 2 January 2025 shows as 02, 01, 2025 joined by the locale's
    // separator.
    EXPECT_EQ(picker->Text(), "02" + sep + "01" + sep + "2025");
}

TEST_P(DateTimePickerTest, ClearedCheckBoxDisablesTheTimeFieldAndTickingEnablesIt)
{
    picker->SetShowCheckbox(true);
    picker->SetChecked(false);
    EXPECT_FALSE(picker->Checked());
    EXPECT_FALSE(picker->TimePicker()->Enabled());
    picker->SetChecked(true);
    EXPECT_TRUE(picker->TimePicker()->Enabled());
    // Sending the change notification with no date disables the time field without going through
    // SetChecked.
    picker->Perform(CN_NOTIFY, DTN_DATETIMECHANGE, GDT_NONE);  // the user clears the box
    EXPECT_FALSE(picker->TimePicker()->Enabled());
}

TEST_P(DateTimePickerTest, F4OpensTheCalendarAndRightMovesToTheNextField)
{
    int drops = 0;
    picker->OnDropDown = [&](TObject*) { ++drops; };
    picker->SetFocus();
    picker->SetCurrentField(0);
    // Right arrow from field 0 must move the current field to 1.
    PressKey(VK_RIGHT, {}, picker);
    EXPECT_EQ(picker->CurrentField(), 1);
    PressKey(VK_F4, {}, picker);
    Application->ProcessMessages();
    EXPECT_TRUE(picker->DroppedDown());
    EXPECT_EQ(drops, 1);
    // Closing the calendar from code must also clear DroppedDown once messages are delivered.
    picker->SetDroppedDown(false);
    Application->ProcessMessages();
    EXPECT_FALSE(picker->DroppedDown());
}

TEST_P(DateTimePickerTest, AutoTabMovesOnAfterTheDayAndIntoTheTimeAfterTheYear)
{
    picker->SetFormat("dd/MM/yyyy");
    picker->SetAutoTab(true);
    picker->SetDateTime(EncodeDate(2024, 3, 15));
    picker->SetFocus();
    picker->SetCurrentField(0);
    // A single digit '2' in the day field is enough for auto-tab to move to field 1, but only
    // after both rounds of posted messages.
    PressKey('2', {}, picker);
    ProcessPostedChain();
    EXPECT_EQ(picker->CurrentField(), 1);
    picker->SetCurrentField(2);
    // Four digits fill the year field; after the posted chain the year reads 2031 and focus has
    // moved into the time field.
    for (char digit : std::string("2031")) PressKey(static_cast<Word>(digit), {}, picker);
    ProcessPostedChain();
    int year = 0, month = 0, day = 0;
    DecodeDate(picker->DateTime(), year, month, day);
    EXPECT_EQ(year, 2031);
    EXPECT_TRUE(picker->TimePicker()->Focused());
}

TEST_P(DateTimePickerTest, TimePickerAutoTabMovesWhenTheTimeChanged)
{
    TCustomDateTimePicker* time = picker->TimePicker();
    time->SetAutoTab(true);
    // Auto-tab on the time field itself: a '9' in the hours field (field 0) moves on to field 1
    // once the posted chain runs.
    time->SetDateTime(EncodeTime(10, 20, 30, 0));
    time->SetFocus();
    time->SetCurrentField(0);
    PressKey('9', {}, time);
    ProcessPostedChain();
    EXPECT_EQ(time->CurrentField(), 1);
}

TEST(DateTimePickers, DefaultsOfTheTwoFamilies)
{
    // Both pickers are built without owner or parent on the stack, so only their constructor
    // defaults are observed.
    TEsgDateTimePicker esg(nullptr);
    TExtDateTimePicker ext(nullptr);
    EXPECT_EQ(esg.BorderColor(), clNone);
    EXPECT_EQ(ext.BorderColor(), clBlack);
    EXPECT_EQ(esg.BorderStyle(), bsNone);
    EXPECT_EQ(ext.BorderStyle(), bsSingle);
    EXPECT_EQ(esg.Version(), "1.0.0.0");
    EXPECT_EQ(ext.Version(), "1.2.0.0");
    EXPECT_EQ(ext.Kind(), dkDateTime);
    EXPECT_FALSE(ext.AutoTab());
    // Registering the same name again must return the library's message identifier, so any code
    // using that name shares it.
    EXPECT_EQ(RegisterWindowMessage("DTPShiftFocus"), DTPShiftFocusMessage());
}

// Each instantiation is named by the locale's Name field.
INSTANTIATE_TEST_SUITE_P(Locales, DateTimePickerTest, testing::Values(kEnglish, kGerman),
                         [](const testing::TestParamInfo<TestLocale>& info) { return std::string(info.param.Name); });

}  // namespace
