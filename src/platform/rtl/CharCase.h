#pragma once
#include <string>

// Every letter upper-cased one character for one (a letter whose upper case is more than one
// character stays as it is), so that a position in the result is the same in the text: what
// a search that ignores the case compares, to cut or mark the text where it matched.
std::u32string AnsiUpperCaseChars(std::u32string s);
