#pragma once
#include <string>

// A cell's own markup, which the grid and browsers read leniently, rewritten as well-formed
// XML that an XHTML reader shows the same way:
// - a "<" that starts no tag, and every ">" outside a tag, are written as entities, and so is
//   all from a tag that runs to the end of the text without its ">" (or its closing quote);
// - tag and attribute names are written in lower case, every attribute value in double
//   quotes (an attribute without one gets its own name as its value, as in "nowrap"), and an
//   attribute named twice keeps its first value;
// - an element that HTML knows as empty ("br", "img" ...) is closed in its own tag, an end
//   tag closes the elements left open inside its element, an end tag that closes nothing
//   is left out, and the elements still open at the end are closed there;
// - comments and processing instructions, which show nothing, are left out;
// - a bare "&" is written as "&amp;", a named HTML entity as its character, since an XML
//   reader knows only its own five entities.
std::string XhtmlCellMarkup(const std::string& Markup);

