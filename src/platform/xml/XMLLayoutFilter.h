#pragma once
#include <cstddef>
#include <string_view>

// An XML text as a stream reader is given it, less its layout: the blanks (spaces, tabs, line
// ends) between two element tags where they cannot be text, that is after an element's end
// (or an empty element) and before a tag, or after an element's start and before another
// element's start. An element's whole text of blanks ("<t> </t>"), blanks beside other text,
// beside a CDATA section, a comment or an instruction, and everything in a tag, comment,
// section or instruction pass as they were. A reader that built a token of each run of layout
// would take memory by the run: a part of a few hundred kilobytes packed can hold hundreds of
// megabytes of blanks between two rows. A text in a wide coding (UTF-16, UTF-32) and a text
// that declares a document type pass whole.
//
// The text is taken a piece at a time (a tag, a text, a comment), each found by the library's
// searches over the text's bytes, so that what the filter costs goes by its pieces rather than
// by the bytes they hold; only a run of blanks is looked at byte by byte.
class TXMLLayoutFilter {
public:
    // Xml is read in place and must outlive the filter.
    explicit TXMLLayoutFilter(std::string_view Xml);
    // Up to Max bytes of the filtered text, from where the last read ended; 0 at its end.
    size_t Read(char* Out, size_t Max);
    // The offset in the text given of the next byte the filter reads.
    size_t SourceOffset() const { return FAt; }
    bool AtEnd() const { return FAt >= FXml.size(); }
    // Whether the filter may leave anything out: a text that it passes whole is read as given.
    bool Filters() const { return FFiltering; }

private:
    // What the piece before a run of blanks was.
    enum class TBefore { Other, ElementStart, ElementEnd };

    void NextPiece();
    size_t MarkupEnd(size_t At);
    size_t TagEnd(size_t At) const;
    size_t PastCloser(size_t At, std::string_view Closer) const;
    size_t Find(char Byte, size_t From, size_t To) const;
    bool LayoutRunEndsAt(size_t End) const;

    std::string_view FXml;
    size_t FAt = 0;
    size_t FPieceEnd = 0; // the piece being passed on ends here
    bool FFiltering;
    TBefore FBefore = TBefore::Other;
};
