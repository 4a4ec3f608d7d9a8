#pragma once
#include <string>

#include "grid/exchange/textfiles/TextFileLines.h"

// Text the grid adds to a file the user already has, for every writer that appends. The file
// is the user's: only the grid's part is written, after the file's bytes (as a write opened
// for appending does) and in the coding those bytes are in, and nothing before it is decoded
// and written again. Text that coding cannot hold is refused with EExtGridError, never made
// fit by rewriting the file in another coding.
class TTextFileAppend {
public:
    // Reads the file. Coding is the one the grid gives a file of its own; it also reads a
    // file without a byte-order mark in the OEM code page when it is Oem, as the grid's
    // readers do. A missing file counts as empty when MayBeMissing and raises the platform's
    // file error otherwise; a file that cannot be read always raises it.
    TTextFileAppend(std::string FileName, TTextFileCoding Coding, bool MayBeMissing);

    // The file's text, as UTF-8.
    std::string Text() const;
    // The coding the added text is written in.
    TTextFileCoding Coding() const { return FCoding; }
    // Adds the UTF-8 Text, which starts a line of its own: a last line the file leaves open is
    // ended first. An empty or missing file is written whole, with Coding's byte-order mark.
    void Append(const std::string& Text) const;

private:
    bool LineOpen() const;

    std::string FFileName;
    bool FExists = false;
    std::string FBytes;
    TTextFileCoding FCoding;
    bool FOem;
};
