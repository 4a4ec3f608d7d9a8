/*
 * Tests the in-memory zip archive. Names keep the order of their first write, a second write
 * replaces the bytes in place, and removed entries vanish. An archive loaded and saved again comes
 * back the same. Loading a missing file or one that is no archive raises EFOpenError naming the
 * path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/zip/ZipArchive.h"
#include "support/TestFiles.h"

namespace {

// Entries written, replaced and removed come back from the file in their order, each with
// its bytes; one never read is copied as it is into the next archive.
TEST(ZipArchive, EntriesComeBackFromTheFileInTheirOrder)
{
    TempDir dir;
    const std::string large(100000, 'x');
    TZipArchive archive;
    archive.Write("b.xml", "<b/>");
    archive.Write("a/c.bin", std::string("\0\1\2", 3));
    archive.Write("large.txt", large);
    archive.Write("gone", "soon");
    // Rewriting b.xml replaces its bytes but keeps its first position, so Names still lists it
    // first.
    archive.Write("b.xml", "<b>again</b>");
    archive.Remove("gone");
    archive.SaveToFile(dir.File("first.zip"));

    const TZipArchive first = TZipArchive::LoadFromFile(dir.File("first.zip"));
    EXPECT_EQ(first.Names(), (std::vector<std::string>{"b.xml", "a/c.bin", "large.txt"}));
    EXPECT_EQ(first.SizeOf("large.txt"), large.size());
    EXPECT_EQ(first.Read("b.xml"), "<b>again</b>");
    EXPECT_EQ(first.Read("a/c.bin"), std::string("\0\1\2", 3));
    EXPECT_FALSE(first.Contains("gone"));
    // Reading an absent name gives an empty string rather than raising.
    EXPECT_EQ(first.Read("gone"), "");
    // Before this save, large.txt has only had its size asked and was never passed to Read, so the
    // check on second shows that an unread entry survives the copy.
    first.SaveToFile(dir.File("second.zip"));

    const TZipArchive second = TZipArchive::LoadFromFile(dir.File("second.zip"));
    EXPECT_EQ(second.Names(), first.Names());
    EXPECT_EQ(second.Read("large.txt"), large);
}

TEST(ZipArchive, AFileThatIsNoArchiveIsRefusedNamingIt)
{
    TempDir dir;
    WriteTestFile(dir.File("plain.zip"), "no archive at all");
    for (const std::string& path : {dir.File("missing.zip"), dir.File("plain.zip")}) {
        try {
            TZipArchive::LoadFromFile(path);
            ADD_FAILURE() << path << " was read";
        } catch (const EFOpenError& e) {
            EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
        }
    }
}

} // namespace
