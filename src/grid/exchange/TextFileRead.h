#pragma once
#include <optional>
#include <string>

#include "grid/exchange/ColumnsRead.h"
#include "grid/exchange/FileStamp.h"
#include "grid/exchange/SavedLines.h"
#include "grid/exchange/textfiles/TextFileLines.h"
#include "grid/foundation/model/Notice.h"

// The records of a text file that a read left out: the first Head ones (the header a CSV read
// without LoadFirstRow skips) and, where the read took Taken records after them alone (a read
// of MaxRows records), those past these.
struct TRecordsLeftOut {
    int Head = 0;
    std::optional<int> Taken;
    bool Any() const { return Head > 0 || Taken.has_value(); }
};

// The terms a text file was read in, which a save into it keeps.
struct TTextFileTerms {
    // None where every coding reads the file alike (ASCII without a byte-order mark).
    std::optional<TTextFileCoding> Coding;
    // How its lines end.
    std::string LineEnd = "\r\n";
    // A save into the file writes them back as they stand in it.
    TRecordsLeftOut LeftOut{};
};

// The text file (CSV, grid text, fixed-width, XML) the grid's contents were last read from,
// as the file system names it: a save into that file writes back the lines the user only hid
// or filtered out (TSavedLines), the columns too, and a CSV save keeps the terms the file was
// read in. The record goes with the contents, which another read or a Clear replaces.
class TTextFileRead {
public:
    TTextFileRead(TRenumberingNotice& Lines, TContentsNotice& Contents);

    // The contents were just read from FileName, whose text was in Terms, its fields into
    // Columns (the save area's, SaveAreaColumns).
    void Read(const std::string& FileName, TTextFileTerms Terms = {},
              const std::vector<TRealCol>& Columns = {});
    // Whether FileName names the file the contents were read from, however it names it.
    bool IsFileRead(const std::string& FileName) const;
    // The lines a save into FileName writes: every line into the file the contents were read
    // from, else the shown ones.
    TSavedSpan SavedSpan(const std::string& FileName) const;
    // The records and fields a save of Cells into FileName writes: into the file the contents
    // were read from, every line, and the columns its fields stand in beside the save area's.
    TSavedLines LinesSaved(TExchangeCells& Cells, const std::string& FileName) const;
    // A save into FileName just wrote Lines: into the file read, its fields now stand in the
    // lines' columns, and its records left out stand around the lines' records.
    void Wrote(const std::string& FileName, const TSavedLines& Lines);
    // The records of FileName the read left out, while it is the file read: however another
    // program wrote the file since, they are the records around the grid's.
    TRecordsLeftOut LeftOut(const std::string& FileName) const;
    // The columns the fields of the file read, or last written into, stand in.
    const TColumnsRead& ColumnsRead() const { return FColumns; }
    // The terms the read found the file in, while FileName names it and no other program has
    // written it since (its time of writing and its size are still the read's); none otherwise.
    std::optional<TTextFileTerms> ReadTerms(const std::string& FileName) const;
    // The coding a save into FileName keeps: the file read's as the read found it, or as the
    // file stands now where another program wrote it since; none for any other file, and where
    // every coding reads the file alike.
    std::optional<TTextFileCoding> CodingKept(const std::string& FileName) const;

private:
    TFileStamp FFile;
    TTextFileTerms FTerms;
    TColumnsRead FColumns;
    TContentsNotice::TSubscription FForgetting;
};
