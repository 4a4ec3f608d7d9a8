/*
 * Takes a zip archive apart into the bytes before its central directory and a list of directory
 * records, and lets tests drop or duplicate entries. Bytes then joins them again behind a freshly
 * written end record. Number and SetNumber read and write little-endian fields. AddCopies only
 * appends local records, so offsets already held by directory records stay valid.
 */
#include "ZipRecords.h"

#include <cstdint>
#include <stdexcept>

#include "platform/zip/ZipArchive.h"
#include "support/TestFiles.h"

namespace {
// Reads Size little-endian bytes from the top byte down: bytes 0x2C, 0x01 give 0x012C = 300. at()
// throws past the end.
uint32_t Number(const std::string& Bytes, size_t At, int Size)
{
    uint32_t value = 0;
    for (int i = Size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(Bytes.at(At + static_cast<size_t>(i)));
    return value;
}

// Writes the low byte first; bits above Size bytes are dropped.
void SetNumber(std::string& Bytes, size_t At, int Size, uint32_t Value)
{
    for (int i = 0; i < Size; ++i, Value >>= 8)
        Bytes.at(At + static_cast<size_t>(i)) = static_cast<char>(Value & 0xFF);
}

// Directory record fields: name length at 28, extra at 30, comment at 32, local offset at 42,
// compressed size at 20, the name from 46. Local record: name length at 26, extra at 28.
std::string NameOf(const std::string& Record) { return Record.substr(46, Number(Record, 28, 2)); }

// Swaps the name in place and rewrites its 2-byte length, so the record grows or shrinks by the
// difference while the bytes after the name are kept.
std::string Renamed(const std::string& Record, size_t LengthAt, size_t NameAt, const std::string& Name)
{
    std::string renamed = Record;
    renamed.replace(NameAt, Number(Record, LengthAt, 2), Name);
    SetNumber(renamed, LengthAt, 2, static_cast<uint32_t>(Name.size()));
    return renamed;
}
} // namespace

TZipRecords::TZipRecords(const std::string& ArchiveBytes)
{
    const size_t end = ArchiveBytes.rfind(std::string("PK\x05\x06", 4));
    if (end == std::string::npos) throw std::runtime_error("not a zip archive");
    const size_t count = Number(ArchiveBytes, end + 10, 2);
    const size_t directory = Number(ArchiveBytes, end + 16, 4);
    FLocals = ArchiveBytes.substr(0, directory);
    for (size_t at = directory, i = 0; i < count; ++i) {
        // Each record's length comes from its own three length fields, so the records are walked
        // back to back from the directory offset.
        const size_t size = 46 + Number(ArchiveBytes, at + 28, 2) + Number(ArchiveBytes, at + 30, 2) +
                            Number(ArchiveBytes, at + 32, 2);
        FDirectory.push_back(ArchiveBytes.substr(at, size));
        at += size;
    }
}

std::string TZipRecords::Bytes() const
{
    std::string bytes = FLocals;
    for (const std::string& record : FDirectory)
        bytes += record;
    std::string end("PK\x05\x06", 4);
    end.resize(22, '\0');
    SetNumber(end, 8, 2, static_cast<uint32_t>(FDirectory.size()));
    SetNumber(end, 10, 2, static_cast<uint32_t>(FDirectory.size()));
    // The directory's size is everything appended after the locals, and its offset is where the
    // locals end.
    SetNumber(end, 12, 4, static_cast<uint32_t>(bytes.size() - FLocals.size()));
    SetNumber(end, 16, 4, static_cast<uint32_t>(FLocals.size()));
    return bytes + end;
}

void TZipRecords::Remove(const std::string& Name)
{
    // Drops every record with that name, duplicates included.
    std::erase_if(FDirectory, [&](const std::string& record) { return NameOf(record) == Name; });
}

const std::string& TZipRecords::DirectoryRecord(const std::string& Name) const
{
    for (const std::string& record : FDirectory)
        if (NameOf(record) == Name) return record;
    throw std::runtime_error("no entry " + Name);
}

std::string TZipRecords::LocalRecord(const std::string& Record) const
{
    // Bit 3 of the flags marks a data descriptor after the data, which the header length plus the
    // directory's compressed size would not cover.
    if (Number(Record, 8, 2) & 0x08) throw std::runtime_error("entries with data descriptors are not copied");
    const size_t at = Number(Record, 42, 4);
    // The local record's own name and extra lengths are read, since its extra field may differ in
    // length from the directory record's.
    const size_t header = 30 + Number(FLocals, at + 26, 2) + Number(FLocals, at + 28, 2);
    return FLocals.substr(at, header + Number(Record, 20, 4));
}

void TZipRecords::AddCopies(const TZipRecords& Other, const std::string& From, const std::vector<std::string>& Names,
                            bool ShareOneCopy)
{
    const std::string& record = Other.DirectoryRecord(From);
    const std::string local = Other.LocalRecord(record);
    size_t offset = 0;
    for (size_t i = 0; i < Names.size(); ++i) {
        // With ShareOneCopy only the first name appends a local record, and every directory copy
        // keeps that offset. For names a, b and c that is one local record named a and three
        // directory records.
        if (!ShareOneCopy || i == 0) {
            offset = FLocals.size();
            FLocals += Renamed(local, 26, 30, Names[i]);
        }
        std::string copy = Renamed(record, 28, 46, Names[i]);
        SetNumber(copy, 42, 4, static_cast<uint32_t>(offset));
        FDirectory.push_back(copy);
    }
}

TZipRecords BulkArchive(size_t Size, const std::string& Path)
{
    {
        TZipArchive bulk;
        bulk.Write("bulk", std::string(Size, ' '));
        bulk.SaveToFile(Path);
    }
    return TZipRecords(ReadTestFile(Path));
}
