#pragma once
#include <string>
#include <vector>

// A zip archive taken apart into its records and put together again by hand, as a hostile
// hand does to make a file of a few kilobytes claim gigabytes: one entry's compressed data
// stored again under many names, or many directory records pointing at one entry's data.
class TZipRecords {
public:
    explicit TZipRecords(const std::string& ArchiveBytes);
    std::string Bytes() const;

    // Takes the entry's directory record out; its data stays where it was.
    void Remove(const std::string& Name);
    // Adds Other's entry From under each of Names: with a copy of its local record and data
    // each, or (ShareOneCopy) with one copy that every new directory record points at.
    void AddCopies(const TZipRecords& Other, const std::string& From, const std::vector<std::string>& Names,
                   bool ShareOneCopy);

private:
    const std::string& DirectoryRecord(const std::string& Name) const;
    std::string LocalRecord(const std::string& DirectoryRecord) const;

    std::string FLocals;                 // the local records with their data, in order
    std::vector<std::string> FDirectory; // the central directory's records
};

// An archive of one entry named "bulk" that unpacks to Size spaces and is packed to a
// thousandth of that, written through the project's zip layer to the file at Path.
TZipRecords BulkArchive(size_t Size, const std::string& Path);
