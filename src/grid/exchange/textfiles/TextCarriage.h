#pragma once
#include <string>

#include "grid/exchange/FormatCarriage.h"
#include "grid/exchange/textfiles/TextFileLines.h"

// What a text file's writer and reader take from their format's row of the format table.

// The coding a file of the format is written in: ANSI where the format's files are ANSI,
// else the coding the caller asked for.
TTextFileCoding WrittenCoding(const TFormatCarriage& Carriage, TTextFileCoding Asked);
// A field as the reader takes it: trimmed where the format's fields lose the blanks at their
// ends, as they cannot be told from its padding.
std::string FieldRead(const TFormatCarriage& Carriage, std::string Field);
