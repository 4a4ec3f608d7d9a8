#include "grid/exchange/TextFileAppend.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "grid/foundation/model/ExtGridError.h"
#include "platform/os/FileSystem.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Utf8.h"

namespace {

// The coding of a file's bytes as the grid's readers take it: a byte-order mark decides;
// text of ASCII only fits every coding, so the writer's own (without a mark) goes on; other
// text without a mark is UTF-8 when it is valid UTF-8, else the 8-bit code page.
TTextFileCoding CodingOf(const std::string& Bytes, TTextFileCoding Wanted)
{
    const std::string_view bytes(Bytes);
    if (bytes.starts_with("\xEF\xBB\xBF")) return TTextFileCoding::Utf8Bom;
    if (bytes.starts_with("\xFF\xFE")) return TTextFileCoding::Utf16Bom;
    if (bytes.starts_with("\xFE\xFF")) return TTextFileCoding::Utf16BeBom;
    const bool ascii =
        std::all_of(Bytes.begin(), Bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const bool eightBit = Wanted == TTextFileCoding::Ansi || Wanted == TTextFileCoding::Oem;
    if (ascii) return eightBit ? Wanted : TTextFileCoding::Utf8;
    if (Wanted == TTextFileCoding::Oem) return Wanted;
    return utf8::IsValid(Bytes) ? TTextFileCoding::Utf8 : TTextFileCoding::Ansi;
}

const char* CodingName(TTextFileCoding Coding)
{
    return Coding == TTextFileCoding::Oem ? "code page 850" : "Windows-1252";
}

} // namespace

// A file that exists but cannot be read is refused rather than counted as empty: as an empty
// file it would be written over by the grid's part alone, and the user's text lost.
TTextFileAppend::TTextFileAppend(std::string FileName, TTextFileCoding Coding, bool MayBeMissing)
    : FFileName(std::move(FileName)), FCoding(Coding), FOem(Coding == TTextFileCoding::Oem)
{
    if (MayBeMissing && !PathExists(FFileName)) return;
    FBytes = ReadFileBytes(FFileName);
    FExists = true;
    if (!FBytes.empty()) FCoding = CodingOf(FBytes, Coding);
}

std::string TTextFileAppend::Text() const { return DecodeTextBytes(FBytes, FOem); }

// The file's last character, after its byte-order mark, ends no line.
bool TTextFileAppend::LineOpen() const
{
    const bool wide = FCoding == TTextFileCoding::Utf16Bom || FCoding == TTextFileCoding::Utf16BeBom;
    const size_t unit = wide ? 2 : 1;
    if (FBytes.size() < EncodeText("", FCoding).size() + unit) return false;
    const std::string last = FBytes.substr(FBytes.size() - unit);
    return last != EncodeTextUnmarked("\n", FCoding) && last != EncodeTextUnmarked("\r", FCoding);
}

void TTextFileAppend::Append(const std::string& Text) const
{
    if (!FExists) {
        WriteTextFile(FFileName, Text, FCoding);
        return;
    }
    if (FBytes.empty()) {
        AppendFileBytes(FFileName, EncodeText(Text, FCoding));
        return;
    }
    const std::string added = LineOpen() ? "\r\n" + Text : Text;
    if (!CodingHolds(added, FCoding))
        throw EExtGridError("Cannot add to file \"" + FFileName + "\": it is written in " + CodingName(FCoding) +
                            ", which cannot hold every character of the added text");
    AppendFileBytes(FFileName, EncodeTextUnmarked(added, FCoding));
}
