#include "platform/os/IniFiles.h"

#include <algorithm>
#include <string_view>

#include "platform/os/FileSystem.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF", kUtf16LeMark = "\xFF\xFE", kUtf16BeMark = "\xFE\xFF";

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The part of [Begin, End) of Text without the blanks at both ends.
void TrimRange(const std::string& Text, size_t& Begin, size_t& End)
{
    while (Begin < End && IsBlank(Text[Begin])) ++Begin;
    while (End > Begin && IsBlank(Text[End - 1])) --End;
}

// The file's own line ending, for the lines a write adds.
std::string LineEnding(const std::string& Text)
{
    const size_t end = Text.find_first_of("\r\n");
    if (end != std::string::npos && Text[end] == '\n') return "\n";
    return "\r\n";
}

} // namespace

TIniFile::TIniFile(std::string FileName) : FFileName(std::move(FileName)) { Load(); }

std::string TIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                 const std::string& Default) const
{
    const TValue* value = FindValue(Section, Ident);
    return value ? value->Value : Default;
}

int32_t TIniFile::ReadInteger(const std::string& Section, const std::string& Ident, int32_t Default) const
{
    const TValue* value = FindValue(Section, Ident);
    return value ? StrToIntDef(value->Value, Default) : Default;
}

bool TIniFile::ValueExists(const std::string& Section, const std::string& Ident) const
{
    return FindValue(Section, Ident) != nullptr;
}

void TIniFile::WriteString(const std::string& Section, const std::string& Ident, const std::string& Value)
{
    if (const TValue* value = FindValue(Section, Ident)) {
        FText.replace(value->At, value->End - value->At, InFileCoding(Value));
    } else {
        const std::string eol = LineEnding(FText);
        const TSection* section = FindSection(Section);
        const size_t at = section ? section->End : FText.size();
        const bool lineOpen = at > 0 && FText[at - 1] != '\n' && FText[at - 1] != '\r';
        std::string lines = lineOpen ? eol : "";
        if (!section) lines += '[' + Section + ']' + eol;
        lines += Ident + '=' + Value + eol;
        FText.insert(at, InFileCoding(lines));
    }
    Parse();
    Save();
}

void TIniFile::WriteInteger(const std::string& Section, const std::string& Ident, int32_t Value)
{
    WriteString(Section, Ident, IntToStr(Value));
}

void TIniFile::Load()
{
    if (!PathExists(FFileName)) return;
    FText = ReadFileBytes(FFileName);
    const std::string_view bytes(FText);
    if (bytes.starts_with(kUtf8Mark)) {
        FMark = kUtf8Mark;
        FText.erase(0, kUtf8Mark.size());
    } else if (bytes.starts_with(kUtf16LeMark)) {
        FMark = kUtf16LeMark;
        FText = Utf16LeToUtf8(FText.substr(FMark.size()));
    } else if (bytes.starts_with(kUtf16BeMark)) {
        FMark = kUtf16BeMark;
        FText = Utf16BeToUtf8(FText.substr(FMark.size()));
    }
    FAnsi = !utf8::IsValid(FText);
    Parse();
}

// Lines before the first section, comments and lines without "=" hold no value.
void TIniFile::Parse()
{
    FSections.clear();
    size_t next = 0;
    while (next < FText.size()) {
        const size_t lineStart = next;
        size_t lineEnd = std::min(FText.find_first_of("\r\n", lineStart), FText.size());
        next = lineEnd + (FText.compare(lineEnd, 2, "\r\n") == 0 ? 2 : lineEnd < FText.size() ? 1 : 0);
        size_t begin = lineStart, end = lineEnd;
        TrimRange(FText, begin, end);
        if (begin == end || FText[begin] == ';') continue;
        if (FText[begin] == '[' && FText[end - 1] == ']' && end - begin >= 2) {
            FSections.push_back({Trim(AsUtf8(FText.substr(begin + 1, end - begin - 2))), {}, next});
            continue;
        }
        const size_t equals = FText.find('=', begin);
        if (equals >= end || FSections.empty()) continue;
        size_t nameEnd = equals, valueAt = equals + 1, valueEnd = end;
        TrimRange(FText, begin, nameEnd);
        TrimRange(FText, valueAt, valueEnd);
        FSections.back().Values.push_back(
            {AsUtf8(FText.substr(begin, nameEnd - begin)), AsUtf8(FText.substr(valueAt, valueEnd - valueAt)), valueAt,
             valueEnd});
        FSections.back().End = next;
    }
}

std::string TIniFile::AsUtf8(std::string Text) const { return FAnsi ? Win1252ToUtf8(Text) : Text; }

// A character Windows-1252 cannot hold is refused: written as "?", the value would come back
// as another one.
std::string TIniFile::InFileCoding(const std::string& Text) const
{
    if (!FAnsi) return Text;
    std::string bytes = Utf8ToWin1252(Text);
    if (Win1252ToUtf8(bytes) != Text)
        throw EFCreateError("Cannot write file \"" + FFileName +
                            "\". It is written in Windows-1252, which cannot hold \"" + Text + "\"");
    return bytes;
}

// In one step, so that a write that fails (a full disk) leaves the earlier file whole.
void TIniFile::Save() const
{
    if (FMark == kUtf16LeMark)
        WriteFileBytes(FFileName, FMark + Utf8ToUtf16Le(FText));
    else if (FMark == kUtf16BeMark)
        WriteFileBytes(FFileName, FMark + Utf8ToUtf16Be(FText));
    else
        WriteFileBytes(FFileName, FMark + FText);
}

const TIniFile::TSection* TIniFile::FindSection(const std::string& Section) const
{
    const auto found = std::find_if(FSections.begin(), FSections.end(),
                                    [&](const TSection& s) { return SameText(s.Name, Section); });
    return found == FSections.end() ? nullptr : &*found;
}

const TIniFile::TValue* TIniFile::FindValue(const std::string& Section, const std::string& Ident) const
{
    const TSection* section = FindSection(Section);
    if (!section) return nullptr;
    const auto found = std::find_if(section->Values.begin(), section->Values.end(),
                                    [&](const TValue& v) { return SameText(v.Name, Ident); });
    return found == section->Values.end() ? nullptr : &*found;
}
