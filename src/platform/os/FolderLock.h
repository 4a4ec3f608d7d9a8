#pragma once
#include <string>

// Marks a folder as in use by this process for as long as the object lives: an exclusive
// lock on the folder itself, which the system drops when the process ends in any way, so
// that a crash leaves no stale lock behind. A second process asking for the same folder is
// told that it is in use, whichever user runs it.
//
// The folder is the lock, not a file in it: a file carries its creator's permissions (a
// restrictive umask leaves other users unable to open it, so each would lock something else
// and both would run), and a name in the folder may be a link that leads out of it.
class TFolderLock {
public:
    enum class TState {
        Held,        // this object holds the folder
        In_Use,      // another process holds it
        Not_Lockable // the system refused: see Failure()
    };

    // Tries once, without waiting.
    explicit TFolderLock(const std::string& folder);
    ~TFolderLock();
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

    TState State() const { return state_; }
    bool Held() const { return state_ == TState::Held; }
    // The system's reason when the folder could not be locked at all; empty otherwise.
    const std::string& Failure() const { return failure_; }

private:
    int fd_ = -1;
    TState state_ = TState::Not_Lockable;
    std::string failure_;
};
