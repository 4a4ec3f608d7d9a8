/*
 * Lays a grid's print out on pages. Run measures the fonts, then sizes and scales the printed
 * columns, then splits them into strips that fit the page width. It hands each strip to
 * LayOutStrip, which fills pages with rows from top to bottom and carries the page count from one
 * strip to the next. Page y runs from 0 at the top down to minus the page height, so y falls as
 * rows are placed. Sizes are kept in FMetrics, which is handed to FContent at construction, and
 * widths, offsets, font scale and page range are kept in the grid's print state, so each step must
 * run after those whose results it reads. Pages outside the grid's page range, and every page in a
 * counting mode, are laid out but not drawn, so page numbers are the same in every mode.
 */
#include "grid/services/print/PrintLayout.h"

#include <algorithm>
#include <cmath>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/PrintSettings.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/services/print/PageText.h"
#include "grid/services/print/PrintCanvas.h"
#include "platform/rtl/Classes.h"
#include "platform/ui/Graphics.h"

namespace {

// Header positions are the enum values ppTopLeft through ppTopCenter; footer positions are
// ppBottomLeft and every value after it.
bool IsHeaderPosition(TPrintPosition Position) { return Position >= ppTopLeft && Position <= ppTopCenter; }
bool IsFooterPosition(TPrintPosition Position) { return Position >= ppBottomLeft; }

// The highest column whose printed width can be kept.
constexpr int kLastPrintableCol = TExtStringGrid::MaxHideableCol;

} // namespace

// FContent is built after FMetrics, in declaration order, and is given FMetrics and a callback
// into PrintedRowHeight, so its row measurements go through this class's height rules and cache.
TPrintLayout::TPrintLayout(TExtStringGrid& Grid, TPrintCanvas& Canvas, TPrintLayoutMode Mode, bool SelectedOnly,
                           std::function<void()> PageBreak)
    : FGrid(Grid), FCanvas(Canvas), FMode(Mode), FSelectedOnly(SelectedOnly), FPageBreak(std::move(PageBreak)),
      FContent(Grid, Canvas, FMetrics, [this](TDisplRow ADisplRow) { return PrintedRowHeight(ADisplRow); })
{
}

// Page is zero-based, while PageFrom and PageTo are one-based and inclusive: with PageFrom 2 and
// PageTo 3, pages 1 and 2 are drawn. Counting modes draw nothing.
bool TPrintLayout::PageDrawn(int Page) const
{
    const TGridPrintState& state = FGrid.PrintState();
    return Drawing() && Page + 1 >= state.PageFrom && Page + 1 <= state.PageTo;
}

// With SelectedOnly off, every row prints. Otherwise fixed rows print when FixedCellsAlways is
// set, a disjunct row selection decides row by row (by real index when RowSelectPersistent is
// set), and in any other case the row must lie between the selection's top and bottom.
bool TPrintLayout::RowPrints(TDisplRow ADisplRow) const
{
    if (!FSelectedOnly) return true;
    const int row = ADisplRow.Index();
    const TPrintSettings& settings = *FGrid.PrintSettings();
    if (row < FGrid.FixedRows() && settings.FixedCellsAlways) return true;
    const TMouseActions& mouse = *FGrid.MouseActions();
    if (mouse.DisjunctRowSelect())
        return FGrid.RowSelect(mouse.RowSelectPersistent ? FGrid.RealRowIndex(row) : row);
    const TGridRect selection = FGrid.Selection();
    return row >= selection.Top && row <= selection.Bottom;
}

// A disjunct row selection picks whole rows, so every column prints then, fixed or not; this test
// comes before the fixed-column rule. Otherwise fixed columns follow FixedCellsAlways, a disjunct
// column selection decides column by column, and in any other case the selection's left and right
// bound the columns.
bool TPrintLayout::ColPrints(TDisplCol ADisplCol) const
{
    if (!FSelectedOnly) return true;
    const int col = ADisplCol.Index();
    const TMouseActions& mouse = *FGrid.MouseActions();
    if (mouse.DisjunctRowSelect()) return true;
    if (col < FGrid.FixedCols() && FGrid.PrintSettings()->FixedCellsAlways) return true;
    if (mouse.DisjunctColSelect()) return FGrid.ColSelect(col);
    const TGridRect selection = FGrid.Selection();
    return col >= selection.Left && col <= selection.Right;
}

// Each font is put on the canvas at scale 1.0 and measured by the height of "gh". The cell font is
// measured last and stays on the canvas. CellMargin is an eighth of the cell line, so a line of 80
// gives 10.
void TPrintLayout::MeasureLines()
{
    const TPrintSettings& settings = *FGrid.PrintSettings();
    TCanvas& canvas = FCanvas.Canvas();
    const auto lineHeight = [&](const TFont& Font) {
        canvas.Font()->Assign(Font);
        FCanvas.SetFontHeight(*canvas.Font(), MapFontHeight(Font.Size(), 1.0));
        return FCanvas.TextHeight("gh");
    };
    FMetrics.HeaderLineHeight = lineHeight(*settings.HeaderFont());
    FMetrics.FooterLineHeight = lineHeight(*settings.FooterFont());
    FMetrics.CellLineHeight = lineHeight(*settings.Font());
    FMetrics.CellMargin = FMetrics.CellLineHeight / 8;
}

void TPrintLayout::SizeColumns()
{
    const TPrintSettings& settings = *FGrid.PrintSettings();
    const TGridRect& range = FGrid.PrintState().PrintRect;
    // Only fixed columns to the left of the range are repeated; when the range starts at column 0
    // they are already inside it, and fixedCols is 0.
    const int fixedCols = settings.RepeatFixedCols ? std::min(FGrid.FixedCols(), range.Left) : 0;
    // Every column up to the range's right end starts at width 0, so columns skipped below keep no
    // width: those between the repeated fixed columns and range.Left, and those that don't print.
    for (int c = 0; c <= range.Right; ++c) FGrid.SetPrintColWidth(c, 0);
    const auto sizeColumn = [&](int c) {
        if (!ColPrints(TDisplCol(c))) return;
        // NoAutoSize takes the on-screen width, converted from pixels to page units.
        if (settings.NoAutoSize) {
            FGrid.SetPrintColWidth(c, PixelsToPageUnits(FGrid.ColWidths(c)));
            return;
        }
        int width = 0;
        const auto measure = [&](int r) {
            const auto block = FGrid.ShownMergedBlock({TDisplCol(c), TDisplRow(r)});
            // A cell inside a merged block with a nonzero SpanX is skipped, so the block's text
            // does not widen this one column.
            if (block && block->SpanX > 0) return;
            // With UseFixedWidth, each measured row gives FixedWidth, so the column is FixedWidth
            // wide; otherwise it is as wide as its widest cell content.
            width = std::max(width, settings.UseFixedWidth
                                       ? settings.FixedWidth
                                       : FContent.CellContentSize(c, r, TPageContent::TMeasure::ColumnWidth).X);
        };
        // Repeated fixed rows above the range count too, since they print on every page of the
        // column.
        if (settings.RepeatFixedRows)
            for (int r = 0; r < std::min(FGrid.FixedRows(), range.Top); ++r) measure(r);
        for (int r = range.Top; r <= range.Bottom; ++r) measure(r);
        FGrid.SetPrintColWidth(c, width);
    };
    for (int c = 0; c < fixedCols; ++c) sizeColumn(c);
    for (int c = range.Left; c <= range.Right; ++c) sizeColumn(c);
}

// Scales the printed widths of the range's columns to the page width, as far as FitToPage allows,
// and records the scale used as FontScale, which is 1.0 when nothing was scaled.
void TPrintLayout::FitToPage()
{
    const TPrintSettings& settings = *FGrid.PrintSettings();
    const TGridRect& range = FGrid.PrintState().PrintRect;
    double scale = 1.0;
    if (settings.FitToPage != fpNever) {
        int columns = 0, total = 0;
        for (int c = range.Left; c <= range.Right; ++c) {
            if (!ColPrints(TDisplCol(c))) continue;
            ++columns;
            total += FGrid.PrintColWidth(c) + FMetrics.ColumnSpacing;
        }
        const int fixed = columns * FMetrics.ColumnSpacing;
        // The scale stretches the widths to fill the space between the side margins, leaving each
        // column's spacing unscaled. For a page 2000 wide, margins 100 and 100, spacing 20 and
        // widths 400, 500 and 300, the scale is (1800 - 60) / 1200 = 1.45. When no column prints,
        // or every printing column is 0 wide, total equals fixed and the scale stays 1.0.
        if (total != fixed)
            scale = static_cast<double>(FMetrics.Page.Right - settings.RightSize - settings.LeftSize - fixed) /
                    (total - fixed);
        bool allow = true;
        // With fpCustom, OnFitToPage is called only when the scale would change something, and a
        // false allow from it keeps 1.0. fpShrink only ever shrinks and fpGrow only ever grows;
        // fpCustom sets no such bound.
        if (settings.FitToPage == fpCustom && scale != 1.0 && FGrid.OnFitToPage)
            FGrid.OnFitToPage(&FGrid, scale, allow);
        if (!allow || (settings.FitToPage == fpShrink && scale > 1.0) ||
            (settings.FitToPage == fpGrow && scale < 1.0))
            scale = 1.0;
        if (scale != 1.0)
            for (int c = range.Left; c <= range.Right; ++c)
                FGrid.SetPrintColWidth(c, static_cast<int>(std::lround(FGrid.PrintColWidth(c) * scale)));
    }
    FGrid.PrintState().FontScale = scale;
}

// Builds the strip that starts at column First. It holds the repeated fixed columns when First
// lies past them, then as many printing columns as fit, each given its left edge on the page.
TPrintStrip TPrintLayout::Strip(int First) const
{
    const TPrintSettings& settings = *FGrid.PrintSettings();
    const TGridRect& range = FGrid.PrintState().PrintRect;
    const int pageWidth = FMetrics.Page.Right;
    const int spacing = FMetrics.ColumnSpacing;
    TPrintStrip strip;
    strip.First = First;
    const auto add = [&](int c) {
        strip.Columns.push_back({c, 0, FGrid.PrintColWidth(c)});
        strip.Width += FGrid.PrintColWidth(c) + spacing;
    };
    // Fixed columns repeat only in strips that start past them; the strip that starts at or before
    // them holds them as its own columns.
    if (settings.RepeatFixedCols && FGrid.FixedCols() > 0 && First >= FGrid.FixedCols())
        for (int c = 0; c < FGrid.FixedCols(); ++c)
            if (ColPrints(TDisplCol(c))) add(c);
    // RepeatedFixed counts the repeated columns at the front of Columns, so Columns[RepeatedFixed]
    // is the strip's own first column.
    strip.RepeatedFixed = static_cast<int>(strip.Columns.size());

    // A strip holds at least its first column, even on a page too narrow for it.
    const int limit = pageWidth - settings.RightSize - (settings.Centered ? 0 : settings.LeftSize);
    int c = First;
    for (bool any = false; c <= range.Right; ++c) {
        if (!ColPrints(TDisplCol(c))) continue;
        // The width being tested includes the repeated fixed columns.
        if (any && strip.Width + FGrid.PrintColWidth(c) + spacing > limit) break;
        add(c);
        any = true;
    }
    // Last is the column before the one that stopped the loop, or range.Right when every column
    // fit, and it may be a column that doesn't print. When First lies within the range, Last is
    // never below First, so SplitIntoStrips always moves forward.
    strip.Last = c - 1;

    int edge = settings.Centered ? 0 : settings.LeftSize;
    // Centering splits the free width equally: a strip 1400 wide on a page 2000 wide starts at
    // 300.
    if (settings.Centered && strip.Width < pageWidth) edge += (pageWidth - strip.Width) / 2;
    for (TPrintColumn& column : strip.Columns) {
        column.Left = edge;
        edge += column.Width + spacing;
    }
    return strip;
}

// Strips follow one another from range.Left. A strip holding only repeated fixed columns, as when
// the rest of the range doesn't print, is dropped.
std::vector<TPrintStrip> TPrintLayout::SplitIntoStrips() const
{
    std::vector<TPrintStrip> strips;
    const TGridRect& range = FGrid.PrintState().PrintRect;
    for (int first = range.Left; first <= range.Right;) {
        TPrintStrip strip = Strip(first);
        first = strip.Last + 1;
        if (static_cast<int>(strip.Columns.size()) > strip.RepeatedFixed) strips.push_back(std::move(strip));
    }
    return strips;
}

// Room runs from the column's left edge to the right margin: on a page 2000 wide with RightSize
// 100, a column starting at 100 has 1800. Columns that don't print keep 0.
void TPrintLayout::MeasureColumnRooms()
{
    const int printableRight = FMetrics.Page.Right - FGrid.PrintSettings()->RightSize;
    const int last = FGrid.PrintState().PrintRect.Right;
    FMetrics.ColumnRoom.assign(static_cast<size_t>(last) + 1, 0);
    for (int c = 0; c <= last; ++c) {
        if (!ColPrints(TDisplCol(c))) continue;
        // A column is cut at the page's edge only where it begins a strip: elsewhere it fits.
        const TPrintStrip strip = Strip(c);
        // Columns[RepeatedFixed] is c itself, because c prints and a strip always takes its first
        // printing column right after any repeated fixed ones.
        FMetrics.ColumnRoom[static_cast<size_t>(c)] =
            printableRight - strip.Columns[static_cast<size_t>(strip.RepeatedFixed)].Left;
    }
}

// The title is laid out first, and only then are its markup flag, extra lines and heights read.
void TPrintLayout::ComputeBlocks()
{
    const TPrintSettings& s = *FGrid.PrintSettings();
    FContent.LayOutTitle();
    const bool markupTitle = FContent.MarkupTitle();
    const int extraTitleLines = FContent.TitleExtraLines();
    // anyAt tells whether the time, date, page number or title sits at a position of the given
    // kind.
    const auto anyAt = [&](bool (*At)(TPrintPosition)) { return At(s.Time) || At(s.Date) || At(s.PageNr) || At(s.Title); };
    const int m = FMetrics.CellMargin;
    FMetrics.HeaderBlock = s.HeaderSize;
    if (anyAt(IsHeaderPosition)) {
        // Any header item adds one margin and one header line. A title in the header also adds its
        // markup height plus HeaderSize again, or one header line for each extra title line.
        FMetrics.HeaderBlock += m + FMetrics.HeaderLineHeight;
        if (IsHeaderPosition(s.Title))
            FMetrics.HeaderBlock += markupTitle ? FContent.MarkupTitleHeight() + s.HeaderSize
                                                : extraTitleLines * FMetrics.HeaderLineHeight;
    }
    // The footer always holds a margin, one footer line and FooterSize, even without footer items:
    // with a margin of 10, lines of 60 and FooterSize 100 it is 170. Footer items add another 70
    // plus the bottom title's extent.
    FMetrics.FooterBlock = m + FMetrics.FooterLineHeight + s.FooterSize;
    if (anyAt(IsFooterPosition))
        FMetrics.FooterBlock += m + FMetrics.FooterLineHeight + FContent.BottomTitleExtent();
}

// The height is cached for the last row asked, so repeated asks for the same row through
// FContent's callback measure it once and call OnPrintSetRowHeight once. Asking for a different
// row replaces the cache.
int TPrintLayout::PrintedRowHeight(TDisplRow ADisplRow)
{
    if (ADisplRow == FCachedRow) return FCachedHeight;
    const int row = ADisplRow.Index();
    const TPrintSettings& settings = *FGrid.PrintSettings();
    int height = 0;
    if (settings.NoAutoSizeRow) {
        // NoAutoSizeRow takes the on-screen height in page units, less 4.
        height = PixelsToPageUnits(FGrid.RowHeights(row)) - 4;
    } else if (settings.UseFixedHeight) {
        height = settings.FixedHeight;
    } else {
        const TGridRect& range = FGrid.PrintState().PrintRect;
        const int fixedCols = settings.RepeatFixedCols ? std::min(FGrid.FixedCols(), range.Left) : 0;
        const auto measure = [&](int c) {
            const auto block = FGrid.ShownMergedBlock({TDisplCol(c), ADisplRow});
            // Only printing columns count. A cell in a merged block with a nonzero SpanY is
            // skipped, so the block's text does not make this one row taller.
            if (ColPrints(TDisplCol(c)) && !(block && block->SpanY > 0))
                height = std::max(height, FContent.CellContentSize(c, row, TPageContent::TMeasure::RowHeight).Y);
        };
        for (int c = 0; c < fixedCols; ++c) measure(c);
        for (int c = range.Left; c <= range.Right; ++c) measure(c);
        // An eighth is added, so content 160 high gives 180. OnPrintSetRowHeight sees the height
        // next, and the height after that call is the one cached and returned.
        height += height / 8;
        if (FGrid.OnPrintSetRowHeight) FGrid.OnPrintSetRowHeight(&FGrid, row, height);
    }
    FCachedRow = ADisplRow;
    FCachedHeight = height;
    return height;
}

void TPrintLayout::StartPage(const TPrintStrip& Strip, int Page, int PageInStrip, int StripIndex, int StripCount)
{
    // OnPrintPage fires in drawing modes for each drawn page, and also for the first page of each
    // strip even when that page lies outside the drawn range. It gets the one-based page number
    // and the page's width and positive height.
    if (Drawing() && (PageInStrip == 0 || PageDrawn(Page)) && FGrid.OnPrintPage)
        FGrid.OnPrintPage(&FGrid, &FCanvas.Canvas(), Page + 1, FMetrics.Page.Right, -FMetrics.Page.Bottom);
    if (!PageDrawn(Page)) return;
    // Every drawn page except the first begins with a page break, so no break comes before the
    // first drawn page.
    if (FAnyPageDrawn && FPageBreak) FPageBreak();
    FAnyPageDrawn = true;
    TPageNumbering numbering{Page, PageInStrip, StripIndex, StripCount, FPageTotal};
    std::string text = PageNumberText(*FGrid.PrintSettings(), numbering);
    // With more than one strip, OnPrintGetPageNum gets the page's number within its strip;
    // otherwise it gets the overall page number. Both are one-based, and it also gets the
    // one-based strip index and the text.
    if (FGrid.OnPrintGetPageNum)
        FGrid.OnPrintGetPageNum(&FGrid, StripCount > 1 ? PageInStrip + 1 : Page + 1, StripIndex + 1, text);
    FContent.DrawHeaderFooter(text);
}

// A page breaks a row between two of its text lines, so that no line is cut in half: the
// part ends at the last line start that fits in Room, counted from the row's top, which
// the earlier pages' parts (Printed) have taken off. A line taller than a whole page is cut.
int TPrintLayout::RowPartOnPage(int Printed, int Room) const
{
    const TPrintSettings& settings = *FGrid.PrintSettings();
    const int lineHeight = FMetrics.CellLineHeight;
    // The step is at least 1, so a zero line height cannot divide by zero.
    const int step = std::max(1, lineHeight + settings.RowSpacing + lineHeight / 8);
    const int lines = (Printed + Room - FMetrics.CellMargin) / step;
    const int end = FMetrics.CellMargin + lines * step;
    // When no line start lies past what is already printed, the whole room is taken and the line
    // is cut.
    return end > Printed ? end - Printed : Room;
}

// The part of a row from Printed on, Height high, with its top at Y: the row is drawn as a
// whole, moved up by what earlier pages printed, and cut to its part.
void TPrintLayout::DrawRowPart(TDisplRow ADisplRow, int Y, int Printed, int Height, const TPrintStrip& Strip)
{
    const int row = ADisplRow.Index();
    // A row drawn whole on one page needs no clipping.
    if (Printed == 0 && Height == FContent.RowExtent(row)) {
        FContent.DrawRow(row, Y, Strip, false);
        return;
    }
    TCanvas& canvas = FCanvas.Canvas();
    const TRect kept = canvas.ClipRect();
    // Page y falls downward, so the band runs from Y down to Y - Height. The clip is intersected
    // with the clip already set and restored afterwards, so later drawing is not cut by it.
    canvas.IntersectClipRect(FCanvas.ToDevice(TRect{0, Y, FMetrics.Page.Right, Y - Height}));
    // Drawing the row's top at Y + Printed puts its first unprinted point at Y.
    FContent.DrawRow(row, Y + Printed, Strip, false);
    canvas.SetClipRect(kept);
}

int TPrintLayout::LayOutStrip(const TPrintStrip& Strip, int StripIndex, int StripCount, int Page)
{
    const TPrintSettings& settings = *FGrid.PrintSettings();
    TGridPrintState& state = FGrid.PrintState();
    const TGridRect range = state.PrintRect;
    // These are set once per strip, before its first page, so every page of the strip shares them.
    state.ColStart = Strip.First;
    state.ColEnd = Strip.Last;
    state.PageWidth = Strip.Width;
    for (const TPrintColumn& column : Strip.Columns) FGrid.SetPrintColOffset(column.Col, column.Left);

    // wholeGrid picks which code ExportNotification gets: one for a range covering all normal
    // rows, another for part of them.
    const bool wholeGrid = range.Top <= FGrid.FixedRows() && range.Bottom >= FGrid.LastNormalRow();
    // Page.Bottom is minus the page height, so footerLimit is the lowest y a row may reach: a page
    // 3000 high with a footer block of 240 gives -2760.
    const int footerLimit = FMetrics.Page.Bottom + FMetrics.FooterBlock;
    // Returns the first printing row from ARow on, or a row past range.Bottom when none is left.
    const auto nextPrinted = [&](int ARow) {
        while (ARow <= range.Bottom && !RowPrints(TDisplRow(ARow))) ++ARow;
        return ARow;
    };
    const bool previewing = FMode == TPrintLayoutMode::Preview || FMode == TPrintLayoutMode::CountPreview;
    int pageInStrip = 0;
    int row = nextPrinted(range.Top);
    // How much of the row at row its earlier pages printed.
    int printedOfRow = 0;
    while (true) {
        StartPage(Strip, Page, pageInStrip, StripIndex, StripCount);
        const bool drawn = PageDrawn(Page);
        // Rows start below the header block and TitleSpacing.
        const int top = -FMetrics.HeaderBlock - settings.TitleSpacing;
        int y = top;
        // Fixed rows repeat only while the page's first row is a body row still in the range, so a
        // page that begins among the fixed rows does not print them twice.
        if (settings.RepeatFixedRows && row >= FGrid.FixedRows() && row <= range.Bottom)
            for (int fixedRow = 0; fixedRow < FGrid.FixedRows(); ++fixedRow) {
                if (drawn) FContent.DrawRow(fixedRow, y, Strip, false);
                y -= FContent.RowExtent(fixedRow);
            }
        bool rowsOnPage = false, forced = false;
        int lastRow = -1;
        while (row <= range.Bottom && !forced) {
            const int height = FContent.RowExtent(row) - printedOfRow;
            // A row that doesn't fit starts the next page unless it is the page's first row, so
            // each page takes at least one row or part of a row and the loop always moves on.
            if (rowsOnPage && y - height < footerLimit) break;
            // The notification comes once per row, on the page where the row begins.
            if (printedOfRow == 0) FGrid.ExportNotification(wholeGrid ? 1 : 5, row);
            lastRow = row;
            rowsOnPage = true;
            // A row taller than what a page holds prints the lines that fit and goes on at the
            // top of the next page; on a page without room for rows it prints whole, cut.
            if (y - height < footerLimit && y > footerLimit) {
                // The room is whatever is left above footerLimit. The row stays current with
                // printedOfRow grown, so the next page continues it.
                const int part = RowPartOnPage(printedOfRow, y - footerLimit);
                if (drawn) DrawRowPart(TDisplRow(row), y, printedOfRow, part, Strip);
                printedOfRow += part;
                y -= part;
                break;
            }
            if (drawn) DrawRowPart(TDisplRow(row), y, printedOfRow, height, Strip);
            y -= height;
            printedOfRow = 0;
            // OnPrintNewPage is told of each row finished on this page and may set forced to end
            // the page after it.
            if (FGrid.OnPrintNewPage) FGrid.OnPrintNewPage(&FGrid, row, forced);
            row = nextPrinted(row + 1);
        }
        // lastPage is true only for the page that finishes the last strip's rows.
        const bool lastPage = row > range.Bottom && StripIndex == StripCount - 1;
        if (drawn) {
            if (FGrid.OnPrintPageDone)
                FGrid.OnPrintPageDone(&FGrid, &FCanvas.Canvas(), lastRow, y, lastPage, FMetrics.Page.Right,
                                      -FMetrics.Page.Bottom);
            if (FGrid.OnPrintCancel) FGrid.OnPrintCancel(&FGrid, Page + 1, FCancelled);
            // The closing lines run from the top of the rows to half a margin below the last row.
            FContent.DrawClosingLines(top, y + FMetrics.CellMargin / 2, Strip);
        }
        // Page now indexes the next page, so the value returned is the number of pages so far,
        // which is where the next strip begins.
        ++Page;
        ++pageInStrip;
        // A preview shows one page: once past it, the strip's other rows are not laid out.
        // A print must lay them all out, or rows would go missing.
        const bool pastPreviewPage = previewing && FGrid.FastPrint && Page - 1 > state.PageFrom;
        // A cancel from OnPrintCancel ends the strip, and Run then starts no further strip.
        if (FCancelled || row > range.Bottom || pastPreviewPage) return Page;
    }
}

// Each step reads what the earlier steps set. FitToPage needs the page, the spacing and the sized
// widths. MeasureColumnRooms and the strips need the final widths, after OnPrintSetColumnWidth.
// The blocks need the measured lines.
int TPrintLayout::Run(int Width, int Height, int PageTotal)
{
    const TPrintSettings& settings = *FGrid.PrintSettings();
    TGridPrintState& state = FGrid.PrintState();
    FPageTotal = PageTotal;
    state.FontScale = 1.0;
    // Columns past kLastPrintableCol never print.
    state.PrintRect.Right = std::min(state.PrintRect.Right, kLastPrintableCol);
    TCanvas& canvas = FCanvas.Canvas();
    canvas.Pen()->SetColor(clBlack);
    canvas.Pen()->SetStyle(settings.BorderStyle);
    // Double borders get a pen width of 10; all others get 2.
    FCanvas.SetPenWidth(settings.Borders == pbDouble ? 10 : 2);

    MeasureLines();
    // The page's top is 0 and its bottom is -Height, so y runs negative down the page.
    FMetrics.Page = {0, 0, Width, -Height};
    state.PageRect = FMetrics.Page;
    // Fixed widths leave no spacing; otherwise 20 is added to the configured spacing.
    FMetrics.ColumnSpacing = settings.UseFixedWidth ? 0 : settings.ColumnSpacing + 20;
    SizeColumns();
    FitToPage();
    const TGridRect& range = state.PrintRect;
    // OnPrintSetColumnWidth sees each width after scaling, and the width it leaves is the one
    // kept.
    if (FGrid.OnPrintSetColumnWidth)
        for (int c = range.Left; c <= range.Right; ++c) {
            int width = FGrid.PrintColWidth(c);
            FGrid.OnPrintSetColumnWidth(&FGrid, c, width);
            FGrid.SetPrintColWidth(c, width);
        }
    MeasureColumnRooms();
    ComputeBlocks();

    const std::vector<TPrintStrip> strips = SplitIntoStrips();
    int pages = 0;
    // Page numbers carry on across strips, and a cancel stops the loop before the next strip.
    for (size_t i = 0; i < strips.size() && !FCancelled; ++i)
        pages = LayOutStrip(strips[i], static_cast<int>(i), static_cast<int>(strips.size()), pages);
    // FontScale returns to 1.0 once the pass is over.
    state.FontScale = 1.0;
    return pages;
}
