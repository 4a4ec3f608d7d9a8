#include "platform/zip/ZipArchive.h"

#include <zip.h>

#include <algorithm>
#include <memory>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"

namespace {
struct TZipCloser {
    void operator()(zip_t* Archive) const { zip_discard(Archive); }
};
using TZipHandle = std::unique_ptr<zip_t, TZipCloser>;
} // namespace

// The archive as read: its bytes and libzip's view of them, open for as long as an entry may
// still be unpacked or copied from it.
class TZipArchive::TSource {
public:
    TSource(std::string Path, std::string Bytes) : FPath(std::move(Path)), FBytes(std::move(Bytes))
    {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(FBytes.data(), FBytes.size(), 0, &error);
        FArchive.reset(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr);
        if (!FArchive) {
            if (source) zip_source_free(source);
            const std::string reason = zip_error_strerror(&error);
            zip_error_fini(&error);
            throw EFOpenError("Cannot open \"" + FPath + "\": " + reason);
        }
        zip_error_fini(&error);
    }

    zip_t* Archive() const { return FArchive.get(); }
    const std::string& Path() const { return FPath; }
    uint64_t Size() const { return FBytes.size(); }

    // The entry grows with what it really unpacks to, never past its claim: the size in the
    // archive's directory is only a claim, which the caller has checked.
    std::string Unpack(uint64_t Index, uint64_t ClaimedSize, const std::string& Name) const
    {
        // Taken at once rather than grown by copies: the claim is within what the caller allows.
        std::string data;
        data.reserve(ClaimedSize);
        ReadPieces(Index, ClaimedSize, Name, [&](std::string_view Piece) { data.append(Piece); });
        return data;
    }

    // Pieces of the entry as they are unpacked, up to its claim and no further.
    void ReadPieces(uint64_t Index, uint64_t ClaimedSize, const std::string& Name,
                    const std::function<void(std::string_view)>& Piece) const
    {
        zip_file_t* file = zip_fopen_index(FArchive.get(), Index, 0);
        if (!file) throw EFOpenError("Cannot read \"" + FPath + "\": " + zip_strerror(FArchive.get()));
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> closer(file, zip_fclose);
        char buffer[65536];
        zip_int64_t read = 0;
        uint64_t size = 0;
        while (size <= ClaimedSize && (read = zip_fread(file, buffer, sizeof buffer)) > 0) {
            size += static_cast<uint64_t>(read);
            if (size <= ClaimedSize) Piece(std::string_view(buffer, static_cast<size_t>(read)));
        }
        if (read < 0 || size != ClaimedSize)
            throw EFOpenError("Cannot read \"" + FPath + "\": the archive entry " + Name + " is damaged");
    }

private:
    std::string FPath;
    std::string FBytes;
    TZipHandle FArchive;
};

TZipArchive::TZipArchive() = default;

// Read through the platform's file reading, which refuses anything but a regular file: the
// library's own opening would wait on a FIFO and read a device without end.
TZipArchive TZipArchive::LoadFromFile(const std::string& Path)
{
    TZipArchive result;
    result.FSource = std::make_shared<TSource>(Path, ReadFileBytes(Path));
    zip_t* archive = result.FSource->Archive();
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !stat.name) continue;
        result.FEntries.push_back({stat.name, std::nullopt, static_cast<uint64_t>(i), stat.size, stat.comp_size});
    }
    return result;
}

namespace {
// libzip goes back over what it wrote to fill in sizes, so the archive is built in memory
// and then goes to the file through the platform's replacement, as every other file of the
// program does: synced before it takes the old file's place, a read-only file refused, a
// link written through to its target.
class TZipMemoryTarget {
public:
    explicit TZipMemoryTarget(const std::string& Path) : FPath(Path)
    {
        zip_error_t error;
        zip_error_init(&error);
        FSource = zip_source_buffer_create(nullptr, 0, 0, &error);
        zip_t* archive = FSource ? zip_open_from_source(FSource, ZIP_TRUNCATE, &error) : nullptr;
        if (!archive) {
            const std::string reason = zip_error_strerror(&error);
            zip_error_fini(&error);
            if (FSource) zip_source_free(FSource);
            throw EFCreateError("Cannot create \"" + FPath + "\": " + reason);
        }
        zip_error_fini(&error);
        // The source outlives the archive's close, which would otherwise free it.
        zip_source_keep(FSource);
        FArchive.reset(archive);
    }
    ~TZipMemoryTarget() { zip_source_free(FSource); }
    TZipMemoryTarget(const TZipMemoryTarget&) = delete;
    TZipMemoryTarget& operator=(const TZipMemoryTarget&) = delete;

    zip_t* Archive() const { return FArchive.get(); }
    [[noreturn]] void Fail(const std::string& Reason) const
    {
        throw EFCreateError("Cannot create \"" + FPath + "\": " + Reason);
    }

    // Writes the archive's directory and moves the whole archive into the file.
    void Commit()
    {
        if (zip_close(FArchive.get()) != 0) Fail(zip_strerror(FArchive.get()));
        FArchive.release();
        TFileReplacement file(FPath);
        if (zip_source_open(FSource) != 0) Fail(zip_error_strerror(zip_source_error(FSource)));
        char buffer[65536];
        zip_int64_t read = 0;
        while ((read = zip_source_read(FSource, buffer, sizeof buffer)) > 0)
            file.Write(buffer, static_cast<size_t>(read));
        zip_source_close(FSource);
        if (read < 0) Fail(zip_error_strerror(zip_source_error(FSource)));
        file.Commit();
    }

private:
    std::string FPath;
    zip_source_t* FSource = nullptr;
    TZipHandle FArchive;
};
} // namespace

void TZipArchive::SaveToFile(const std::string& Path) const
{
    CheckStoredBytesOnce(Path);
    TZipMemoryTarget target(Path);
    zip_t* archive = target.Archive();
    for (const TStoredEntry& entry : FEntries) {
        zip_source_t* source =
            entry.Data ? zip_source_buffer(archive, entry.Data->data(), entry.Data->size(), 0)
                       : zip_source_zip(archive, FSource->Archive(), entry.Index, 0, 0, -1);
        if (!source || zip_file_add(archive, entry.Name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source) zip_source_free(source);
            target.Fail(zip_strerror(archive));
        }
    }
    target.Commit();
}

// Entries that do not share their stored bytes fit in the archive side by side; directory
// records that point at the same bytes would each be copied whole, and a few of them make a
// file of megabytes write gigabytes.
void TZipArchive::CheckStoredBytesOnce(const std::string& Path) const
{
    if (!FSource) return;
    // Checked entry by entry, so that the sum of what the records claim never wraps.
    uint64_t left = FSource->Size();
    for (const TStoredEntry& entry : FEntries) {
        if (entry.Data) continue;
        if (entry.StoredSize > left)
            throw EFCreateError("Cannot create \"" + Path + "\": the archive \"" + FSource->Path() +
                                "\" is damaged (several of its entries share their stored bytes)");
        left -= entry.StoredSize;
    }
}

std::vector<std::string> TZipArchive::Names() const
{
    std::vector<std::string> names;
    for (const TStoredEntry& entry : FEntries)
        names.push_back(entry.Name);
    return names;
}

TZipArchive::TStoredEntry* TZipArchive::Find(const std::string& Name) const
{
    const auto found =
        std::find_if(FEntries.begin(), FEntries.end(), [&](const TStoredEntry& e) { return e.Name == Name; });
    return found == FEntries.end() ? nullptr : &*found;
}

bool TZipArchive::Contains(const std::string& Name) const { return Find(Name) != nullptr; }

const std::string& TZipArchive::Read(const std::string& Name) const
{
    static const std::string none;
    Unpack({Name});
    const TStoredEntry* entry = Find(Name);
    return entry ? *entry->Data : none;
}

void TZipArchive::ReadPieces(const std::string& Name, const std::function<void(std::string_view)>& Piece) const
{
    const TStoredEntry* entry = Find(Name);
    if (!entry) return;
    if (entry->Data)
        Piece(*entry->Data);
    else
        FSource->ReadPieces(entry->Index, entry->ClaimedSize, Name, Piece);
}

void TZipArchive::Unpack(const std::vector<std::string>& Names) const
{
    std::vector<TStoredEntry*> wanted;
    uint64_t total = FUnpackedSize;
    for (const std::string& name : Names) {
        TStoredEntry* entry = Find(name);
        if (!entry || entry->Data || std::find(wanted.begin(), wanted.end(), entry) != wanted.end()) continue;
        // Checked entry by entry, so that the total stays far below where it could wrap.
        if (entry->ClaimedSize > kMaxUnpackedSize - total)
            throw EZipEntryTooLarge("Cannot read \"" + FSource->Path() + "\": the archive entry " + name + " claims " +
                                    std::to_string(entry->ClaimedSize) + " bytes, more than the " +
                                    std::to_string(kMaxUnpackedSize - total) + " left of the " +
                                    std::to_string(kMaxUnpackedSize) + " an archive may unpack to");
        total += entry->ClaimedSize;
        wanted.push_back(entry);
    }
    for (TStoredEntry* entry : wanted)
        UnpackEntry(*entry);
}

void TZipArchive::UnpackEntry(TStoredEntry& Entry) const
{
    Entry.Data = FSource->Unpack(Entry.Index, Entry.ClaimedSize, Entry.Name);
    FUnpackedSize += Entry.ClaimedSize;
}

void TZipArchive::Write(const std::string& Name, std::string Data)
{
    for (TStoredEntry& entry : FEntries)
        if (entry.Name == Name) {
            entry.Data = std::move(Data);
            return;
        }
    FEntries.push_back({Name, std::move(Data), 0, 0, 0});
}

uint64_t TZipArchive::SizeOf(const std::string& Name) const
{
    const TStoredEntry* entry = Find(Name);
    return !entry ? 0 : entry->Data ? entry->Data->size() : entry->ClaimedSize;
}

void TZipArchive::Remove(const std::string& Name)
{
    std::erase_if(FEntries, [&](const TStoredEntry& e) { return e.Name == Name; });
}
