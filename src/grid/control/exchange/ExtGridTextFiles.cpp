#include <charconv>
#include <functional>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/editing/ValueHold.h"
#include "grid/foundation/text/NumberText.h"
#include "grid/exchange/CarriedCells.h"
#include "grid/exchange/FileProgress.h"
#include "grid/exchange/FormatCarriage.h"
#include "grid/exchange/textfiles/GridTextFormat.h"
#include "grid/foundation/model/UpdateScope.h"
#include "grid/exchange/MessagePacing.h"
#include "grid/exchange/textfiles/TextFileLines.h"
#include "grid/exchange/BusyCursor.h"
#include "platform/os/FileSystem.h"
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

TTextFileCoding WideOrAnsi(bool Unicode)
{
    return Unicode ? TTextFileCoding::Utf16Bom : TTextFileCoding::Ansi;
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

std::string TExtStringGrid::SavedCellText(TShownCell Cell)
{
    std::string text;
    SaveCell(Cell.Col.Index(), Cell.Row.Index(), text);
    return text;
}

void TExtStringGrid::SetSaveAreaColCount(int Cols)
{
    const int rightCols = SavesAllCols() ? 0 : FixedRightCols;
    SetColCount(std::max(1, Cols + rightCols - (SaveHiddenCells ? NumHiddenColumns() : 0)));
}

void TExtStringGrid::SetSaveAreaRowCount(int Rows)
{
    SetRowCount(std::max(1, Rows + (SavesAllRows() ? 0 : FixedFooters)));
}

// ---- the grid text format

// Saved columns are taken at their real columns, as the CSV and fixed-width writers take
// them: read at the display index, a hidden column's text would stand in for a shown one and
// the last shown column would be lost. The reader places them back the same way.
// The file is written as its lines are made, a part at a time, as the CSV file is: a large
// grid needs no list of its lines nor a text of the file's size.
void TExtStringGrid::SaveToFile(const std::string& FileName, bool Unicode)
{
    constexpr size_t kPartSize = 256u << 10;
    const int lastCol = SaveEndColWithHidden();
    TTextFileWriter file(FileName, WideOrAnsi(Unicode));
    std::string text = std::to_string(lastCol - SaveStartCol() + 1) + "," + std::to_string(SaveRowCount()) + "\r\n";
    for (int c = SaveStartCol(); c <= lastCol; ++c)
        text += "cw " + std::to_string(c) + "," + std::to_string(AllColWidths(SavedRealCol(c))) + "\r\n";
    TFileProgress progress(FExchangeCells.FileProgressReport());
    ExportNotification(0, SaveStartRow());
    for (int r = SaveStartRow(); r <= SaveEndRow(); ++r) {
        ExportNotification(5, r);
        const std::string row = "," + std::to_string(r) + ",";
        for (int c = SaveStartCol(); c <= lastCol; ++c) {
            const std::string cell = SavedCellText({TRealCol(SavedRealCol(c)), TDisplRow(r)});
            if (cell.empty()) continue;
            text += std::to_string(c);
            text += row;
            text += EncodeCellLineBreaks(cell);
            text += "\r\n";
        }
        if (text.size() >= kPartSize) {
            file.Write(text);
            text.clear();
        }
        progress.Report(r - SaveStartRow(), SaveRowCount() - 1);
    }
    ExportNotification(2, -1);
    file.Write(text);
    file.Commit();
}

// The counts of the first line are the saved area's: the fixed footers and right columns
// that were not saved, and the hidden columns that were, keep their places.
void TExtStringGrid::LoadFromFile(const std::string& FileName)
{
    const std::string fileText = DecodeTextBytes(ReadFileBytes(FileName));
    const int addCols = SaveFixedCells || SaveFixedCols ? 0 : FixedCols();
    const int addRows = SaveFixedCells || SaveFixedRows ? 0 : FixedRows();
    size_t at = 0;
    std::string_view counts, cols, rows, rest;
    int colCount = 0, rowCount = 0;
    if (!NextTextLine(fileText, at, counts) || (SplitCellLine(counts, cols, rows, rest) && !rest.empty()) ||
        counts.find(',') == std::string_view::npos || !ParseCount(cols, kMaxTextFileCols, colCount) ||
        !ParseCount(rows, kMaxTextFileRows, rowCount) || colCount + addCols == 0 || rowCount + addRows == 0)
        throw EExtGridError("File contains no data or corrupt file " + FileName);

    ContentsReplaced();
    const TUpdateScope update(*this);
    SetSaveAreaColCount(colCount + addCols);
    SetSaveAreaRowCount(rowCount + addRows);
    ReserveRows(RowCount());
    EmptyCarriedCells(FExchangeCells, TDisplRow(SaveStartRow()), SaveStartCol(),
                      std::min(SaveEndColWithHidden(), SavedColLimit() - 1),
                      [this](int Field) { return TRealCol(SavedRealCol(Field)); });
    TFileProgress progress(FExchangeCells.FileProgressReport());
    // The window stays responsive by time, not by letting its messages through after every
    // line, which cost most of a large file's load; the progress is told line by line.
    TMessagePacing pacing;
    for (std::string_view line; NextTextLine(fileText, at, line); pacing.Step()) {
        if (IsWidthLine(line)) {
            int col = 0, width = 0;
            if (ParseWidthLine(line, col, width) && col >= 0 && col < SavedColLimit())
                SetAllColWidths(SavedRealCol(col), width);
        } else {
            std::string_view colText, rowText, text;
            SplitCellLine(line, colText, rowText, text);
            const int col = LineNumber(colText);
            const int row = LineNumber(rowText);
            if (col >= 0 && col < SavedColLimit() && row >= 0 && row < RowCount()) {
                ReserveRowCells(row, TotalColCount());
                LoadCell(SavedRealCol(col), row, DecodeCellLineBreaks(text));
            }
            progress.Report(row, RowCount() - 1);
        }
    }
    DoCellsChanged(TRect{0, 0, ColCount(), RowCount()});
    ColumnsChanged();
}

// The stream form carries the shown columns only, each taken at its real column.
void TExtStringGrid::SaveToStream(TMemoryStream& Stream)
{
    WriteWideLine(Stream, std::to_string(SaveColCount()) + "," + std::to_string(SaveRowCount()));
    for (int c = 0; c < ColCount(); ++c)
        WriteWideLine(Stream, "cw " + std::to_string(c) + "," + std::to_string(ColWidths(c)));
    ExportNotification(0, SaveStartRow());
    for (int r = SaveStartRow(); r <= SaveEndRow(); ++r) {
        ExportNotification(5, r);
        for (int c = SaveStartCol(); c <= SaveEndCol(); ++c) {
            std::string text;
            SaveCell(RealColIndex(c), r, text);
            if (!text.empty())
                WriteWideLine(Stream, std::to_string(c - SaveStartCol()) + "," + std::to_string(r - SaveStartRow()) +
                                          "," + EncodeCellLineBreaks(text));
        }
    }
    ExportNotification(2, -1);
}

void TExtStringGrid::LoadFromStream(TMemoryStream& Stream)
{
    std::string line;
    if (!ReadWideLine(Stream, line)) return;
    const TUpdateScope update(*this);
    if (!line.empty()) {
        std::string_view cols, rows, rest;
        SplitCellLine(line, cols, rows, rest);
        int colCount = 0, rowCount = 0;
        if (!ParseCount(cols, kMaxTextFileCols, colCount) || !ParseCount(rows, kMaxTextFileRows, rowCount))
            throw EConvertError("'" + line + "' is not a valid column and row count");
        ContentsReplaced();
        // Its counts never include hidden columns, whatever SaveHiddenCells says.
        const TValueHold<bool> shownColumns(SaveHiddenCells, false);
        SetSaveAreaColCount(colCount + SaveStartCol());
        SetSaveAreaRowCount(rowCount + SaveStartRow());
        EmptyCarriedCells(FExchangeCells, TDisplRow(SaveStartRow()), SaveStartCol(), SaveEndCol(),
                          [this](int Field) { return ToRealCol(TDisplCol(Field)); });
    }
    for (size_t start = Stream.Position(); ReadWideLine(Stream, line); start = Stream.Position()) {
        if (IsWidthLine(line)) {
            int col = 0, width = 0;
            if (ParseWidthLine(line, col, width) && col >= 0 && col < ColCount()) SetColWidths(col, width);
            continue;
        }
        std::string_view colText, rowText, text;
        if (!SplitCellLine(line, colText, rowText, text) || colText.empty() || rowText.empty()) {
            Stream.SetPosition(start);
            break;
        }
        const int col = LineNumber(colText) + SaveStartCol();
        const int row = LineNumber(rowText) + SaveStartRow();
        if (col >= 0 && col < ColCount() && row >= 0 && row < RowCount())
            LoadCell(RealColIndex(col), row, DecodeCellLineBreaks(text));
    }
    DoCellsChanged(TRect{0, 0, ColCount(), RowCount()});
    ColumnsChanged();
}

// ---- plain text

std::vector<int> TExtStringGrid::ASCIIColumnWidths(int FirstField, int LastField, bool AllLines)
{
    std::vector<int> widths(static_cast<size_t>(std::max(0, LastField - FirstField + 1)), 0);
    for (int r = 0; r < RowCount(); ++r)
        for (int c = FirstField; c <= LastField; ++c) {
            int& width = widths[static_cast<size_t>(c - FirstField)];
            width = std::max(
                width, LongestLineLength(SavedCellText({TRealCol(SavedRealCol(c)), TDisplRow(r)}), AllLines));
        }
    return widths;
}

std::vector<std::string> TExtStringGrid::ASCIILines(std::vector<std::string> Lines)
{
    const int firstCol = SaveFixedCells || SaveFixedCols ? 0 : FixedCols();
    const int firstRow = SaveFixedCells || SaveFixedRows ? 0 : FixedRows();
    const int lastCol = ColCount() - 1 + (SaveHiddenCells ? NumHiddenColumns() : 0);
    const std::vector<int> widths = ASCIIColumnWidths(firstCol, lastCol, Multilinecells);
    ExportNotification(0, firstRow);
    for (int r = firstRow; r < RowCount(); ++r) {
        ExportNotification(5, r);
        std::string main;
        std::vector<std::string> continuations;
        for (int c = firstCol; c <= lastCol; ++c) {
            const int width = widths[static_cast<size_t>(c - firstCol)];
            TAlignment alignment = taLeftJustify;
            TVAlignment vertical = vtaTop;
            GetCellAlignmentEx(c, r, alignment, vertical);
            const std::vector<std::string> cellLines =
                CellTextLines(SavedCellText({TRealCol(SavedRealCol(c)), TDisplRow(r)}));
            const int start = CharLength(main);
            const std::string aligned = AlignInColumn(cellLines[0], width, alignment);
            main += aligned;
            const int length = CharLength(aligned);
            if (width >= length) main += std::string(static_cast<size_t>(width - length + 1), ' ');
            if (!Multilinecells) continue;
            for (size_t k = 1; k < cellLines.size(); ++k) {
                if (continuations.size() < k) continuations.emplace_back();
                std::string& line = continuations[k - 1];
                line += std::string(static_cast<size_t>(std::max(0, start - CharLength(line))), ' ');
                line += AlignInColumn(cellLines[k], width, alignment);
            }
        }
        Lines.push_back(std::move(main));
        for (std::string& line : continuations)
            Lines.push_back(std::move(line));
    }
    ExportNotification(2, -1);
    return Lines;
}

void TExtStringGrid::SaveToASCII(const std::string& FileName, bool Unicode)
{
    const TBusyCursor busy;
    WriteTextFileLines(FileName, ASCIILines({}), WideOrAnsi(Unicode));
}

void TExtStringGrid::AppendToASCII(const std::string& FileName, bool Unicode)
{
    const TBusyCursor busy;
    std::vector<std::string> existing;
    if (FileExists(FileName)) existing = ReadTextFileLines(FileName);
    WriteTextFileLines(FileName, ASCIILines(std::move(existing)), WideOrAnsi(Unicode));
}

// ---- fixed width

namespace {

// The fields of a column whose width the caller left open, taken in the pass that measures
// them and read back in the same order as the lines are written: no cell's text is asked
// for twice, and the load handler sees each cell once.
class TMeasuredColumn {
public:
    void Add(std::string_view Field)
    {
        FText += Field;
        FLengths.push_back(static_cast<uint32_t>(Field.size()));
    }
    std::string_view Next()
    {
        const std::string_view field = std::string_view(FText).substr(FRead, FLengths[FNext++]);
        FRead += field.size();
        return field;
    }

private:
    std::string FText;
    std::vector<uint32_t> FLengths;
    size_t FRead = 0, FNext = 0;
};

} // namespace

// A record is one line: a field holds what the format writes of its cell's text. The file is
// written as its lines are made, a part at a time, as the CSV file is.
void TExtStringGrid::SaveToFixed(const std::string& FileName, TIntList& positions)
{
    constexpr size_t kPartSize = 256u << 10;
    const int firstCol = SaveStartCol(), lastCol = SaveEndColWithHidden();
    const TFormatCarriage& carriage = FormatCarriage(TExchangeFormat::FixedWidth);
    std::string cell;
    const auto field = [&](int Field, int Record) {
        SaveCell(SavedRealCol(Field), Record, cell);
        return LineWritten(carriage, cell);
    };
    const int given = positions.Count();
    std::vector<TMeasuredColumn> measured(static_cast<size_t>(std::max(0, lastCol - firstCol + 1 - given)));
    for (int c = firstCol + given; c <= lastCol; ++c) {
        TMeasuredColumn& column = measured[static_cast<size_t>(c - firstCol - given)];
        int longest = 0;
        for (int r = SaveStartRow(); r <= SaveEndRow(); ++r) {
            const std::string_view text = field(c, r);
            longest = std::max(longest, CharLength(text));
            column.Add(text);
        }
        positions.Add(longest + 1);
    }
    std::vector<int> widths;
    for (int c = firstCol; c <= lastCol; ++c)
        widths.push_back(positions.Items(c - firstCol));
    try {
        TTextFileWriter file(FileName, carriage.AnsiOnly ? TTextFileCoding::Ansi : TTextFileCoding::Utf8Bom);
        std::string text;
        ExportNotification(0, SaveStartRow());
        for (int r = SaveStartRow(); r <= SaveEndRow(); ++r) {
            ExportNotification(5, r);
            for (int c = firstCol; c <= lastCol; ++c) {
                const int at = c - firstCol;
                AppendAtWidth(text, at < given ? field(c, r) : measured[static_cast<size_t>(at - given)].Next(),
                              widths[static_cast<size_t>(at)]);
            }
            text += "\r\n";
            if (text.size() >= kPartSize) {
                file.Write(text);
                text.clear();
            }
        }
        ExportNotification(2, -1);
        file.Write(text);
        file.Commit();
    } catch (const EInOutError&) {
        throw EExtGridError("Cannot Create file " + FileName);
    }
}

void TExtStringGrid::LoadFromFixed(const std::string& FileName, TIntList& positions, bool DoTrim, int MaxRows)
{
    std::vector<std::string> lines;
    try {
        lines = ReadTextFileLines(FileName);
    } catch (const EInOutError&) {
        throw EExtGridError("File " + FileName + " not found");
    }
    std::vector<int> starts;
    for (int i = 0; i < positions.Count(); ++i)
        starts.push_back(positions.Items(i));
    std::sort(starts.begin(), starts.end());
    for (int i = 0; i < static_cast<int>(starts.size()); ++i)
        positions.SetItems(i, starts[static_cast<size_t>(i)]);
    if (starts.size() < 2) return;

    ContentsReplaced();
    const TUpdateScope update(*this);
    // The fields fill the saved columns from the save area's first one, as SaveToFixed wrote
    // them: with SaveFixedCells the fixed columns are among them.
    SetSaveAreaColCount(SaveStartCol() + static_cast<int>(starts.size()) - 1);
    int row = SaveStartRow();
    // At least one line is read. The fixed footers that the file does not carry stay after
    // the records, as the other readers keep them.
    const size_t records = MaxRows == -1 ? lines.size() : std::min(lines.size(), static_cast<size_t>(std::max(1, MaxRows)));
    const int unsavedFooters = SavesAllRows() ? 0 : FixedFooters;
    if (records > 0) SetRowCount(std::max(RowCount(), row + static_cast<int>(records) + unsavedFooters));
    ReserveRows(row + static_cast<int>(records));
    for (size_t i = 0; i < records; ++i, ++row) {
        ReserveRowCells(row, SaveStartCol() + static_cast<int>(starts.size()) - 1);
        for (size_t k = 1; k < starts.size(); ++k) {
            std::string field = CharRange(lines[i], starts[k - 1] - 1, starts[k] - 1);
            if (DoTrim) field = Trim(field);
            const int col = SaveStartCol() + static_cast<int>(k) - 1;
            if (col < SavedColLimit()) LoadCell(SavedRealCol(col), row, field);
        }
    }
    DoCellsChanged(TRect{0, 0, ColCount(), RowCount()});
    ColumnsChanged();
}

double TExtStringGrid::CellToReal(int ACol, int ARow) const
{
    const std::string text = Cells(ACol, ARow);
    if (text.empty()) return 0;
    const std::string number = NormalizeNumberText(text);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || number.empty()) {
        const size_t position = error != std::errc() ? 1 : static_cast<size_t>(end - number.data()) + 1;
        throw EExtGridError("Error at position: " + std::to_string(position) + " in Cell [" + std::to_string(ACol) +
                            ", " + std::to_string(ARow) + "].");
    }
    return value;
}
