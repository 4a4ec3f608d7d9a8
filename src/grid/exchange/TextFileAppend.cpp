#include "grid/exchange/TextFileAppend.h"

#include <optional>
#include <string_view>
#include <utility>

#include "grid/foundation/model/ExtGridError.h"
#include "platform/rtl/SysUtils.h"

namespace {

// What is read of a file's head and of its end. A file no longer than both together is read
// whole; both are even, so that a UTF-16 file's end is read from a character's start.
constexpr size_t kHeadBytes = 64u << 10, kTailBytes = 64u << 10;
// The most a piece of the added text holds, unless one line alone is longer.
constexpr size_t kPieceBytes = 64u << 10;
// The most the pieces made while the file is still read for its coding hold: beyond it the
// maker waits for the coding rather than hold a text of the file's size.
constexpr size_t kWaitingBytes = 16u << 20;

TBytesSeen Seen(bool Ascii, bool Utf8) { return Ascii ? TBytesSeen::Ascii : Utf8 ? TBytesSeen::Utf8 : TBytesSeen::EightBit; }

// The coding of a file without a byte-order mark, as the grid's readers take it: text of ASCII
// only fits every coding, so the writer's own goes on; other text is UTF-8 when it is valid
// UTF-8, else the 8-bit code page.
//
// With OemConvert the grid writes the OEM code page, but a file that is UTF-8 gets UTF-8:
// code page 850 bytes among UTF-8 would leave a file that no reader takes whole in either
// coding. The grid's own OEM files are never valid UTF-8 unless they are ASCII.
TTextFileCoding UnmarkedCoding(TBytesSeen Bytes, TTextFileCoding Wanted)
{
    const bool eightBit = Wanted == TTextFileCoding::Ansi || Wanted == TTextFileCoding::Oem;
    if (Bytes == TBytesSeen::Ascii) return eightBit ? Wanted : TTextFileCoding::Utf8;
    if (Bytes == TBytesSeen::Utf8) return TTextFileCoding::Utf8;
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

// How many line ends Text holds, counting up to Most; CR LF is one.
size_t LineEnds(std::string_view Text, size_t Most)
{
    size_t count = 0;
    for (size_t at = Text.find_first_of("\r\n"); at != std::string_view::npos && count < Most;
         at = Text.find_first_of("\r\n", at + (Text.substr(at, 2) == "\r\n" ? 2 : 1)))
        ++count;
    return count;
}

} // namespace

// A file that exists but cannot be read is refused rather than counted as empty: as an empty
// file it would get the grid's part with a byte-order mark, in the middle of the user's text.
TTextFileAppend::TTextFileAppend(std::string FileName, TTextFileCoding Coding, bool MayBeMissing)
    : FFileName(std::move(FileName)), FFile(FFileName, MayBeMissing), FCoding(Coding), FWanted(Coding)
{
    const size_t size = FFile.Size();
    const bool whole = size <= kHeadBytes + kTailBytes;
    FHead = FFile.Read(0, whole ? size : kHeadBytes);
    if (FHead.empty()) {
        FMark = EncodeText("", FCoding);
        return;
    }
    if (!whole) FTail = FFile.Read(size - kTailBytes, kTailBytes);
    if (const std::optional<TTextFileCoding> marked = MarkedCoding(FHead)) {
        FCoding = *marked;
    } else {
        const bool utf8 = PartIsUtf8(FHead, false, !whole) && PartIsUtf8(FTail, true, false);
        FCoding = UnmarkedCoding(Seen(IsAsciiBytes(FHead) && IsAsciiBytes(FTail), utf8), Coding);
        FSettled = whole || !utf8;
    }
    // Text added after half a character would stand at odd offsets, unreadable to the end.
    if (IsWide(FCoding) && size % 2 != 0)
        throw EExtGridError("Cannot add to file \"" + FFileName +
                            "\": it is UTF-16 but ends within a character, so it is damaged");
    const std::string end = DecodeTextUnmarked(whole ? FHead.substr(MarkSize()) : FTail, FCoding);
    FLineOpen = !end.empty() && end.back() != '\n' && end.back() != '\r';
    const size_t last = end.find_last_of("\r\n");
    // One character assigned as a character: GCC 12 takes a short literal assigned here for
    // an overlapping copy and warns.
    if (last != std::string::npos && end[last] == '\r')
        FLineEnd.assign(1, '\r');
    else if (last != std::string::npos && (last == 0 || end[last - 1] != '\r'))
        FLineEnd.assign(1, '\n');
}

size_t TTextFileAppend::MarkSize() const { return FHead.empty() ? 0 : EncodeText("", FCoding).size(); }

// A first line longer than the head is read on, however long: a reader learns the file's
// layout from its first lines whole (a CSV file's separator from its first two).
std::string TTextFileAppend::HeadText() const
{
    std::string head = FHead;
    std::string text = DecodeTextUnmarked(head.substr(MarkSize()), FCoding);
    while (head.size() < Size() && LineEnds(text, 2) < 2) {
        const std::string more = FFile.Read(head.size(), head.size());
        // Another program cut the file meanwhile: its first write will be refused.
        if (more.empty()) break;
        head += more;
        text = DecodeTextUnmarked(head.substr(MarkSize()), FCoding);
    }
    return WholeLines(std::move(text), Size() > head.size());
}

std::string TTextFileAppend::TailText() const
{
    // The tail's first line starts before it, and its first character may too.
    const std::string text = DecodeTextUnmarked(FTail, FCoding);
    const size_t firstEnd = text.find_first_of("\r\n");
    return firstEnd == std::string::npos ? std::string() : text.substr(firstEnd + 1);
}

// A file's head and end may be ASCII, or UTF-8, and its middle not: the accents of a list
// often stand in a few rows only. Text of ASCII reads alike in every coding the question
// stands between, so only text that is not asks for the scan, which reads the whole file.
// Whichever coding the scan finds holds what the code page the file may be in holds: such
// text goes on while the scan runs, and only other text waits for it.
std::optional<TTextFileCoding> TTextFileAppend::Refusing(const std::string& Text)
{
    if (IsAsciiBytes(Text)) return std::nullopt;
    if (!FSettled) {
        if (!FScan) FScan.emplace(FFile);
        if (FScan->Pending() && CodingHolds(Text, UnmarkedCoding(TBytesSeen::EightBit, FWanted)))
            return std::nullopt;
        Settle();
    }
    return CodingHolds(Text, FCoding) ? std::nullopt : std::optional(FCoding);
}

void TTextFileAppend::Settle()
{
    if (FSettled) return;
    if (!FScan) FScan.emplace(FFile);
    FCoding = UnmarkedCoding(FScan->Verdict(), FWanted);
    FScan.reset();
    FSettled = true;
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

// An empty file is refused what its coding cannot hold as well: written there, such text
// would come back as "?".
void TTextFileAppend::RequireHeld(const std::string& Text)
{
    if (const std::optional<TTextFileCoding> coding = Refusing(Text))
        RefuseUnheldText(*coding, "add to file \"" + FFileName + "\"", "the added text");
}

// Pieces made while the scan runs wait for its coding, each checked already against what any
// coding it may find holds; the first write needs the coding.
void TTextFileAppend::Put(std::string Piece)
{
    if (FScan && FScan->Pending() && FWaitingBytes + Piece.size() <= kWaitingBytes) {
        FWaitingBytes += Piece.size();
        FWaiting.push_back(std::move(Piece));
        return;
    }
    WriteWaiting();
    FFile.Write(std::exchange(FMark, std::string()) + EncodeTextUnmarked(std::move(Piece), FCoding));
}

// Text of ASCII alone asks for no scan: it reads alike in every coding the file may be in.
void TTextFileAppend::WriteWaiting()
{
    if (FScan) Settle();
    for (std::string& piece : std::exchange(FWaiting, {}))
        FFile.Write(std::exchange(FMark, std::string()) + EncodeTextUnmarked(std::move(piece), FCoding));
    FWaitingBytes = 0;
}

void TTextFileAppend::Commit()
{
    WriteWaiting();
    if (!FMark.empty()) FFile.Write(std::exchange(FMark, std::string()));
    FFile.Commit();
}
