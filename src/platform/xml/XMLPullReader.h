#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Reads an XML text one token at a time, without building its tree: a reader of a large part
// keeps only what it takes from it, and nesting of any depth costs no stack. Names are given
// without their namespace prefix, so that "x:row" and "row" are alike.
class TXMLPullReader {
public:
    enum class TToken { StartElement, EndElement, Text, EndOfDocument };

    // Xml is read in place and must outlive the reader. Subject names the text in messages,
    // such as "The part xl/worksheets/sheet1.xml". MaxDepth, when above 0, is the deepest
    // nesting read: the reader keeps each open element, and a text of a few kilobytes packed
    // could nest millions deep.
    TXMLPullReader(const std::string& Xml, const std::string& Subject, int MaxDepth = 0);
    TXMLPullReader(std::string&& Xml, const std::string& Subject, int MaxDepth = 0) = delete;
    ~TXMLPullReader();
    TXMLPullReader(const TXMLPullReader&) = delete;
    TXMLPullReader& operator=(const TXMLPullReader&) = delete;

    // The next element start or end, or text (character data, with its references resolved);
    // comments, instructions and declarations are passed over, and so are the blanks between
    // element tags that are no element's text (see TXMLLayoutFilter), without being read
    // into a token. Raises EXMLDocError, naming the subject and the line, where the text is
    // not well-formed or nests deeper than MaxDepth.
    TToken Next();
    // Of the element just started or ended.
    const std::string& Name() const { return FName; }
    // Of the element just started: the attribute of that name as written ("r", "xml:space"),
    // "" when it has none.
    std::string Attribute(const std::string& Name) const;
    // Of the element just started or ended: its name as written, prefix and all, for a
    // writer that copies the elements it does not change.
    const std::string& QualifiedName() const { return FQualifiedName; }
    // Of the element just started: every attribute as written, namespace declarations among
    // them, in their order.
    std::vector<std::pair<std::string, std::string>> Attributes() const;
    // Of a text token.
    const std::string& Text() const { return FText; }
    // Of the element just started or ended, 1 for the root; of a text, its element's.
    int Depth() const { return FDepth; }

private:
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
    std::string FName, FQualifiedName, FText;
    int FMaxDepth = 0;
    int FOpen = 0;  // the elements open
    int FDepth = 0; // of the token just read
};
