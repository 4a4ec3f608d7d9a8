#include "grid/exchange/textfiles/CsvFilter.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "grid/exchange/FileProgress.h"
#include "grid/exchange/SavedLines.h"
#include "grid/exchange/TextFileAppend.h"
#include "grid/exchange/TextFileRead.h"
#include "grid/exchange/textfiles/CsvFormat.h"
#include "grid/exchange/textfiles/CsvLineWidths.h"
#include "grid/exchange/textfiles/TextFileLines.h"
#include "grid/foundation/model/ExchangeCells.h"
#include "grid/foundation/model/UpdateScope.h"
#include "platform/os/FileSystem.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Streams.h"

namespace {

// The records the delimiter is detected from: enough to see a field count that differs,
// few enough that a large file is not scanned once more as a whole.
constexpr size_t kDetectionRecords = 1000;

TTextFileCoding CsvFileCoding(bool Unicode, bool Oem)
{
    if (Unicode) return TTextFileCoding::Utf8Bom;
    return Oem ? TTextFileCoding::Oem : TTextFileCoding::Ansi;
}

// The delimiter the first records of a CSV text agree on, 0 for none.
char DetectedDelimiter(std::string_view Text)
{
    return DetectCsvDelimiter(SplitCsvRecords(Text, 0, kDetectionRecords));
}

// The separator of the records a file holds, 0 where there is no file or none to detect.
// Only the file's first lines are read.
char SeparatorOfFile(const std::string& FileName, bool Oem)
{
    if (!PathExists(FileName)) return 0;
    constexpr size_t kHeadBytes = 64u << 10;
    const std::string head = ReadFileHead(FileName, kHeadBytes);
    return DetectedDelimiter(WholeLines(DecodeTextBytes(head, Oem), head.size() == kHeadBytes));
}

// The records of a CSV file's text, split by the delimiter that is set or else by the one
// its first records agree on (0: every line is one field, kept in Lines).
std::vector<std::string_view> CsvRecords(std::string_view Text, char& Delimiter, std::vector<std::string>& Lines)
{
    if (!Delimiter) Delimiter = DetectedDelimiter(Text);
    if (Delimiter) return SplitCsvRecords(Text, Delimiter);
    Lines = SplitTextLines(std::string(Text));
    return {Lines.begin(), Lines.end()};
}

// The fields a line holds as the readers of CSV count them, Split of them split off: none in
// an empty line, and one more, empty, after a separator that ends the line, where the split
// gives no cell.
int FieldsOfLine(std::string_view Line, char Delimiter, size_t Split)
{
    if (Line.empty()) return 0;
    return static_cast<int>(Split) + (Delimiter && Line.back() == Delimiter ? 1 : 0);
}

// By the number of fields n a line of the file was read or last written with, the number of
// Lines' leading fields that hold the file's first n fields: the fields are the file's columns
// as they stand now, some moved, inserted among them or gone, so that a line keeps each of its
// fields where it went, and the fields the user inserted before them.
std::vector<int> KeptFields(const TSavedLines& Lines, const TColumnsRead& Read)
{
    std::vector<int> kept(static_cast<size_t>(Read.FieldCount()) + 1, 0);
    for (int f = 0; f < Lines.FieldCount(); ++f)
        if (const std::optional<int> field = Read.FieldOf(Lines.FieldCol(f)))
            kept[static_cast<size_t>(*field) + 1] = f + 1;
    for (size_t n = 1; n < kept.size(); ++n)
        kept[n] = std::max(kept[n], kept[n - 1]);
    return kept;
}

} // namespace

std::vector<int> TCsvFilter::WriteRecords(std::string& Text, const TSavedLines& Lines,
                                          const TRecordTerms& Terms, size_t PartSize,
                                          const std::function<void()>& PartDone)
{
    TCsvCoding coding;
    coding.Separator = Terms.Separator ? Terms.Separator : ',';
    coding.AlwaysQuotes = FOptions.AlwaysQuotes;
    coding.QuoteEmptyCells = FOptions.QuoteEmptyCells;
    coding.JavaCSV = FOptions.JavaCSV;
    // Without a delimiter set, the reader detects it: a text's ";" or "|" must not stand
    // outside quotes, where it could outweigh the comma. The rule writes more quotes than
    // the separator and double quotes call for; every CSV reader takes them off again.
    coding.QuoteDelimiterCandidates = FOptions.Delimiter == 0;
    TFileProgress progress(FCells.FileProgressReport());
    const TSavedLines& lines = Lines;
    const std::vector<TSavedRow>& rows = lines.Rows();
    const int records = static_cast<int>(rows.size());
    const size_t start = Text.size();
    std::vector<int> widths;
    widths.reserve(rows.size());
    FCells.ExportNotification(0, FCells.SaveStartRow());
    for (int i = 0; i < records; ++i) {
        const TSavedRow& r = rows[static_cast<size_t>(i)];
        if (r.Shown) FCells.ExportNotification(5, r.Shown->Index());
        // The fields written whatever they hold; past them an empty field is written only
        // before a text, so that the record ends at its last text.
        int fieldsKept = lines.FieldCount();
        if (!Terms.KeptFields.empty())
            if (const std::optional<int> read = FLineWidths.FieldsRead(r.Stored))
                fieldsKept = Terms.KeptFields[static_cast<size_t>(
                    std::min(*read, static_cast<int>(Terms.KeptFields.size()) - 1))];
        int written = 0;
        const auto append = [&](const std::string& Field) {
            if (written++ > 0) Text += coding.Separator;
            AppendCsvField(Text, Field, coding);
        };
        for (int f = 0; f < lines.FieldCount(); ++f) {
            const std::string cell = lines.Text(f, r);
            if (f >= fieldsKept && cell.empty()) continue;
            RequireCellHeld(cell, Terms.Refusing, Terms.Action, FCells.SaveStartCol() + f, r.Index());
            while (written < f)
                append(std::string());
            append(cell);
        }
        Text += Terms.LineEnd;
        widths.push_back(written);
        // The first record tells roughly what the others take: growing a text of many
        // megabytes step by step would copy it over and over.
        if (i == 0)
            Text.reserve(Text.size() + std::min(PartSize, (Text.size() - start) * static_cast<size_t>(records) * 9 / 8));
        if (Text.size() >= PartSize) PartDone();
        progress.Report(i, records - 1);
    }
    FCells.ExportNotification(2, -1);
    return widths;
}

// The file is written as its records are made, a part at a time, so that a large grid needs
// no text of the file's size, and the disk writes while the next part is made.
//
// Without a delimiter set, a file that is there keeps the separator its records have, rather
// than get ",": a file of ";" the grid read, usual where the decimal comma is, would
// otherwise come back from a save with another separator, which the programs the user reads
// it with are set for no more. A new file, or one without a separator, gets ",".
//
// The file the contents were read from keeps its coding (its byte-order mark, or none) and
// its line end too, whatever Unicode asks. This departs on purpose from Unicode's meaning
// (UTF-8 with a mark, else the 8-bit code page): the file is the user's and goes back in its
// own terms, which the other programs that read it are set for. A UTF-8 file without a mark
// rewritten in Windows-1252 would give them broken bytes, a UTF-16 one rewritten in UTF-8 a
// text in a coding they were not told of. An 8-bit file still refuses, naming the cell, a
// text its code page cannot hold. Where the file's bytes read alike in every coding (ASCII),
// Unicode chooses, as for any other file.
//
// Into that file each record goes with the fields its line was read with, wherever their
// columns stand now, and more only up to the last cell past them the user gave a text. This
// departs on purpose from a save's writing every column of the save area in every record: a
// read widens the grid to its longest line (or leaves it wider), so a file of two fields a line
// read into a grid of five columns would come back with three empty fields a line, and a title
// line above the records, or an empty line, with fields it never had; the programs that read
// the file would find columns the user never made. A row the user inserted since was read from
// no line: it is written up to its last text, as the user filled it, since every column would
// bring the grid's columns past the file's into it all the same. A save to any other file
// writes every column. Once written, the file's lines hold the fields they were written with,
// in the columns written.
//
// The records of that file the read left out (a header a read without LoadFirstRow skips,
// the records past a read's MaxRows) stand before and after the grid's as they stand in the
// file: they are the user's as much as the records the grid holds, and a save that wrote the
// grid's alone would delete them from the file.
void TCsvFilter::Save(const std::string& FileName, bool Unicode)
{
    constexpr size_t kPartSize = 256u << 10;
    const TTextFileTerms kept = KeptTerms(FileName);
    const TTextFileCoding coding = kept.Coding.value_or(CsvFileCoding(Unicode, FOptions.OemConvert));
    const TSavedLines lines = FFileRead.LinesSaved(FCells, FileName);
    const bool intoFileRead = FFileRead.IsFileRead(FileName);
    const TRecordTerms terms{FOptions.Delimiter ? FOptions.Delimiter
                                                : SeparatorOfFile(FileName, FOptions.OemConvert),
                             RefusalOf(coding), kept.LineEnd, "save file \"" + FileName + "\"",
                             intoFileRead ? KeptFields(lines, FFileRead.ColumnsRead()) : std::vector<int>()};
    std::pair<std::string, std::string> around =
        intoFileRead ? TextAround(FileName, FFileRead.LeftOut(FileName)) : std::pair<std::string, std::string>();
    std::string text = std::move(around.first);
    const std::string after = std::move(around.second);
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += terms.LineEnd;
    TTextFileWriter file(FileName, coding);
    const std::vector<int> widths = WriteRecords(text, lines, terms, kPartSize, [&] {
        file.Write(text);
        text.clear();
    });
    file.Write(text);
    file.Write(after);
    file.Commit();
    if (!intoFileRead) return;
    FFileRead.Wrote(FileName, lines);
    for (size_t i = 0; i < widths.size(); ++i)
        FLineWidths.Read(lines.Rows()[i].Stored, widths[i]);
}

// Without a delimiter set, the records take the one a load detects in the file's first
// records (those its head holds), not ",": after records of ";", usual where the decimal
// comma is, records of "," read back as one field each, in the grid and in other programs.
// A file without one to detect gets ",".
void TCsvFilter::Append(const std::string& FileName, bool Unicode)
{
    TTextFileAppend file(FileName, CsvFileCoding(Unicode, FOptions.OemConvert), false);
    const TRecordTerms terms{FOptions.Delimiter ? FOptions.Delimiter : DetectedDelimiter(file.HeadText()),
                             [&file](const std::string& Text) { return file.Refusing(Text); },
                             file.LineEnd(), "add to file \"" + FileName + "\""};
    // The records go to the file as they are made, in parts that each end at a record's end.
    constexpr size_t kPartSize = 32u << 10;
    std::string text;
    WriteRecords(text, TSavedLines(FCells, TSavedSpan::ShownLines), terms, kPartSize, [&] {
        file.WriteRecords(text);
        text.clear();
    });
    file.WriteRecords(text);
    file.Commit();
}

std::pair<std::string, std::string> TCsvFilter::TextAround(const std::string& FileName,
                                                           const TRecordsLeftOut& LeftOut) const
{
    if (!LeftOut.Any() || !PathExists(FileName)) return {};
    TTextFileTerms terms;
    const std::string text = Decoded(ReadFileBytes(FileName), terms);
    const std::vector<std::string_view> records =
        SplitCsvRecords(text, FOptions.Delimiter ? FOptions.Delimiter : DetectedDelimiter(text));
    const auto start = [&](size_t Record) {
        return Record < records.size() ? static_cast<size_t>(records[Record].data() - text.data())
                                       : text.size();
    };
    const size_t head = start(static_cast<size_t>(LeftOut.Head));
    const size_t tail = LeftOut.Taken
                            ? std::max(head, start(static_cast<size_t>(LeftOut.Head + *LeftOut.Taken)))
                            : text.size();
    return {text.substr(0, head), text.substr(tail)};
}

// Another program may write the file after the read: the terms it holds then are the ones
// kept, as its separator is the one its records hold then. The file is read again for them
// only then.
TTextFileTerms TCsvFilter::KeptTerms(const std::string& FileName) const
{
    if (!FFileRead.IsFileRead(FileName) || !PathExists(FileName)) return {};
    if (std::optional<TTextFileTerms> read = FFileRead.ReadTerms(FileName)) return *read;
    TTextFileTerms now;
    Decoded(ReadFileBytes(FileName), now);
    return now;
}

std::string TCsvFilter::Decoded(std::string Bytes, TTextFileTerms& Terms) const
{
    Terms.Coding = TextBytesCoding(Bytes, FOptions.OemConvert);
    std::string text = DecodeTextBytes(std::move(Bytes), FOptions.OemConvert);
    if (const std::string_view end = FirstRecordEnd(text, FOptions.Delimiter); !end.empty())
        Terms.LineEnd = end;
    return text;
}

void TCsvFilter::Load(const std::string& FileName, int MaxRows)
{
    std::string bytes = ReadFileBytes(FileName);
    if (bytes.empty()) return;
    TTextFileTerms terms = Read(std::move(bytes), MaxRows, false);
    FFileRead.Read(FileName, std::move(terms), SaveAreaColumns(FCells));
}

void TCsvFilter::Insert(const std::string& FileName, int MaxRows)
{
    std::string bytes = ReadFileBytes(FileName);
    if (bytes.empty()) return;
    Read(std::move(bytes), MaxRows, true);
}

void TCsvFilter::Load(TMemoryStream& Stream, int MaxRows)
{
    const size_t start = std::min(Stream.Position(), Stream.Size());
    Stream.SetPosition(Stream.Size());
    Read(Stream.Bytes().substr(start), MaxRows, false);
}

TTextFileTerms TCsvFilter::Read(std::string Bytes, int MaxRows, bool Append)
{
    char delimiter = FOptions.Delimiter;
    TTextFileTerms terms;
    const std::string text = Decoded(std::move(Bytes), terms);
    std::vector<std::string> plainLines;
    const std::vector<std::string_view> lines = CsvRecords(text, delimiter, plainLines);
    if (lines.empty()) throw Exception("File is empty");
    if (!Append) FCells.ContentsReplaced();
    const size_t first = FOptions.LoadFirstRow ? 0 : 1;
    size_t count = lines.size() > first ? lines.size() - first : 0;
    if (MaxRows > 0) count = std::min(count, static_cast<size_t>(MaxRows));
    terms.LeftOut.Head = static_cast<int>(std::min(first, lines.size()));
    if (first + count < lines.size()) terms.LeftOut.Taken = static_cast<int>(count);
    const int hidden = FCells.SaveHiddenCells() ? FCells.NumHiddenColumns() : 0;
    const int footers = FCells.FixedFooters();

    TFileProgress progress(FCells.FileProgressReport());
    // The rows are made at once: growing the grid step by step resizes it over and over.
    // Appended rows go where the grid's data ends, above its footers, as a paste's do.
    int row = FCells.SaveStartRow();
    if (Append)
        row = FCells.AddNormalRows(static_cast<int>(count));
    else
        FCells.SetRowCount(row + static_cast<int>(count) + footers);
    {
        const TUpdateScope update(FCells);
        FCells.ReserveRows(row + static_cast<int>(count));
        std::vector<std::string> fields;
        for (size_t i = 0; i < count; ++i, ++row) {
            if (row >= FCells.RowCount() - footers) FCells.SetRowCount(row + 1000);
            int col = FCells.SaveStartCol();
            SplitCsvLine(lines[first + i], delimiter, FOptions.JavaCSV, fields);
            if (!Append)
                FLineWidths.Read(FCells.StoredRowAt(TDisplRow(row)),
                                 FieldsOfLine(lines[first + i], delimiter, fields.size()));
            // The fields are saved columns, placed at the real columns the writer took them
            // from: a hidden column the file does not carry keeps its cells.
            FCells.ReserveRowCells(row, col + static_cast<int>(fields.size()) + hidden);
            for (const std::string& field : fields) {
                if (FCells.SavedColLimit() <= col) FCells.SetColCount(col + 1 - hidden);
                FCells.LoadCell(FCells.SavedRealCol(col++), row, field);
            }
            progress.Report(static_cast<double>(i + 1), static_cast<double>(count));
        }
        // A file the grid saved with its fixed rows holds the footers among its lines: they
        // are not added again below them. Any other file's last lines are records.
        if (!Append) FCells.SetSaveAreaRowCount(row);
        // Told before the update ends, which computes the footer's figures: its last lines
        // are judged records or the footer over the texts the file gave them.
        FCells.DoCellsChanged(TRect{0, 0, FCells.ColCount(), FCells.RowCount()});
        FCells.ColumnsChanged();
    }
    return terms;
}
