/*
 * Keeps, per sheet read, a list of (cell key, text digest) pairs sorted by key, and holds up to
 * kRecords such records in one deque for the whole program. Record fills a record from a read, and
 * Unchanged looks a cell up in it by binary search. During a save, DropWritten clears the pending
 * list, NoteWritten gathers each written text, and TakeWritten then swaps in the written area's
 * digests. Restamp and FileRewritten keep records valid across the grid's own writes.
 */
#include "grid/exchange/office/SheetReadRecord.h"

#include <algorithm>
#include <deque>
#include <functional>

#include "platform/rtl/SysUtils.h"

namespace {

size_t Digest(const std::string& Text) { return std::hash<std::string>{}(Text); }
} // namespace

uint64_t TSheetReadRecord::Key(int RowNumber, int ColumnNumber)
{
    // Row in the high 32 bits, column in the low: row 2, column 3 gives 0x0000000200000003, so
    // ascending keys follow the map's row-then-column order.
    return (static_cast<uint64_t>(static_cast<uint32_t>(RowNumber)) << 32) | static_cast<uint32_t>(ColumnNumber);
}

void TSheetReadRecord::Record(const std::string& FileName, const std::string& SheetName,
                              const std::map<std::pair<int, int>, std::string>& Cells)
{
    FFile = TFileStamp::Of(FileName);
    FSheet = AnsiUpperCase(SheetName);
    FDigests.clear();
    FWritten.clear();
    FDigests.reserve(Cells.size());
    // The map's order is the keys' order.
    for (const auto& [place, text] : Cells)
        FDigests.emplace_back(Key(place.first, place.second), Digest(text));
}

bool TSheetReadRecord::IsOf(const std::string& FileName, const std::string& SheetName) const
{
    return FSheet == AnsiUpperCase(SheetName) && FFile == TFileStamp::Of(FileName);
}

bool TSheetReadRecord::Unchanged(int Row, int Column, const std::string& Text) const
{
    const uint64_t key = Key(Row, Column);
    const auto found = std::lower_bound(FDigests.begin(), FDigests.end(), key,
                                        [](const TDigest& Entry, uint64_t K) { return Entry.first < K; });
    // A cell the read gave no value counts as unchanged only while its text is still empty.
    if (found == FDigests.end() || found->first != key) return Text.empty();
    return found->second == Digest(Text);
}

void TSheetReadRecord::NoteWritten(int Row, int Column, const std::string& Text)
{
    // Empty texts get no entry, so after TakeWritten such a cell reads as unchanged only while
    // empty, as after a read.
    if (!Text.empty()) FWritten.emplace_back(Key(Row, Column), Digest(Text));
}

void TSheetReadRecord::Restamp(const TFileStamp& Before)
{
    // Only a record that matched the file just before the grid's write follows it.
    if (FFile == Before) FFile = TFileStamp::Of(Before.Path);
}

void TSheetReadRecord::TakeWritten(const TSheetExtent& Area)
{
    // Restamped first, so IsOf matches the file as the grid just wrote it.
    FFile = TFileStamp::Of(FFile.Path);
    std::erase_if(FDigests, [&](const TDigest& Entry) {
        const int row = static_cast<int>(Entry.first >> 32), column = static_cast<int>(Entry.first & 0xFFFFFFFF);
        // Bounds are inclusive; digests inside the written area give way to the noted ones.
        return row >= Area.Top && row <= Area.Bottom && column >= Area.Left && column <= Area.Right;
    });
    FDigests.insert(FDigests.end(), FWritten.begin(), FWritten.end());
    // Appending breaks key order; lower_bound in Unchanged needs it restored.
    std::sort(FDigests.begin(), FDigests.end());
    FWritten.clear();
}

namespace {
std::deque<TSheetReadRecord>& Records()
{
    static std::deque<TSheetReadRecord> records;
    return records;
}
} // namespace

void TSheetsRead::Record(const std::string& FileName, const std::string& SheetName,
                         const std::map<std::pair<int, int>, std::string>& Cells)
{
    std::deque<TSheetReadRecord>& records = Records();
    // Removing the sheet's earlier record first means the pop below drops a different sheet only
    // when the deque is full.
    std::erase_if(records, [&](const TSheetReadRecord& Record) { return Record.IsOf(FileName, SheetName); });
    if (records.size() >= kRecords) records.pop_front();
    records.emplace_back().Record(FileName, SheetName, Cells);
}

TSheetReadRecord* TSheetsRead::Find(const std::string& FileName, const std::string& SheetName)
{
    for (TSheetReadRecord& record : Records())
        if (record.IsOf(FileName, SheetName)) return &record;
    return nullptr;
}

void TSheetsRead::FileRewritten(const TFileStamp& Before)
{
    for (TSheetReadRecord& record : Records())
        record.Restamp(Before);
}
