#pragma once
#include <functional>
#include <string>
#include <vector>

#include "grid/foundation/markup/HtmlDraw.h"
#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/GridEnums.h"
#include "grid/services/print/PageText.h"
#include "grid/services/print/WrappedLines.h"
#include "platform/grids/Grids.h"
#include "platform/ui/Types.h"

class TExtStringGrid;
class TPrintCanvas;
class TPrintSettings;

// The measures of a print run in page units (tenths of a millimetre, y upwards).
struct TPrintMetrics {
    int HeaderLineHeight = 0;
    int FooterLineHeight = 0;
    int CellLineHeight = 0;
    int CellMargin = 0;
    int ColumnSpacing = 0;
    int HeaderBlock = 0;
    int FooterBlock = 0;
    TRect Page;  // (0, 0, width, bottom); bottom is negative
    // Per column, the page's width from the column's left edge, where it begins a strip, to
    // the printable right edge: what a column wider than the page prints of its cells.
    std::vector<int> ColumnRoom;
};

// One printed column of a strip: its left edge and width on the page.
struct TPrintColumn {
    int Col = 0;
    int Left = 0;
    int Width = 0;
};

// The columns printed side by side on the pages of one strip: the repeated fixed columns
// first, then the strip's own.
struct TPrintStrip {
    int First = 0;
    int Last = 0;
    std::vector<TPrintColumn> Columns;
    int RepeatedFixed = 0;  // how many of Columns are repeated fixed columns
    int Width = 0;
};

// What goes on a page: header and footer, the cells of a row, the lines that close a page,
// and the measuring of a cell's printed content.
class TPageContent {
public:
    using TRowHeight = std::function<int(TDisplRow ADisplRow)>;
    TPageContent(TExtStringGrid& Grid, const TPrintCanvas& Canvas, const TPrintMetrics& Metrics,
                 TRowHeight RowHeight);

    // What a cell is measured for: a word-wrapped text breaks its lines in the column's screen
    // width, as the screen shows it, when the column is sized, and in the cell's printed width
    // when its row is.
    enum class TMeasure { ColumnWidth, RowHeight };
    // The size of a cell's printed content in page units.
    TPoint CellContentSize(int ACol, int ARow, TMeasure For);
    // The height a row takes on the page.
    int RowExtent(int ARow) const;
    // Draws one row of the strip's columns (or only its repeated fixed columns) with its top
    // at Y; returns the height taken.
    int DrawRow(int ARow, int Y, const TPrintStrip& Strip, bool FixedColumnsOnly);
    // Breaks the title into the lines it prints in, within the page's printable width; the
    // header and footer keep room for them.
    void LayOutTitle();
    // How many lines the title prints in below its first.
    int TitleExtraLines() const;
    void DrawHeaderFooter(const std::string& PageNumber);
    // The title as one markup block, and the height it takes on the page.
    bool MarkupTitle() const;
    int MarkupTitleHeight();
    // How far a title at the bottom reaches below the footer's line: the footer keeps that
    // much more room, and its line stands that much higher.
    int BottomTitleExtent();
    // The lines that close a page from Top to the lower edge of its last row.
    void DrawClosingLines(int Top, int Bottom, const TPrintStrip& Strip);

private:
    struct TPrintCellLook {
        TAlignment HAlign = taLeftJustify;
        TVAlignment VAlign = vtaTop;
        bool WordWrap = false;
    };
    struct TPrintedText {
        std::string Text;
        bool Markup = false;
        // The text is the plain text of a rich-text cell, which draws with its formatting.
        bool Rich = false;
        bool Rotated = false;
        int Angle = 0;  // degrees, when rotated
    };
    TGridDrawState PrintDrawState(TSelectedCell Place) const;
    TPrintCellLook SetPrintFont(TSelectedCell Place);
    TPrintedText PrintedText(TSelectedCell Place);
    TPoint MarkupContentSize(TSelectedCell Place, const std::string& Text, bool WordWrap, TMeasure For) const;
    THtmlDrawResult DrawMarkup(const std::string& Text, const TRect& PageRect, bool MeasureOnly, bool WordWrap) const;
    void DrawCell(TSelectedCell Place, const TRect& R, unsigned BorderMask, const TPrintStrip& Strip,
                  size_t Index, bool CutAtPage);
    // The width a cell prints in: its columns' printed widths, no wider than the page holds.
    int PrintedCellWidth(TSelectedCell Place) const;
    // How far a cell's text keeps from its sides, in the canvas font.
    int TextInset() const;
    // What the lines of a word-wrapped text keep within when its column is sized: the
    // column's screen width less the text's insets, as the screen shows it.
    int ScreenWrapWidth(TDisplCol Col) const;
    // What the lines of a word-wrapped text keep within in a cell of CellWidth.
    TWrapWidths CellWrapWidths(int CellWidth) const;
    // The lines a text prints in, in the canvas font: a word-wrapped text's broken within Widths.
    std::vector<std::string> PrintedLines(const std::string& Text, const TPrintCellLook& Look,
                                          const TWrapWidths& Widths) const;
    void DrawCellText(const TPrintedText& Printed, const TRect& R, const TPrintCellLook& Look, bool Merged,
                      int CellWidth);
    void DrawRotatedText(const TPrintedText& Printed, const TRect& R, const TPrintCellLook& Look);
    void DrawRichText(TSelectedCell Place, const TPrintedText& Printed, const TRect& R,
                      const TPrintCellLook& Look);
    // Loads the cell's rich text into the grid's rich edit in the canvas font; returns the
    // size it takes on the page's device, each paragraph on one line.
    TSize LoadRichText(TSelectedCell Place);
    // The escapement of text turned by Angle degrees on this page.
    int RotatedEscapement(int Angle) const;
    void DrawNodeBox(const TRect& Place, bool Contracted);
    TPoint PrintedGraphicSize(TSelectedCell Place);
    TRect DrawCellGraphic(TSelectedCell Place, const TRect& R, TAlignment EmptyTextAlign);
    // The title text, or else the title lines one below the other.
    std::string TitleAsOneText() const;
    // Where a markup title lays out, from its Top down.
    TRect MarkupTitleArea(int Top) const;
    TPageItems PageItems(const std::string& PageNumber) const;
    void SetSlotFont(bool Header);
    void DrawSlot(const std::string& Text, int Position, int Y);
    int SpanWidth(const TPrintStrip& Strip, size_t Index, int Span) const;
    // The rightmost place for a line drawn with a pen of PenWidth page units.
    int PageRightEdge(int PenWidth) const;

    TExtStringGrid& FGrid;
    const TPrintSettings& FSettings;
    const TPrintCanvas& FCanvas;
    const TPrintMetrics& FMetrics;
    TRowHeight FRowHeight;
    // The title's lines as they print; empty without a title or for a markup title.
    std::vector<std::string> FTitleLines;
};
