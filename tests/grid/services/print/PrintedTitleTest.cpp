#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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

// A title text prints formatted when it holds markup, as a cell's text and the title lines
// do, and as it stands otherwise: a "<" that opens no tag, or tags while the grid's markup
// is off.
TEST_F(PrintedTitleTest, ATitleTextPrintsItsMarkupsWordsOrElseItsTextAsItStands)
{
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext missing";
    struct Case {
        bool GridMarkup;
        const char* Title;
        const char* Printed;
    };
    const Case cases[] = {
        {true, "<b>Report</b> of <i>Hall 2</i>", "Report of Hall 2"},
        {true, "<B>Plant</B><br><font color=\"clRed\">Shift 3</font>", "Plant Shift 3"},
        {true, "a < b", "a < b"},
        {true, "Limits: a<b, c>d", "Limits: a<b, c>d"},
        {false, "<b>Report</b>", "<b>Report</b>"},
    };
    for (const Case& c : cases) {
        grid->EnableHTML = c.GridMarkup;
        for (int position = ppTopLeft; position <= ppBottomCenter; ++position) {
            SCOPED_TRACE(std::string(c.Title) + " at position " + std::to_string(position));
            grid->PrintSettings()->Title = static_cast<TPrintPosition>(position);
            grid->PrintSettings()->TitleText = c.Title;
            grid->Print();
            EXPECT_EQ(PdfPrintedWords(pdf, dir.File("out.txt")), c.Printed);
        }
    }
}

// The first and last column of the image that hold ink.
std::pair<int, int> InkColumns(const TBitmap& Page)
{
    std::pair<int, int> columns{Page.Width(), -1};
    for (int y = 0; y < Page.Height(); ++y) {
        const uint32_t* row = BitmapScanLine(Page, y);
        for (int x = 0; x < Page.Width(); ++x)
            if (IsInk(row[x])) columns = {std::min(columns.first, x), std::max(columns.second, x)};
    }
    return columns;
}

// A title wider than the page breaks into lines within the page's margins, beside the page
// number and date that share its place, and every word of it prints once, a markup title's
// without its tags.
TEST_F(PrintedTitleTest, ATitleWiderThanThePagePrintsWholeWithinTheMargins)
{
    if (!HavePdfToPpm() || !HavePdfToText()) GTEST_SKIP() << "poppler's tools missing";
    std::string wide;
    std::vector<std::string> titleWords;
    for (int i = 0; i < 40; ++i) {
        titleWords.push_back("Anlage" + std::to_string(i));
        wide += (i > 0 ? " " : "") + titleWords.back();
    }
    struct Case {
        const char* Name;
        std::string Text;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {{"title text", wide, {}},
                          {"title lines", "", {"Plant", wide}},
                          {"markup title text", "<b>" + wide + "</b>", {}}};
    constexpr int kMargin = 150;  // tenths of a millimetre
    TPrintSettings& settings = *grid->PrintSettings();
    settings.LeftSize = settings.RightSize = kMargin;
    for (const Case& c : cases) {
        for (int position = ppTopLeft; position <= ppBottomCenter; ++position) {
            SCOPED_TRACE(std::string(c.Name) + " at position " + std::to_string(position));
            settings.Title = settings.PageNr = settings.Date = static_cast<TPrintPosition>(position);
            settings.TitleText = c.Text;
            settings.TitleLines()->Clear();
            for (const std::string& line : c.Lines) settings.TitleLines()->Add(line);
            grid->Print();
            TBitmap page;
            ASSERT_TRUE(PdfPageImage(pdf, 1, kDpi, page));
            const std::vector<std::pair<int, int>> lines = InkLines(page);
            EXPECT_GE(lines.size(), c.Lines.size() + 2) << "the wide line takes several";
            const bool top = position <= ppTopCenter;
            for (const auto& [lineTop, lineBottom] : lines)
                EXPECT_TRUE(top ? lineBottom < page.Height() / 4 : lineTop > page.Height() * 3 / 4);
            const int marginPixels = kMargin * kDpi / 254;
            const auto [left, right] = InkColumns(page);
            EXPECT_GE(left, marginPixels - 1) << "within the left margin";
            EXPECT_LE(right, page.Width() - marginPixels) << "within the right margin";
            std::map<std::string, int> printed;
            for (const TPdfWord& word : PdfWords(pdf, dir.File("words.html"))) ++printed[word.Text];
            std::string notOnce;
            for (const std::string& word : titleWords)
                if (printed[word] != 1) notOnce += word + " ";
            EXPECT_EQ(notOnce, "") << "words not printed once";
        }
    }
}

} // namespace
