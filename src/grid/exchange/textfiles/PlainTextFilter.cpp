/*
 * Lays the grid's cells out as aligned plain-text lines and writes them to a new file or to the
 * end of an existing one. Lines first measures every field's width. It then builds each row's main
 * line and, with Multilinecells, continuation lines for the cells' further lines. Save and Append
 * write only once every line is built, so a refused cell throws before the lines are written.
 */
#include "grid/exchange/textfiles/PlainTextFilter.h"

#include <algorithm>

#include "grid/exchange/BusyCursor.h"
#include "grid/exchange/TextFileAppend.h"
#include "grid/exchange/textfiles/GridTextFormat.h"
#include "grid/exchange/textfiles/TextCarriage.h"
#include "grid/exchange/textfiles/TextFileLines.h"
#include "grid/foundation/model/ExchangeCells.h"

namespace {

TTextFileCoding WideOrAnsi(bool Unicode)
{
    return Unicode ? TTextFileCoding::Utf16Bom : TTextFileCoding::Ansi;
}

} // namespace

std::string TPlainTextFilter::SavedText(int Field, TDisplRow Row)
{
    // Field counts saved columns; SavedRealCol turns it into the grid's real column before the
    // text is read.
    return FCells.SavedCellText({TRealCol(FCells.SavedRealCol(Field)), Row});
}

std::vector<int> TPlainTextFilter::ColumnWidths(int FirstField, int LastField)
{
    // A reversed range gives an empty vector, not a negative size. Every row from 0 is measured,
    // and further lines count only with Multilinecells.
    std::vector<int> widths(static_cast<size_t>(std::max(0, LastField - FirstField + 1)), 0);
    for (int r = 0; r < FCells.RowCount(); ++r)
        for (int c = FirstField; c <= LastField; ++c) {
            int& width = widths[static_cast<size_t>(c - FirstField)];
            width = std::max(width, LongestLineLength(SavedText(c, TDisplRow(r)), FOptions.Multilinecells));
        }
    return widths;
}

// The layout covers the grid's rows and columns to its end, fixed footers and right columns
// too: it is a picture of the grid, not a save area read back.
std::vector<std::string> TPlainTextFilter::Lines(const TCodingRefusal& Refusing, const std::string& Action)
{
    std::vector<std::string> lines;
    const int firstCol = FCells.SaveFixedCells() || FOptions.SaveFixedCols ? 0 : FCells.FixedCols();
    const int firstRow = FCells.SaveFixedCells() || FOptions.SaveFixedRows ? 0 : FCells.FixedRows();
    // SaveHiddenCells adds the hidden columns past ColCount - 1, as the fields count them.
    const int lastCol = FCells.ColCount() - 1 + (FCells.SaveHiddenCells() ? FCells.NumHiddenColumns() : 0);
    const std::vector<int> widths = ColumnWidths(firstCol, lastCol);
    FCells.ExportNotification(0, firstRow);
    for (int r = firstRow; r < FCells.RowCount(); ++r) {
        FCells.ExportNotification(5, r);
        std::string main;
        std::vector<std::string> continuations;
        for (int c = firstCol; c <= lastCol; ++c) {
            const int width = widths[static_cast<size_t>(c - firstCol)];
            TAlignment alignment = taLeftJustify;
            TVAlignment vertical = vtaTop;
            FCells.GetCellAlignmentEx(c, r, alignment, vertical);
            const std::string text = SavedText(c, TDisplRow(r));
            RequireCellHeld(text, Refusing, Action, c, r);
            const std::vector<std::string> cellLines = WrittenLines(Format, text);
            // This is where the cell starts in the main line, and its continuation lines line up
            // there.
            const int start = CharLength(main);
            const std::string aligned = AlignInColumn(cellLines[0], width, alignment);
            main += aligned;
            const int length = CharLength(aligned);
            // Width 5 and a left-aligned "abc" add 3 spaces, so the next column starts 6
            // characters on. A text longer than its width gets no blank.
            if (width >= length) main += std::string(static_cast<size_t>(width - length + 1), ' ');
            if (!FOptions.Multilinecells) continue;
            for (size_t k = 1; k < cellLines.size(); ++k) {
                if (continuations.size() < k) continuations.emplace_back();
                std::string& line = continuations[k - 1];
                // Spaces up to the cell's start keep the line under its column when earlier cells
                // had fewer lines. A line already past that point gets none.
                line += std::string(static_cast<size_t>(std::max(0, start - CharLength(line))), ' ');
                line += AlignInColumn(cellLines[k], width, alignment);
            }
        }
        lines.push_back(std::move(main));
        for (std::string& line : continuations)
            lines.push_back(std::move(line));
    }
    FCells.ExportNotification(2, -1);
    return lines;
}

void TPlainTextFilter::Save(const std::string& FileName, bool Unicode)
{
    const TBusyCursor busy;
    const TTextFileCoding coding = WrittenCoding(FCarriage, WideOrAnsi(Unicode));
    const auto lines = Lines(RefusalOf(coding), "save file \"" + FileName + "\"");
    WriteTextFileLines(FileName, lines, coding);
}

void TPlainTextFilter::Append(const std::string& FileName, bool Unicode)
{
    const TBusyCursor busy;
    TTextFileAppend file(FileName, WrittenCoding(FCarriage, WideOrAnsi(Unicode)), true);
    // The file being appended to judges each cell, rather than a coding fixed before the first
    // cell.
    file.Write(JoinTextLines(Lines([&file](const std::string& Text) { return file.Refusing(Text); },
                                   "add to file \"" + FileName + "\"")));
    file.Commit();
}
