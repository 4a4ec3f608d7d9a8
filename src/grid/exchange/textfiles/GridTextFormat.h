#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Types.h"

// The grid's own text format keeps every cell on one line, and every text comes back
// exactly. A text with a line feed and none of the characters 9, 8 and 1 is written as the
// grid has always written it: 13 as 9 (tab), 10 as 8 and 0 as 1, and a line holding an 8
// reads back so. Any other text that the old coding could not bring back (a lone carriage
// return, a backspace, a tab or a 1 beside a line break, a text starting with the escape
// character 27, a 0 without a line feed) is written with the escape character first, and
// inside it 27 followed by "r", "n", "0" or "e" stands for 13, 10, 0 or 27. Texts without
// these characters are written as they are.
std::string EncodeCellLineBreaks(const std::string& Text);
// The whole text comes back, whatever Multilinecells says: the grid shows only the first
// line without it anyway, so cutting the text here would only lose what the cell holds.
std::string DecodeCellLineBreaks(std::string_view Text);

// A cell line "column,row,text" or a width line "cw column,width", split at the first two
// commas; false when the line has fewer than two commas.
bool SplitCellLine(std::string_view Line, std::string_view& First, std::string_view& Second, std::string_view& Rest);

// Length in characters.
int CharLength(std::string_view Text);
// The longest line of the text, in characters; the first line only unless AllLines.
int LongestLineLength(const std::string& Text, bool AllLines);
// The lines of a cell text, split as a file's lines are (a line break at the end opens no
// further line); one empty line for an empty text.
std::vector<std::string> CellTextLines(const std::string& Text);

// A text aligned in a column of Width characters for the plain-text layout: right-aligned
// text padded in front, centred text on both sides, left-aligned text unchanged.
std::string AlignInColumn(const std::string& Text, int Width, TAlignment Alignment);
// Appends the text cut to Width characters or filled with spaces up to it.
void AppendAtWidth(std::string& Out, std::string_view Text, int Width);
// Characters From to To - 1 (0-based) of a text; what lies beyond the text is empty.
std::string CharRange(const std::string& Text, int From, int To);
