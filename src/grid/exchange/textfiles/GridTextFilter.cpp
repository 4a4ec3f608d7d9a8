#include "grid/exchange/textfiles/GridTextFilter.h"

#include <charconv>

#include "grid/exchange/CarriedCells.h"
#include "grid/exchange/FileProgress.h"
#include "grid/exchange/MessagePacing.h"
#include "grid/exchange/SavedLines.h"
#include "grid/exchange/TextFileRead.h"
#include "grid/exchange/textfiles/GridTextFormat.h"
#include "grid/exchange/textfiles/TextCarriage.h"
#include "grid/exchange/textfiles/TextFileLines.h"
#include "grid/foundation/model/ExchangeCells.h"
#include "grid/foundation/model/ExtGridError.h"
#include "grid/foundation/model/UpdateScope.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Counts beyond these in a file's first line mean a damaged file, not a grid to build.
constexpr int kMaxTextFileCols = 100000;
constexpr int kMaxTextFileRows = 10000000;

bool ParseCount(std::string_view Text, int Limit, int& Value)
{
    return TryStrToInt(Trim(std::string(Text)), Value) && Value >= 0 && Value <= Limit;
}

// A column or row number of a line. Written by the grid it is plain digits, read at once;
// anything else takes the number rule of every other reader, and its error.
int LineNumber(std::string_view Text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), value);
    if (error == std::errc() && end == Text.data() + Text.size() && !Text.empty()) return value;
    return StrToInt(std::string(Text));
}

bool IsWidthLine(std::string_view Line)
{
    return Line.substr(0, 2) == "cw";
}

// "cw field,width": the field, the saved column's number in the file, from the fourth
// character up to the comma.
bool ParseWidthLine(std::string_view Line, int& Field, int& Width)
{
    const size_t comma = Line.find(',');
    if (comma == std::string_view::npos || comma < 3) return false;
    Field = LineNumber(Line.substr(3, comma - 3));
    Width = LineNumber(Line.substr(comma + 1));
    return true;
}

// One line of UTF-16LE units up to a unit 13, the unit after it skipped; false at the end.
bool ReadWideLine(TMemoryStream& Stream, std::string& Line)
{
    if (Stream.Position() + 2 > Stream.Size()) return false;
    std::string units;
    uint8_t unit[2];
    while (Stream.Read(unit, 2) == 2) {
        if (unit[0] == 13 && unit[1] == 0) {
            Stream.Read(unit, 2);
            break;
        }
        units.append(reinterpret_cast<const char*>(unit), 2);
    }
    Line = Utf16LeToUtf8(units);
    return true;
}

void WriteWideLine(TMemoryStream& Stream, const std::string& Line)
{
    const std::string units = Utf8ToUtf16Le(Line + "\r\n");
    Stream.Write(units.data(), units.size());
}

} // namespace

std::string TGridTextFilter::WrittenText(const std::string& Cell) const
{
    return EncodeCellLineBreaks(LineWritten(FCarriage, Cell));
}

// Saved columns are taken at their real columns, as the CSV and fixed-width writers take
// them: read at the display index, a hidden column's text would stand in for a shown one and
// the last shown column would be lost. The reader places them back the same way.
// The file is written as its lines are made, a part at a time, as the CSV file is: a large
// grid needs no list of its lines nor a text of the file's size. A cell the coding cannot
// hold refuses the save, and the file replaced only at the end stays as it was.
void TGridTextFilter::Save(const std::string& FileName, bool Unicode)
{
    constexpr size_t kPartSize = 256u << 10;
    const TSavedLines lines = FFileRead.LinesSaved(FCells, FileName);
    const std::vector<TSavedRow>& rows = lines.Rows();
    const int firstCol = FCells.SaveStartCol(), firstRow = FCells.SaveStartRow();
    const int records = static_cast<int>(rows.size());
    const TTextFileCoding coding =
        WrittenCoding(FCarriage, Unicode ? TTextFileCoding::Utf16Bom : TTextFileCoding::Ansi);
    const std::string action = "save file \"" + FileName + "\"";
    TTextFileWriter file(FileName, coding);
    std::string text = std::to_string(lines.FieldCount()) + "," + std::to_string(records) + "\r\n";
    for (int f = 0; f < lines.FieldCount(); ++f)
        text += "cw " + std::to_string(firstCol + f) + "," + std::to_string(lines.Width(f)) + "\r\n";
    TFileProgress progress(FCells.FileProgressReport());
    FCells.ExportNotification(0, firstRow);
    // A record's number is its place among the records: the rows left out leave no gap.
    for (int i = 0; i < records; ++i) {
        const TSavedRow& r = rows[static_cast<size_t>(i)];
        if (r.Shown) FCells.ExportNotification(5, r.Shown->Index());
        const std::string row = "," + std::to_string(firstRow + i) + ",";
        for (int f = 0; f < lines.FieldCount(); ++f) {
            const std::string cell = lines.Text(f, r);
            if (cell.empty()) continue;
            RequireCellHeld(cell, coding, action, firstCol + f, r.Index());
            text += std::to_string(firstCol + f);
            text += row;
            text += WrittenText(cell);
            text += "\r\n";
        }
        if (text.size() >= kPartSize) {
            file.Write(text);
            text.clear();
        }
        progress.Report(i, records - 1);
    }
    FCells.ExportNotification(2, -1);
    file.Write(text);
    file.Commit();
    FFileRead.Wrote(FileName, lines);
}

// The counts of the first line are the saved area's: the fixed footers and right columns
// that were not saved, and the hidden columns that were, keep their places.
void TGridTextFilter::Load(const std::string& FileName)
{
    const std::string fileText = DecodeTextBytes(ReadFileBytes(FileName));
    const int addCols = FCells.SaveFixedCells() || FOptions.SaveFixedCols ? 0 : FCells.FixedCols();
    const int addRows = FCells.SaveFixedCells() || FOptions.SaveFixedRows ? 0 : FCells.FixedRows();
    size_t at = 0;
    std::string_view counts, cols, rows, rest;
    int colCount = 0, rowCount = 0;
    if (!NextTextLine(fileText, at, counts) || (SplitCellLine(counts, cols, rows, rest) && !rest.empty()) ||
        counts.find(',') == std::string_view::npos || !ParseCount(cols, kMaxTextFileCols, colCount) ||
        !ParseCount(rows, kMaxTextFileRows, rowCount) || colCount + addCols == 0 || rowCount + addRows == 0)
        throw EExtGridError("File contains no data or corrupt file " + FileName);

    FCells.ContentsReplaced();
    const TUpdateScope update(FCells);
    FCells.SetSaveAreaColCount(colCount + addCols);
    FCells.SetSaveAreaRowCount(rowCount + addRows);
    FCells.ReserveRows(FCells.RowCount());
    EmptyCarriedCells(FCells, TDisplRow(FCells.SaveStartRow()), FCells.SaveStartCol(),
                      std::min(FCells.SaveEndColWithHidden(), FCells.SavedColLimit() - 1),
                      [this](int Field) { return TRealCol(FCells.SavedRealCol(Field)); });
    TFileProgress progress(FCells.FileProgressReport());
    // The window stays responsive by time, not by letting its messages through after every
    // line, which cost most of a large file's load; the progress is told line by line.
    TMessagePacing pacing;
    for (std::string_view line; NextTextLine(fileText, at, line); pacing.Step()) {
        if (IsWidthLine(line)) {
            int col = 0, width = 0;
            if (ParseWidthLine(line, col, width) && col >= 0 && col < FCells.SavedColLimit())
                FCells.SetAllColWidths(FCells.SavedRealCol(col), width);
        } else {
            std::string_view colText, rowText, text;
            SplitCellLine(line, colText, rowText, text);
            const int col = LineNumber(colText);
            const int row = LineNumber(rowText);
            if (col >= 0 && col < FCells.SavedColLimit() && row >= 0 && row < FCells.RowCount()) {
                FCells.ReserveRowCells(row, FCells.TotalColCount());
                FCells.LoadCell(FCells.SavedRealCol(col), row, FieldRead(FCarriage, DecodeCellLineBreaks(text)));
            }
            progress.Report(row, FCells.RowCount() - 1);
        }
    }
    FCells.DoCellsChanged(TRect{0, 0, FCells.ColCount(), FCells.RowCount()});
    FCells.ColumnsChanged();
    FFileRead.Read(FileName, {}, SaveAreaColumns(FCells));
}

// The stream form carries the shown columns only, each taken at its real column.
void TGridTextFilter::Save(TMemoryStream& Stream)
{
    const int firstCol = FCells.SaveStartCol(), lastCol = FCells.SaveEndCol();
    const int firstRow = FCells.SaveStartRow(), lastRow = FCells.SaveEndRow();
    WriteWideLine(Stream, std::to_string(FCells.SaveColCount()) + "," + std::to_string(FCells.SaveRowCount()));
    for (int c = 0; c < FCells.ColCount(); ++c)
        WriteWideLine(Stream, "cw " + std::to_string(c) + "," + std::to_string(FCells.ColWidths(c)));
    FCells.ExportNotification(0, firstRow);
    for (int r = firstRow; r <= lastRow; ++r) {
        FCells.ExportNotification(5, r);
        for (int c = firstCol; c <= lastCol; ++c) {
            std::string text;
            FCells.SaveCell(FCells.RealColIndex(c), r, text);
            if (!text.empty())
                WriteWideLine(Stream, std::to_string(c - firstCol) + "," + std::to_string(r - firstRow) + "," +
                                          WrittenText(text));
        }
    }
    FCells.ExportNotification(2, -1);
}

void TGridTextFilter::Load(TMemoryStream& Stream)
{
    std::string line;
    if (!ReadWideLine(Stream, line)) return;
    const TUpdateScope update(FCells);
    if (!line.empty()) {
        std::string_view cols, rows, rest;
        SplitCellLine(line, cols, rows, rest);
        int colCount = 0, rowCount = 0;
        if (!ParseCount(cols, kMaxTextFileCols, colCount) || !ParseCount(rows, kMaxTextFileRows, rowCount))
            throw EConvertError("'" + line + "' is not a valid column and row count");
        FCells.ContentsReplaced();
        // Its counts never include hidden columns, whatever SaveHiddenCells says: the hidden
        // columns that the save area counts with it are added for the save area to leave out.
        const int hidden = FCells.SaveHiddenCells() ? FCells.NumHiddenColumns() : 0;
        FCells.SetSaveAreaColCount(colCount + FCells.SaveStartCol() + hidden);
        FCells.SetSaveAreaRowCount(rowCount + FCells.SaveStartRow());
        EmptyCarriedCells(FCells, TDisplRow(FCells.SaveStartRow()), FCells.SaveStartCol(), FCells.SaveEndCol(),
                          [this](int Field) { return TRealCol(FCells.RealColIndex(Field)); });
    }
    for (size_t start = Stream.Position(); ReadWideLine(Stream, line); start = Stream.Position()) {
        if (IsWidthLine(line)) {
            int col = 0, width = 0;
            if (ParseWidthLine(line, col, width) && col >= 0 && col < FCells.ColCount())
                FCells.SetColWidths(col, width);
            continue;
        }
        std::string_view colText, rowText, text;
        if (!SplitCellLine(line, colText, rowText, text) || colText.empty() || rowText.empty()) {
            Stream.SetPosition(start);
            break;
        }
        const int col = LineNumber(colText) + FCells.SaveStartCol();
        const int row = LineNumber(rowText) + FCells.SaveStartRow();
        if (col >= 0 && col < FCells.ColCount() && row >= 0 && row < FCells.RowCount())
            FCells.LoadCell(FCells.RealColIndex(col), row, FieldRead(FCarriage, DecodeCellLineBreaks(text)));
    }
    FCells.DoCellsChanged(TRect{0, 0, FCells.ColCount(), FCells.RowCount()});
    FCells.ColumnsChanged();
}
