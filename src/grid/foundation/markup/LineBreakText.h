#pragma once
#include <string>

// The line-break coding of the entries of the grid's column and row header lists.
// It is no rule of any file or clipboard format: how each format the grid exchanges cells in
// writes and reads a line break, and which character marks one, is the format's row in the
// table of grid/exchange/FormatCarriage.h, which owns every format's line-break rule.

// Each "\n" (backslash, n) as one CR.
std::string DecodeEscapedNewlines(const std::string& S);
