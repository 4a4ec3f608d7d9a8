#include "grid/exchange/TextFileAppend.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "grid/foundation/model/ExtGridError.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"

namespace {

// What is read of a file's head and of its end. A file no longer than both together is read
// whole; both are even, so that a UTF-16 file's end is read from a character's start.
constexpr size_t kHeadBytes = 64u << 10, kTailBytes = 64u << 10;
// The most a piece of the added text holds, unless one line alone is longer.
constexpr size_t kPieceBytes = 64u << 10;

bool IsAscii(std::string_view Bytes)
{
    return std::all_of(Bytes.begin(), Bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Whether a part of a file is UTF-8: a character that the part's start or end cuts through
// is no fault of the file's.
bool PartIsUtf8(std::string_view Bytes, bool CutBefore, bool CutAfter)
{
    const auto continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    if (CutBefore)
        for (int k = 0; k < 3 && !Bytes.empty() && continuation(Bytes.front()); ++k) Bytes.remove_prefix(1);
    if (CutAfter)
        for (size_t back = 1; back <= 3 && back <= Bytes.size(); ++back) {
            const auto lead = static_cast<unsigned char>(Bytes[Bytes.size() - back]);
            if (continuation(static_cast<char>(lead))) continue;
            const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            if (length > back) Bytes.remove_suffix(back);
            break;
        }
    return utf8::IsValid(std::string(Bytes));
}

// The coding of a file's bytes, from its head and its tail (empty when the head is the whole
// file), as the grid's readers take it: a byte-order mark decides; text of ASCII only fits
// every coding, so the writer's own (without a mark) goes on; other text without a mark is
// UTF-8 when it is valid UTF-8, else the 8-bit code page. What lies between head and tail is
// not read: an append costs what it adds, not what the file holds.
//
// With OemConvert the grid writes the OEM code page, but a file that is UTF-8 gets UTF-8:
// code page 850 bytes among UTF-8 would leave a file that no reader takes whole in either
// coding. The grid's own OEM files are never valid UTF-8 unless they are ASCII.
TTextFileCoding CodingOf(const std::string& Head, const std::string& Tail, TTextFileCoding Wanted)
{
    const std::string_view head(Head);
    if (head.starts_with("\xEF\xBB\xBF")) return TTextFileCoding::Utf8Bom;
    if (head.starts_with("\xFF\xFE")) return TTextFileCoding::Utf16Bom;
    if (head.starts_with("\xFE\xFF")) return TTextFileCoding::Utf16BeBom;
    const bool eightBit = Wanted == TTextFileCoding::Ansi || Wanted == TTextFileCoding::Oem;
    if (IsAscii(Head) && IsAscii(Tail)) return eightBit ? Wanted : TTextFileCoding::Utf8;
    if (PartIsUtf8(Head, false, !Tail.empty()) && PartIsUtf8(Tail, true, false)) return TTextFileCoding::Utf8;
    return Wanted == TTextFileCoding::Oem ? Wanted : TTextFileCoding::Ansi;
}

bool IsWide(TTextFileCoding Coding)
{
    return Coding == TTextFileCoding::Utf16Bom || Coding == TTextFileCoding::Utf16BeBom;
}

// Where the piece of Text that starts at Start ends: after the last line end within
// kPieceBytes, or after the first one beyond where a single line is longer.
size_t PieceEnd(const std::string& Text, size_t Start, const std::string& LineEnd)
{
    if (Text.size() - Start <= kPieceBytes) return Text.size();
    const size_t limit = Start + kPieceBytes;
    size_t end = Text.rfind(LineEnd, limit - LineEnd.size());
    if (end == std::string::npos || end < Start) end = Text.find(LineEnd, limit);
    return end == std::string::npos ? Text.size() : end + LineEnd.size();
}

} // namespace

// A file that exists but cannot be read is refused rather than counted as empty: as an empty
// file it would get the grid's part with a byte-order mark, in the middle of the user's text.
TTextFileAppend::TTextFileAppend(std::string FileName, TTextFileCoding Coding, bool MayBeMissing)
    : FFileName(std::move(FileName)), FFile(FFileName, MayBeMissing), FCoding(Coding)
{
    const size_t size = FFile.Size();
    const bool whole = size <= kHeadBytes + kTailBytes;
    FHead = FFile.Read(0, whole ? size : kHeadBytes);
    if (FHead.empty()) {
        FMark = EncodeText("", FCoding);
        return;
    }
    if (!whole) FTail = FFile.Read(size - kTailBytes, kTailBytes);
    FCoding = CodingOf(FHead, FTail, Coding);
    // Text added after half a character would stand at odd offsets, unreadable to the end.
    if (IsWide(FCoding) && size % 2 != 0)
        throw EExtGridError("Cannot add to file \"" + FFileName +
                            "\": it is UTF-16 but ends within a character, so it is damaged");
    FEmpty = FHead.size() == MarkSize();
    const std::string end = DecodeTextUnmarked(whole ? FHead.substr(MarkSize()) : FTail, FCoding);
    FLineOpen = !end.empty() && end.back() != '\n' && end.back() != '\r';
    const size_t last = end.find_last_of("\r\n");
    if (last != std::string::npos && end[last] == '\r')
        FLineEnd = "\r";
    else if (last != std::string::npos && (last == 0 || end[last - 1] != '\r'))
        FLineEnd = "\n";
}

size_t TTextFileAppend::MarkSize() const { return FHead.empty() ? 0 : EncodeText("", FCoding).size(); }

std::string TTextFileAppend::HeadText() const
{
    return WholeLines(DecodeTextUnmarked(FHead.substr(MarkSize()), FCoding), FFile.Size() > FHead.size());
}

std::string TTextFileAppend::TailText() const
{
    // The tail's first line starts before it, and its first character may too.
    const std::string text = DecodeTextUnmarked(FTail, FCoding);
    const size_t firstEnd = text.find_first_of("\r\n");
    return firstEnd == std::string::npos ? std::string() : text.substr(firstEnd + 1);
}

// The grid's own files end their lines with CR LF, but rows added to a file of LF (or CR)
// lines end as its lines do: CR LF rows there would leave a CR at the end of every added row
// for a program that splits the file at LF, and a file of two line ends for the user's tools.
void TTextFileAppend::Write(const std::string& Text)
{
    std::string added = FLineEnd == "\r\n" ? Text : StringReplace(Text, "\r\n", FLineEnd, rfReplaceAll);
    RequireHeld(added);
    if (std::exchange(FLineOpen, false)) added.insert(0, FLineEnd);
    for (size_t start = 0; start < added.size();) {
        const size_t end = PieceEnd(added, start, FLineEnd);
        Put(added.substr(start, end - start));
        start = end;
    }
}

// A CSV record's quoted line breaks are its fields' text: made to end as the file's lines do,
// a cell's CR LF would come back as another line break, and a piece cut at one would leave
// half a record.
void TTextFileAppend::WriteRecords(const std::string& Records)
{
    RequireHeld(Records);
    Put(std::exchange(FLineOpen, false) ? FLineEnd + Records : Records);
}

void TTextFileAppend::RequireHeld(const std::string& Text) const
{
    if (!FEmpty && !CodingHolds(Text, FCoding))
        RefuseUnheldText(FCoding, "add to file \"" + FFileName + "\"", "the added text");
}

void TTextFileAppend::Put(const std::string& Piece)
{
    FFile.Write(std::exchange(FMark, std::string()) + EncodeTextUnmarked(Piece, FCoding));
}

void TTextFileAppend::Commit()
{
    if (!FMark.empty()) FFile.Write(std::exchange(FMark, std::string()));
    FFile.Commit();
}
