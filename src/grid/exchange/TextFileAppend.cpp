#include "grid/exchange/TextFileAppend.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <future>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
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

// A word at a time: the coding's scan asks it of every part of a large file.
bool IsAscii(std::string_view Bytes)
{
    std::uint64_t seen = 0, word = 0;
    size_t at = 0;
    for (; at + sizeof word <= Bytes.size(); at += sizeof word) {
        std::memcpy(&word, Bytes.data() + at, sizeof word);
        seen |= word;
    }
    for (; at < Bytes.size(); ++at)
        seen |= static_cast<unsigned char>(Bytes[at]);
    return (seen & 0x8080808080808080u) == 0;
}

// What a file's bytes say of its coding when they carry no byte-order mark.
enum class TBytesSeen { Ascii, Utf8, EightBit };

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

// How many bytes at the end of Bytes begin a character that they do not hold whole.
size_t OpenCharacter(std::string_view Bytes)
{
    for (size_t back = 1; back <= 3 && back <= Bytes.size(); ++back) {
        const auto lead = static_cast<unsigned char>(Bytes[Bytes.size() - back]);
        if ((lead & 0xC0) == 0x80) continue;
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

// Whether a part of a file is UTF-8: a character that the part's start or end cuts through
// is no fault of the file's.
bool PartIsUtf8(std::string_view Bytes, bool CutBefore, bool CutAfter)
{
    const auto continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    if (CutBefore)
        for (int k = 0; k < 3 && !Bytes.empty() && continuation(Bytes.front()); ++k) Bytes.remove_prefix(1);
    if (CutAfter) Bytes.remove_suffix(OpenCharacter(Bytes));
    return utf8::IsValid(Bytes);
}

// Whether a file's bytes from Start to End, judged as a text of its own, are ASCII; and,
// through EightBit, whether they or another scan running beside found a byte that is no
// UTF-8, which ends both. The parts are small enough to stay in the processor's cache from
// their read to their check, and are read into one buffer, copied no further: a character cut
// at a part's end is carried to the buffer's start for the next part. A part of ASCII alone,
// which cuts none and is UTF-8 as it stands, is passed by the quick test.
bool ScanBytes(const TFileAppend& File, size_t Start, size_t End, std::atomic<bool>& EightBit)
{
    constexpr size_t kScanBytes = 256u << 10, kLongestCarried = 3;
    bool ascii = true;
    std::string buffer(kScanBytes + kLongestCarried, '\0');
    size_t carried = 0;
    for (size_t at = Start; at < End && !EightBit; at += kScanBytes) {
        const size_t count = std::min(kScanBytes, End - at);
        std::string_view part(buffer.data(), carried + File.ReadInto(at, buffer.data() + carried, count));
        carried = 0;
        if (IsAscii(part)) continue;
        ascii = false;
        const size_t cut = at + count < End ? OpenCharacter(part) : 0;
        part.remove_suffix(cut);
        if (!utf8::IsValid(part)) {
            EightBit = true;
            break;
        }
        std::memmove(buffer.data(), part.data() + part.size(), cut);
        carried = cut;
    }
    return ascii;
}

// The first offset from At on that continues no character, past at most the three bytes a
// character's start leaves: a byte beyond them is no UTF-8 whichever scan meets it.
size_t CharacterStartFrom(const TFileAppend& File, size_t At)
{
    const std::string next = File.Read(At, 3);
    size_t skipped = 0;
    while (skipped < next.size() && (static_cast<unsigned char>(next[skipped]) & 0xC0) == 0x80) ++skipped;
    return At + skipped;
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
        FCoding = UnmarkedCoding(Seen(IsAscii(FHead) && IsAscii(FTail), utf8), Coding);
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

TTextFileCoding TTextFileAppend::CodingFor(const std::string& Text)
{
    if (!IsAscii(Text)) Settle();
    return FCoding;
}

// A file's head and end may be ASCII, or UTF-8, and its middle not: the accents of a list
// often stand in a few rows only. Text of ASCII reads alike in every coding the question
// stands between, so only text that is not waits for the scan, which reads the whole file.
//
// Reading the file costs most of the scan, and the kernel copies each part of it: a large
// file is scanned in two halves at once where a second processor is there to read one, which
// the user waiting on the append would otherwise leave idle. The second half starts at a
// character's start, so that each half is judged as a whole text.
void TTextFileAppend::Settle()
{
    if (std::exchange(FSettled, true)) return;
    constexpr size_t kSplitBytes = 16u << 20;
    std::atomic<bool> eightBit = false;
    std::future<bool> second;
    size_t half = Size();
    if (Size() >= kSplitBytes && std::thread::hardware_concurrency() > 1) {
        half = CharacterStartFrom(FFile, Size() / 2);
        try {
            second = std::async(std::launch::async, [&] { return ScanBytes(FFile, half, Size(), eightBit); });
        } catch (const std::system_error&) {
            // A process the system allows no other thread scans alone.
            half = Size();
        }
    }
    bool ascii = ScanBytes(FFile, 0, half, eightBit);
    if (second.valid()) ascii = second.get() && ascii;
    FCoding = UnmarkedCoding(eightBit ? TBytesSeen::EightBit : Seen(ascii, true), FWanted);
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
    const TTextFileCoding coding = CodingFor(Text);
    if (!CodingHolds(Text, coding))
        RefuseUnheldText(coding, "add to file \"" + FFileName + "\"", "the added text");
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
