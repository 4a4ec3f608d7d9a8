/*
 * Converts the grid's text files between UTF-8 text and their on-disk codings, and splits and
 * joins their lines. Reading splits at CR, LF or CR LF, and TextBytesCoding tells a coding from a
 * byte-order mark or the bytes. Writing ends each line with CR LF, converts it and puts the
 * coding's mark in front. RefusalOf and RequireCellHeld turn text an 8-bit code page cannot hold
 * into an EExtGridError. TTextFileWriter writes the mark once and converts each later part alone.
 */
#include "grid/exchange/textfiles/TextFileLines.h"

#include <algorithm>

#include "grid/foundation/model/ExtGridError.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Utf8.h"

namespace {

// ASCII reads the same in every code page, so such a text needs no conversion.
bool IsAscii(const std::string& Text)
{
    // The cast makes bytes 0x80 and above, which are negative as char, count as non-ASCII.
    return std::all_of(Text.begin(), Text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

bool NextTextLine(std::string_view Text, size_t& At, std::string_view& Line)
{
    if (At >= Text.size()) return false;
    // With no further CR or LF, npos is cut to the text's size, so a last line without an ending
    // runs to the end.
    const size_t end = std::min(Text.find_first_of("\r\n", At), Text.size());
    Line = Text.substr(At, end - At);
    // A CR LF pair is skipped as one ending. For "a" CR LF "b", At 0 gives "a" and At 3, then "b"
    // and At 5. "a" LF stops at At 2, so no empty line follows, and CR CR gives two empty lines.
    At = end + (end + 1 < Text.size() && Text[end] == '\r' && Text[end + 1] == '\n' ? 2 : 1);
    return true;
}

std::vector<std::string> SplitTextLines(const std::string& Text)
{
    std::vector<std::string> lines;
    std::string_view line;
    for (size_t at = 0; NextTextLine(Text, at, line);)
        lines.emplace_back(line);
    return lines;
}

std::string DecodeTextBytes(std::string Bytes, bool Oem)
{
    // A byte-order mark outranks the OEM flag, so only unmarked bytes are read in code page 850.
    if (Oem && !MarkedCoding(Bytes)) return OemToUtf8(Bytes);
    return DecodeTextFile(std::move(Bytes));
}

std::optional<TTextFileCoding> MarkedCoding(std::string_view Bytes)
{
    if (Bytes.starts_with("\xEF\xBB\xBF")) return TTextFileCoding::Utf8Bom;
    if (Bytes.starts_with("\xFF\xFE")) return TTextFileCoding::Utf16Bom;
    if (Bytes.starts_with("\xFE\xFF")) return TTextFileCoding::Utf16BeBom;
    return std::nullopt;
}

std::optional<TTextFileCoding> TextBytesCoding(const std::string& Bytes, bool Oem)
{
    // The checks run in order: a mark, then pure ASCII (no coding to tell), then the OEM flag,
    // then whether the bytes are valid UTF-8.
    if (const std::optional<TTextFileCoding> marked = MarkedCoding(Bytes)) return marked;
    if (IsAscii(Bytes)) return std::nullopt;
    if (Oem) return TTextFileCoding::Oem;
    return utf8::IsValid(Bytes) ? TTextFileCoding::Utf8 : TTextFileCoding::Ansi;
}

std::vector<std::string> DecodeTextLines(std::string Bytes, bool Oem)
{
    return SplitTextLines(DecodeTextBytes(std::move(Bytes), Oem));
}

std::vector<std::string> ReadTextFileLines(const std::string& FileName, bool Oem)
{
    return DecodeTextLines(ReadFileBytes(FileName), Oem);
}

std::string JoinTextLines(const std::vector<std::string>& Lines)
{
    size_t size = 0;
    for (const std::string& line : Lines)
        size += line.size() + 2;
    std::string text;
    // The 3 spare bytes fit the longest byte-order mark that EncodeText inserts in front.
    text.reserve(size + 3);
    for (const std::string& line : Lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::string EncodeTextLines(const std::vector<std::string>& Lines, TTextFileCoding Coding)
{
    return EncodeText(JoinTextLines(Lines), Coding);
}

namespace {

const char* ByteOrderMark(TTextFileCoding Coding)
{
    switch (Coding) {
    case TTextFileCoding::Utf8Bom:
        return "\xEF\xBB\xBF";
    case TTextFileCoding::Utf16Bom:
        return "\xFF\xFE";
    case TTextFileCoding::Utf16BeBom:
        return "\xFE\xFF";
    default:
        return "";
    }
}

} // namespace

std::string EncodeTextUnmarked(std::string Text, TTextFileCoding Coding)
{
    switch (Coding) {
    case TTextFileCoding::Ansi:
        // ASCII is the same bytes in Windows-1252 and code page 850, so only other text is
        // converted.
        return IsAscii(Text) ? std::move(Text) : Utf8ToWin1252(Text);
    case TTextFileCoding::Oem:
        return IsAscii(Text) ? std::move(Text) : Utf8ToOem(Text);
    case TTextFileCoding::Utf8Bom:
    case TTextFileCoding::Utf8:
        return Text;
    case TTextFileCoding::Utf16Bom:
        return Utf8ToUtf16Le(Text);
    case TTextFileCoding::Utf16BeBom:
        return Utf8ToUtf16Be(Text);
    }
    return Text;
}

std::string DecodeTextUnmarked(std::string Bytes, TTextFileCoding Coding)
{
    switch (Coding) {
    case TTextFileCoding::Ansi:
        return IsAscii(Bytes) ? std::move(Bytes) : Win1252ToUtf8(Bytes);
    case TTextFileCoding::Oem:
        return IsAscii(Bytes) ? std::move(Bytes) : OemToUtf8(Bytes);
    case TTextFileCoding::Utf8Bom:
    case TTextFileCoding::Utf8:
        return Bytes;
    case TTextFileCoding::Utf16Bom:
        return Utf16LeToUtf8(Bytes);
    case TTextFileCoding::Utf16BeBom:
        return Utf16BeToUtf8(Bytes);
    }
    return Bytes;
}

std::string EncodeText(std::string Text, TTextFileCoding Coding)
{
    return EncodeTextUnmarked(std::move(Text), Coding).insert(0, ByteOrderMark(Coding));
}

bool CodingHolds(const std::string& Text, TTextFileCoding Coding)
{
    switch (Coding) {
    case TTextFileCoding::Ansi:
        return Win1252Holds(Text);
    case TTextFileCoding::Oem:
        return OemHolds(Text);
    default:
        // Only the two 8-bit code pages can lack a character; the UTF codings hold every text.
        return true;
    }
}

void RefuseUnheldText(TTextFileCoding Coding, const std::string& Action, const std::string& What)
{
    // Every coding but Oem is named Windows-1252; of the codings here, only Ansi and Oem fail
    // CodingHolds.
    const char* coding = Coding == TTextFileCoding::Oem ? "code page 850" : "Windows-1252";
    throw EExtGridError("Cannot " + Action + ": it is written in " + coding +
                        ", which cannot hold every character of " + What);
}

TCodingRefusal RefusalOf(TTextFileCoding Coding)
{
    return [Coding](const std::string& Text) {
        return CodingHolds(Text, Coding) ? std::nullopt : std::optional(Coding);
    };
}

void RequireCellHeld(const std::string& Text, const TCodingRefusal& Refusing, const std::string& Action,
                     int Field, int Row)
{
    // With Action save file "a.txt", field 2, row 3 and ANSI, the message ends "which cannot hold
    // every character of cell [2, 3]".
    if (const std::optional<TTextFileCoding> coding = Refusing(Text))
        RefuseUnheldText(*coding, Action, "cell [" + std::to_string(Field) + ", " + std::to_string(Row) + "]");
}

void RequireCellHeld(const std::string& Text, TTextFileCoding Coding, const std::string& Action, int Field, int Row)
{
    // Refused as where the coding is judged as texts ask: one message for both.
    if (!CodingHolds(Text, Coding)) RequireCellHeld(Text, RefusalOf(Coding), Action, Field, Row);
}

std::string WholeLines(std::string Text, bool Cut)
{
    // The cut falls just after the last CR or LF: "ab" CR LF "cd" keeps "ab" CR LF. With no line
    // end, npos + 1 wraps to 0 and the text becomes empty.
    if (Cut) Text.resize(std::min(Text.size(), Text.find_last_of("\r\n") + 1));
    return Text;
}

void WriteTextFileLines(const std::string& FileName, const std::vector<std::string>& Lines, TTextFileCoding Coding)
{
    WriteFileBytes(FileName, EncodeTextLines(Lines, Coding));
}

void WriteTextFile(const std::string& FileName, std::string Text, TTextFileCoding Coding)
{
    WriteFileBytes(FileName, EncodeText(std::move(Text), Coding));
}

TTextFileWriter::TTextFileWriter(const std::string& FileName, TTextFileCoding Coding)
    : FFile(FileName), FCoding(Coding)
{
    // The mark is written once, before any part; ANSI, OEM and plain UTF-8 write zero bytes here.
    FFile.Write(ByteOrderMark(Coding), std::char_traits<char>::length(ByteOrderMark(Coding)));
}

// A part that is the same in the coding (ASCII in an 8-bit code page, any text in UTF-8) goes
// out as it is, without a copy.
void TTextFileWriter::Write(const std::string& Text)
{
    // These parts are already the file's bytes; all others are converted without a mark, since the
    // mark went out at construction.
    const bool same = FCoding == TTextFileCoding::Utf8Bom || FCoding == TTextFileCoding::Utf8 ||
                      ((FCoding == TTextFileCoding::Ansi || FCoding == TTextFileCoding::Oem) && IsAscii(Text));
    if (same)
        FFile.Write(Text);
    else
        FFile.Write(EncodeTextUnmarked(Text, FCoding));
}
