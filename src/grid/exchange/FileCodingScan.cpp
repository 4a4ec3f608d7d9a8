#include "grid/exchange/FileCodingScan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <system_error>
#include <thread>

#include "platform/rtl/Files.h"
#include "platform/rtl/Utf8.h"

namespace {

// Below this a file is read by the caller alone: a thread would cost more than it saves.
constexpr size_t kBesideBytes = 16u << 20;
// A part is what one thread takes at a time; a scan ended early still reads the part it is in.
constexpr size_t kPartBytes = 4u << 20;
// What one read brings: small enough to stay in the processor's cache from the read to the
// check, so that the bytes are copied no further than into the buffer.
constexpr size_t kReadBytes = 256u << 10;
// A character cut at a read's end is carried to the buffer's start for the next read.
constexpr size_t kLongestCarried = 3;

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

// The first offset from At on that continues no character, past at most the three bytes a
// character's start leaves: a byte beyond them is no UTF-8 whichever part meets it.
size_t CharacterStartFrom(const TFileAppend& File, size_t At)
{
    const std::string next = File.Read(At, 3);
    size_t skipped = 0;
    while (skipped < next.size() && (static_cast<unsigned char>(next[skipped]) & 0xC0) == 0x80) ++skipped;
    return At + skipped;
}

// Whether a file's bytes from Start to End, judged as a text of their own, are ASCII; and,
// through EightBit, whether they or another part found a byte that is no UTF-8, which ends
// both. A read of ASCII alone, which cuts no character and is UTF-8 as it stands, is passed
// by the quick test.
bool ScanBytes(const TFileAppend& File, size_t Start, size_t End, std::string& Buffer, std::atomic<bool>& EightBit)
{
    bool ascii = true;
    size_t carried = 0;
    for (size_t at = Start; at < End && !EightBit; at += kReadBytes) {
        const size_t count = std::min(kReadBytes, End - at);
        std::string_view read(Buffer.data(), carried + File.ReadInto(at, Buffer.data() + carried, count));
        carried = 0;
        if (IsAsciiBytes(read)) continue;
        ascii = false;
        const size_t cut = at + count < End ? OpenCharacter(read) : 0;
        read.remove_suffix(cut);
        if (!utf8::IsValid(read)) {
            EightBit = true;
            break;
        }
        std::memmove(Buffer.data(), read.data() + read.size(), cut);
        carried = cut;
    }
    return ascii;
}

} // namespace

bool IsAsciiBytes(std::string_view Bytes)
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

bool PartIsUtf8(std::string_view Bytes, bool CutBefore, bool CutAfter)
{
    const auto continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    if (CutBefore)
        for (int k = 0; k < 3 && !Bytes.empty() && continuation(Bytes.front()); ++k) Bytes.remove_prefix(1);
    if (CutAfter) Bytes.remove_suffix(OpenCharacter(Bytes));
    return utf8::IsValid(Bytes);
}

TFileCodingScan::TFileCodingScan(const TFileAppend& File) : FFile(File)
{
    const size_t size = File.Size();
    FBounds.push_back(0);
    for (size_t at = kPartBytes; at < size; at += kPartBytes)
        FBounds.push_back(CharacterStartFrom(File, at));
    FBounds.push_back(size);
    if (size < kBesideBytes || std::thread::hardware_concurrency() < 2) return;
    try {
        FBeside = std::async(std::launch::async, [this] {
            ScanParts();
            FBesideEnded = true;
        });
    } catch (const std::system_error&) {
        // A process the system allows no other thread scans alone, when it waits.
    }
}

TFileCodingScan::~TFileCodingScan()
{
    if (!FBeside.valid()) return;
    FNext = FBounds.size();
    try {
        FBeside.get();
    } catch (const std::exception&) {
        // Nobody asks for the verdict any more, so the read that failed it concerns nobody:
        // the append ends for a reason of its own, which is the one reported.
    }
}

bool TFileCodingScan::Pending() const { return FBeside.valid() && !FBesideEnded; }

TBytesSeen TFileCodingScan::Verdict()
{
    ScanParts();
    if (FBeside.valid()) FBeside.get();
    return FEightBit ? TBytesSeen::EightBit : FNonAscii ? TBytesSeen::Utf8 : TBytesSeen::Ascii;
}

void TFileCodingScan::ScanParts()
{
    std::string buffer(kReadBytes + kLongestCarried, '\0');
    for (size_t part = FNext++; part + 1 < FBounds.size() && !FEightBit; part = FNext++)
        if (!ScanBytes(FFile, FBounds[part], FBounds[part + 1], buffer, FEightBit)) FNonAscii = true;
}
