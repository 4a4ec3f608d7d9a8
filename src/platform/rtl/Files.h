#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "platform/rtl/AppendJournal.h"

// Whole-file reads and writes of raw bytes. Both raise EFOpenError / EFCreateError with
// the file's path and the system's reason when the file cannot be used. Only regular files
// are read or replaced: a directory, a device, a FIFO or a socket at the path (or at the end
// of a link) is refused with an error that names it, without waiting and without reading.
std::string ReadFileBytes(const std::string& path);
// Up to count bytes from the file's start, with the same errors: what a writer learns a file's
// terms from, without reading all of a large one.
std::string ReadFileHead(const std::string& path, size_t count);

// For readers that hand a path to a library of their own: raises EFOpenError naming the file
// when something other than a regular file stands at the path (a missing path passes, for
// the reader to report as it does).
void CheckRegularFile(const std::string& path);

// Replaces the file in one step, so that a crash or a full disk never leaves half a file:
// the bytes go to a temporary file in the same directory, which is flushed to the disk and
// then renamed over the old file. When any step fails, the old file stays as it was and
// the temporary file is removed. A replaced file keeps its permissions. A file the user
// made read-only (no write permission for anybody) is refused as such, root included; one
// this user may not write is refused with the system's reason. Temporary files that killed
// writers of the same target left behind are removed by its first write in each run.
void WriteFileBytes(const std::string& path, const std::string& bytes);

// A file that bytes are added to while other programs may use it too. It is opened once, and
// its size, the parts of it that are read and the bytes added after its end all go through
// that one descriptor, so that what is read and what is written are of the same file. While
// one lives, others on the same file wait (an advisory lock), a few seconds at most: two
// appends of this program, in one process or two, never decide from a file the other is still
// adding to, and a file another program keeps locked is refused (EFOpenError) rather than
// waited for without end. Programs that take no lock still add after the end, as a write
// opened for appending does.
class TFileAppend {
public:
    // A missing file is created exclusively when MayCreate, never replacing one that another
    // program creates meanwhile; without MayCreate it raises EFOpenError. What may not be
    // read raises EFOpenError; not a regular file, read-only or not this user's to write,
    // EFCreateError. What an append killed inside a write left of its last bytes is taken
    // out of the file first.
    TFileAppend(const std::string& path, bool MayCreate);
    ~TFileAppend();
    TFileAppend(const TFileAppend&) = delete;
    TFileAppend& operator=(const TFileAppend&) = delete;

    // The file's size once this append holds it.
    size_t Size() const { return size_; }
    // Up to count bytes from offset; EFOpenError.
    std::string Read(size_t offset, size_t count) const;
    // The same into a buffer of the caller's, which a scan of the file reuses part after part;
    // gives how many bytes it read.
    size_t ReadInto(size_t offset, char* into, size_t count) const;
    // Adds the bytes after the file's end in one call of the system, so that a writer killed
    // between calls leaves whole calls. The first write refuses (EFCreateError) a file that
    // the path no longer leads to, or whose start or end is no longer what was read: another
    // program replaced or rewrote it after it was read, and what was read of it says nothing
    // of the file now there. EFCreateError.
    void Write(const std::string& bytes);
    // Flushes the added bytes to the disk; EFCreateError. An append that ends without
    // Commit (an error on the way) takes its own bytes out of the file again, keeping what
    // other programs added meanwhile, and removes a file it created.
    void Commit();

private:
    // Raises EFCreateError when the file is no longer the one that was read.
    void RequireUnchanged() const;

    std::string path_;
    int fd_ = -1;
    size_t size_ = 0;
    bool created_ = false, written_ = false, committed_ = false;
    // The file's first and last bytes when it was read.
    std::string start_, end_;
    // Where this append's bytes stand in the file.
    TFileRanges added_;
    TAppendJournal journal_;
};

// Writes a new file that no other program may have at the path: false, and nothing written,
// when something stands there already (created exclusively, so that two writers never take
// the same name). A write that fails removes the file and raises EFCreateError.
bool WriteNewFileBytes(const std::string& path, const std::string& bytes);

// The same replacement for a file written part by part, so that a large file needs no
// buffer of its own size: the parts go to the temporary file as they come, and the disk
// starts writing them while the next are made. Commit flushes and renames; a replacement
// that ends without Commit (an error on the way) removes its temporary file and leaves the
// old file as it was. The constructor, Write and Commit raise EFCreateError.
class TFileReplacement {
public:
    explicit TFileReplacement(const std::string& path);
    ~TFileReplacement();
    TFileReplacement(const TFileReplacement&) = delete;
    TFileReplacement& operator=(const TFileReplacement&) = delete;

    void Write(const char* data, size_t count);
    void Write(const std::string& bytes) { Write(bytes.data(), bytes.size()); }
    void Commit();

private:
    // Removes the temporary file and raises the error.
    [[noreturn]] void Fail(int error);

    std::string path_, target_, temporary_;
    int fd_ = -1;
    // How far the disk was asked to write.
    size_t written_ = 0, flushing_ = 0;
};

// The system's write call behind WriteFileBytes: writes up to count bytes and returns how
// many went, or -1 with errno set. A test replaces it (for instance with one that runs out
// of space) for as long as the override lives.
using TFileWriteCall = std::function<long(int fd, const void* data, size_t count)>;

class TFileWriteOverride {
public:
    explicit TFileWriteOverride(TFileWriteCall call);
    ~TFileWriteOverride();
    TFileWriteOverride(const TFileWriteOverride&) = delete;
    TFileWriteOverride& operator=(const TFileWriteOverride&) = delete;

private:
    TFileWriteCall previous_;
};
