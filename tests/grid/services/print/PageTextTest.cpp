/*
 * These tests pin the text that goes around a printed page and its font sizes. HeaderFooterSlots
 * places the time, date, page number and title items into an array of six header and footer slots.
 * PageNumberText formats the page number from a numbering record, a separator and two offsets.
 * MapFontHeight and MapFontSize convert between points and page units. JoinWithBlank is the
 * joining rule the slot tests rely on.
 */
#include <gtest/gtest.h>

#include "grid/control/settings/PrintSettings.h"
#include "grid/control/GridPrinting.h"
#include "grid/services/print/PageText.h"

namespace {

TEST(PageTextTest, ItemsJoinTheirSlotWithOneBlank)
{
    struct Case {
        TPrintPosition Time, Date, PageNr;
        int Slot;
        std::string Expected;
    };
    // The expected strings keep their leading and trailing blanks, so each case checks the exact
    // spacing inside the slot as well as the order of the items.
    const Case cases[] = {
        {ppTopLeft, ppTopLeft, ppNone, ppTopLeft, "11/12/2026 02:05 "},
        {ppTopRight, ppTopRight, ppNone, ppTopRight, " 02:05 11/12/2026"},
        {ppNone, ppNone, ppBottomCenter, ppBottomCenter, "  1/2 "},
        {ppNone, ppBottomLeft, ppBottomLeft, ppBottomLeft, " 1/2  11/12/2026 "},
    };
    for (const Case& c : cases) {
        TPrintSettingsValues settings;
        settings.Time = c.Time;
        settings.Date = c.Date;
        settings.PageNr = c.PageNr;
        // The four strings are the time, date, page number and title texts, in the order the
        // settings name them.
        const TPageSlots slots = HeaderFooterSlots(settings, {"02:05", "11/12/2026", "1/2", ""});
        // Slots are read at position minus one, so positions count from 1 and ppNone never indexes
        // a slot.
        EXPECT_EQ(slots[c.Slot - 1], c.Expected) << c.Expected;
        // Each of the other slots must stay empty, which shows that an item lands in its own
        // position only.
        for (int i = 0; i < 6; ++i) {
            if (i != c.Slot - 1) {
                EXPECT_EQ(slots[i], "");
            }
        }
    }
}

TEST(PageTextTest, TitleJoinsItsSlot)
{
    TPrintSettingsValues settings;
    settings.Title = ppTopCenter;
    EXPECT_EQ(HeaderFooterSlots(settings, {"", "", "", "Erste Zeile"})[ppTopCenter - 1], "Erste Zeile");
    settings.PageNr = ppTopCenter;
    // The page number and the title share one slot here, so both join it with the same blank
    // spacing as the other items.
    EXPECT_EQ(HeaderFooterSlots(settings, {"", "", "3", "Liste"})[ppTopCenter - 1], "  3  Liste");
    // Setting TitleText leaves the spacing unchanged, because the fourth item still supplies the
    // words that are printed.
    settings.TitleText = "Geräte";
    EXPECT_EQ(HeaderFooterSlots(settings, {"", "", "3", "Geräte"})[ppTopCenter - 1], "  3  Geräte")
        << "the title text stands apart as the other items do";
}

TEST(PageTextTest, PageNumbers)
{
    struct Case {
        TPageNumbering Numbering;
        std::string Separator;
        int Offset, TotalOffset;
        std::string Expected;
    };
    // Traced from the expected text: with offset 10 and total offset 20, the case shown as "2 of
    // 2" becomes "12 of 22". A total of 1 or an empty separator leaves the number alone.
    const Case cases[] = {
        {{0, 0, 0, 1, 2}, "/", 0, 0, "1/2"},
        {{2, 2, 0, 1, 7}, "/", 0, 0, "3/7"},
        {{0, 0, 0, 1, 1}, "/", 0, 0, "1"},
        {{0, 0, 0, 1, 2}, "", 0, 0, "1"},
        {{1, 1, 0, 1, 2}, " of ", 10, 20, "12 of 22"},
        {{0, 0, 0, 2, 3}, "/", 0, 0, "1-1"},
        {{1, 1, 0, 2, 3}, "/", 0, 0, "2-1"},
        {{2, 0, 1, 2, 3}, "/", 0, 0, "1-2"},
        // Fast printing counts no pages: the number stands alone.
        {{4, 4, 0, 1, kUnknownPageTotal}, "/", 0, 0, "5"},
    };
    for (const Case& c : cases) {
        TPrintSettingsValues settings;
        settings.PageNumSep = c.Separator;
        settings.PageNumberOffset = c.Offset;
        settings.MaxPagesOffset = c.TotalOffset;
        EXPECT_EQ(PageNumberText(settings, c.Numbering), c.Expected);
    }
}

// Heights come out negative and in tenths of a millimetre. For example, 72 points is one inch,
// which is 254 units. MapFontSize reverses the conversion, rounding 35 back to 10.
TEST(PageTextTest, FontHeightsInPageUnits)
{
    EXPECT_EQ(MapFontHeight(10, 1.0), -35);   // 35.28 tenths of a millimetre
    EXPECT_EQ(MapFontHeight(72, 1.0), -254);
    EXPECT_EQ(MapFontHeight(36, 0.5), -64);   // 63.5 rounds to the even 64
    EXPECT_EQ(MapFontHeight(0, 1.0), 0);
    EXPECT_EQ(MapFontSize(254), 72);
    EXPECT_EQ(MapFontSize(35), 10);
}

// An empty side gives back the other side unchanged, with no blank added.
TEST(PageTextTest, JoinWithBlank)
{
    EXPECT_EQ(JoinWithBlank("a", "b"), "a b");
    EXPECT_EQ(JoinWithBlank("", "b"), "b");
    EXPECT_EQ(JoinWithBlank("a", ""), "a");
}

} // namespace
