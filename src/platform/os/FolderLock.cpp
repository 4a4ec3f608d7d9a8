#include "platform/os/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TFolderLock::TFolderLock(const std::string& folder)
{
    // Close-on-exec: a program started from here (the updater) must not keep the lock
    // after this process ends.
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        failure_ = std::strerror(errno);
        return;
    }
    int result;
    do
        result = flock(fd_, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        state_ = TState::Held;
    else if (errno == EWOULDBLOCK)
        state_ = TState::In_Use;
    else
        failure_ = std::strerror(errno);
}

TFolderLock::~TFolderLock()
{
    if (fd_ >= 0) close(fd_);
}
