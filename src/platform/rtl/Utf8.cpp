/*
 * Validates, repairs, decodes and encodes UTF-8 with one shared rule: SequenceLength accepts only
 * well-formed sequences and rejects overlong forms, surrogates and values past U+10FFFF. Every
 * walker steps over a rejected byte as one character, so the positions from CharOffsets and
 * DecodeNext agree and each loop always advances. IsValid decides whether Repaired has to rebuild
 * a text, and Append is the per-code-point encoder that Encode uses.
 */
#include "platform/rtl/Utf8.h"

#include <cstdint>
#include <cstring>

namespace utf8 {
namespace {
// Length of the well-formed sequence at s[i], or 0 when it is not one.
size_t SequenceLength(std::string_view s, size_t i)
{
    // Callers only pass i < s.size(), which their loops guarantee.
    const auto lead = static_cast<unsigned char>(s[i]);
    size_t len = 0;
    char32_t min = 0;
    if (lead < 0x80) return 1;
    // min is the smallest code point the length may carry, so an overlong form such as C0 80,
    // which is zero in two bytes, decodes to 0 < 0x80 and is rejected.
    if ((lead & 0xE0) == 0xC0) { len = 2; min = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { len = 3; min = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { len = 4; min = 0x10000; }
    else return 0;
    // A sequence cut off by the end of the text is invalid.
    if (i + len > s.size()) return 0;
    // 0x7F >> len keeps the payload bits of the lead byte: 5 for two bytes, 4 for three, 3 for
    // four. For C3 A9, 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t cp = lead & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

char32_t DecodeAt(const std::string& s, size_t i, size_t len)
{
    const auto lead = static_cast<unsigned char>(s[i]);
    // A rejected byte (len 0) comes back as its own byte value, so a lone 0xFF decodes to U+00FF.
    if (len <= 1) return lead;
    char32_t cp = lead & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}
}  // namespace

std::vector<size_t> CharOffsets(const std::string& s)
{
    std::vector<size_t> offsets;
    offsets.reserve(s.size() + 1);
    size_t i = 0;
    while (i < s.size()) {
        offsets.push_back(i);
        const size_t len = SequenceLength(s, i);
        // A rejected byte advances by one, the same step DecodeNext takes.
        i += len == 0 ? 1 : len;
    }
    // The closing size lets a character's byte span be offsets[k+1] - offsets[k]; an empty text
    // gives just {0}.
    offsets.push_back(s.size());
    return offsets;
}

// Most text read is ASCII, which goes by eight bytes at a time while no byte has its high
// bit set: a file of many megabytes is checked before it is read.
bool IsValid(std::string_view s)
{
    constexpr std::uint64_t highBits = 0x8080808080808080u;
    for (size_t i = 0; i < s.size();) {
        std::uint64_t word = 0;
        // The word test runs only while eight bytes remain. The tail, and any word with a high bit
        // set, goes through SequenceLength, which advances by one sequence before the word test is
        // tried again.
        if (i + sizeof word <= s.size()) {
            std::memcpy(&word, s.data() + i, sizeof word);
            if ((word & highBits) == 0) {
                i += sizeof word;
                continue;
            }
        }
        const size_t len = SequenceLength(s, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::string Repaired(std::string s)
{
    // Valid text is returned as moved in, with no rebuild.
    if (IsValid(s)) return s;
    std::string out;
    // Each bad byte grows to the three bytes of U+FFFD, so extra room is reserved up front.
    out.reserve(s.size() + s.size() / 2);
    for (size_t i = 0; i < s.size();) {
        const size_t len = SequenceLength(s, i);
        if (len == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        out.append(s, i, len);
        i += len;
    }
    return out;
}

void Append(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // Three-byte form, e.g. U+20AC gives E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u32string Decode(const std::string& s)
{
    std::u32string out;
    // A text never has more code points than bytes.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) out += DecodeNext(s, i);
    return out;
}

char32_t DecodeNext(const std::string& s, size_t& i)
{
    const size_t len = SequenceLength(s, i);
    const char32_t cp = DecodeAt(s, i, len);
    // The index always moves by at least one byte, so Decode's loop ends even on damaged text.
    i += len == 0 ? 1 : len;
    return cp;
}

std::string Encode(const std::u32string& s)
{
    std::string out;
    // Each code point takes at least one byte, so this is a lower bound.
    out.reserve(s.size());
    for (char32_t cp : s) Append(out, cp);
    return out;
}
}  // namespace utf8
