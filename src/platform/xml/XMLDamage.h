#pragma once
#include <cstddef>
#include <string>

namespace pugi {
struct xml_parse_result;
class xml_document;
} // namespace pugi

// What the document object makes of a text the parser stopped in, and the scanner that
// every reader of damaged XML text steps through it with.

// Just past the first Terminator (such as "-->") at or after Start that ends by Limit; npos
// when there is none.
size_t Past_Terminator(const std::string& xml, size_t start, const char* terminator, size_t limit);

// Just past the ">" that ends the tag whose name starts at Start, stepping over quoted
// values; npos when it does not end before Limit, or a "<" comes first, which no whole tag
// holds outside its values. SelfClosed tells whether it ends in "/>".
size_t Past_Start_Tag(const std::string& xml, size_t start, size_t limit, bool& selfClosed);

// The damage in words a user can follow, led by the line: "line 3: start and end tags do
// not match". Never the parser's own phrase alone.
std::string Damage_In_Words(const pugi::xml_parse_result& result, const std::string& xml);

// Cuts the partly parsed document back to what was read whole: an element keeps its text
// only when its end tag was read, an element cut open keeps just its whole children (and
// goes when it has none), and a comment or tag cut short goes.
void Keep_Readable_Part(pugi::xml_document& doc, const pugi::xml_parse_result& result,
                        const std::string& xml);
