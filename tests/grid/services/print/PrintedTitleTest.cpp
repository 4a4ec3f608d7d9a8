#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../../GridOnForm.h"
#include "PdfPages.h"
#include "grid/control/settings/PrintSettings.h"
#include "platform/print/Printers.h"
#include "platform/ui/BitmapBits.h"
#include "support/TestFiles.h"

// The title lines on the printed page, looked at on the page's image: the grid's cells are
// empty and have no lines, so that every bit of ink on the page is the title's.

namespace {

constexpr int kDpi = 150;

// The runs of image rows that hold ink, by their top and bottom rows: one per printed line of
// text.
std::vector<std::pair<int, int>> InkLines(const TBitmap& Page)
{
    std::vector<std::pair<int, int>> lines;
    bool inLine = false;
    for (int y = 0; y < Page.Height(); ++y) {
        const uint32_t* row = BitmapScanLine(Page, y);
        const bool ink = std::any_of(row, row + Page.Width(), IsInk);
        if (ink && !inLine) lines.emplace_back(y, y);
        if (ink) lines.back().second = y;
        inLine = ink;
    }
    return lines;
}

class PrintedTitleTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        Printer()->SetFileName(pdf);
        FillPlain({{"", ""}, {"", ""}});
        grid->PrintSettings()->Borders = pbNoborder;
        grid->EnableHTML = true;
    }
    void TearDown() override { Printer()->SetFileName(""); }

    TempDir dir;
    std::string pdf = dir.File("out.pdf");
};

TEST_F(PrintedTitleTest, EveryTitleLinePrintsAtEveryPosition)
{
    if (!HavePdfToPpm()) GTEST_SKIP() << "pdftoppm missing";
    const std::vector<std::vector<std::string>> titles{
        {"Plant A", "Hall 2", "Shift 3"},
        {"Plant A", "<b>Report</b>"},
        {"<b>Report</b>", "Plant A", "<i>Hall 2</i>"},
    };
    for (const auto& title : titles) {
        for (int position = ppTopLeft; position <= ppBottomCenter; ++position) {
            SCOPED_TRACE(title.front() + " at position " + std::to_string(position));
            TPrintSettings& settings = *grid->PrintSettings();
            settings.Title = static_cast<TPrintPosition>(position);
            settings.TitleLines()->Clear();
            for (const std::string& line : title)
                settings.TitleLines()->Add(line);
            grid->Print();
            TBitmap page;
            ASSERT_TRUE(PdfPageImage(pdf, 1, kDpi, page));
            const std::vector<std::pair<int, int>> lines = InkLines(page);
            EXPECT_EQ(lines.size(), title.size()) << "each title line prints on a line of its own";
            const bool top = position <= ppTopCenter;
            for (const auto& [lineTop, lineBottom] : lines) {
                if (top) {
                    EXPECT_LT(lineBottom, page.Height() / 4) << "in the header";
                } else {
                    EXPECT_GT(lineTop, page.Height() * 3 / 4) << "in the footer";
                }
            }
        }
    }
}

} // namespace
