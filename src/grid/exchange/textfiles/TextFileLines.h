#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/Files.h"

// How the grid's text files are coded on disk.
enum class TTextFileCoding {
    Ansi,     // Windows-1252, no byte-order mark
    Oem,      // code page 850, no byte-order mark
    Utf8Bom,    // UTF-8 with byte-order mark
    Utf16Bom,   // UTF-16LE with byte-order mark
    Utf8,       // UTF-8 without byte-order mark, as many programs write it
    Utf16BeBom  // UTF-16BE with byte-order mark
};

// Splits text into lines ending at CR, LF or CR LF; an ending at the very end opens no
// further line.
std::vector<std::string> SplitTextLines(const std::string& Text);
// The line of Text that starts at At, and At moved past its ending (CR, LF or CR LF); false
// when At is at the end of the text.
bool NextTextLine(std::string_view Text, size_t& At, std::string_view& Line);

// A file's bytes as UTF-8 text: a byte-order mark selects UTF-8 or UTF-16; otherwise
// valid UTF-8 stays and anything else is read in the 8-bit code page (OEM when asked).
std::string DecodeTextBytes(std::string Bytes, bool Oem = false);
// The coding a byte-order mark at the start of the bytes gives, if any.
std::optional<TTextFileCoding> MarkedCoding(std::string_view Bytes);
// The coding DecodeTextBytes reads the bytes in; none where every coding reads them alike
// (ASCII without a byte-order mark).
std::optional<TTextFileCoding> TextBytesCoding(const std::string& Bytes, bool Oem = false);
// A file's bytes as UTF-8 lines, decoded as DecodeTextBytes does.
std::vector<std::string> DecodeTextLines(std::string Bytes, bool Oem = false);
// Raises the platform's file error for a file that cannot be read.
std::vector<std::string> ReadTextFileLines(const std::string& FileName, bool Oem = false);

// The lines, each ended by CR LF.
std::string JoinTextLines(const std::vector<std::string>& Lines);
// The lines, each ended by CR LF, in the coding.
std::string EncodeTextLines(const std::vector<std::string>& Lines, TTextFileCoding Coding);
// A UTF-8 text in the coding.
std::string EncodeText(std::string Text, TTextFileCoding Coding);
// The same without the byte-order mark: text that follows earlier text of the file.
std::string EncodeTextUnmarked(std::string Text, TTextFileCoding Coding);
// Bytes in the coding, without a byte-order mark, as UTF-8 text.
std::string DecodeTextUnmarked(std::string Bytes, TTextFileCoding Coding);
// Whether the coding holds every character of the UTF-8 text (the 8-bit code pages write
// "?" for the others).
bool CodingHolds(const std::string& Text, TTextFileCoding Coding);
// Refuses text that the coding cannot hold, with the grid's error: "Cannot " + Action + ": it
// is written in <the coding>, which cannot hold every character of " + What. Every writer of
// the grid's text files refuses so, rather than write "?" and report success.
[[noreturn]] void RefuseUnheldText(TTextFileCoding Coding, const std::string& Action,
                                   const std::string& What);
// Where a file's coding cannot hold a text, that coding, which a refusal names; nothing where
// it can. An append judges its file's coding only when a text asks for it.
using TCodingRefusal = std::function<std::optional<TTextFileCoding>(const std::string& Text)>;
// The refusal of a coding known before the first cell is written.
TCodingRefusal RefusalOf(TTextFileCoding Coding);
// Refuses the text of the saved cell [Field, Row] when the coding cannot hold it, naming the
// cell, as RefuseUnheldText does: the one rule of every writer that takes the cells one by one.
void RequireCellHeld(const std::string& Text, const TCodingRefusal& Refusing, const std::string& Action,
                     int Field, int Row);
void RequireCellHeld(const std::string& Text, TTextFileCoding Coding, const std::string& Action, int Field,
                     int Row);
// The text of a file's first bytes up to its last line end, when Cut (the bytes end before
// the file does): the lines that the bytes hold whole.
std::string WholeLines(std::string Text, bool Cut);
// Replaces the file in one step, so a failed write never leaves a cut-off file.
void WriteTextFileLines(const std::string& FileName, const std::vector<std::string>& Lines,
                        TTextFileCoding Coding);
void WriteTextFile(const std::string& FileName, std::string Text, TTextFileCoding Coding);

// A text file written part by part, as WriteTextFile writes it whole: parts of UTF-8 text,
// each ending on a whole character, go out in the coding behind one byte-order mark. The
// file replaces the old one at Commit only.
class TTextFileWriter {
public:
    TTextFileWriter(const std::string& FileName, TTextFileCoding Coding);
    void Write(const std::string& Text);
    void Commit() { FFile.Commit(); }

private:
    TFileReplacement FFile;
    TTextFileCoding FCoding;
};
