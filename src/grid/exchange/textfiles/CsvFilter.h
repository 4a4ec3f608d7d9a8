#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "grid/exchange/FormatCarriage.h"
#include "grid/exchange/SavedLines.h"
#include "grid/exchange/textfiles/TextFileLines.h"

class TCsvLineWidths;
class TExchangeCells;
class TMemoryStream;
class TTextFileRead;
struct TRecordsLeftOut;
struct TTextFileTerms;

// What the caller asks of a CSV file: the grid's CSV settings.
struct TCsvOptions {
    // 0 writes "," and detects the delimiter when reading.
    char Delimiter = 0;
    bool AlwaysQuotes = false;
    bool QuoteEmptyCells = true;
    // Empty fields as "^" and line breaks as "~" (the JavaCsv row of the format table).
    bool JavaCSV = false;
    // A file without a byte-order mark is coded in the OEM code page, not the ANSI one.
    bool OemConvert = false;
    // Without it a file's first record (its header) is not read.
    bool LoadFirstRow = true;
};

// The save area as a CSV file, one record a row, and CSV files read into the cells.
// MaxRows <= 0 reads every record.
class TCsvFilter {
public:
    static constexpr TExchangeFormat Format = TExchangeFormat::Csv;

    TCsvFilter(TExchangeCells& Cells, const TCsvOptions& Options, TTextFileRead& FileRead,
               TCsvLineWidths& LineWidths)
        : FCells(Cells), FOptions(Options), FFileRead(FileRead), FLineWidths(LineWidths)
    {
    }

    // Without a delimiter set, a file that is there keeps the separator its records have.
    // Into the file the contents were read from, every line is written (TSavedLines), in the
    // coding and with the line end the file has, whatever Unicode says, and with the fields it
    // was read with (TCsvLineWidths), more where the user gave a cell past them a text.
    void Save(const std::string& FileName, bool Unicode);
    // The records after the file's bytes, in its coding and with its line end and (without
    // a delimiter set) the delimiter its records have; the file must exist.
    void Append(const std::string& FileName, bool Unicode);
    // The records in place of the grid's contents.
    void Load(const std::string& FileName, int MaxRows);
    // The records as rows after the grid's data, above its footers.
    void Insert(const std::string& FileName, int MaxRows);
    // Reads from the stream's position to its end.
    void Load(TMemoryStream& Stream, int MaxRows);

private:
    // The terms of the file that records go to.
    struct TRecordTerms {
        // "," for 0.
        char Separator;
        // Whether the file's coding holds a cell's text (an append's is judged as texts ask).
        TCodingRefusal Refusing;
        std::string LineEnd;
        // What a refusal of a cell the coding cannot hold names as refused: "save file ...".
        std::string Action;
        // Where each record keeps the fields its line was read with (TCsvLineWidths) rather
        // than take every field: by the number of fields a line was read with, the number of
        // the lines' fields that cover them (see KeptFields).
        std::vector<int> KeptFields{};
    };

    // Lines' records appended to Text in the file's terms, with PartDone called whenever Text
    // has grown to PartSize (it takes the records made so far and may empty Text). A cell the
    // coding cannot hold is refused (EExtGridError) before its record is made. Gives the
    // number of fields each record was written with.
    std::vector<int> WriteRecords(std::string& Text, const TSavedLines& Lines, const TRecordTerms& Terms,
                                  size_t PartSize, const std::function<void()>& PartDone);
    // Gives the terms the bytes are in.
    TTextFileTerms Read(std::string Bytes, int MaxRows, bool Append);
    // The text of the file before the records the grid holds and the text after them, as they
    // stand in it now, with their own line ends: the records the read left out.
    std::pair<std::string, std::string> TextAround(const std::string& FileName,
                                                   const TRecordsLeftOut& LeftOut) const;
    // The text of a file's bytes, with the terms they are in: their coding and how their
    // first record ends.
    std::string Decoded(std::string Bytes, TTextFileTerms& Terms) const;
    // The terms a save into FileName keeps: the file's own where it is the file the contents
    // were read from; else none, Unicode's coding and CR LF going.
    TTextFileTerms KeptTerms(const std::string& FileName) const;

    TExchangeCells& FCells;
    TCsvOptions FOptions;
    TTextFileRead& FFileRead;
    TCsvLineWidths& FLineWidths;
};
