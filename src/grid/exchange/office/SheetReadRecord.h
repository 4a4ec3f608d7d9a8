#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "grid/exchange/FileStamp.h"
#include "grid/exchange/office/SheetAddress.h"

// What a read of a workbook sheet gave each of its cells, so that a save into that sheet
// tells the cells the user changed since from those the user did not: an untouched cell goes
// back as the sheet holds it (its kind, value, style and formula), a changed one is written
// from its text. A cell's text is kept as a digest, so that the record costs a few bytes a
// cell beside the grid's own texts.
class TSheetReadRecord {
public:
    // Replaces the record with the read of that sheet of that file: Cells by (row, column),
    // counted from 1, as the sheet's values gave them, before the grid's load event.
    void Record(const std::string& FileName, const std::string& SheetName,
                const std::map<std::pair<int, int>, std::string>& Cells);
    // Whether the record is of that sheet (by name in any case, as the sheets are found) of
    // that file, as the file is now: a file written since by another program, or replaced,
    // holds what the record cannot tell.
    bool IsOf(const std::string& FileName, const std::string& SheetName) const;
    // Whether Text is what the read gave the cell; "" where it found no value.
    bool Unchanged(int Row, int Column, const std::string& Text) const;

    // A save into the sheet writes the grid's texts over an area: once the file is written,
    // they are what the sheet holds there, so that a cell the user sets back to its text of
    // the read is written again. The texts are noted as they are written, and taken into
    // the record when the file is, or dropped when it is not.
    void NoteWritten(int Row, int Column, const std::string& Text);
    // After the file is written.
    void TakeWritten(const TSheetExtent& Area);
    void DropWritten() { FWritten.clear(); }
    // The grid wrote into the record's file, which stood as Before: a record taken as the file
    // stood then holds for it as it stands now, since the grid's write changed no cell of
    // this sheet but those it takes in (TakeWritten).
    void Restamp(const TFileStamp& Before);

private:
    using TDigest = std::pair<uint64_t, size_t>; // a cell's key, its text's digest
    static uint64_t Key(int RowNumber, int ColumnNumber);
    TFileStamp FFile;
    std::string FSheet;
    std::vector<TDigest> FDigests; // by key, ascending
    std::vector<TDigest> FWritten;
};

// The records of the sheets read last. A record is of the sheet in its file, not of the grid
// that read it: a cell whose text is what the sheet held when it was read, or last written,
// is one the user did not change, whichever grid saves into it. The grid keeps no state of
// a file format, and a record held apart from it lets the grid's contents change without it.
class TSheetsRead {
public:
    static constexpr size_t kRecords = 4;
    // Records the read of that sheet of that file, in place of an earlier one of the same
    // sheet; the record of the sheet read longest ago goes when there are more than kRecords.
    static void Record(const std::string& FileName, const std::string& SheetName,
                       const std::map<std::pair<int, int>, std::string>& Cells);
    // The record of that sheet of that file; none when it was not read.
    static TSheetReadRecord* Find(const std::string& FileName, const std::string& SheetName);
    // The grid wrote into a file that stood as Before: the records of its sheets follow
    // (TSheetReadRecord::Restamp), so that a save into another sheet of the file, a copy
    // kept beside the list, leaves the list's record to the save into it.
    static void FileRewritten(const TFileStamp& Before);
};
