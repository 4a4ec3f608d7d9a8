#include "platform/rtl/Files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/rtl/Exceptions.h"

namespace {
long SystemWrite(int fd, const void* data, size_t count) { return ::write(fd, data, count); }

TFileWriteCall& WriteCall()
{
    static TFileWriteCall call = SystemWrite;
    return call;
}

std::string Directory_Of(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Name_Of(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// A link stays a link: the new content goes to the file it points to.
std::string Link_Target(const std::string& path)
{
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return path;
    std::string target = resolved;
    std::free(resolved);
    return target;
}

// The temporary files of a target share this beginning; the writer's process id and a
// serial number follow it, then ".tmp".
std::string Temporary_Stem(const std::string& target) { return "." + Name_Of(target).substr(0, 200) + "."; }

// The process id of a temporary file's name "<stem><pid>.<serial>.tmp", or 0 when the name
// is not one of ours.
pid_t Writer_Of(const std::string& name, const std::string& stem)
{
    const std::string suffix = ".tmp";
    if (name.size() <= stem.size() + suffix.size() || name.compare(0, stem.size(), stem) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    const std::string numbers = name.substr(stem.size(), name.size() - stem.size() - suffix.size());
    const size_t dot = numbers.find('.');
    const auto digits = [](const std::string& text) {
        return !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos;
    };
    if (dot == std::string::npos || !digits(numbers.substr(0, dot)) || !digits(numbers.substr(dot + 1)))
        return 0;
    return static_cast<pid_t>(std::stol(numbers.substr(0, dot)));
}

bool Process_Runs(pid_t pid) { return kill(pid, 0) == 0 || errno == EPERM; }

// Whether this is the first write of the target in this run. Leftovers come from writers
// that died, so one look per target and run finds them, and a save does not read the whole
// directory each time. The look can only ask this machine whether a writer still runs, so
// on a folder shared with other machines looking once also keeps their writers' files safe
// from all but the first save.
bool First_Write_Of(const std::string& target)
{
    static std::mutex guard;
    static std::set<std::string> written;
    const std::lock_guard<std::mutex> lock(guard);
    return written.insert(target).second;
}

// A writer killed between creating its temporary file and the rename leaves the file
// behind, as large as what it had written; the first write of the same target in each run
// removes those whose process is gone. A running writer's file is never touched.
void Remove_Leftover_Temporaries(const std::string& target)
{
    if (!First_Write_Of(target)) return;
    const std::string dirPath = Directory_Of(target), stem = Temporary_Stem(target);
    DIR* dir = opendir(dirPath.c_str());
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
        const pid_t writer = Writer_Of(entry->d_name, stem);
        if (writer > 0 && !Process_Runs(writer)) unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}

// A hidden name of its own beside the target, so that the rename stays within one file
// system and two writers never share a temporary file.
int Open_Temporary(const std::string& target, std::string& temporary)
{
    static unsigned serial = 0;
    const std::string stem = Directory_Of(target) + "/" + Temporary_Stem(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = stem + std::to_string(getpid()) + "." + std::to_string(++serial) + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Returns 0, or the errno of the step that failed.
int Write_All(int fd, const char* data, size_t count)
{
    size_t done = 0;
    while (done < count) {
        const long written = WriteCall()(fd, data + done, count - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return ENOSPC;
        done += static_cast<size_t>(written);
    }
    return 0;
}

int Keep_Permissions(int fd, const std::string& target)
{
    struct stat st {};
    if (stat(target.c_str(), &st) != 0) return 0;
    return fchmod(fd, st.st_mode & 07777) == 0 ? 0 : errno;
}

// The rename itself reaches the disk only with its directory.
void Sync_Directory(const std::string& target)
{
    const int dir = ::open(Directory_Of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    fsync(dir);
    close(dir);
}

std::string Failure(const char* what, const std::string& path, int error)
{
    return std::string("Cannot ") + what + " file \"" + path + "\". " + std::strerror(error);
}

// What stands at a path that is not a regular file, in the user's words.
std::string Not_A_File(const char* what, const std::string& path, mode_t mode)
{
    const char* kind = S_ISDIR(mode)    ? "a directory"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISFIFO(mode) ? "a FIFO (named pipe)"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "something other than a file";
    return std::string("Cannot ") + what + " file \"" + path + "\". It is " + kind + ", not a regular file";
}

// The user's own protection: a file with no write permission for anybody stays as it is
// even for a writer (root) whom the system would let through. The rename would replace it
// silently, since it only asks the directory.
bool Is_Read_Only(const struct stat& st) { return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

// Returns 0, or the errno that says why this user may not write the file. The effective
// ids decide, as they do when the file is opened: a program whose real user differs (a
// set-user-id start) asks for the user it runs as.
int Write_Refusal(const std::string& target)
{
    return faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// Closes the descriptor on every way out.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : fd_(fd) {}
    ~TFileDescriptor() { close(fd_); }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;

private:
    int fd_;
};
} // namespace

void CheckRegularFile(const std::string& path)
{
    // Refused before it is opened: opening a device may act on it, and reading one or a
    // FIFO may block or never end.
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw EFOpenError(Not_A_File("open", path, st.st_mode));
}

namespace {
// The file's bytes up to limit.
std::string Read_File(const std::string& path, size_t limit)
{
    CheckRegularFile(path);
    // Never blocks on a FIFO put in place meanwhile; the opened file is checked again below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw EFOpenError(Failure("open", path, errno));
    const TFileDescriptor file(fd);
    struct stat st {};
    if (fstat(fd, &st) != 0) throw EFOpenError(Failure("open", path, errno));
    if (!S_ISREG(st.st_mode)) throw EFOpenError(Not_A_File("open", path, st.st_mode));
    // One buffer of the file's size: growing a buffer as the bytes come touched fresh
    // memory several times over, which cost more than parsing a large file.
    std::string bytes(std::min(static_cast<size_t>(std::max<off_t>(st.st_size, 0)), limit), '\0');
    size_t done = 0;
    // A file that grew meanwhile, or whose size the system does not tell, reads to its end.
    char more[4096];
    while (done < limit) {
        const bool inPlace = done < bytes.size();
        const ssize_t got = ::read(fd, inPlace ? bytes.data() + done : more,
                                   inPlace ? bytes.size() - done : std::min(sizeof more, limit - done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw EFOpenError(Failure("read", path, errno));
        if (got == 0) break;
        if (!inPlace) bytes.append(more, static_cast<size_t>(got));
        done += static_cast<size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}
} // namespace

std::string ReadFileBytes(const std::string& path) { return Read_File(path, SIZE_MAX); }

std::string ReadFileHead(const std::string& path, size_t count) { return Read_File(path, count); }

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    TFileReplacement file(path);
    file.Write(bytes);
    file.Commit();
}

namespace {
// Whether the path still leads to the open file.
bool Leads_To(const std::string& path, int fd)
{
    struct stat now {}, opened {};
    return stat(path.c_str(), &now) == 0 && fstat(fd, &opened) == 0 && now.st_dev == opened.st_dev &&
           now.st_ino == opened.st_ino;
}

// Opens the file for reading and adding. A missing one is created exclusively when MayCreate
// (Created tells), so that a file another program creates meanwhile is opened, not replaced.
int Open_For_Append(const std::string& path, bool MayCreate, bool& Created)
{
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) throw EFCreateError(Not_A_File("write", path, st.st_mode));
        if (Is_Read_Only(st)) throw EFCreateError("Cannot write file \"" + path + "\". The file is read-only");
    }
    constexpr int flags = O_RDWR | O_APPEND | O_NONBLOCK | O_CLOEXEC;
    int fd = MayCreate ? ::open(path.c_str(), flags | O_CREAT | O_EXCL, 0666) : -1;
    Created = fd >= 0;
    if (fd < 0 && (!MayCreate || errno == EEXIST)) fd = ::open(path.c_str(), flags);
    if (fd >= 0) return fd;
    const int error = errno;
    if (error == ENOENT || faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) != 0)
        throw EFOpenError(Failure("open", path, error));
    throw EFCreateError(Failure("write", path, error));
}

// How long an append waits for another to let the file go. Appends of this program take
// well under it; a lock held longer is another program's that may never let go, and the
// window would stay frozen meanwhile.
constexpr auto kLockWait = std::chrono::seconds(5);

// Takes the file's lock, waiting for it kLockWait at most; 0 or an errno.
int Lock_Within(int fd, std::chrono::steady_clock::time_point Deadline)
{
    for (;;) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return errno;
        if (std::chrono::steady_clock::now() >= Deadline) return EWOULDBLOCK;
        usleep(10000);
    }
}
} // namespace

// An append that created the file and then failed removes it again, while another may wait
// for its lock: the one that waited opens the path anew.
TFileAppend::TFileAppend(const std::string& path, bool MayCreate) : path_(path), journal_(path)
{
    constexpr int attempts = 10;
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    for (int attempt = 0; attempt < attempts && fd_ < 0; ++attempt) {
        fd_ = Open_For_Append(path, MayCreate, created_);
        const int error = Lock_Within(fd_, deadline);
        if (!error && Leads_To(path, fd_)) break;
        close(std::exchange(fd_, -1));
        if (error == EWOULDBLOCK)
            throw EFOpenError("Cannot open file \"" + path + "\". Another program has kept it locked for " +
                              std::to_string(kLockWait.count()) + " seconds; try again when it has let it go");
        if (error) throw EFOpenError(Failure("open", path, error));
    }
    if (fd_ < 0) throw EFOpenError(Failure("open", path, ESTALE));
    journal_.Recover(fd_);
    struct stat st {};
    const int error = fstat(fd_, &st) != 0 ? errno : 0;
    if (error || !S_ISREG(st.st_mode)) {
        close(fd_);
        if (error) throw EFOpenError(Failure("open", path, error));
        throw EFCreateError(Not_A_File("write", path, st.st_mode));
    }
    size_ = static_cast<size_t>(std::max<off_t>(st.st_size, 0));
    constexpr size_t kMarkBytes = 4, kEndBytes = 64;
    start_ = Read(0, std::min(size_, kMarkBytes));
    end_ = Read(size_ - std::min(size_, kEndBytes), std::min(size_, kEndBytes));
}

// An append is whole or not at all: one that ends without Commit takes back what it wrote,
// and a file it created and left empty goes again. The journal goes before the lock does.
TFileAppend::~TFileAppend()
{
    if (!committed_) {
        // Best effort: the error that ended the append is the one reported.
        static_cast<void>(CutOutOfFile(fd_, added_));
        struct stat st {};
        if (created_ && fstat(fd_, &st) == 0 && st.st_size == 0 && Leads_To(path_, fd_)) unlink(path_.c_str());
    }
    journal_.Remove();
    close(fd_);
}

std::string TFileAppend::Read(size_t offset, size_t count) const
{
    std::string bytes(count, '\0');
    bytes.resize(ReadInto(offset, bytes.data(), count));
    return bytes;
}

size_t TFileAppend::ReadInto(size_t offset, char* into, size_t count) const
{
    size_t done = 0;
    while (done < count) {
        const ssize_t got = pread(fd_, into + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw EFOpenError(Failure("read", path_, errno));
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    return done;
}

// A program that rewrites the file in place keeps its inode, so the path still leads to it:
// its mark and the bytes where it ended tell that it is another text now, perhaps in another
// coding, after which the bytes decided from the old one would stand.
void TFileAppend::RequireUnchanged() const
{
    const std::string why = !Leads_To(path_, fd_) ? "replaced or removed"
                            : Read(0, start_.size()) != start_ ||
                                    Read(size_ - end_.size(), end_.size()) != end_
                                ? "rewrote"
                                : "";
    if (!why.empty())
        throw EFCreateError("Cannot write file \"" + path_ + "\". Another program " + why +
                            " it after it was read");
}

// Each call of the system is noted where its bytes went, so that a failure later takes back
// these bytes and no others, and the journal holds them while the system writes them.
void TFileAppend::Write(const std::string& bytes)
{
    if (!std::exchange(written_, true)) RequireUnchanged();
    for (size_t done = 0; done < bytes.size();) {
        struct stat st {};
        fstat(fd_, &st);
        journal_.Begin(fd_, static_cast<size_t>(st.st_size), bytes.data() + done, bytes.size() - done);
        const long n = WriteCall()(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw EFCreateError(Failure("write", path_, n < 0 ? errno : ENOSPC));
        const off_t end = lseek(fd_, 0, SEEK_CUR);
        const size_t start = static_cast<size_t>(end) - static_cast<size_t>(n);
        if (!added_.empty() && added_.back().second == start)
            added_.back().second = static_cast<size_t>(end);
        else
            added_.emplace_back(start, static_cast<size_t>(end));
        journal_.End();
        done += static_cast<size_t>(n);
    }
}

void TFileAppend::Commit()
{
    if (fsync(fd_) != 0) throw EFCreateError(Failure("write", path_, errno));
    committed_ = true;
}

bool WriteNewFileBytes(const std::string& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) return false;
    if (fd < 0) throw EFCreateError(Failure("create", path, errno));
    int error = Write_All(fd, bytes.data(), bytes.size());
    if (!error && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && !error) error = errno;
    if (!error) return true;
    unlink(path.c_str());
    throw EFCreateError(Failure("write", path, error));
}

TFileReplacement::TFileReplacement(const std::string& path) : path_(path), target_(Link_Target(path))
{
    // Renaming over a device, a FIFO or a directory would replace it, not write to it.
    struct stat st {};
    if (stat(target_.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) throw EFCreateError(Not_A_File("write", path_, st.st_mode));
        if (Is_Read_Only(st))
            throw EFCreateError("Cannot write file \"" + path_ + "\". The file is read-only");
        if (const int error = Write_Refusal(target_)) throw EFCreateError(Failure("write", path_, error));
    }
    Remove_Leftover_Temporaries(target_);
    fd_ = Open_Temporary(target_, temporary_);
    if (fd_ < 0) throw EFCreateError(Failure("create", path_, errno));
    if (const int error = Keep_Permissions(fd_, target_)) Fail(error);
}

TFileReplacement::~TFileReplacement()
{
    if (fd_ < 0) return;
    close(fd_);
    unlink(temporary_.c_str());
}

void TFileReplacement::Fail(int error)
{
    if (fd_ >= 0) close(std::exchange(fd_, -1));
    unlink(temporary_.c_str());
    throw EFCreateError(Failure("write", path_, error));
}

void TFileReplacement::Write(const char* data, size_t count)
{
    if (const int error = Write_All(fd_, data, count)) Fail(error);
    written_ += count;
#ifdef __linux__
    // Each few megabytes go to the disk while the rest is made, so that the flush at the end
    // waits for the last part only. A system that cannot start it early flushes all at the end.
    constexpr size_t kFlushStep = 4u << 20;
    if (written_ - flushing_ >= kFlushStep) {
        sync_file_range(fd_, static_cast<off_t>(flushing_), static_cast<off_t>(written_ - flushing_),
                        SYNC_FILE_RANGE_WRITE);
        flushing_ = written_;
    }
#endif
}

void TFileReplacement::Commit()
{
    if (fsync(fd_) != 0) Fail(errno);
    if (close(std::exchange(fd_, -1)) != 0) Fail(errno);
    if (rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
    Sync_Directory(target_);
}

TFileWriteOverride::TFileWriteOverride(TFileWriteCall call) : previous_(std::move(WriteCall()))
{
    WriteCall() = std::move(call);
}

TFileWriteOverride::~TFileWriteOverride() { WriteCall() = std::move(previous_); }
