#pragma once
#include <cstddef>
#include <string>

// An XML text as a stream reader is given it, less its layout: the blanks (spaces, tabs, line
// ends) between two element tags where they cannot be text, that is after an element's end
// (or an empty element) and before a tag, or after an element's start and before another
// element's start. An element's whole text of blanks ("<t> </t>"), blanks beside other text,
// beside a CDATA section, a comment or an instruction, and everything in a tag, comment,
// section or instruction pass as they were. A reader that built a token of each run of layout
// would take memory by the run: a part of a few hundred kilobytes packed can hold hundreds of
// megabytes of blanks between two rows. A text in a wide coding (UTF-16, UTF-32) and a text
// that declares a document type pass whole.
class TXMLLayoutFilter {
public:
    // Xml is read in place and must outlive the filter.
    explicit TXMLLayoutFilter(const std::string& Xml);
    // Up to Max bytes of the filtered text, from where the last read ended; 0 at its end.
    size_t Read(char* Out, size_t Max);
    // The offset in the text given of the next byte the filter reads.
    size_t SourceOffset() const { return FAt; }
    bool AtEnd() const { return FAt >= FXml.size(); }

private:
    enum class TState { Content, Tag, Comment, Section, Instruction };
    // What the bytes before a run of blanks ended with.
    enum class TBefore { Other, ElementStart, ElementEnd };

    size_t PlainRun() const;
    void StartMarkup();
    void TakeMarkupByte(char Byte);
    bool LayoutRunEndsAt(size_t End) const;

    const std::string& FXml;
    size_t FAt = 0;
    bool FFiltering;
    TState FState = TState::Content;
    TBefore FBefore = TBefore::Other;
    char FQuote = 0;             // in a tag, the quote of the attribute value open
    bool FEndTag = false;        // the tag open is an end tag
    char FLastTagByte = 0;       // the tag's byte before its ">": "/" ends an empty element
    size_t FKeepUntil = 0;       // the end of a run of blanks that is text
    const char* FCloser = "";    // what ends the comment, section or instruction open
};
