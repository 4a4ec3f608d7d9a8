/*
 * Records which file the grid's contents were last read from, the terms it was read in and the
 * columns its fields went into, and answers a later save by comparing the save's file name with
 * that record. Read stores the stamp and terms and hands the columns to FColumns. The contents
 * notice empties the stamp, and from then on every name counts as another file. IsFileRead
 * compares paths only, but ReadTerms needs the whole stamp to match, so a file another program
 * rewrote is still the file read yet has no read terms.
 */
#include "grid/exchange/TextFileRead.h"

#include <utility>
#include <vector>

#include "platform/os/FileSystem.h"
#include "platform/rtl/Files.h"

TTextFileRead::TTextFileRead(TRenumberingNotice& Lines, TContentsNotice& Contents)
    : FColumns(Lines, Contents), FForgetting(Contents.Listen([this] { FFile = {}; }))
{
}

void TTextFileRead::Read(const std::string& FileName, TTextFileTerms Terms,
                         const std::vector<TRealCol>& Columns)
{
    FFile = TFileStamp::Of(FileName);
    FTerms = std::move(Terms);
    FColumns.Took({Columns.begin(), Columns.end()});
}

bool TTextFileRead::IsFileRead(const std::string& FileName) const
{
    return !FFile.Path.empty() && TFileStamp::Of(FileName).Path == FFile.Path;
}

TSavedSpan TTextFileRead::SavedSpan(const std::string& FileName) const
{
    return IsFileRead(FileName) ? TSavedSpan::EveryLine : TSavedSpan::ShownLines;
}

TSavedLines TTextFileRead::LinesSaved(TExchangeCells& Cells, const std::string& FileName) const
{
    const TSavedSpan span = SavedSpan(FileName);
    return TSavedLines(Cells, span,
                       span == TSavedSpan::EveryLine ? FColumns.Columns() : std::vector<TRealCol>());
}

void TTextFileRead::Wrote(const std::string& FileName, const TSavedLines& Lines)
{
    if (!IsFileRead(FileName)) return;
    FColumns.Took(Lines.FieldCols());
    // Taken is rewritten only when the read took a limited number of records: after the save, the
    // rows just written are the records taken.
    if (FTerms.LeftOut.Taken) FTerms.LeftOut.Taken = static_cast<int>(Lines.Rows().size());
}

TRecordsLeftOut TTextFileRead::LeftOut(const std::string& FileName) const
{
    return IsFileRead(FileName) ? FTerms.LeftOut : TRecordsLeftOut{};
}

std::optional<TTextFileCoding> TTextFileRead::CodingKept(const std::string& FileName) const
{
    if (!IsFileRead(FileName) || !PathExists(FileName)) return std::nullopt;
    if (const std::optional<TTextFileTerms> read = ReadTerms(FileName)) return read->Coding;
    // This is reached when the file changed since the read, so its coding is judged from its bytes
    // as they stand now.
    return TextBytesCoding(ReadFileBytes(FileName));
}

std::optional<TTextFileTerms> TTextFileRead::ReadTerms(const std::string& FileName) const
{
    if (FFile.Path.empty() || TFileStamp::Of(FileName) != FFile) return std::nullopt;
    return FTerms;
}
