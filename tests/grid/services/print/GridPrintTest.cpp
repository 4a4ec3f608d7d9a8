/*
 * Prints a filled grid to a PDF file or previews it on bitmaps, then checks paging, repeated
 * headers, page numbers, scaling, borders, wrapping, merged blocks, cell graphics and the preview
 * window. SetUp points the printer at out.pdf in the fixture's temporary directory, and TearDown
 * clears that name again. FillTable builds one fixed header row over data cells named by row and
 * column, so a page's text can be searched for any cell. Results are read back by counting page
 * objects in the PDF, through pdftotext in PageTexts and PdfWords, by counting pixels on a preview
 * canvas, or from the grid's print measurements after a print or preview; tests that need the
 * pdftotext tool skip when it is missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>

#include "../../GridOnForm.h"
#include "PdfPages.h"
#include "grid/control/settings/PrintSettings.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/services/print/PrintPreviewForm.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/os/FileSystem.h"
#include "platform/print/Printers.h"
#include "platform/ui/BitmapBits.h"
#include "platform/rtl/DateUtils.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

namespace {

class GridPrintTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        // Every Print in these tests writes to this file instead of a printer.
        Printer()->SetFileName(pdf);
    }
    void TearDown() override { Printer()->SetFileName(""); }

    // A header row "Name" / "Wert" over Rows rows of data, in Cols columns.
    void FillTable(int Rows, int Cols = 2)
    {
        // Fixed columns and rows are set on every call, so a test may call FillTable again and get
        // the same layout at another size; FillTable(3, 2) gives four rows, "Name" and "Wert1"
        // over "Zeile1x0" to "Zeile3x1".
        grid->SetFixedCols(0);
        grid->SetFixedRows(1);
        grid->SetColCount(Cols);
        grid->SetRowCount(Rows + 1);
        for (int c = 0; c < Cols; ++c) grid->SetCells(c, 0, c == 0 ? "Name" : "Wert" + std::to_string(c));
        for (int r = 1; r <= Rows; ++r)
            for (int c = 0; c < Cols; ++c) grid->SetCells(c, r, "Zeile" + std::to_string(r) + "x" + std::to_string(c));
    }
    static int PdfPageCount(const std::string& Pdf)
    {
        // The character after "Page" must not be 's', so page-tree nodes marked "/Type /Pages" are
        // not counted and each page object counts once.
        const std::regex page(R"(/Type\s*/Page[^s])");
        return static_cast<int>(std::distance(std::sregex_iterator(Pdf.begin(), Pdf.end(), page), std::sregex_iterator()));
    }
    // The text of every page of the PDF, through pdftotext.
    std::vector<std::string> PageTexts()
    {
        const std::string text = dir.File("out.txt");
        // Both paths are wrapped in single quotes for the shell; a nonzero exit gives an empty
        // list, which callers catch by comparing its size with the page count.
        if (std::system(("pdftotext -layout '" + pdf + "' '" + text + "'").c_str()) != 0) return {};
        std::vector<std::string> pages;
        std::string all = ReadTestFile(text);
        // With -layout each page ends with a form feed, so each '\f' closes one page; any text
        // after the last form feed is not kept.
        for (size_t from = 0, at; (at = all.find('\f', from)) != std::string::npos; from = at + 1)
            pages.push_back(all.substr(from, at - from));
        return pages;
    }

    // Returns the grid's settings by reference, so tests change them in place before the next
    // print or preview.
    TPrintSettings& settings() { return *grid->PrintSettings(); }

    TempDir dir;
    // Members are initialised in declaration order, so dir exists before its File method names
    // this path.
    std::string pdf = dir.File("out.pdf");
};

TEST_F(GridPrintTest, LongGridRepeatsItsHeaderRowAndNumbersItsPages)
{
    FillTable(150);
    settings().RepeatFixedRows = true;
    settings().PageNr = ppBottomCenter;
    settings().Date = ppTopLeft;
    settings().Time = ppTopLeft;
    settings().DateFormat = "dd.mm.yyyy";
    // The clock is fixed so the printed date and time are known in advance and can be searched for
    // on every page; SetClock({}) restores it right after the print.
    SetClock([] { return EncodeDate(2026, 12, 11) + EncodeTime(2, 5, 0, 0); });
    grid->Print();
    SetClock({});

    // Read after Print, the grid's page count must match the page objects in the file.
    const int pages = grid->PrintNrOfPages();
    ASSERT_GE(pages, 2);
    EXPECT_EQ(PdfPageCount(ReadTestFile(pdf)), pages);
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext missing";
    const std::vector<std::string> texts = PageTexts();
    ASSERT_EQ(static_cast<int>(texts.size()), pages);
    int lastRowSeen = 0;
    for (int p = 0; p < pages; ++p) {
        EXPECT_NE(texts[p].find("Name"), std::string::npos) << "page " << p + 1;
        EXPECT_NE(texts[p].find("11.12.2026 02:05"), std::string::npos) << "page " << p + 1;
        // Numbers read "page/total", e.g. "2/3" on the second of three pages.
        EXPECT_NE(texts[p].find(std::to_string(p + 1) + "/" + std::to_string(pages)), std::string::npos);
        // lastRowSeen only grows, so reaching 150 shows the last data row printed somewhere;
        // "Name" found on each page shows the header row repeats.
        for (int r = 1; r <= 150; ++r)
            if (texts[p].find("Zeile" + std::to_string(r) + "x0") != std::string::npos) lastRowSeen = std::max(lastRowSeen, r);
    }
    EXPECT_EQ(lastRowSeen, 150);
}

TEST_F(GridPrintTest, WideGridPrintsInStripsWithTheFixedColumnRepeated)
{
    // FillTable sets no fixed column, so the fixed column is set after it.
    FillTable(90, 14);
    grid->SetFixedCols(1);
    settings().RepeatFixedCols = true;
    settings().PageNr = ppBottomCenter;
    settings().ColumnSpacing = 200;
    grid->Print();
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext missing";
    const std::vector<std::string> texts = PageTexts();
    // Takes the last "a-b" pair at a page's end; the expectations below show the first number
    // counting pages down the rows and the second counting column strips, and a page without such
    // a number records "?".
    const std::regex number(R"(\s(\d+)-(\d+)\s*$)");
    std::vector<std::string> numbers;
    for (const std::string& text : texts) {
        std::smatch match;
        numbers.push_back(std::regex_search(text, match, number) ? match[1].str() + "-" + match[2].str() : "?");
    }
    ASSERT_GE(numbers.size(), 4u);
    EXPECT_EQ(numbers[0], "1-1");
    EXPECT_EQ(numbers[1], "2-1");
    const auto secondStrip = std::find(numbers.begin(), numbers.end(), "1-2");
    ASSERT_NE(secondStrip, numbers.end());
    const std::string& strip2 = texts[secondStrip - numbers.begin()];
    EXPECT_NE(strip2.find("Zeile1x0"), std::string::npos) << "the fixed column starts every strip";
    // The trailing space keeps "Zeile1x10" to "Zeile1x13", which strip 2 may hold, from matching
    // the column-1 cell.
    EXPECT_EQ(strip2.find("Zeile1x1 "), std::string::npos) << "strip 2 holds other columns";
    // The page before the second strip's first page closes the first strip: if "1-2" is at index
    // 3, index 2 must read "3-1".
    EXPECT_EQ(numbers[secondStrip - numbers.begin() - 1], std::to_string(secondStrip - numbers.begin()) + "-1");
}

TEST_F(GridPrintTest, FastPrintingPrintsEveryRowAndNoUnknownTotal)
{
    FillTable(150);
    settings().PageNr = ppBottomCenter;
    grid->FastPrint = true;
    grid->Print();
    const int pages = PdfPageCount(ReadTestFile(pdf));
    ASSERT_GE(pages, 2);
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext missing";
    const std::vector<std::string> texts = PageTexts();
    EXPECT_NE(texts.back().find("Zeile150x0"), std::string::npos);
    // Fast printing numbers the second page with a bare "2", and no "/" on any page shows that no
    // total was printed.
    EXPECT_TRUE(std::regex_search(texts[1], std::regex(R"(\s2\s*$)"))) << texts[1];
    for (const std::string& text : texts) EXPECT_EQ(text.find("/"), std::string::npos) << text;
}

TEST_F(GridPrintTest, PrintStartCanNarrowOrCancelTheJob)
{
    FillTable(150);
    int offered = 0;
    // Narrowing From and To to 2 prints only the second page, so the file holds one page object;
    // offered keeps the page count the grid passed in.
    grid->OnPrintStart = [&](TObject*, int NrOfPages, int& From, int& To) {
        offered = NrOfPages;
        From = 2;
        To = 2;
    };
    grid->Print();
    EXPECT_GE(offered, 2);
    EXPECT_EQ(PdfPageCount(ReadTestFile(pdf)), 1);

    const std::string cancelled = dir.File("none.pdf");
    Printer()->SetFileName(cancelled);
    // From set to 0 cancels the job, and no file is created.
    grid->OnPrintStart = [](TObject*, int, int& From, int&) { From = 0; };
    grid->Print();
    EXPECT_FALSE(FileExists(cancelled)) << "nothing is printed";
}

TEST_F(GridPrintTest, PreviewDrawsOnlyThePreviewPage)
{
    FillTable(150);
    std::vector<int> drawn;
    // Records every page number the preview asks for; only 2 is recorded, while PrintNrOfPages
    // still counts every page.
    grid->OnPrintGetPageNum = [&](TObject*, int PageNum, int, std::string&) { drawn.push_back(PageNum); };
    TBitmap page(794, 1123);
    grid->SetPreviewPage(2);
    grid->PrintPreview(page.Canvas(), Rect(0, 0, 794, 1123));
    EXPECT_EQ(drawn, std::vector<int>{2});
    EXPECT_GE(grid->PrintNrOfPages(), 2);
    // The preview flag is cleared once PrintPreview returns.
    EXPECT_FALSE(grid->IsPrintPreview());
}

TEST_F(GridPrintTest, PreviewFlagIsResetWhenAnEventFails)
{
    FillTable(3);
    bool during = false;
    // The event notes whether the preview flag was up while it ran, then throws; the flag must
    // still be cleared after the exception leaves PrintPreview.
    grid->OnPrintStart = [&](TObject*, int, int&, int&) {
        during = grid->IsPrintPreview();
        throw Exception("stop");
    };
    TBitmap page(400, 560);
    EXPECT_THROW(grid->PrintPreview(page.Canvas(), Rect(0, 0, 400, 560)), Exception);
    EXPECT_TRUE(during);
    EXPECT_FALSE(grid->IsPrintPreview());
}

TEST_F(GridPrintTest, FitToPageScalesOnlyTheWayItIsAllowed)
{
    struct Case {
        TFitToPage Fit;
        int Cols;
        bool MayGrow, MayShrink;
    };
    // fpShrink only narrows the 20 columns that need it, fpGrow only widens 2 columns that leave
    // room, fpAlways does either, and fpNever does neither.
    const Case cases[] = {
        {fpNever, 2, false, false},  {fpNever, 20, false, false}, {fpShrink, 2, false, false},
        {fpShrink, 20, false, true}, {fpGrow, 2, true, false},    {fpGrow, 20, false, false},
        {fpAlways, 2, true, false},  {fpAlways, 20, false, true},
    };
    TBitmap page(794, 1123);
    for (const Case& c : cases) {
        FillTable(3, c.Cols);
        // Each case measures column 1 at fpNever first on the same page rectangle, so natural and
        // fitted differ only by the fit setting.
        settings().FitToPage = fpNever;
        grid->PrintPreview(page.Canvas(), Rect(0, 0, 794, 1123));
        const int natural = grid->PrintColWidth(1);
        settings().FitToPage = c.Fit;
        grid->PrintPreview(page.Canvas(), Rect(0, 0, 794, 1123));
        const int fitted = grid->PrintColWidth(1);
        EXPECT_EQ(fitted > natural, c.MayGrow) << c.Fit << " " << c.Cols;
        EXPECT_EQ(fitted < natural, c.MayShrink) << c.Fit << " " << c.Cols;
    }
}

TEST_F(GridPrintTest, BordersDecideWhichLinesPrint)
{
    FillTable(3);
    // The page is painted white before each preview so counts never build up between calls; only
    // exact clBlack pixels in the top 200 rows count.
    const auto darkPixels = [&](TPrintBorders Borders) {
        settings().Borders = Borders;
        TBitmap page(794, 1123);
        page.Canvas()->Brush()->SetColor(clWhite);
        page.Canvas()->FillRect(Rect(0, 0, 794, 1123));
        grid->PrintPreview(page.Canvas(), Rect(0, 0, 794, 1123));
        // The page's top band, where the small table lies.
        int dark = 0;
        for (int x = 0; x < 794; ++x)
            for (int y = 0; y < 200; ++y)
                if (page.Canvas()->Pixels(x, y) == clBlack) ++dark;
        return dark;
    };
    const int texts = darkPixels(pbNoborder);
    EXPECT_GT(texts, 0) << "the texts alone";
    EXPECT_GT(darkPixels(pbSingle), texts);
    EXPECT_GT(darkPixels(pbAround), texts);
    EXPECT_LT(darkPixels(pbAround), darkPixels(pbSingle)) << "only the frame";
    // The event clears every cell's borders, so pbSingle falls back to the text-only count.
    grid->OnGetCellPrintBorder = [](TObject*, int, int, TPen*, TCellBorders& Borders) { Borders = {}; };
    EXPECT_EQ(darkPixels(pbSingle), texts) << "the print border event takes the lines away";
}

} // namespace

namespace {

TEST_F(GridPrintTest, PreviewWindowPagesThroughThePrintout)
{
    FillTable(150);
    settings().PageNr = ppBottomCenter;
    auto* preview = new TGridPrintPreviewForm(&form, *grid);
    preview->Show();
    preview->ShowPage(1);
    const int pages = preview->PageCount();
    ASSERT_GE(pages, 2);
    EXPECT_FALSE(preview->PreviousButton()->Enabled());
    EXPECT_TRUE(preview->NextButton()->Enabled());
    preview->NextButton()->Click();
    EXPECT_EQ(preview->Page(), 2);
    // A page past the end is held to the last page: pages + 5 shows page pages.
    preview->ShowPage(pages + 5);
    EXPECT_EQ(preview->Page(), pages);
    EXPECT_FALSE(preview->NextButton()->Enabled());

    // The page shows cell lines and text in black on white.
    TBitmap* page = preview->PageImage()->Picture()->Bitmap();
    int dark = 0;
    // Every other pixel in both directions is sampled, so one dark sample stands for about four
    // pixels.
    for (int y = 0; y < page->Height(); y += 2)
        for (int x = 0; x < page->Width(); x += 2)
            if (page->Canvas()->Pixels(x, y) == clBlack) ++dark;
    EXPECT_GT(dark, 100);
    page->SaveToFile(dir.File("preview.bmp"));
}

} // namespace

namespace {

TEST_F(GridPrintTest, RangesPastTheGridPrintTheCellsTheyHold)
{
    FillTable(3, 3);
    TBitmap page(400, 560);
    // Left -2, top 1, right 40, bottom 900 on a three-column grid: one page, and the last printed
    // column is held to index 2.
    grid->PrintPreviewRect(page.Canvas(), Rect(0, 0, 400, 560), TGridRect{-2, 1, 40, 900});
    EXPECT_EQ(grid->PrintNrOfPages(), 1);
    EXPECT_EQ(grid->PrintColEnd(), 2);
    // A range that starts at column 1 and runs past the grid's end starts its printout at column
    // 1.
    grid->PrintRect(TGridRect{1, 2, 9, 9});
    EXPECT_EQ(grid->PrintNrOfPages(), 1);
    EXPECT_EQ(grid->PrintColStart(), 1);
}

} // namespace

namespace {

TEST_F(GridPrintTest, MarkupCellsMeasureTheirTextAndWrappedCellsKeepTheirWidth)
{
    FillTable(2, 3);
    // Only the cell told to wraps: the others print on one line, as wide as their text.
    grid->SetWordWrap(false);
    // The two cells differ only by the bold tags, so their printed widths show whether the tags
    // take room.
    grid->SetCells(0, 1, "<B>Fett</B> und mehr");
    grid->SetCells(1, 1, "Fett und mehr");
    grid->SetCells(2, 2, "eins zwei drei vier fünf sechs sieben acht neun zehn");
    grid->SetWordWraps(2, 2, true);
    grid->SetColWidths(2, 80);
    std::map<int, int> heights;
    // heights keeps the last height reported for each row.
    grid->OnPrintSetRowHeight = [&](TObject*, int ARow, int& Height) { heights[ARow] = Height; };
    TBitmap page(794, 1123);
    grid->PrintPreview(page.Canvas(), Rect(0, 0, 794, 1123));
    const int markup = grid->PrintColWidth(0), plain = grid->PrintColWidth(1);
    // A fifth of the plain width leaves room for the bold face.
    EXPECT_LT(std::abs(markup - plain), plain / 5) << "the tags take no room";
    // Row 1 holds only one-line texts, so its height serves as one line's height.
    const int oneLine = heights[1];
    // 80 screen pixels at 96 to the inch are 80 × 254 / 96 ≈ 211.7 tenths of a millimetre, rounded
    // to 212.
    EXPECT_LE(grid->PrintColWidth(2), 212) << "no wider than its 80 screen pixels";
    EXPECT_GE(heights[2], 3 * oneLine) << "the long text wraps as on screen";

    settings().NoAutoSize = true;
    grid->PrintPreview(page.Canvas(), Rect(0, 0, 794, 1123));
    // With NoAutoSize the column keeps its screen width exactly, where the first preview only held
    // it to at most that.
    EXPECT_EQ(grid->PrintColWidth(2), 212) << "80 screen pixels";
    EXPECT_GE(heights[2], 3 * oneLine) << "the long text wraps in its column";
}

} // namespace

namespace {

TEST_F(GridPrintTest, SelectedRowsAndColumnsPrintAlone)
{
    FillTable(6, 4);
    std::vector<int> rows;
    grid->OnPrintNewPage = [&](TObject*, int ARow, bool&) { rows.push_back(ARow); };
    TBitmap page(794, 1123);

    // Columns 1 to 2 and rows 2 to 4, so OnPrintNewPage reports rows 2, 3 and 4 only.
    grid->SetSelection({1, 2, 2, 4});
    grid->PrintPreviewSelectedRows(page.Canvas(), Rect(0, 0, 794, 1123));
    // Once while the pages are counted, once while the page is drawn.
    EXPECT_EQ(rows, (std::vector<int>{2, 3, 4, 2, 3, 4}));
    EXPECT_GT(grid->PrintColWidth(1), 0);
    EXPECT_EQ(grid->PrintColWidth(0), 0) << "a column outside the selection";
    EXPECT_EQ(grid->PrintColWidth(3), 0);

    rows.clear();
    // FixedCellsAlways adds the fixed row 0 to the rows printed.
    settings().FixedCellsAlways = true;
    grid->MouseActions()->SetDisjunctRowSelect(true);
    grid->SetRowSelect(2, true);
    grid->SetRowSelect(5, true);
    grid->PrintPreviewSelectedRows(page.Canvas(), Rect(0, 0, 794, 1123));
    EXPECT_EQ(rows, (std::vector<int>{0, 2, 5, 0, 2, 5})) << "the fixed row and the flagged rows";
    EXPECT_GT(grid->PrintColWidth(0), 0) << "disjunct rows print every column";
}

TEST_F(GridPrintTest, CancelEndsTheJobAfterThePage)
{
    FillTable(150);
    std::vector<int> asked;
    // Cancelling at the first question stops the job after page 1, so the event is asked once and
    // the file holds one page.
    grid->OnPrintCancel = [&](TObject*, int PageNr, bool& Cancel) {
        asked.push_back(PageNr);
        Cancel = true;
    };
    grid->Print();
    EXPECT_EQ(asked, std::vector<int>{1});
    EXPECT_EQ(PdfPageCount(ReadTestFile(pdf)), 1);
}

} // namespace

namespace {

TEST_F(GridPrintTest, TitlesTakeTheirRoomAboveTheFirstRow)
{
    FillTable(1);
    int offset = 0;
    // offset keeps LastRowOffset from the last page drawn.
    grid->OnPrintPageDone = [&](TObject*, TCanvas*, int, int LastRowOffset, bool, int, int) { offset = LastRowOffset; };
    TBitmap page(794, 1123);
    // Replaces all title lines before each preview, so each call measures one title alone.
    const auto lastRowOffset = [&](const std::vector<std::string>& Title) {
        settings().TitleLines()->Clear();
        for (const std::string& line : Title) settings().TitleLines()->Add(line);
        grid->PrintPreview(page.Canvas(), Rect(0, 0, 794, 1123));
        return offset;
    };
    settings().Title = ppTopLeft;
    const int oneLine = lastRowOffset({"Geräte"});
    const int threeLines = lastRowOffset({"Geräte", "Halle 2", "Stand Dezember"});
    const int markup = lastRowOffset({"<B>Geräte</B>", "<I>Halle 2</I>", "Stand Dezember"});
    EXPECT_LT(threeLines, oneLine) << "y grows upwards: lower rows have smaller offsets";
    // Three markup lines take room as plain lines do.
    EXPECT_LT(markup, oneLine);
}

} // namespace

namespace {

TEST_F(GridPrintTest, CellGraphicsPrintOnlyWhenAsked)
{
    FillTable(2, 2);
    // A check box in column 0 and a blue bitmap in column 1, both in row 1.
    grid->AddCheckBox(0, 1, true, false);
    TBitmap blue(10, 10);
    blue.Canvas()->Brush()->SetColor(clBlue);
    blue.Canvas()->FillRect(Rect(0, 0, 10, 10));
    grid->AddBitmap(1, 1, &blue, false, haRight, vaCenter);
    TBitmap page(794, 1123);
    // Repaints the page white, previews it and counts exact clBlue pixels in the top 200 rows.
    const auto bluePixels = [&] {
        page.Canvas()->Brush()->SetColor(clWhite);
        page.Canvas()->FillRect(Rect(0, 0, 794, 1123));
        grid->PrintPreview(page.Canvas(), Rect(0, 0, 794, 1123));
        int count = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 794; ++x)
                if (page.Canvas()->Pixels(x, y) == clBlue) ++count;
        return count;
    };
    // No bitmap prints while PrintGraphics stays unset, and column 0's width then holds its text
    // alone.
    EXPECT_EQ(bluePixels(), 0);
    const int textOnly = grid->PrintColWidth(0);
    settings().PrintGraphics = true;
    EXPECT_GT(bluePixels(), 50) << "the bitmap, stretched to the page";
    EXPECT_GT(grid->PrintColWidth(0), textOnly) << "the check box takes room beside the text";
}

} // namespace

namespace {

// A row taller than a page starts on a page of its own and goes on over as many pages as
// its height takes: three rows half a metre high, the header row among them, take two
// pages each.
TEST_F(GridPrintTest, RowsTallerThanAPageGoOnOverThePagesAfterThem)
{
    FillTable(2);
    settings().UseFixedHeight = true;
    settings().FixedHeight = 5000;  // half a metre
    TBitmap page(794, 1123);
    grid->PrintPreview(page.Canvas(), Rect(0, 0, 794, 1123));
    // 1123 pixels at 96 to the inch are about 297 mm, so a 500 mm row needs a second page.
    EXPECT_EQ(grid->PrintNrOfPages(), 6);
}

// Every line of a cell of 120 lines prints once, over the pages its row takes, and the rows
// after it follow; the preview counts the pages the printout has.
TEST_F(GridPrintTest, EveryLineOfARowTallerThanAPagePrintsOnce)
{
    FillTable(3);
    std::string tall;
    // Every line reads "Line<n>end"; the "end" keeps "Line1end" from matching inside "Line11end"
    // and the like.
    for (int i = 1; i <= 120; ++i)
        tall += (i > 1 ? "\n" : "") + ("Line" + std::to_string(i) + "end");
    grid->Multilinecells = true;
    grid->SetCells(1, 2, tall);
    settings().PageNr = ppBottomCenter;
    grid->Print();
    const int pages = PdfPageCount(ReadTestFile(pdf));
    // The grid's count after Print, the page objects in the file and the preview window's count
    // must all agree.
    EXPECT_EQ(grid->PrintNrOfPages(), pages);
    auto* preview = new TGridPrintPreviewForm(&form, *grid);
    preview->Show();
    preview->ShowPage(1);
    EXPECT_EQ(preview->PageCount(), pages);
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext missing";
    const std::vector<std::string> texts = PageTexts();
    ASSERT_EQ(static_cast<int>(texts.size()), pages);
    ASSERT_GE(pages, 3);
    std::map<int, int> printed;
    const std::regex line(R"(Line(\d+)end)");
    for (const std::string& text : texts)
        for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator();
             ++it)
            ++printed[std::stoi((*it)[1].str())];
    // Each number found exactly once shows no line is lost or repeated where the row crosses a
    // page break.
    for (int i = 1; i <= 120; ++i)
        EXPECT_EQ(printed[i], 1) << "line " << i;
    EXPECT_NE(texts.back().find("Zeile3x0"), std::string::npos) << "the next row follows";
}

// The preview lays the pages out as the printout does, whatever the font's size, with rows
// hidden: a screen's whole pixels must not make its rows taller or shorter than on paper.
TEST_F(GridPrintTest, ThePreviewCountsThePagesOfThePrintout)
{
    for (const int size : {9, 10, 11, 12, 14}) {
        SCOPED_TRACE("font size " + std::to_string(size));
        // The grid is detached before SetUp runs again, so each font size starts from a newly
        // set-up fixture.
        grid->SetParent(nullptr);
        SetUp();
        FillTable(300);
        int hidden = 0;
        // Multiples of 6 from 6 to 300 give 50 rows, and row 299 makes 51; with rows 299 and 300
        // hidden, row 298 is the last one shown.
        for (int r = 300; r >= 1; --r)
            if (r % 6 == 0 || r == 299) {
                grid->HideRow(r);
                ++hidden;
            }
        ASSERT_EQ(hidden, 51);
        grid->Font()->SetSize(size);
        // Screen and print fonts are set to the same size, so the preview's whole-pixel rows are
        // measured against the same text as the printout.
        settings().Font()->SetSize(size);
        settings().PageNr = ppBottomCenter;
        grid->Print();
        const int pages = PdfPageCount(ReadTestFile(pdf));
        auto* preview = new TGridPrintPreviewForm(&form, *grid);
        preview->Show();
        preview->ShowPage(1);
        EXPECT_EQ(preview->PageCount(), pages);
        // continue rather than a skip, so the page counts of the remaining sizes are still
        // checked.
        if (!HavePdfToText()) continue;
        const std::vector<std::string> texts = PageTexts();
        ASSERT_EQ(static_cast<int>(texts.size()), pages);
        EXPECT_NE(texts.back().find("Zeile298x0"), std::string::npos) << "the last shown row";
        EXPECT_NE(texts.back().find(std::to_string(pages) + "/" + std::to_string(pages)), std::string::npos);
    }
}

} // namespace

namespace {

TEST_F(GridPrintTest, ColumnsStartAtTheMarginOrAreCentred)
{
    FillTable(2, 3);
    TBitmap page(794, 1123);
    settings().Centered = false;
    settings().LeftSize = 150;
    grid->PrintPreview(page.Canvas(), Rect(0, 0, 794, 1123));
    EXPECT_EQ(grid->PrintColOffset(0), 150);
    // The gap between two printed columns is ColumnSpacing plus 20, so column 1 starts at 150 plus
    // column 0's width plus that gap.
    const int spacing = settings().ColumnSpacing + 20;
    EXPECT_EQ(grid->PrintColOffset(1), 150 + grid->PrintColWidth(0) + spacing);

    settings().Centered = true;
    grid->PrintPreview(page.Canvas(), Rect(0, 0, 794, 1123));
    const int pageWidth = grid->PrintPageRect().Right;
    EXPECT_EQ(pageWidth, 2101) << "794 pixels at 96 to the inch, in tenths of a millimetre";
    // Centred, the table starts half the free width in: a 1501-wide table on 2101 starts at 300.
    EXPECT_EQ(grid->PrintColOffset(0), (pageWidth - grid->PrintPageWidth()) / 2);
    // The width counts one gap per column, the last column included.
    EXPECT_EQ(grid->PrintPageWidth(), grid->PrintColWidth(0) + grid->PrintColWidth(1) + grid->PrintColWidth(2) + 3 * spacing);
}

// The ink of a band at the top of a page, column by column.
std::vector<int> InkPerColumn(const TBitmap& Page, int BandHeight)
{
    // One count per pixel column; a vertical line through the whole band counts BandHeight.
    std::vector<int> ink(static_cast<size_t>(Page.Width()), 0);
    for (int y = 0; y < BandHeight; ++y) {
        const uint32_t* row = BitmapScanLine(Page, y);
        // Each scan line is read as 32-bit pixels, and IsInk decides which of them count.
        for (int x = 0; x < Page.Width(); ++x)
            if (IsInk(row[x])) ++ink[static_cast<size_t>(x)];
    }
    return ink;
}

TEST_F(GridPrintTest, AColumnWiderThanThePageEndsWithItsRightLineAtThePageEdge)
{
    if (!HavePdfToPpm()) GTEST_SKIP() << "pdftoppm missing";
    FillTable(3, 1);
    // 300 letters W make column 0 wider than the page.
    grid->SetCells(0, 2, std::string(300, 'W'));
    settings().Borders = pbSingle;
    struct TCase {
        bool Centered;
        int Margin;  // left and right, tenths of a millimetre
    };
    // One centred layout with no margins and one left-aligned layout with margins of 150 on both
    // sides.
    for (const TCase c : {TCase{true, 0}, TCase{false, 150}}) {
        SCOPED_TRACE(c.Margin);
        settings().Centered = c.Centered;
        settings().LeftSize = c.Margin;
        settings().RightSize = c.Margin;
        grid->Print();
        TBitmap page;
        // Page 1 is rendered at 100 pixels to the inch, the scale marginPixels below works with.
        ASSERT_TRUE(PdfPageImage(pdf, 1, 100, page));
        const std::vector<int> ink = InkPerColumn(page, page.Height() / 6);
        // The table's left line is the first column of ink, as high as the table.
        const auto leftLine = std::find_if(ink.begin(), ink.end(), [](int n) { return n > 0; });
        ASSERT_NE(leftLine, ink.end());
        // The left line spans the whole table, so the tallest of the first three ink columns gives
        // the table's height.
        const int tableHeight = *std::max_element(leftLine, leftLine + 3);
        // The right line is the rightmost column with at least nine tenths of that height, e.g. 90
        // for a table 100 high.
        const auto rightLine = std::find_if(ink.rbegin(), ink.rend(), [&](int n) { return n >= tableHeight * 9 / 10; });
        // rend() minus a reverse iterator, less 1, is the forward index; no such column gives -1,
        // which fails the next expectation.
        const int right = static_cast<int>(ink.rend() - rightLine) - 1;
        // Tenths of a millimetre to pixels at 100 to the inch: 150 × 100 / 254 gives 59.
        const int marginPixels = c.Margin * 100 / 254;
        EXPECT_GT(right, page.Width() * 8 / 10 - marginPixels) << "the right line is on the page";
        EXPECT_LT(right, page.Width() - marginPixels) << "within the right margin";
        // From three pixels past the line to the page's edge every column must be blank.
        for (int x = right + 3; x < page.Width(); ++x)
            EXPECT_EQ(ink[static_cast<size_t>(x)], 0) << "nothing runs past the line at x " << x;
    }
}

} // namespace

namespace {

TEST_F(GridPrintTest, RichTextCellsFollowThePagesScaleAndTurnAsPlainCellsDo)
{
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext missing";
    // The 400 x's in row 0 make column 1 wide, so fpShrink has to scale the page.
    FillPlain({{"Plain", std::string(400, 'x')},
               {R"({\rtf1\ansi {\fs48 Rich}})", "y"},
               {R"({\rtf1\ansi {\fs48 Turned}})", "z"},
               {"Upward", "w"}});
    // \fs48 is in half-points, 24 points, so the plain cells in rows 0 and 3 are set to 24 for
    // comparison.
    for (int r : {0, 3}) grid->SetFontSizes(0, r, 24);
    // Row 2 turns a rich cell and row 3 a plain cell, so the two can be compared.
    for (int r : {2, 3}) grid->SetRotated(0, r, 90);
    // Never fitted, the page keeps the sizes; shrunk, the wide column makes everything smaller.
    for (const TFitToPage fit : {fpNever, fpShrink}) {
        SCOPED_TRACE(fit);
        settings().FitToPage = fit;
        grid->Print();
        std::map<std::string, TPdfWord> words;
        // Words are keyed by text, and the next assertion requires each of the four once.
        for (const TPdfWord& word : PdfWords(pdf, dir.File("words.html"))) words[word.Text] = word;
        for (const char* text : {"Plain", "Rich", "Turned", "Upward"}) ASSERT_EQ(words.count(text), 1u) << text;
        const TPdfWord &plain = words["Plain"], &rich = words["Rich"];
        const TPdfWord &turned = words["Turned"], &upward = words["Upward"];
        // Rich and plain text of the same size print within 15% of each other's height, at either
        // scale.
        EXPECT_NEAR(rich.Height(), plain.Height(), plain.Height() * 0.15);
        EXPECT_GT(turned.Height(), 2 * turned.Width()) << "the rich text runs upward";
        EXPECT_NEAR(turned.Width(), upward.Width(), upward.Width() * 0.15);
        EXPECT_NEAR(turned.Left, upward.Left, upward.Width() * 0.5) << "both turned texts keep to the same side";
    }
}


TEST_F(GridPrintTest, EveryShownCellPrintsOnceInItsColumnBesideAMergedBlock)
{
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext missing";
    // Header and data words differ in their first letter, so each printed word points to one cell.
    const std::vector<std::string> header = {"Aa", "Bb", "Cc", "Dd", "Ee", "Ff"};
    const std::vector<std::string> data = {"Ga", "Hb", "Merged", "Jd", "Ke", "Lf"};
    const struct {
        const char* name;
        std::vector<int> hidden;
    } cases[] = {{"a column before the block", {1}},
                 {"a column inside the block", {3}},
                 {"the block's base column", {2}},
                 {"one before and one inside", {1, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FillPlain({header, data});
        // The block's text, wider than its two columns, prints on one line as one word.
        grid->SetWordWrap(false);
        // The block covers columns 2 and 3 of row 1, so "Jd" lies beneath "Merged" and must not
        // print.
        grid->MergeCells(2, 1, 2, 1);
        for (const int col : c.hidden) grid->HideColumn(col);
        grid->Print();
        std::map<std::string, std::vector<TPdfWord>> words;
        for (const TPdfWord& word : PdfWords(pdf, dir.File("words.html"))) words[word.Text].push_back(word);
        const auto shown = [&](int Col) { return !grid->IsHiddenColumn(Col); };
        for (int col = 0; col < 6; ++col) {
            // A hidden column's header prints nowhere, and a shown one prints once.
            EXPECT_EQ(words[header[col]].size(), shown(col) ? 1u : 0u) << header[col];
            // The block's text once, its covered cell never; every other shown cell once, under
            // its header.
            if (col == 2 || col == 3) continue;
            ASSERT_EQ(words[data[col]].size(), shown(col) ? 1u : 0u) << data[col];
            if (shown(col)) {
                EXPECT_NEAR(words[data[col]][0].Left, words[header[col]][0].Left, 1.0) << data[col];
            }
        }
        ASSERT_EQ(words["Merged"].size(), 1u);
        EXPECT_EQ(words["Jd"].size(), 0u);
        // With the base column hidden, the block's text starts under column 3's header.
        const int firstOfBlock = shown(2) ? 2 : 3;
        EXPECT_NEAR(words["Merged"][0].Left, words[header[firstOfBlock]][0].Left, 1.0);
        // Splitting and unhiding leave a plain grid for the next case's FillPlain.
        grid->SplitCells(2, 1);
        grid->UnHideColumnsAll();
    }
}

} // namespace

namespace {

// Every word of a word-wrapped grid prints once, on a line of its own place: its row grows to
// hold the lines its text breaks into on the page, and a column wider than the page breaks
// them within what the page holds. Four rows of three cells of thirty words each.
TEST_F(GridPrintTest, EveryWordOfAWordWrappedGridPrintsOnce)
{
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext missing";
    const char* const names[] = {"Pumpe", "Ventil", "Motor", "Schieber", "Klappe", "Sensor", "Antrieb"};
    struct Case {
        const char* Name;
        bool ScreenWidths;  // NoAutoSize
        int ColumnWidth;    // screen pixels
        int Words;          // of each cell
    };
    // The last case's 400 words per cell make rows taller than a page.
    const Case cases[] = {
        {"at its own widths", false, 64, 30},
        {"at its screen widths", true, 150, 30},
        {"a screen column wider than the page", true, 1200, 30},
        {"rows taller than a page", true, 100, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::vector<std::string>> cells(4, std::vector<std::string>(3));
        std::map<std::string, int> expected;
        for (int r = 0; r < 4; ++r)
            for (int col = 0; col < 3; ++col)
                for (int i = 0; i < c.Words; ++i) {
                    // Row 1, column c, word 9 reads "Motor1c9", as names[9 % 7] is "Motor"; each
                    // word is unique, so every expected count is 1.
                    const std::string word = names[i % 7] + std::to_string(r) + char('a' + col) + std::to_string(i);
                    cells[r][col] += (i > 0 ? " " : "") + word;
                    expected[word] = 1;
                }
        FillPlain(cells);
        for (int col = 0; col < 3; ++col) {
            // Wrap is set per cell, for every cell of the column.
            grid->SetColWidths(col, c.ColumnWidth);
            for (int r = 0; r < 4; ++r) grid->SetWordWraps(col, r, true);
        }
        settings().NoAutoSize = c.ScreenWidths;
        grid->Print();
        const std::vector<TPdfWord> words = PdfWords(pdf, dir.File("words.html"));
        std::map<std::string, int> printed;
        for (const TPdfWord& word : words) ++printed[word.Text];
        // Equal maps show every word printed exactly once and nothing else printed.
        EXPECT_EQ(printed, expected);
        // No line runs over another, as lines cut off at a row's end would.
        std::string overlaps;
        // Compares each pair of words once and stops at the first overlap found.
        for (size_t i = 0; i < words.size() && overlaps.empty(); ++i)
            for (size_t j = i + 1; j < words.size() && overlaps.empty(); ++j) {
                const TPdfWord &a = words[i], &b = words[j];
                // Boxes on one page that overlap across and overlap downward by more than 1 count
                // as one line over another.
                if (a.Page == b.Page && a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom - 1 &&
                    b.Top < a.Bottom - 1)
                    overlaps = a.Text + " over " + b.Text;
            }
        EXPECT_EQ(overlaps, "");
    }
}


// A cell wraps on paper as it does on the screen: from the grid's own wrap, or the wrap an
// event gives it, with no wrap set for the cell itself. Every word of a text three times the
// page's width prints once, on the page.
TEST_F(GridPrintTest, ACellWrapsOnPaperAsTheGridOrAnEventWrapsIt)
{
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext missing";
    std::string text;
    std::map<std::string, int> expected{{"alpha", 1}};
    // Forty words "Ventil0" to "Ventil39", then "LASTWORD", with "alpha" in the first column.
    for (int i = 0; i < 40; ++i) {
        const std::string word = "Ventil" + std::to_string(i);
        text += word + " ";
        expected[word] = 1;
    }
    text += "LASTWORD";
    expected["LASTWORD"] = 1;
    struct Case {
        const char* Name;
        bool GridWraps;
        bool EventWraps;
    };
    const Case cases[] = {{"the grid's wrap", true, false}, {"an event's wrap", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FillPlain({{"alpha", text}});
        grid->SetWordWrap(c.GridWraps);
        // The flag is captured by value, and the event only sets WordWrap to true, never to false.
        grid->OnGetWordWrap = [wraps = c.EventWraps](TObject*, int, int, bool& WordWrap) {
            if (wraps) WordWrap = true;
        };
        grid->Print();
        const std::vector<TPdfWord> words = PdfWords(pdf, dir.File("words.html"));
        std::map<std::string, int> printed;
        for (const TPdfWord& word : words) ++printed[word.Text];
        EXPECT_EQ(printed, expected);
        // Tenths of a millimetre to PDF points: 2101 × 72 / 254 ≈ 595.6.
        const double pageWidth = grid->PrintPageRect().Right * 72 / 254.0;
        for (const TPdfWord& word : words) EXPECT_LE(word.Right, pageWidth) << word.Text << " runs off the page";
    }
}

// A word wider than its cell breaks between its characters: every character of a long address
// prints once, within its cell and on the page, whether the column prints at its screen width,
// at a screen width wider than the page, or as wide as the address where columns size to it.
TEST_F(GridPrintTest, AWordWiderThanItsCellBreaksWithinItAndStaysOnThePage)
{
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext missing";
    std::string address = "http://example.invalid";
    // Twenty-four path sections make the address one word far wider than the page.
    for (int i = 0; i < 24; ++i) address += "/abschnitt" + std::to_string(i);
    address += "/END";
    struct Case {
        const char* Name;
        bool ScreenWidths;  // NoAutoSize
        int ColumnWidth;    // screen pixels
        bool NextBeside;    // the next column prints beside it on the page
    };
    const Case cases[] = {
        {"at its screen width", true, 120, true},
        {"at a screen width wider than the page", true, 1500, false},
        {"sized to its content", false, 120, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FillPlain({{"x", address, "next"}});
        grid->SetWordWraps(1, 0, true);
        grid->SetColWidths(1, c.ColumnWidth);
        settings().NoAutoSize = c.ScreenWidths;
        grid->Print();
        std::vector<TPdfWord> pieces;
        const TPdfWord* next = nullptr;
        const std::vector<TPdfWord> words = PdfWords(pdf, dir.File("words.html"));
        for (const TPdfWord& word : words) {
            if (word.Text == "next") next = &word;
            if (word.Text != "x" && word.Text != "next") pieces.push_back(word);
        }
        // Sorting by page and then by top, with stable order inside a line, puts the pieces in
        // reading order.
        std::stable_sort(pieces.begin(), pieces.end(), [](const TPdfWord& a, const TPdfWord& b) {
            return a.Page != b.Page ? a.Page < b.Page : a.Top < b.Top;
        });
        std::string printed;
        for (const TPdfWord& piece : pieces) printed += piece.Text;
        // The joined pieces must give the address back, every character once.
        EXPECT_EQ(printed, address);
        EXPECT_GT(pieces.size(), 1u) << "the address is wider than the page";
        ASSERT_NE(next, nullptr);
        const double paperWidth = PdfPaperWidth(pdf);
        for (const TPdfWord& piece : pieces) {
            EXPECT_LE(piece.Right, paperWidth) << piece.Text << " runs off the page";
            // Only where the next column prints beside the address must each piece end before it.
            if (c.NextBeside && piece.Page == next->Page) {
                EXPECT_LE(piece.Right, next->Left) << piece.Text << " runs over the next cell";
            }
        }
    }
}


// The words of a print that are not in Others, in the order pdftotext reads them.
std::vector<TPdfWord> WordsBut(const std::vector<TPdfWord>& Words, const std::set<std::string>& Others)
{
    // Keeps the words' order, so the cell's words read as pdftotext gives them.
    std::vector<TPdfWord> kept;
    std::copy_if(Words.begin(), Words.end(), std::back_inserter(kept),
                 [&](const TPdfWord& Word) { return !Others.contains(Word.Text); });
    return kept;
}

// The first printed word that reads Text.
TPdfWord WordReading(const std::vector<TPdfWord>& Words, const std::string& Text)
{
    const auto word = std::find_if(Words.begin(), Words.end(), [&](const TPdfWord& Word) { return Word.Text == Text; });
    // A default word comes back when none matches; its empty text fails ExpectWithinColumn's first
    // assertion when passed as After.
    return word == Words.end() ? TPdfWord{} : *word;
}

// How many lines the words take, read in order: a word below the one before it begins a line.
int LineCount(const std::vector<TPdfWord>& Words)
{
    int lines = Words.empty() ? 0 : 1;
    // A word whose top is at or below the previous word's bottom starts a line: tops 10, 10, 30
    // with bottoms 20 give two lines.
    for (size_t i = 1; i < Words.size(); ++i)
        if (Words[i].Top >= Words[i - 1].Bottom) ++lines;
    return lines;
}

// Each of the cell's words prints on the page of the next column's word and left of it, and
// right of the previous column's word where there is one.
void ExpectWithinColumn(const std::vector<TPdfWord>& Cell, const TPdfWord& Before, const TPdfWord& After)
{
    // An ASSERT here ends only this helper, and the calling test goes on.
    ASSERT_FALSE(After.Text.empty()) << "the next column prints";
    for (const TPdfWord& word : Cell) {
        EXPECT_EQ(word.Page, After.Page) << word.Text;
        // Callers pass a default word as Before when no column lies before the cell.
        EXPECT_GE(word.Left, Before.Right) << word.Text << " over the column before";
        EXPECT_LE(word.Right, After.Left) << word.Text << " over the next column";
    }
}

// A word-wrapped markup cell prints as the same plain text does: every word in order, each
// within its column and on the page, on as many pages, its bold word bold. So it does whether
// the columns size to their content or keep their screen widths, and whatever the grid's
// ellipsis setting says of cells that do not wrap; a long markup title above it changes none
// of that.
TEST_F(GridPrintTest, AWrappedMarkupCellPrintsEveryWordWithinItsColumn)
{
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext missing";
    std::string text, title;
    // The neighbouring cells and the title's words, which WordsBut removes to leave the cell's own
    // words.
    std::set<std::string> others{"before", "after", "Report", "TITLEEND"};
    for (int i = 0; i < 40; ++i) text += " word" + std::to_string(i);
    for (int i = 0; i < 30; ++i) {
        title += " head" + std::to_string(i);
        others.insert("head" + std::to_string(i));
    }
    text += " LASTWORD";
    title += " TITLEEND";
    settings().Title = ppTopCenter;
    // An italic word and 30 more title words, long enough to wrap above the table.
    settings().TitleText = "<i>Report</i>" + title;
    struct Case {
        const char* Name;
        bool ScreenWidths;  // NoAutoSize
        bool Ellipsis;      // EnhTextSize
    };
    const Case cases[] = {
        {"columns sized to their content", false, false},
        {"columns at their screen widths", true, false},
        {"an ellipsis for cells that do not wrap", false, true},
    };
    // Refills the grid on each call, so the plain and the markup cell print in the same layout.
    const auto printedPages = [&](const std::string& Cell) {
        FillPlain({{"before", Cell, "after"}});
        grid->SetWordWraps(1, 0, true);
        grid->Print();
        return PdfPageCount(ReadTestFile(pdf));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        settings().NoAutoSize = c.ScreenWidths;
        grid->EnhTextSize = c.Ellipsis;
        const int plainPages = printedPages("Bold" + text);
        // The markup cell takes exactly as many pages as the same plain text.
        EXPECT_EQ(printedPages("<b>Bold</b>" + text), plainPages);
        // Read in order, the printout gives the title, then the three cells word by word, tags
        // gone; text begins with a space, so "Bold" + text reads "Bold word0 word1 …".
        EXPECT_EQ(PdfPrintedWords(pdf, dir.File("words.txt")), "Report" + title + " before Bold" + text + " after");
        const std::vector<TPdfWord> words = PdfWords(pdf, dir.File("words.html"));
        const double paperWidth = PdfPaperWidth(pdf);
        for (const TPdfWord& word : words) {
            EXPECT_GT(word.Left, 0) << word.Text << " runs off the page";
            EXPECT_LT(word.Right, paperWidth) << word.Text << " runs off the page";
        }
        ExpectWithinColumn(WordsBut(words, others), WordReading(words, "before"), WordReading(words, "after"));
        const std::string fonts = CommandOutput("pdffonts '" + pdf + "'");
        // A font whose name holds "Bold" shows the bold word printed in a bold face.
        EXPECT_NE(fonts.find("Bold"), std::string::npos) << fonts;
    }
}

// A markup cell breaks into lines on paper where it wraps on the screen, within its column,
// and only there: one that does not wrap prints on its one line, beside the next column.
TEST_F(GridPrintTest, AMarkupCellBreaksIntoLinesOnlyWhereItWraps)
{
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext missing";
    for (const bool wraps : {true, false}) {
        SCOPED_TRACE(wraps ? "a cell that wraps" : "a cell that does not");
        // Without its tags the cell has eight words, as the assertion below requires.
        FillPlain({{"<b>Druck</b> und <i>Farbe</i> auf Papier aus dem Fenster", "after"}});
        // With the grid's own wrap off, only the cell's setting decides whether it wraps.
        grid->SetWordWrap(false);
        grid->SetWordWraps(0, 0, wraps);
        grid->Print();
        const std::vector<TPdfWord> words = PdfWords(pdf, dir.File("words.html"));
        const std::vector<TPdfWord> cell = WordsBut(words, {"after"});
        ASSERT_EQ(cell.size(), 8u);
        // A wrapping cell takes more than one line; one that does not wrap keeps all eight words
        // on one.
        EXPECT_EQ(LineCount(cell) > 1, wraps) << LineCount(cell) << " lines";
        // The cell is in column 0, so there is no column before it.
        ExpectWithinColumn(cell, {}, WordReading(words, "after"));
    }
}

} // namespace
