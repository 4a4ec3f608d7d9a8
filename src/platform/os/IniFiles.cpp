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
    if (!value) return Default;
    // A written value reads as it will from the file, which trims it.
    if (value->Written) return Trim(*value->Written);
    return AsUtf8(FText.substr(value->At, value->End - value->At));
}

int32_t TIniFile::ReadInteger(const std::string& Section, const std::string& Ident, int32_t Default) const
{
    return StrToIntDef(ReadString(Section, Ident, ""), Default);
}

bool TIniFile::ValueExists(const std::string& Section, const std::string& Ident) const
{
    return FindValue(Section, Ident) != nullptr;
}

void TIniFile::WriteString(const std::string& Section, const std::string& Ident, const std::string& Value)
{
    InFileCoding(Value);
    if (TValue* value = FindValue(Section, Ident)) {
        value->Written = Value;
        return;
    }
    InFileCoding(Ident);
    TSection* section = FindSection(Section);
    if (!section) {
        InFileCoding(Section);
        FSectionIndex.emplace(UpperCase(Section), FSections.size());
        section = &FSections.emplace_back(TSection{Section, std::string::npos, std::string::npos, {}, true});
    }
    section->Values.push_back({Ident, std::string::npos, std::string::npos, Value});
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
    ReadHeaders();
}

namespace {

// The lines of a text from a position on, each without its line ending and trimmed.
class TIniLines {
public:
    TIniLines(const std::string& Text, size_t From, size_t To) : FText(Text), FNext(From), FTo(To) {}
    bool Next()
    {
        if (FNext >= FTo) return false;
        const size_t lineStart = FNext;
        const size_t lineEnd = std::min(FText.find_first_of("\r\n", lineStart), FTo);
        FNext = lineEnd + (FText.compare(lineEnd, 2, "\r\n") == 0 ? 2 : lineEnd < FTo ? 1 : 0);
        Begin = lineStart;
        End = lineEnd;
        TrimRange(FText, Begin, End);
        return true;
    }
    // Where the next line starts.
    size_t After() const { return FNext; }
    // A blank line or a comment.
    bool Empty() const { return Begin == End || FText[Begin] == ';'; }

    size_t Begin = 0, End = 0;

private:
    const std::string& FText;
    size_t FNext, FTo;
};

} // namespace

// A header is a line that starts with "[": the name ends at its last "]", and what follows
// is a comment, as Python's configparser and the system's profile functions read it. Lines
// before the first section hold no value.
void TIniFile::ReadHeaders()
{
    FSections.clear();
    FSectionIndex.clear();
    TIniLines lines(FText, 0, FText.size());
    while (lines.Next()) {
        if (lines.Begin == lines.End || FText[lines.Begin] != '[') continue;
        const size_t close = std::string_view(FText).substr(lines.Begin, lines.End - lines.Begin).rfind(']');
        if (close == std::string::npos) continue;
        if (!FSections.empty()) FSections.back().BodyEnd = lines.Begin;
        std::string name = Trim(AsUtf8(FText.substr(lines.Begin + 1, close - 1)));
        FSectionIndex.emplace(UpperCase(name), FSections.size());
        FSections.push_back({std::move(name), lines.After(), FText.size(), {}, false, lines.After()});
    }
}

// Comments and lines without "=" hold no value.
void TIniFile::ReadValues(TSection& Section) const
{
    Section.ValuesRead = true;
    TIniLines lines(FText, Section.BodyAt, Section.BodyEnd);
    while (lines.Next()) {
        if (lines.Empty()) continue;
        const size_t equals = FText.find('=', lines.Begin);
        if (equals >= lines.End) continue;
        size_t nameBegin = lines.Begin, nameEnd = equals, valueAt = equals + 1, valueEnd = lines.End;
        TrimRange(FText, nameBegin, nameEnd);
        TrimRange(FText, valueAt, valueEnd);
        Section.Values.push_back({AsUtf8(FText.substr(nameBegin, nameEnd - nameBegin)), valueAt, valueEnd, {}});
        Section.End = lines.After();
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

// The text between the written values is copied as it stands, the values in the file's
// order: one pass, however many values were written.
std::string TIniFile::WrittenText() const
{
    const std::string eol = LineEnding(FText);
    std::string out;
    out.reserve(FText.size() + 4096);
    size_t copied = 0;
    const auto copyTo = [&](size_t At) {
        out.append(FText, copied, At - copied);
        copied = At;
    };
    const auto lineOpen = [&] { return !out.empty() && out.back() != '\n' && out.back() != '\r'; };
    const auto addLines = [&](const TSection& Section) {
        for (const TValue& value : Section.Values)
            if (value.At == std::string::npos) out += InFileCoding(value.Name + '=' + *value.Written) + eol;
    };
    for (const TSection& section : FSections) {
        if (section.BodyAt == std::string::npos) continue;
        for (const TValue& value : section.Values)
            if (value.Written && value.At != std::string::npos) {
                copyTo(value.At);
                out += InFileCoding(*value.Written);
                copied = value.End;
            }
        copyTo(section.End);
        if (std::any_of(section.Values.begin(), section.Values.end(),
                        [](const TValue& v) { return v.At == std::string::npos; })) {
            if (lineOpen()) out += eol;
            addLines(section);
        }
    }
    copyTo(FText.size());
    for (const TSection& section : FSections) {
        if (section.BodyAt != std::string::npos) continue;
        if (lineOpen()) out += eol;
        out += InFileCoding('[' + section.Name + ']') + eol;
        addLines(section);
    }
    return out;
}

// In one step, so that a write that fails (a full disk) or is cut off leaves the earlier
// file whole.
void TIniFile::UpdateFile() const
{
    const std::string text = WrittenText();
    if (FMark == kUtf16LeMark)
        WriteFileBytes(FFileName, FMark + Utf8ToUtf16Le(text));
    else if (FMark == kUtf16BeMark)
        WriteFileBytes(FFileName, FMark + Utf8ToUtf16Be(text));
    else
        WriteFileBytes(FFileName, FMark + text);
}

TIniFile::TSection* TIniFile::FindSection(const std::string& Section) const
{
    const auto found = FSectionIndex.find(UpperCase(Section));
    if (found == FSectionIndex.end()) return nullptr;
    TSection& section = FSections[found->second];
    if (!section.ValuesRead) ReadValues(section);
    return &section;
}

TIniFile::TValue* TIniFile::FindValue(const std::string& Section, const std::string& Ident) const
{
    TSection* section = FindSection(Section);
    if (!section) return nullptr;
    const auto found = std::find_if(section->Values.begin(), section->Values.end(),
                                    [&](const TValue& v) { return SameText(v.Name, Ident); });
    return found == section->Values.end() ? nullptr : &*found;
}
