#include <gtest/gtest.h>

#include "../../Locale.h"
#include "grid/exchange/office/SheetDateTexts.h"
#include "platform/rtl/DateUtils.h"

// A day typed as ISO 8601 writes it, with its time of day or none, reads as that day in any
// locale, beside the grid's own date texts; a text that only looks like one reads as none.
TEST(SheetDateTexts, IsoDatesReadAsTheirDay)
{
    const double day = EncodeDate(2026, 12, 15);
    const struct {
        const char* Text;
        std::optional<double> Serial;
    } cases[] = {
        {"2026-12-15", day},
        {"2026-12-15 08:30", day + EncodeTime(8, 30, 0, 0)},
        {"2026-12-15T08:30:00", day + EncodeTime(8, 30, 0, 0)},
        {"2026-12-15 23:59:59", day + EncodeTime(23, 59, 59, 0)},
        {"2024-02-29", EncodeDate(2024, 2, 29)},
        {"2026-13-45", std::nullopt},
        {"2026-02-29", std::nullopt},
        {"2026-12-15 24:00", std::nullopt},
        {"2026-12-15 08:60", std::nullopt},
        {"2026-12-15T08", std::nullopt},
        {"2026-12-15x08:30", std::nullopt},
        {"2026-12-15 08:30:00.5", std::nullopt},
        {"2026-12-15T08:30:00Z", std::nullopt},
        {"2026-1-15", std::nullopt},
        {"26-12-15", std::nullopt},
        {"2026/12/15", std::nullopt},
        {" 2026-12-15", std::nullopt},
        {"0000-01-01", std::nullopt},
        {"1899-12-30", 0.0},
        {"1899-12-29 12:00", std::nullopt},
    };
    for (const TestLocale& locale : {kEnglish, kGerman}) {
        LocaleScope scope(locale);
        for (const auto& c : cases)
            EXPECT_EQ(DateTimeOfCellText(c.Text), c.Serial) << locale.Name << " " << c.Text;
    }
    EXPECT_EQ(DateTimeOfCellText("15/12/2026 08:30:00"), day + EncodeTime(8, 30, 0, 0))
        << "as the grid shows dates";
}
