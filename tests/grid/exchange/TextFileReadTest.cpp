#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "grid/exchange/TextFileRead.h"
#include "support/TestFiles.h"

// A save into the file read writes every line, and keeps the terms the file was read in: the
// file is told by the name the file system gives it, however the save names it; another file
// takes the shown lines, and the record goes with the contents.
class TextFileReadTest : public testing::Test {
protected:
    void SetUp() override
    {
        WriteTestFile(dir.File("list.csv"), "a\r\n");
        WriteTestFile(dir.File("other.csv"), "a\r\n");
        std::filesystem::create_directory(dir.File("sub"));
        std::filesystem::create_symlink(dir.File("list.csv"), dir.File("link.csv"));
    }

    TempDir dir;
    TRenumberingNotice lines;
    TContentsNotice contents;
    TTextFileRead read{lines, contents};
};

TEST_F(TextFileReadTest, TheFileReadIsKnownByAnyOfItsNames)
{
    read.Read(dir.File("list.csv"));
    for (const std::string& name :
         {dir.File("list.csv"), dir.File("sub/../list.csv"), dir.File("./list.csv"), dir.File("link.csv")})
        EXPECT_EQ(read.SavedSpan(name), TSavedSpan::EveryLine) << name;
    for (const std::string& name : {dir.File("other.csv"), dir.File("sub/list.csv"), dir.File("missing.csv")})
        EXPECT_EQ(read.SavedSpan(name), TSavedSpan::ShownLines) << name;
}

// The terms the read found the file in hold for the file by any of its names, until another
// program writes it: a save then learns the file's terms from the file, which stays the file
// read.
TEST_F(TextFileReadTest, TheTermsReadHoldUntilAnotherProgramWritesTheFile)
{
    read.Read(dir.File("list.csv"), {TTextFileCoding::Utf16BeBom, "\n"});
    for (const std::string& name :
         {dir.File("list.csv"), dir.File("sub/../list.csv"), dir.File("link.csv")}) {
        const std::optional<TTextFileTerms> terms = read.ReadTerms(name);
        ASSERT_TRUE(terms) << name;
        EXPECT_EQ(terms->Coding, TTextFileCoding::Utf16BeBom) << name;
        EXPECT_EQ(terms->LineEnd, "\n") << name;
    }
    EXPECT_FALSE(read.ReadTerms(dir.File("other.csv")));

    WriteTestFile(dir.File("list.csv"), "a\r\nb\r\n");
    EXPECT_FALSE(read.ReadTerms(dir.File("list.csv")));
    EXPECT_TRUE(read.IsFileRead(dir.File("list.csv")));
}

TEST_F(TextFileReadTest, ReplacedContentsForgetTheFile)
{
    read.Read(dir.File("list.csv"), {TTextFileCoding::Utf8, "\r\n"});
    contents.Send();
    EXPECT_EQ(read.SavedSpan(dir.File("list.csv")), TSavedSpan::ShownLines);
    EXPECT_FALSE(read.ReadTerms(dir.File("list.csv")));
}

TEST_F(TextFileReadTest, NothingReadIsNoFile)
{
    EXPECT_EQ(read.SavedSpan(dir.File("list.csv")), TSavedSpan::ShownLines);
    EXPECT_EQ(read.SavedSpan(""), TSavedSpan::ShownLines);
}
