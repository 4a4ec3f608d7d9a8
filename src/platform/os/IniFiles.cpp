#include "platform/os/IniFiles.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "platform/os/FileSystem.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/NextChar.h"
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

// Names are compared as SameText compares them: ASCII letters without regard to case.
bool SameName(std::string_view A, std::string_view B)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return A.size() == B.size() &&
           std::equal(A.begin(), A.end(), B.begin(), [&](char a, char b) { return lower(a) == lower(b); });
}

// The file's own line ending, for the lines a write adds.
std::string LineEnding(const std::string& Text)
{
    const size_t end = Text.find_first_of("\r\n");
    if (end != std::string::npos && Text[end] == '\n') return "\n";
    return "\r\n";
}

// The lines of a part of a text, each without its line ending (CR LF, CR or LF) and trimmed.
class TIniLines {
public:
    TIniLines(const std::string& Text, size_t From, size_t To)
        : FText(Text), FReturn(Text, '\r'), FFeed(Text, '\n'), FNext(From), FTo(To)
    {
    }
    bool Next()
    {
        if (FNext >= FTo) return false;
        Begin = FNext;
        End = std::min({FReturn.From(FNext), FFeed.From(FNext), FTo});
        FNext = End + (FText.compare(End, 2, "\r\n") == 0 ? 2 : End < FTo ? 1 : 0);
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
    TNextChar FReturn, FFeed;
    size_t FNext, FTo;
};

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
        FLookedUp[UpperCase(Section)] = FSections.size();
        section = &FSections.emplace_back(TSection{std::string::npos, Section, {}, 0});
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

// A header is a line that starts with "[": the name ends at its last "]", and what follows
// is a comment, as Python's configparser and the system's profile functions read it. Lines
// before the first section hold no value.
void TIniFile::ReadHeaders()
{
    TIniLines lines(FText, 0, FText.size());
    while (lines.Next()) {
        if (lines.Begin == lines.End || FText[lines.Begin] != '[') continue;
        const size_t close = std::string_view(FText).substr(lines.Begin, lines.End - lines.Begin).rfind(']');
        if (close == std::string::npos) continue;
        if (!FHeaders.empty()) FHeaders.back().BodyEnd = lines.Begin;
        size_t nameAt = lines.Begin + 1, nameEnd = lines.Begin + close;
        TrimRange(FText, nameAt, nameEnd);
        FHeaders.push_back({nameAt, nameEnd, lines.After(), FText.size()});
    }
}

// Comments and lines without "=" hold no value.
TIniFile::TSection TIniFile::ReadSection(size_t Header) const
{
    const THeader& header = FHeaders[Header];
    TSection section{Header, AsUtf8(FText.substr(header.NameAt, header.NameEnd - header.NameAt)), {}, header.BodyAt};
    TIniLines lines(FText, header.BodyAt, header.BodyEnd);
    while (lines.Next()) {
        if (lines.Empty()) continue;
        const size_t equals = FText.find('=', lines.Begin);
        if (equals >= lines.End) continue;
        size_t nameBegin = lines.Begin, nameEnd = equals, valueAt = equals + 1, valueEnd = lines.End;
        TrimRange(FText, nameBegin, nameEnd);
        TrimRange(FText, valueAt, valueEnd);
        section.Values.push_back({AsUtf8(FText.substr(nameBegin, nameEnd - nameBegin)), valueAt, valueEnd, {}});
        section.End = lines.After();
    }
    return section;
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

// The text between the written values goes as it stands, the values in the file's order:
// one pass, however many values were written, and no copy of the text.
void TIniFile::PutWrittenText(const std::function<void(std::string_view)>& Put) const
{
    const std::string eol = LineEnding(FText);
    std::vector<const TSection*> inFile, added;
    for (const TSection& section : FSections)
        (section.Header == std::string::npos ? added : inFile).push_back(&section);
    std::sort(inFile.begin(), inFile.end(), [](const TSection* a, const TSection* b) { return a->Header < b->Header; });

    char last = '\n';
    const auto put = [&](std::string_view Piece) {
        if (Piece.empty()) return;
        Put(Piece);
        last = Piece.back();
    };
    size_t copied = 0;
    const auto copyTo = [&](size_t At) {
        put(std::string_view(FText).substr(copied, At - copied));
        copied = At;
    };
    const auto openLine = [&] {
        if (last != '\n' && last != '\r') put(eol);
    };
    const auto addLines = [&](const TSection& Section) {
        for (const TValue& value : Section.Values)
            if (value.At == std::string::npos) put(InFileCoding(value.Name + '=' + *value.Written) + eol);
    };
    for (const TSection* section : inFile) {
        for (const TValue& value : section->Values)
            if (value.Written && value.At != std::string::npos) {
                copyTo(value.At);
                put(InFileCoding(*value.Written));
                copied = value.End;
            }
        copyTo(section->End);
        if (std::any_of(section->Values.begin(), section->Values.end(),
                        [](const TValue& v) { return v.At == std::string::npos; })) {
            openLine();
            addLines(*section);
        }
    }
    copyTo(FText.size());
    for (const TSection* section : added) {
        openLine();
        put(InFileCoding('[' + section->Name + ']') + eol);
        addLines(*section);
    }
}

// In one step, so that a write that fails (a full disk) or is cut off leaves the earlier
// file whole.
void TIniFile::UpdateFile() const
{
    TFileReplacement file(FFileName);
    file.Write(FMark);
    if (FMark == kUtf16LeMark || FMark == kUtf16BeMark) {
        std::string text;
        PutWrittenText([&](std::string_view Piece) { text.append(Piece); });
        file.Write(FMark == kUtf16LeMark ? Utf8ToUtf16Le(text) : Utf8ToUtf16Be(text));
    } else {
        PutWrittenText([&](std::string_view Piece) { file.Write(Piece.data(), Piece.size()); });
    }
    file.Commit();
}

// The first section of the name; a name is looked for in the headers once.
TIniFile::TSection* TIniFile::FindSection(const std::string& Section) const
{
    const auto [found, first] = FLookedUp.try_emplace(UpperCase(Section), std::string::npos);
    if (first) {
        for (size_t h = 0; h < FHeaders.size(); ++h) {
            const std::string_view name(FText.data() + FHeaders[h].NameAt, FHeaders[h].NameEnd - FHeaders[h].NameAt);
            if (FAnsi ? SameText(AsUtf8(std::string(name)), Section) : SameName(name, Section)) {
                found->second = FSections.size();
                FSections.push_back(ReadSection(h));
                break;
            }
        }
    }
    return found->second == std::string::npos ? nullptr : &FSections[found->second];
}

TIniFile::TValue* TIniFile::FindValue(const std::string& Section, const std::string& Ident) const
{
    TSection* section = FindSection(Section);
    if (!section) return nullptr;
    const auto found = std::find_if(section->Values.begin(), section->Values.end(),
                                    [&](const TValue& v) { return SameText(v.Name, Ident); });
    return found == section->Values.end() ? nullptr : &*found;
}
