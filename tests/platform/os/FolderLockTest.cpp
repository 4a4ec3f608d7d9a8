#include <gtest/gtest.h>

#include <csignal>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/os/FolderLock.h"
#include "support/TestFiles.h"

namespace {
constexpr uid_t Nobody = 65534;
constexpr gid_t No_Group = 65534;

using TState = TFolderLock::TState;

// Another process that asks for the folder's lock, as the given user (root, or "nobody" with
// no group of root's), under a umask that gives nobody else any right to what it creates. It
// keeps what it took until the object goes.
class TOther_Process {
public:
    TOther_Process(const std::string& Folder, bool Unprivileged)
    {
        int told[2];
        if (pipe(told) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            umask(077);
            if (Unprivileged && (setgroups(0, nullptr) != 0 || setgid(No_Group) != 0 || setuid(Nobody) != 0))
                _exit(1);
            const TFolderLock lock(Folder);
            const char state = static_cast<char>('0' + static_cast<int>(lock.State()));
            if (write(told[1], &state, 1) != 1) _exit(1);
            for (;;)
                pause();
        }
        char state = 0;
        if (pid_ > 0 && read(told[0], &state, 1) == 1) state_ = static_cast<TState>(state - '0');
        close(told[0]);
        close(told[1]);
    }
    ~TOther_Process() { Kill(); }
    TOther_Process(const TOther_Process&) = delete;
    TOther_Process& operator=(const TOther_Process&) = delete;

    // What the process was told; Not_Lockable also when it could not tell.
    TState State() const { return state_; }

    // As a crash ends it.
    void Kill()
    {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = -1;
    TState state_ = TState::Not_Lockable;
};

// Runs the test's body under the umask, and restores the one before.
class TUmask {
public:
    explicit TUmask(mode_t mask) : before_(umask(mask)) {}
    ~TUmask() { umask(before_); }
    TUmask(const TUmask&) = delete;
    TUmask& operator=(const TUmask&) = delete;

private:
    mode_t before_;
};
} // namespace

TEST(FolderLock, OneHolderAtATime)
{
    TempDir dir;
    {
        const TFolderLock first(dir.Path());
        EXPECT_TRUE(first.Held());
        const TFolderLock second(dir.Path());
        EXPECT_EQ(second.State(), TState::In_Use);
        EXPECT_EQ(second.Failure(), "");
    }
    const TFolderLock again(dir.Path());
    EXPECT_TRUE(again.Held()) << "freed with its holder";
}

// The system drops the lock with the process however it ends, so a crash leaves no stale lock.
TEST(FolderLock, AKilledHolderLeavesNoLock)
{
    TempDir dir;
    TOther_Process holder(dir.Path(), false);
    ASSERT_EQ(holder.State(), TState::Held);
    EXPECT_EQ(TFolderLock(dir.Path()).State(), TState::In_Use);
    holder.Kill();
    EXPECT_TRUE(TFolderLock(dir.Path()).Held());
}

// Two users who may both write the folder, each running with a umask that shuts the other out
// of what it creates: whichever comes second is told that the folder is in use.
TEST(FolderLock, TwoUsersOfOneFolderShareOneLock)
{
    if (geteuid() != 0) GTEST_SKIP() << "a second user needs root to become it";
    TempDir dir;
    ASSERT_EQ(chmod(dir.Path().c_str(), 0777), 0);
    const TUmask restrictive(077);
    for (const bool unprivileged_first : {false, true}) {
        SCOPED_TRACE(unprivileged_first ? "nobody first, root second" : "root first, nobody second");
        if (unprivileged_first) {
            TOther_Process first(dir.Path(), true);
            ASSERT_EQ(first.State(), TState::Held);
            EXPECT_EQ(TFolderLock(dir.Path()).State(), TState::In_Use);
        } else {
            const TFolderLock first(dir.Path());
            ASSERT_TRUE(first.Held());
            EXPECT_EQ(TOther_Process(dir.Path(), true).State(), TState::In_Use);
        }
    }
    EXPECT_EQ(TOther_Process(dir.Path(), true).State(), TState::Held) << "nobody may take it when it is free";
}

// A folder that cannot be opened, missing or one the user may write into but not read: the
// lock cannot be taken, and the system's reason says why.
TEST(FolderLock, AFolderThatCannotBeOpenedIsNotLockable)
{
    TempDir dir;
    const TFolderLock missing(dir.File("no-such-folder"));
    EXPECT_EQ(missing.State(), TState::Not_Lockable);
    EXPECT_EQ(missing.Failure(), "No such file or directory");

    if (geteuid() != 0) GTEST_SKIP() << "a second user needs root to become it";
    ASSERT_EQ(chmod(dir.Path().c_str(), 0733), 0);
    EXPECT_EQ(TOther_Process(dir.Path(), true).State(), TState::Not_Lockable);
}
