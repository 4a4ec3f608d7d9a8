#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/Exceptions.h"

// A zip archive as its named entries, in archive order. Office documents are zip packages of
// XML parts: a reader takes out the parts it needs, a writer changes some and writes the
// archive whole.
struct TZipEntry {
    std::string Name;
    std::string Data;
};

// Entries that would unpack to more than the reader takes.
class EZipEntryTooLarge : public EFOpenError {
    using EFOpenError::EFOpenError;
};

class TZipArchive {
public:
    // The most the entries taken out of one archive may unpack to together: far above any
    // document's parts, far below what a few kilobytes of a hostile archive may claim, by
    // one entry or by many.
    static constexpr uint64_t kMaxUnpackedSize = uint64_t{256} << 20;

    // Reads the archive's directory; no entry is unpacked until it is read. Raises
    // EFOpenError naming the file and what went wrong (missing, not a zip archive ...).
    static TZipArchive LoadFromFile(const std::string& Path);
    TZipArchive();
    // Replaces Path as the platform's file writing does (WriteFileBytes), so a failed write
    // leaves an existing file as it was. An entry that was never read is copied as it is
    // stored, without being unpacked. Raises EFCreateError naming the file, also when entries
    // to be copied share their stored bytes.
    void SaveToFile(const std::string& Path) const;

    std::vector<std::string> Names() const;
    bool Contains(const std::string& Name) const;
    // The entry's bytes, "" when there is none, valid until the archive is changed; unpacked
    // on its first read. Raises
    // EZipEntryTooLarge when it would take the archive past kMaxUnpackedSize, EFOpenError
    // when it is damaged.
    const std::string& Read(const std::string& Name) const;
    // The entry's bytes piece by piece as they are unpacked, none kept: for a reader that only
    // looks through an entry, however large. Raises EFOpenError when it is damaged or
    // unpacks to more than its directory record claims.
    void ReadPieces(const std::string& Name, const std::function<void(std::string_view)>& Piece) const;
    // Unpacks the named entries that are there at once, or none of them: EZipEntryTooLarge
    // when together they would take the archive past kMaxUnpackedSize. A reader that needs
    // several entries asks for them together, so that it is refused before it takes any.
    void Unpack(const std::vector<std::string>& Names) const;
    // Replaces the entry of that name or appends a new one.
    void Write(const std::string& Name, std::string Data);
    // What the entry unpacks to: its bytes once read or written, else the size the archive's
    // directory claims for it; 0 when there is none.
    uint64_t SizeOf(const std::string& Name) const;
    void Remove(const std::string& Name);

private:
    struct TStoredEntry {
        std::string Name;
        std::optional<std::string> Data; // unpacked or written
        uint64_t Index = 0;              // in the archive read, while Data is empty
        uint64_t ClaimedSize = 0;        // what its directory record says it unpacks to
        uint64_t StoredSize = 0;         // its compressed bytes in the archive read
    };
    class TSource;

    TStoredEntry* Find(const std::string& Name) const; // the first of that name
    void UnpackEntry(TStoredEntry& Entry) const;
    void CheckStoredBytesOnce(const std::string& Path) const;

    mutable std::vector<TStoredEntry> FEntries;
    std::shared_ptr<TSource> FSource; // the archive read, kept to unpack and copy its entries
    mutable uint64_t FUnpackedSize = 0;
};
