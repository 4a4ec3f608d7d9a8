#include "platform/os/IniFiles.h"

#include <algorithm>
#include <functional>
#include <optional>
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

// UTF-16 as text the file's lines are found in, and back, byte for byte: a surrogate without
// its pair (which another program may have written) stays a code unit of its own, coded as
// UTF-8 codes a character (as WTF-8 does), so that the lines a save does not touch go back as
// they were read. Values read from such text are repaired before they are handed out.
std::string WideAsText(std::string_view Bytes, bool BigEndian)
{
    const auto unit = [&](size_t At) {
        const auto lo = static_cast<unsigned char>(Bytes[At + (BigEndian ? 1 : 0)]);
        const auto hi = static_cast<unsigned char>(Bytes[At + (BigEndian ? 0 : 1)]);
        return static_cast<char32_t>(hi << 8 | lo);
    };
    std::string text;
    text.reserve(Bytes.size());
    for (size_t at = 0; at + 1 < Bytes.size(); at += 2) {
        char32_t code = unit(at);
        if (code >= 0xD800 && code < 0xDC00 && at + 3 < Bytes.size()) {
            const char32_t low = unit(at + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                at += 2;
            }
        }
        utf8::Append(text, code);
    }
    return text;
}

std::string TextAsWide(std::string_view Text, bool BigEndian)
{
    std::string bytes;
    bytes.reserve(Text.size() * 2);
    const auto put = [&](char32_t Unit) {
        const char lo = static_cast<char>(Unit & 0xFF), hi = static_cast<char>(Unit >> 8);
        bytes += BigEndian ? hi : lo;
        bytes += BigEndian ? lo : hi;
    };
    for (size_t at = 0; at < Text.size();) {
        const auto lead = static_cast<unsigned char>(Text[at]);
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length && at + k < Text.size(); ++k)
            code = code << 6 | (static_cast<unsigned char>(Text[at + k]) & 0x3F);
        at += length;
        if (code >= 0x10000) {
            put(0xD800 + ((code - 0x10000) >> 10));
            put(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            put(code);
        }
    }
    return bytes;
}

// A fingerprint of the file as it stands: nullopt when it is missing.
std::optional<size_t> FileState(const std::string& FileName)
{
    if (!PathExists(FileName)) return std::nullopt;
    return std::hash<std::string>{}(ReadFileBytes(FileName));
}

// A section, name or value holding a line break would be written as lines of its own: the
// value as another value or a header, and what reads the file back would not find it.
void RequireOneLine(const std::string& FileName, const std::string& Text)
{
    if (Text.find_first_of("\r\n") != std::string::npos)
        throw EFCreateError("Cannot write file \"" + FileName + "\". A section, name or value holds a line break: \"" +
                            Text + "\"");
}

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
    for (const std::string* text : {&Section, &Ident, &Value})
        RequireOneLine(FFileName, *text);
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
    FRead = std::hash<std::string>{}(FText);
    const std::string_view bytes(FText);
    if (bytes.starts_with(kUtf8Mark)) {
        FMark = kUtf8Mark;
        FText.erase(0, kUtf8Mark.size());
    } else if (bytes.starts_with(kUtf16LeMark) || bytes.starts_with(kUtf16BeMark)) {
        FMark = bytes.substr(0, 2);
        // A last byte that makes no code unit is another program's too: it stays last.
        if (bytes.size() % 2 != 0) FOddByte = bytes.substr(bytes.size() - 1);
        FText = WideAsText(bytes.substr(FMark.size(), bytes.size() - FMark.size() - FOddByte.size()), IsBigEndian());
    }
    FAnsi = !IsWide() && !utf8::IsValid(FText);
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

std::string TIniFile::AsUtf8(std::string Text) const
{
    if (FAnsi) return Win1252ToUtf8(Text);
    return IsWide() ? utf8::Repaired(std::move(Text)) : Text;
}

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

// Another program, or another instance of this one, may have written the file since it was
// read: written over, what it wrote would be lost. The values written here then go into the
// file as it stands now, as if they had been written after its read; a value its coding
// cannot hold is refused. The look comes again just before the new file takes the old one's
// place, and a file that keeps changing is refused: no system call replaces a file only while
// it stays as it was, so a write in the moment between the look and the rename still is lost.
void TIniFile::UpdateFile() const
{
    if (Replace()) return;
    constexpr int kAttempts = 5;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        TIniFile now(FFileName);
        for (const TSection& section : FSections)
            for (const TValue& value : section.Values)
                if (value.Written) now.WriteString(section.Name, value.Name, *value.Written);
        if (now.Replace()) return;
    }
    throw EFCreateError("Cannot write file \"" + FFileName + "\". Other programs keep changing it");
}

// In one step, so that a write that fails (a full disk) or is cut off leaves the earlier
// file whole.
bool TIniFile::Replace() const
{
    if (FileState(FFileName) != FRead) return false;
    TFileReplacement file(FFileName);
    file.Write(FMark);
    if (IsWide()) {
        std::string text;
        PutWrittenText([&](std::string_view Piece) { text.append(Piece); });
        file.Write(TextAsWide(text, IsBigEndian()) + FOddByte);
    } else {
        PutWrittenText([&](std::string_view Piece) { file.Write(Piece.data(), Piece.size()); });
    }
    if (FileState(FFileName) != FRead) return false;
    file.Commit();
    return true;
}

bool TIniFile::IsWide() const { return FMark == kUtf16LeMark || FMark == kUtf16BeMark; }

bool TIniFile::IsBigEndian() const { return FMark == kUtf16BeMark; }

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
