#include "platform/rtl/AppendJournal.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kMagic[] = "append-journal";

int Write_At(int fd, const char* Data, size_t Count, size_t At)
{
    for (size_t done = 0; done < Count;) {
        const ssize_t n = pwrite(fd, Data + done, Count - done, static_cast<off_t>(At + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        done += static_cast<size_t>(n);
    }
    return 0;
}

std::string Read_At(int fd, size_t At, size_t Count)
{
    std::string bytes(Count, '\0');
    size_t done = 0;
    while (done < Count) {
        const ssize_t n = pread(fd, bytes.data() + done, Count - done, static_cast<off_t>(At + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

size_t Size_Of(int fd)
{
    struct stat st {};
    return fstat(fd, &st) == 0 ? static_cast<size_t>(std::max<off_t>(st.st_size, 0)) : 0;
}

std::string Journal_Path(const std::string& FilePath)
{
    const size_t slash = FilePath.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : FilePath.substr(0, slash + 1);
    const std::string name = FilePath.substr(slash == std::string::npos ? 0 : slash + 1);
    return dir + "." + name.substr(0, 200) + ".append";
}

// The header of a note: the file it is of and where its bytes go.
std::string Header(int fd, size_t At, size_t Count)
{
    struct stat st {};
    fstat(fd, &st);
    char header[160];
    std::snprintf(header, sizeof header, "%s %ju %ju %zu %zu\n", kMagic, static_cast<uintmax_t>(st.st_dev),
                  static_cast<uintmax_t>(st.st_ino), At, Count);
    return header;
}

// Moves the bytes after the first range down over the ranges, and returns where the kept
// bytes end, or an errno in Error.
size_t Move_Kept_Bytes(int fd, const TFileRanges& Ranges, int& Error)
{
    size_t to = Ranges.front().first, at = to;
    // Others may add while the kept bytes move: the loop takes what came meanwhile too, for a
    // few rounds, since a program that adds without pause would hold it for ever. What a
    // program adds between the last look and the cut is lost; no system call cuts a file only
    // while it has a given length.
    constexpr int kRounds = 64;
    int round = 0;
    for (size_t size = Size_Of(fd); at < size && round < kRounds; size = Size_Of(fd), ++round) {
        auto range = std::lower_bound(Ranges.begin(), Ranges.end(), at,
                                      [](const std::pair<size_t, size_t>& r, size_t key) { return r.second <= key; });
        while (at < size) {
            if (range != Ranges.end() && range->first <= at) {
                at = std::min(size, std::max(at, range->second));
                ++range;
                continue;
            }
            const size_t end = range == Ranges.end() ? size : std::min(size, range->first);
            const std::string kept = Read_At(fd, at, end - at);
            if ((Error = Write_At(fd, kept.data(), kept.size(), to)) != 0) return to;
            to += kept.size();
            at = end;
        }
    }
    return to;
}
} // namespace

// Written with the descriptor's O_APPEND off for the while, since on one opened for appending
// Linux adds every write at the end, whatever offset it is given.
int CutOutOfFile(int fd, const TFileRanges& Ranges)
{
    if (Ranges.empty()) return 0;
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_APPEND) != 0) return errno;
    int error = 0;
    const size_t end = Move_Kept_Bytes(fd, Ranges, error);
    if (!error && ftruncate(fd, static_cast<off_t>(end)) != 0) error = errno;
    if (fcntl(fd, F_SETFL, flags) != 0 && !error) error = errno;
    return error;
}

TAppendJournal::TAppendJournal(const std::string& FilePath) : path_(Journal_Path(FilePath)) {}

TAppendJournal::~TAppendJournal() { Remove(); }

// The note's bytes are compared with the file's: the part that matches from where they were
// to go is what the killed write did. A note of another file (one that stood at the path
// before) is stale.
void TAppendJournal::Recover(int fd)
{
    const int note = ::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (note < 0) return;
    const std::string text = Read_At(note, 0, Size_Of(note));
    close(note);
    const size_t headerEnd = text.find('\n');
    uintmax_t dev = 0, ino = 0;
    size_t at = 0, count = 0;
    char magic[sizeof kMagic] = {};
    struct stat st {};
    if (headerEnd != std::string::npos && fstat(fd, &st) == 0 &&
        std::sscanf(text.c_str(), "%14s %ju %ju %zu %zu", magic, &dev, &ino, &at, &count) == 5 &&
        std::string(magic) == kMagic && dev == static_cast<uintmax_t>(st.st_dev) &&
        ino == static_cast<uintmax_t>(st.st_ino)) {
        const std::string bytes = text.substr(headerEnd + 1, count);
        const std::string done = Read_At(fd, at, bytes.size());
        const size_t same = static_cast<size_t>(
            std::mismatch(done.begin(), done.end(), bytes.begin()).first - done.begin());
        if (same > 0) CutOutOfFile(fd, {{at, at + same}});
    }
    unlink(path_.c_str());
}

void TAppendJournal::Begin(int fd, size_t At, const char* Bytes, size_t Count)
{
    if (unavailable_) return;
    if (fd_ < 0) fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        unavailable_ = true;
        return;
    }
    const std::string header = Header(fd, At, Count);
    // A note that cannot be written whole is none: the append goes on without it.
    if (ftruncate(fd_, 0) != 0 || Write_At(fd_, header.data(), header.size(), 0) != 0 ||
        Write_At(fd_, Bytes, Count, header.size()) != 0)
        static_cast<void>(ftruncate(fd_, 0));
}

void TAppendJournal::End()
{
    if (fd_ >= 0) static_cast<void>(ftruncate(fd_, 0));
}

void TAppendJournal::Remove()
{
    if (fd_ < 0) return;
    close(fd_);
    fd_ = -1;
    unlink(path_.c_str());
}
