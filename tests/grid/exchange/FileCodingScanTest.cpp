#include <gtest/gtest.h>

#include <string>

#include "grid/exchange/FileCodingScan.h"
#include "platform/rtl/Files.h"
#include "support/TestFiles.h"

namespace {

// A line of 13 bytes holding characters of two, three and four bytes. The file is read in
// parts of a few megabytes, and 13 is prime: the parts' ends, at multiples of a power of two,
// fall at every offset of the line over thirteen of them, so through every byte of every
// character.
const std::string kLine = "x\xC3\xA9y\xE2\x82\xACz\xF0\x9F\x98\x80\n";

std::string Lines(size_t Bytes)
{
    std::string lines;
    lines.reserve(Bytes + kLine.size());
    while (lines.size() < Bytes)
        lines += kLine;
    return lines;
}

TBytesSeen VerdictOn(const std::string& File)
{
    const TFileAppend append(File, false);
    TFileCodingScan scan(append);
    return scan.Verdict();
}

} // namespace

TEST(FileCodingScan, EveryPartIsJudgedAsAWholeTextWhereverItsEndsCutACharacter)
{
    TempDir dir;
    const std::string file = dir.File("lines.txt");
    const std::string utf8 = Lines(60u << 20);
    const std::string ascii(20u << 20, 'a');
    std::string damaged = utf8;
    damaged[damaged.size() / 3 * 2 / kLine.size() * kLine.size()] = '\x80';
    const struct {
        const char* Name;
        const std::string& Bytes;
        TBytesSeen Seen;
    } files[] = {
        {"UTF-8 throughout", utf8, TBytesSeen::Utf8},
        {"a byte that continues no character", damaged, TBytesSeen::EightBit},
        {"ASCII", ascii, TBytesSeen::Ascii},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.Name);
        WriteTestFile(file, f.Bytes);
        EXPECT_EQ(VerdictOn(file), f.Seen);
    }
}

// The append that started the scan may end for a reason of its own before it asks.
TEST(FileCodingScan, AScanNobodyWaitsForEndsWithItsAppend)
{
    TempDir dir;
    const std::string file = dir.File("lines.txt");
    WriteTestFile(file, Lines(40u << 20));
    const TFileAppend append(file, false);
    { TFileCodingScan scan(append); }
    TFileCodingScan again(append);
    EXPECT_EQ(again.Verdict(), TBytesSeen::Utf8);
}
