#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A settings file of "[Section]" headers and "Name=Value" lines. Section and value names
// are compared without regard to letter case; texts are UTF-8. The file may be another
// program's too: a byte-order mark (UTF-8, UTF-16LE or UTF-16BE) is read past and kept, a
// file without one that is no UTF-8 is read and written as Windows-1252, and a write changes
// only the value it writes (its line, or a line added to its section, or its section added
// at the end); every other line, comment and line ending stays as it was. Each write goes
// to the file at once, as the system's profile functions do, replacing the file in one
// step; reading never writes. A file that is missing reads as empty, and one that cannot be
// read (not a regular file, no right to read it) raises EFOpenError naming it.
class TIniFile {
public:
    explicit TIniFile(std::string FileName);

    const std::string& FileName() const { return FFileName; }
    std::string ReadString(const std::string& Section, const std::string& Ident,
                           const std::string& Default) const;
    // Default when the value is missing or is no number.
    int32_t ReadInteger(const std::string& Section, const std::string& Ident, int32_t Default) const;
    bool ValueExists(const std::string& Section, const std::string& Ident) const;
    // Raises EFCreateError naming the file when it cannot be written or its coding cannot
    // hold the text; the file stays as it was.
    void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);
    void WriteInteger(const std::string& Section, const std::string& Ident, int32_t Value);
    // Writes the file as it stands, creating it when it is missing; raises EFCreateError.
    void UpdateFile() const { Save(); }

private:
    struct TValue {
        std::string Name, Value;
        // Where the value stands in the text.
        size_t At, End;
    };
    struct TSection {
        std::string Name;
        std::vector<TValue> Values;
        // Where a value added to the section goes: after its last line of a value or header.
        size_t End;
    };
    void Load();
    // The sections of FText.
    void Parse();
    void Save() const;
    // A text of the file as UTF-8, and a UTF-8 text as the file holds it.
    std::string AsUtf8(std::string Text) const;
    std::string InFileCoding(const std::string& Text) const;
    const TSection* FindSection(const std::string& Section) const;
    const TValue* FindValue(const std::string& Section, const std::string& Ident) const;

    std::string FFileName;
    // The file's byte-order mark, and its text after it (as UTF-8 when the file is UTF-16).
    std::string FMark, FText;
    // The text is no UTF-8: it is Windows-1252, and so are the values written into it.
    bool FAnsi = false;
    std::vector<TSection> FSections;
};
