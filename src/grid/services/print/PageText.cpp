/*
 * Turns print settings and a page's place in the print into the texts a page needs without a
 * canvas: font heights between points and page units, the page number, and the six header and
 * footer slot texts. HeaderFooterSlots fills the slots in a fixed order (time, date, page number,
 * title), and items at a left position are put before what the slot holds while the others go
 * after it.
 */
#include "grid/services/print/PageText.h"

#include <cmath>

#include "grid/control/settings/PrintSettings.h"
#include "grid/control/GridPrinting.h"

// Points go to inches (/72), then to page units (*254 per inch), then by FontScale. For example,
// 10 points at scale 1 is 35.28, which rounds to 35 and is returned as -35.
int MapFontHeight(int Points, double FontScale)
{
    return -static_cast<int>(std::nearbyint(Points * 254.0 / 72.0 * FontScale));
}

// Halves round away from zero. For example, 35 page units is 9.92 points, which gives 10; a
// negative height gives a negative size.
int MapFontSize(int Height) { return static_cast<int>(std::lround(Height * 72.0 / 254.0)); }

std::string JoinWithBlank(const std::string& A, const std::string& B)
{
    if (A.empty()) return B;
    if (B.empty()) return A;
    return A + " " + B;
}

std::string PageNumberText(const TPrintSettingsValues& Settings, const TPageNumbering& Numbering)
{
    // With several strips the number is the page in its strip, then the strip, both counted from
    // 1, and the offset and total are left out.
    if (Numbering.StripCount > 1)
        return std::to_string(Numbering.PageInStrip + 1) + "-" + std::to_string(Numbering.Strip + 1);
    std::string text = std::to_string(Numbering.Page + 1 + Settings.PageNumberOffset);
    // A total that nobody counted is left out rather than printed as a huge number.
    const bool totalKnown = Numbering.PageTotal != kUnknownPageTotal;
    // The total shows only with a separator, a counted total and more than one page. For example,
    // Page 2, separator "/", total 7 and zero offsets give "3/7".
    if (!Settings.PageNumSep.empty() && totalKnown && Numbering.PageTotal > 1)
        text += Settings.PageNumSep + std::to_string(Numbering.PageTotal + Settings.MaxPagesOffset);
    return text;
}

namespace {

bool IsLeftPosition(TPrintPosition Position) { return Position == ppTopLeft || Position == ppBottomLeft; }

void AddToPageSlot(TPageSlots& Slots, TPrintPosition Position, const std::string& Item)
{
    if (Position == ppNone) return;
    // Positions start at 1, so position - 1 indexes the slots; ppNone has already returned.
    std::string& slot = Slots[Position - 1];
    slot = IsLeftPosition(Position) ? Item + " " + slot : slot + " " + Item;
}

} // namespace

TPageSlots HeaderFooterSlots(const TPrintSettingsValues& Settings, const TPageItems& Items)
{
    TPageSlots slots;
    AddToPageSlot(slots, Settings.Time, Items.Time);
    AddToPageSlot(slots, Settings.Date, Items.Date);
    AddToPageSlot(slots, Settings.PageNr, Settings.PagePrefix + " " + Items.PageNumber + " " + Settings.PageSuffix);
    if (Settings.Title != ppNone) {
        std::string& slot = slots[Settings.Title - 1];
        // Title text is added like any other item; title lines are joined with JoinWithBlank, so
        // an empty first line adds no blank.
        if (!Settings.TitleText.empty())
            AddToPageSlot(slots, Settings.Title, Items.TitleFirstLine);
        else if (IsLeftPosition(Settings.Title))
            slot = JoinWithBlank(Items.TitleFirstLine, slot);
        else
            slot = JoinWithBlank(slot, Items.TitleFirstLine);
    }
    return slots;
}
