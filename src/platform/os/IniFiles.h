#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A settings file of "[Section]" headers and "Name=Value" lines. Section and value names
// are compared without regard to letter case; texts are UTF-8. A header may have a comment
// after its "]", as other programs' files have. The file may be another program's too: a
// byte-order mark (UTF-8, UTF-16LE or UTF-16BE) is read past and kept, a file without one
// that is no UTF-8 is read and written as Windows-1252, and a write changes only the value
// it writes (its line, or a line added to its section, or its section added at the end);
// every other line, comment and line ending stays as it was.
//
// The file is read once, and written values are kept until UpdateFile writes them all in one
// replacement of the file: a save of many values is whole or not at all, and costs a pass
// over the file, and two looks whether another program changed it, however many values it
// writes. What another program wrote into the file since it was read stays: the values go
// into the file as it stands then. The bytes of a UTF-16 file that other programs wrote stay
// as they were, even those that make no character. The section the values are looked up in
// is the only one read line by line, so that a large file of other programs' settings costs a
// pass to find its headers and nothing more. Reading never writes. A file that is missing
// reads as empty, and one that cannot be read (not a regular file, no right to read it)
// raises EFOpenError naming it.
class TIniFile {
public:
    explicit TIniFile(std::string FileName);

    const std::string& FileName() const { return FFileName; }
    std::string ReadString(const std::string& Section, const std::string& Ident,
                           const std::string& Default) const;
    // Default when the value is missing or is no number.
    int32_t ReadInteger(const std::string& Section, const std::string& Ident, int32_t Default) const;
    bool ValueExists(const std::string& Section, const std::string& Ident) const;
    // Keeps the value for UpdateFile; reads see it at once. Raises EFCreateError naming the
    // file when its coding cannot hold the section, name or value, or one of them holds a line
    // break, and keeps nothing then.
    void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);
    void WriteInteger(const std::string& Section, const std::string& Ident, int32_t Value);
    // Writes the file with every value written so far, creating it when it is missing;
    // raises EFCreateError, and the file stays as it was. A file changed since it was read
    // gets the values written into its new text.
    void UpdateFile() const;

private:
    struct TValue {
        std::string Name;
        // Where the value stands in the text; npos for a value new to the file, which the save adds.
        size_t At, End;
        // What was written, to replace or add it.
        std::optional<std::string> Written;
    };
    // A header of the text: where its name stands, and the lines after it, up to the next.
    struct THeader {
        size_t NameAt, NameEnd, BodyAt, BodyEnd;
    };
    // A section looked into, its values read from its lines, or one new to the file, which the save adds.
    struct TSection {
        // Its header in FHeaders; npos for a section added at the end.
        size_t Header;
        std::string Name;
        std::vector<TValue> Values;
        // Where a value added to the section goes: after its last line of a value or header.
        size_t End;
    };
    void Load();
    // Replaces the file with the text and the written values: false, and nothing written, when
    // the file is no longer as it was read.
    bool Replace() const;
    bool IsWide() const;
    bool IsBigEndian() const;
    void ReadHeaders();
    // The section of a header with the values its lines hold.
    TSection ReadSection(size_t Header) const;
    // The file's text with the written values, piece by piece, as UTF-8 or the file's 8-bit
    // coding.
    void PutWrittenText(const std::function<void(std::string_view)>& Put) const;
    // A text of the file as UTF-8, and a UTF-8 text as the file holds it.
    std::string AsUtf8(std::string Text) const;
    std::string InFileCoding(const std::string& Text) const;
    TSection* FindSection(const std::string& Section) const;
    TValue* FindValue(const std::string& Section, const std::string& Ident) const;

    std::string FFileName;
    // The file's byte-order mark, and its text after it (as UTF-8 when the file is UTF-16).
    std::string FMark, FText;
    // The text is no UTF-8: it is Windows-1252, and so are the values written into it.
    bool FAnsi = false;
    // The last byte of a UTF-16 file of an odd length.
    std::string FOddByte;
    // The file as it was read (a hash of its bytes); nullopt when it was missing.
    std::optional<size_t> FRead;
    std::vector<THeader> FHeaders;
    // Looking a section up reads its lines: the sections looked into are a cache of the text
    // that reads fill, with the index of each name looked up (in capitals; npos: none).
    mutable std::vector<TSection> FSections;
    mutable std::unordered_map<std::string, size_t> FLookedUp;
};
