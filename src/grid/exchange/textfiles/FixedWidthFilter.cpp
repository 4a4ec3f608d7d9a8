#include "grid/exchange/textfiles/FixedWidthFilter.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "grid/exchange/SavedLines.h"
#include "grid/exchange/TextFileRead.h"
#include "grid/exchange/textfiles/GridTextFormat.h"
#include "grid/exchange/textfiles/TextCarriage.h"
#include "grid/exchange/textfiles/TextFileLines.h"
#include "grid/foundation/model/ExchangeCells.h"
#include "grid/foundation/model/ExtGridError.h"
#include "grid/foundation/model/IntList.h"
#include "grid/foundation/model/UpdateScope.h"
#include "platform/os/FileSystem.h"
#include "platform/rtl/Files.h"

namespace {

// The save area's fields in the order the lines are written, taken in the pass that measures
// the columns: no cell's text is asked for twice, and the save handler sees each cell once.
// One buffer holds them all, so that a large grid costs no allocation per cell.
class TSavedFields {
public:
    void Add(std::string_view Field)
    {
        FText += Field;
        FSizes.push_back(static_cast<uint32_t>(Field.size()));
    }
    // Room for Records records, each taking what the one added so far takes (a little more
    // text), up to a bound: grown step by step, a large grid's fields would be copied over
    // and over into fresh memory, which costs most here.
    void ReserveRecords(size_t Records)
    {
        constexpr size_t kMaxReserved = size_t(1) << 28;
        FText.reserve(std::min(kMaxReserved, FText.size() * Records * 9 / 8));
        FSizes.reserve(std::min(kMaxReserved / sizeof(uint32_t), FSizes.size() * Records));
    }
    std::string_view Next()
    {
        const std::string_view field = std::string_view(FText).substr(FRead, FSizes[FNext++]);
        FRead += field.size();
        return field;
    }

private:
    std::string FText;
    std::vector<uint32_t> FSizes;
    size_t FRead = 0, FNext = 0;
};

} // namespace

// A record is one line: a field holds what the format writes of its cell's text. The file is
// written as its lines are made, a part at a time, as the CSV file is.
void TFixedWidthFilter::Save(const std::string& FileName, TIntList& Positions)
{
    constexpr size_t kPartSize = 256u << 10;
    const TSavedLines lines = FFileRead.LinesSaved(FCells, FileName);
    const std::vector<TSavedRow>& rows = lines.Rows();
    const int firstCol = FCells.SaveStartCol();
    const int given = Positions.Count(), fieldCount = lines.FieldCount();
    // Into the file read, the file's own coding. This departs on purpose from the format's
    // code page: a file another program wrote in UTF-8 would come back with every text the
    // user left alone beyond ASCII in broken bytes for that program.
    const TTextFileCoding coding =
        FFileRead.CodingKept(FileName).value_or(WrittenCoding(FCarriage, TTextFileCoding::Utf8Bom));
    const std::string action = "save file \"" + FileName + "\"";
    // The widths the caller left open are each column's longest field and one blank.
    std::vector<int> longest(static_cast<size_t>(std::max(0, fieldCount)), 0);
    TSavedFields fields;
    for (const TSavedRow& r : rows) {
        for (int f = 0; f < fieldCount; ++f) {
            const std::string cell = lines.Text(f, r);
            const std::string_view text = LineWritten(FCarriage, cell);
            RequireCellHeld(std::string(text), coding, action, firstCol + f, r.Index());
            if (f >= given) {
                int& width = longest[static_cast<size_t>(f)];
                width = std::max(width, CharLength(text));
            }
            fields.Add(text);
        }
        if (&r == &rows.front()) fields.ReserveRecords(rows.size());
    }
    for (int c = given; c < fieldCount; ++c)
        Positions.Add(longest[static_cast<size_t>(c)] + 1);
    std::vector<int> widths;
    for (int c = 0; c < fieldCount; ++c)
        widths.push_back(Positions.Items(c));
    try {
        // The lines past those a read of MaxRows took stay after the grid's records, as they
        // stand in the file: a save of the grid's records alone would delete them.
        std::string after;
        if (const std::optional<int> taken = FFileRead.LeftOut(FileName).Taken;
            taken && PathExists(FileName)) {
            const std::vector<std::string> fileLines = ReadTextFileLines(FileName);
            for (size_t i = static_cast<size_t>(*taken); i < fileLines.size(); ++i)
                after += fileLines[i] + "\r\n";
        }
        TTextFileWriter file(FileName, coding);
        std::string text;
        FCells.ExportNotification(0, FCells.SaveStartRow());
        for (const TSavedRow& r : rows) {
            if (r.Shown) FCells.ExportNotification(5, r.Shown->Index());
            for (const int width : widths)
                AppendAtWidth(text, fields.Next(), width);
            text += "\r\n";
            if (text.size() >= kPartSize) {
                file.Write(text);
                text.clear();
            }
        }
        FCells.ExportNotification(2, -1);
        file.Write(text);
        file.Write(after);
        file.Commit();
    } catch (const EInOutError&) {
        throw EExtGridError("Cannot Create file " + FileName);
    }
    FFileRead.Wrote(FileName, lines);
}

void TFixedWidthFilter::Load(const std::string& FileName, TIntList& Positions, bool DoTrim, int MaxRows)
{
    std::vector<std::string> lines;
    TTextFileTerms terms;
    try {
        std::string bytes = ReadFileBytes(FileName);
        terms.Coding = TextBytesCoding(bytes);
        lines = DecodeTextLines(std::move(bytes));
    } catch (const EInOutError&) {
        throw EExtGridError("File " + FileName + " not found");
    }
    std::vector<int> starts;
    for (int i = 0; i < Positions.Count(); ++i)
        starts.push_back(Positions.Items(i));
    std::sort(starts.begin(), starts.end());
    for (int i = 0; i < static_cast<int>(starts.size()); ++i)
        Positions.SetItems(i, starts[static_cast<size_t>(i)]);
    if (starts.size() < 2) return;

    FCells.ContentsReplaced();
    const TUpdateScope update(FCells);
    // The fields fill the saved columns from the save area's first one, as Save wrote them:
    // with SaveFixedCells the fixed columns are among them.
    const int firstCol = FCells.SaveStartCol();
    const int fields = static_cast<int>(starts.size()) - 1;
    FCells.SetSaveAreaColCount(firstCol + fields);
    int row = FCells.SaveStartRow();
    // At least one line is read. The fixed footers that the file does not carry stay after
    // the records, as the other readers keep them.
    const size_t records =
        MaxRows == -1 ? lines.size() : std::min(lines.size(), static_cast<size_t>(std::max(1, MaxRows)));
    // The grid holds the file's lines in place of its contents, no more rows, as after a CSV
    // read. This departs on purpose from growing the grid only: the rows it had past the
    // file's lines would stay as empty records, and a save into the file would add them to it
    // as blank lines.
    const int unsavedFooters = FCells.SavesAllRows() ? 0 : FCells.FixedFooters();
    if (records > 0) FCells.SetRowCount(row + static_cast<int>(records) + unsavedFooters);
    FCells.ReserveRows(row + static_cast<int>(records));
    for (size_t i = 0; i < records; ++i, ++row) {
        FCells.ReserveRowCells(row, firstCol + fields);
        for (int k = 1; k <= fields; ++k) {
            std::string field = CharRange(lines[i], starts[static_cast<size_t>(k - 1)] - 1, starts[static_cast<size_t>(k)] - 1);
            if (DoTrim) field = FieldRead(FCarriage, std::move(field));
            const int col = firstCol + k - 1;
            if (col < FCells.SavedColLimit()) FCells.LoadCell(FCells.SavedRealCol(col), row, field);
        }
    }
    if (records > 0) FCells.SetSaveAreaRowCount(row);
    FCells.DoCellsChanged(TRect{0, 0, FCells.ColCount(), FCells.RowCount()});
    FCells.ColumnsChanged();
    if (records < lines.size()) terms.LeftOut.Taken = static_cast<int>(records);
    FFileRead.Read(FileName, std::move(terms), SaveAreaColumns(FCells));
}
