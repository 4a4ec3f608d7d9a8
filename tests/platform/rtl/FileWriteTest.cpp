#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/os/FileSystem.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"
#include "support/BoundedChild.h"
#include "support/DiskFull.h"
#include "support/TestFiles.h"
#include "support/Unprivileged.h"

namespace {
// Every name in the directory, hidden ones included, so that a left-over temporary shows.
std::string Names_In(const std::string& dir)
{
    std::string names;
    for (const TSearchRec& entry : FindFiles(dir, "*"))
        names += entry.Name + ";";
    return names;
}

std::string Write_Failure(const std::string& path, const std::string& bytes)
{
    try {
        WriteFileBytes(path, bytes);
    } catch (const EFCreateError& e) {
        return e.Message();
    }
    return "";
}

const std::string Old_Content = "<Par_Gen><CANopen_IDDev>7</CANopen_IDDev></Par_Gen>";
} // namespace

TEST(FileWrite, ReplacesTheFileAndLeavesNothingElse)
{
    TempDir dir;
    WriteTestFile(dir.File("ParGen.xml"), Old_Content);
    WriteFileBytes(dir.File("ParGen.xml"), "new");
    EXPECT_EQ(ReadTestFile(dir.File("ParGen.xml")), "new");
    WriteFileBytes(dir.File("bank.bin"), std::string("\0\1\2", 3));
    EXPECT_EQ(ReadTestFile(dir.File("bank.bin")), std::string("\0\1\2", 3));
    EXPECT_EQ(Names_In(dir.Path()), "ParGen.xml;bank.bin;");
}

// However far the write got before the disk filled up, the good file stays whole.
class FileWriteOnFullDisk : public testing::TestWithParam<size_t> {};

TEST_P(FileWriteOnFullDisk, KeepsTheOldFileAndNamesIt)
{
    TempDir dir;
    const std::string path = dir.File("ParGen.xml");
    WriteTestFile(path, Old_Content);
    const std::string bigger(8192, 'x');
    {
        TDiskFull disk(GetParam());
        EXPECT_EQ(Write_Failure(path, bigger), "Cannot write file \"" + path + "\". No space left on device");
    }
    EXPECT_EQ(ReadTestFile(path), Old_Content);
    EXPECT_EQ(Names_In(dir.Path()), "ParGen.xml;");
}

INSTANTIATE_TEST_SUITE_P(Room, FileWriteOnFullDisk, testing::Values(0u, 1u, 4096u, 8191u));

TEST(FileWrite, NewFileOnAFullDiskIsNotCreated)
{
    TempDir dir;
    {
        TDiskFull disk(10);
        EXPECT_NE(Write_Failure(dir.File("bank.bin"), std::string(100, 'b')), "");
    }
    EXPECT_EQ(Names_In(dir.Path()), "");
}

TEST(FileWrite, MissingDirectoryIsReportedWithTheFile)
{
    TempDir dir;
    const std::string path = dir.File("bin/bank.bin");
    EXPECT_EQ(Write_Failure(path, "x"), "Cannot create file \"" + path + "\". No such file or directory");
}

TEST(FileWrite, KeepsPermissionsAndLinks)
{
    TempDir dir;
    WriteTestFile(dir.File("target.xml"), Old_Content);
    ASSERT_EQ(chmod(dir.File("target.xml").c_str(), 0640), 0);
    ASSERT_EQ(symlink("target.xml", dir.File("link.xml").c_str()), 0);

    WriteFileBytes(dir.File("link.xml"), "new");

    struct stat st {};
    ASSERT_EQ(lstat(dir.File("link.xml").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadTestFile(dir.File("target.xml")), "new");
    ASSERT_EQ(stat(dir.File("target.xml").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A write replaces a regular file only: renaming over a FIFO, a directory or (through a
// link) a device would put a file where the system keeps something else.
TEST(FileWrite, RefusesToReplaceAnythingButARegularFile)
{
    TempDir dir;
    ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0644), 0);
    ASSERT_EQ(symlink("fifo", dir.File("link.xml").c_str()), 0);
    ASSERT_EQ(mkdir(dir.File("folder.xml").c_str(), 0755), 0);
    const struct {
        const char* Name;
        const char* Kind;
    } cases[] = {
        {"fifo", "a FIFO (named pipe)"}, {"link.xml", "a FIFO (named pipe)"}, {"folder.xml", "a directory"}};
    for (const auto& c : cases) {
        const std::string path = dir.File(c.Name);
        EXPECT_EQ(Write_Failure(path, "x"),
                  "Cannot write file \"" + path + "\". It is " + c.Kind + ", not a regular file")
            << c.Name;
    }
    struct stat st {};
    ASSERT_EQ(lstat(dir.File("fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(lstat(dir.File("folder.xml").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(Names_In(dir.Path()), "fifo;folder.xml;link.xml;");
}

// A file written in parts replaces the old one at Commit only: until then, and when the
// writer gives up or the disk fills up after some parts went out, the old file stays
// whole and no temporary file is left.
TEST(FileWrite, PartsReplaceTheFileOnlyAtCommit)
{
    TempDir dir;
    const std::string path = dir.File("ParGen.xml");
    WriteTestFile(path, Old_Content);
    const std::string part(3u << 20, 'p');
    {
        TFileReplacement file(path);
        file.Write(part);
        file.Write(part);
        EXPECT_EQ(ReadTestFile(path), Old_Content) << "before Commit";
    }
    EXPECT_EQ(ReadTestFile(path), Old_Content) << "given up";
    EXPECT_EQ(Names_In(dir.Path()), "ParGen.xml;");
    {
        TFileReplacement file(path);
        file.Write(part);
        TDiskFull disk(4096);
        try {
            file.Write(part);
            ADD_FAILURE() << "a full disk must stop the write";
        } catch (const EFCreateError& e) {
            EXPECT_EQ(e.Message(), "Cannot write file \"" + path + "\". No space left on device");
        }
    }
    EXPECT_EQ(ReadTestFile(path), Old_Content) << "disk full";
    EXPECT_EQ(Names_In(dir.Path()), "ParGen.xml;");
    TFileReplacement file(path);
    for (int i = 0; i < 3; ++i)
        file.Write(part);
    file.Write("end");
    file.Commit();
    EXPECT_EQ(ReadTestFile(path), part + part + part + "end");
    EXPECT_EQ(Names_In(dir.Path()), "ParGen.xml;");
}

// A file the user protected stays as it was, whoever writes (root too, whom the system
// would let through); a file with any write permission is replaced when this user may
// write it. The owner of a file whose only write permission is the group's may not.
TEST(FileWrite, RefusesAFileWithoutWritePermission)
{
    TempDir dir;
    const std::string path = dir.File("ParGen.xml");
    const std::string readOnly = "Cannot write file \"" + path + "\". The file is read-only";
    const std::string denied = "Cannot write file \"" + path + "\". Permission denied";
    const struct {
        mode_t Mode;
        std::string Refusal;
    } cases[] = {{0444, readOnly}, {0400, readOnly}, {0555, readOnly},
                 {0000, readOnly}, {0644, ""},       {0464, geteuid() == 0 ? "" : denied}};
    for (const auto& c : cases) {
        WriteTestFile(path, Old_Content);
        ASSERT_EQ(chmod(path.c_str(), c.Mode), 0);
        EXPECT_EQ(Write_Failure(path, "new"), c.Refusal) << std::oct << c.Mode;
        ASSERT_EQ(chmod(path.c_str(), 0644), 0);
        EXPECT_EQ(ReadTestFile(path), c.Refusal.empty() ? "new" : Old_Content) << std::oct << c.Mode;
        EXPECT_EQ(Names_In(dir.Path()), "ParGen.xml;") << std::oct << c.Mode;
    }
}

// A file with write permission for others only is refused with the system's reason to its
// owner and its group, though the folder would let the rename replace it.
TEST(FileWrite, RefusesAFileThisUserMayNotWrite)
{
    TempDir dir;
    ASSERT_EQ(chmod(dir.Path().c_str(), 0777), 0);
    const std::string path = dir.File("ParGen.xml");
    WriteTestFile(path, Old_Content);
    ASSERT_EQ(chmod(path.c_str(), 0446), 0);
    {
        const TUnprivilegedUser user;
        EXPECT_EQ(Write_Failure(path, "new"), "Cannot write file \"" + path + "\". Permission denied");
    }
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    EXPECT_EQ(ReadTestFile(path), Old_Content);
    EXPECT_EQ(Names_In(dir.Path()), "ParGen.xml;");
}

// A writer killed before its rename leaves its hidden temporary file; the next write of
// the same file removes those of processes that are gone, and nothing else.
TEST(FileWrite, RemovesTheTemporaryFilesOfWritersThatAreGone)
{
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string dead = std::to_string(gone), alive = std::to_string(getpid());

    TempDir dir;
    const std::string kept[] = {".ParGen.xml." + alive + ".7.tmp",    // a writer at work
                                ".Other.xml." + dead + ".1.tmp",      // another file's
                                ".ParGen.xml." + dead + ".x.tmp",     // not a writer's name
                                ".ParGen.xml." + dead + ".1.tmp.bak", // the user's own
                                "ParGen.xml." + dead + ".1.tmp"};
    const std::string removed[] = {".ParGen.xml." + dead + ".1.tmp", ".ParGen.xml." + dead + ".42.tmp"};
    for (const std::string& name : kept)
        WriteTestFile(dir.File(name), "kept");
    for (const std::string& name : removed)
        WriteTestFile(dir.File(name), std::string(1000, 'p'));

    WriteFileBytes(dir.File("ParGen.xml"), "new");

    EXPECT_EQ(ReadTestFile(dir.File("ParGen.xml")), "new");
    for (const std::string& name : kept)
        EXPECT_TRUE(FileExists(dir.File(name))) << name;
    for (const std::string& name : removed)
        EXPECT_FALSE(FileExists(dir.File(name))) << name;

    // Later saves of the same file in this run do not read the folder again.
    WriteTestFile(dir.File(removed[0]), "left by a later writer");
    WriteFileBytes(dir.File("ParGen.xml"), "newer");
    EXPECT_EQ(ReadTestFile(dir.File("ParGen.xml")), "newer");
    EXPECT_TRUE(FileExists(dir.File(removed[0])));
}

// An append adds after the old bytes and keeps the file itself (its inode, its owner's
// permissions); a write that fails on the way, or a file it may not write, leaves the old
// length and bytes.
TEST(FileAppend, AddsAfterTheOldBytesOrLeavesThemAlone)
{
    TempDir dir;
    const std::string path = dir.File("notes.csv");
    WriteTestFile(path, Old_Content);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    {
        TFileAppend file(path, false);
        EXPECT_EQ(file.Size(), Old_Content.size());
        EXPECT_EQ(file.Read(1, 7), Old_Content.substr(1, 7));
        file.Write("\r\nmore");
        file.Commit();
    }
    struct stat after {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(ReadTestFile(path), Old_Content + "\r\nmore");
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 07777, 0640u);

    for (const size_t room : {size_t(0), size_t(3)}) {
        const TDiskFull disk(room);
        TFileAppend file(path, false);
        EXPECT_THROW(file.Write(std::string(100, 'x')), EFCreateError);
    }
    EXPECT_EQ(ReadTestFile(path), Old_Content + "\r\nmore");
    {
        // Ended by an error between two writes: the first is taken back.
        TFileAppend file(path, false);
        file.Write("\r\nlost");
    }
    EXPECT_EQ(ReadTestFile(path), Old_Content + "\r\nmore");

    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    EXPECT_THROW(TFileAppend(path, false), EFCreateError);
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    EXPECT_THROW(TFileAppend(dir.File("missing.csv"), false), EFOpenError);
    EXPECT_FALSE(FileExists(dir.File("missing.csv")));
    EXPECT_EQ(ReadTestFile(path), Old_Content + "\r\nmore");
    EXPECT_EQ(Names_In(dir.Path()), "notes.csv;");
}

// A missing file is created when asked, and goes again when nothing was added to it; one
// that another program put at the path after the append opened the file is not written: the
// append read another file.
TEST(FileAppend, CreatesAMissingFileAndRefusesAReplacedOne)
{
    TempDir dir;
    const std::string path = dir.File("new.csv");
    {
        const TFileAppend file(path, true);
        EXPECT_TRUE(FileExists(path));
    }
    EXPECT_FALSE(FileExists(path));
    {
        TFileAppend file(path, true);
        EXPECT_EQ(file.Size(), 0u);
        file.Write("first\r\n");
        file.Commit();
    }
    EXPECT_EQ(ReadTestFile(path), "first\r\n");

    TFileAppend file(path, true);
    WriteTestFile(dir.File("other.csv"), "other\r\n");
    ASSERT_EQ(rename(dir.File("other.csv").c_str(), path.c_str()), 0);
    EXPECT_THROW(file.Write("second\r\n"), EFCreateError);
    EXPECT_EQ(ReadTestFile(path), "other\r\n");
}

// A new file never replaces what stands at its path.
TEST(FileAppend, ANewFileIsWrittenOnlyWhereNoneIs)
{
    TempDir dir;
    const std::string path = dir.File("img1.jpg");
    EXPECT_TRUE(WriteNewFileBytes(path, "picture"));
    EXPECT_FALSE(WriteNewFileBytes(path, "another picture"));
    EXPECT_EQ(ReadTestFile(path), "picture");
    {
        const TDiskFull disk(3);
        EXPECT_THROW(WriteNewFileBytes(dir.File("img2.jpg"), "picture"), EFCreateError);
    }
    EXPECT_EQ(Names_In(dir.Path()), "img1.jpg;");
}

// An append that fails takes back its own bytes and no others: what another program added
// between and after its writes stays, in its order.
TEST(FileAppend, AFailureTakesBackItsOwnBytesAndNoOthers)
{
    TempDir dir;
    const std::string path = dir.File("list.csv");
    WriteTestFile(path, "old\r\n");
    const int other = open(path.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(other, 0);
    const auto theirs = [other](const std::string& Line) { ASSERT_EQ(write(other, Line.data(), Line.size()), static_cast<ssize_t>(Line.size())); };
    {
        TFileAppend file(path, false);
        file.Write("mine 1\r\n");
        theirs("theirs 1\r\n");
        file.Write("mine 2\r\n");
        theirs("theirs 2\r\n");
        const TDiskFull disk(3);
        EXPECT_THROW(file.Write("mine 3\r\n"), EFCreateError);
        theirs("theirs 3\r\n");
    }
    close(other);
    EXPECT_EQ(ReadTestFile(path), "old\r\ntheirs 1\r\ntheirs 2\r\ntheirs 3\r\n");
}

// The system stops a write whose writer is killed at a page boundary, in the middle of a row:
// the next append takes that part out before it reads the file.
TEST(FileAppend, WhatAKilledWriteLeftIsTakenOutByTheNextAppend)
{
    TempDir dir;
    const std::string path = dir.File("list.csv");
    const std::string old = "name,note\r\n";
    WriteTestFile(path, old);
    const std::string rows = std::string(3 * 4096, 'r') + "\r\n";
    const pid_t child = fork();
    if (child == 0) {
        const TFileWriteOverride killed([](int fd, const void* data, size_t count) -> long {
            if (::write(fd, data, std::min<size_t>(count, 4096 - 11)) < 0) _exit(2);
            raise(SIGKILL);
            return -1;
        });
        TFileAppend file(path, false);
        file.Write(rows);
        _exit(3);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_GT(ReadTestFile(path).size(), old.size());
    {
        TFileAppend file(path, false);
        EXPECT_EQ(file.Size(), old.size());
        file.Write("last\r\n");
        file.Commit();
    }
    EXPECT_EQ(ReadTestFile(path), old + "last\r\n");
    EXPECT_EQ(Names_In(dir.Path()), "list.csv;");
}

// A file another program rewrites in place after the append read it is refused at the first
// write, and keeps the other program's bytes.
TEST(FileAppend, AFileRewrittenInPlaceAfterTheReadIsRefused)
{
    TempDir dir;
    const std::string path = dir.File("list.csv");
    WriteTestFile(path, "a,b\r\n");
    TFileAppend file(path, false);
    const std::string now("\xFF\xFEx\0,\0y\0\r\0\n\0", 12);
    {
        const int fd = open(path.c_str(), O_WRONLY | O_TRUNC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, now.data(), now.size()), static_cast<ssize_t>(now.size()));
        close(fd);
    }
    EXPECT_THROW(file.Write("c,d\r\n"), EFCreateError);
    EXPECT_EQ(ReadTestFile(path), now);
}

// A lock another program keeps is waited for a few seconds, then refused with a message
// rather than waited for without end.
TEST(FileAppend, ALockAnotherProgramKeepsIsRefusedAfterAWhile)
{
    TempDir dir;
    const std::string path = dir.File("list.csv");
    WriteTestFile(path, "a,b\r\n");
    const int holder = open(path.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    const TChildOutcome outcome = RunInBoundedChild(
        [&] {
            try {
                TFileAppend file(path, false);
                return std::string("opened");
            } catch (const EFOpenError& e) {
                return "refused: " + e.Message();
            }
        },
        size_t{64} << 20, 2 * kSanitizerSlowdown);
    close(holder);
    ASSERT_TRUE(outcome.Finished) << outcome.Failure;
    EXPECT_EQ(outcome.Result.rfind("refused: Cannot open file \"" + path + "\". Another program has kept it locked", 0), 0u)
        << outcome.Result;
}
