/*
 * Converts text between UTF-8, which the program holds, and Windows-1252, code page 850 or UTF-16
 * in either byte order, and chooses how a text file's bytes are read. In the single-byte code
 * pages, bytes below 0x80 are their own code points and higher bytes are looked up in a table;
 * Windows-1252 needs the table only for 0x80 to 0x9F. When encoding, a character the table lacks
 * becomes "?", which the Holds checks let a caller foresee. ASCII is copied without decoding on
 * most paths.
 */
#include "platform/rtl/CodePage.h"

#include <algorithm>
#include <iterator>

#include "platform/rtl/Utf8.h"

namespace {
// Code points of the bytes 0x80 to 0x9F; the five undefined bytes keep their own value.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Reads two-byte units from start, which skips a mark, up to the last whole pair, so an odd last
// byte is dropped. Reserving the input's size is enough for ASCII, which takes one output byte for
// every two input bytes.
std::string DecodeUtf16(const std::string& bytes, size_t start, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = start; i + 1 < bytes.size(); i += 2) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        char32_t unit = bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0);
        // Most text of a grid is ASCII: its characters go out without a call each.
        if (unit < 0x80) {
            out += static_cast<char>(unit);
            continue;
        }
        // A high surrogate followed by a low one is combined: 0xD83D then 0xDE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600, and both units are consumed.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
            const auto c0 = static_cast<unsigned char>(bytes[i + 2]);
            const auto c1 = static_cast<unsigned char>(bytes[i + 3]);
            const char32_t low = bigEndian ? (c0 << 8 | c1) : (c1 << 8 | c0);
            if (low >= 0xDC00 && low < 0xE000) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        // A surrogate still left here, lone or unpaired, becomes U+FFFD; the unit after an
        // unpaired high one is read on its own in the next pass.
        if (unit >= 0xD800 && unit < 0xE000) unit = 0xFFFD;
        utf8::Append(out, unit);
    }
    return out;
}

// Asked of every cell a file in a code page is written from: no copy of the text is made,
// and its ASCII characters are passed without a decoding each.
template <typename THeld>
bool CodePageHolds(const std::string& text, THeld held)
{
    // Every code page holds ASCII, so the held predicate only ever sees characters from 0x80 up.
    for (size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        // A byte of its own above ASCII starts no well-formed sequence, which no code page holds.
        const size_t lead = i;
        if (!held(utf8::DecodeNext(text, i)) || i == lead + 1) return false;
    }
    return true;
}
}  // namespace

std::string Win1252ToUtf8(const std::string& bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes below 0x80 and from 0xA0 up equal their code points, so only the range between
        // needs the table.
        utf8::Append(out, b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : b);
    }
    return out;
}

std::string Utf8ToWin1252(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : utf8::Decode(text)) {
        // Code points 0x80 to 0x9F are not written directly, since those bytes stand for the
        // table's characters; the five undefined bytes have entries equal to their own values, so
        // the search below still finds them.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = '?';
        // All 32 entries are compared, and a character that is not among them stays "?".
        for (int k = 0; k < 32; ++k)
            if (kHighControls[k] == cp) mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

bool Win1252Holds(const std::string& text)
{
    // True only if each non-ASCII character lies in 0xA0 to 0xFF or in the table, the same two
    // sets that Utf8ToWin1252 writes without "?".
    return CodePageHolds(text, [](char32_t cp) {
        return (cp >= 0xA0 && cp <= 0xFF) || std::ranges::find(kHighControls, cp) != std::end(kHighControls);
    });
}

namespace {
// Two bytes per input byte is exact for ASCII and enough for any input, since no UTF-8 sequence
// gives more than twice its length in UTF-16.
std::string EncodeUtf16(const std::string& text, bool bigEndian)
{
    std::string out;
    out.reserve(text.size() * 2);
    // Writes one 16-bit unit as two bytes, the high byte first when big-endian.
    const auto unit = [&out, bigEndian](char32_t u) {
        const char low = static_cast<char>(u & 0xFF), high = static_cast<char>((u >> 8) & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    for (size_t i = 0; i < text.size();) {
        if (const auto ascii = static_cast<unsigned char>(text[i]); ascii < 0x80) {
            unit(ascii);
            ++i;
            continue;
        }
        char32_t cp = utf8::DecodeNext(text, i);
        if (cp < 0x10000) {
            unit(cp);
            continue;
        }
        // A character from 0x10000 up becomes a surrogate pair: 0x1F600 less 0x10000 is 0xF600,
        // giving 0xD800 + 0x3D = 0xD83D and then 0xDC00 + 0x200 = 0xDE00.
        cp -= 0x10000;
        unit(0xD800 + (cp >> 10));
        unit(0xDC00 + (cp & 0x3FF));
    }
    return out;
}
}  // namespace

std::string Utf8ToUtf16Le(const std::string& text) { return EncodeUtf16(text, false); }
std::string Utf8ToUtf16Be(const std::string& text) { return EncodeUtf16(text, true); }

std::string Utf16LeToUtf8(const std::string& bytes) { return DecodeUtf16(bytes, 0, false); }
std::string Utf16BeToUtf8(const std::string& bytes) { return DecodeUtf16(bytes, 0, true); }

std::string DecodeTextFile(std::string bytes)
{
    // The mark vouches for UTF-8 but not for every byte after it: a damaged sequence reads
    // as U+FFFD, so that no text the file gives the grid is invalid UTF-8.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) return utf8::Repaired(bytes.erase(0, 3));
    // The UTF-16 marks are tested after the UTF-8 one and skipped by starting the decoding at byte
    // 2.
    if (bytes.rfind("\xFF\xFE", 0) == 0) return DecodeUtf16(bytes, 2, false);
    if (bytes.rfind("\xFE\xFF", 0) == 0) return DecodeUtf16(bytes, 2, true);
    // Without a mark, valid UTF-8 is returned unchanged, moved out of the by-value parameter.
    if (utf8::IsValid(bytes)) return bytes;
    // Every byte has a reading in Windows-1252, so this last choice never fails.
    return Win1252ToUtf8(bytes);
}

namespace {
// Code points of the bytes 0x80 to 0xFF of code page 850.
constexpr char32_t kOemHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};
}  // namespace

// ASCII passes through; every other character is searched among all 128 table entries and becomes
// "?" when it is not found.
std::string Utf8ToOem(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : utf8::Decode(text)) {
        char mapped = cp < 0x80 ? static_cast<char>(cp) : '?';
        for (int k = 0; cp >= 0x80 && k < 128; ++k)
            if (kOemHigh[k] == cp) mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

bool OemHolds(const std::string& text)
{
    // Works as Win1252Holds does, but every non-ASCII character must be in the table, since no
    // range of high bytes here stands for itself.
    return CodePageHolds(text, [](char32_t cp) { return std::ranges::find(kOemHigh, cp) != std::end(kOemHigh); });
}

std::string OemToUtf8(const std::string& bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Every high byte has a table entry, so decoding never yields "?".
        utf8::Append(out, b < 0x80 ? b : kOemHigh[b - 0x80]);
    }
    return out;
}
