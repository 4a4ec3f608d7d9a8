#include "platform/xml/XMLLayoutFilter.h"

#include <algorithm>
#include <cstring>

namespace {
bool IsBlank(char Byte) { return Byte == ' ' || Byte == '\t' || Byte == '\n' || Byte == '\r'; }

// The first byte of an element's name: a letter, "_", ":" or any byte of a character beyond
// ASCII.
bool StartsName(char Byte)
{
    const auto byte = static_cast<unsigned char>(Byte);
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte == '_' || byte == ':' ||
           byte >= 0x80;
}

// A byte-order mark or a zero byte among the first four: UTF-16 or UTF-32, whose blanks are
// wider than a byte.
bool IsWide(std::string_view Xml)
{
    return Xml.starts_with("\xFF\xFE") || Xml.starts_with("\xFE\xFF") ||
           Xml.substr(0, 4).find('\0') != std::string_view::npos;
}
} // namespace

TXMLLayoutFilter::TXMLLayoutFilter(std::string_view Xml) : FXml(Xml), FFiltering(!IsWide(Xml)) {}

size_t TXMLLayoutFilter::Read(char* Out, size_t Max)
{
    size_t written = 0;
    while (written < Max && FAt < FXml.size()) {
        if (FAt == FPieceEnd) NextPiece();
        const size_t count = std::min(Max - written, FPieceEnd - FAt);
        std::memcpy(Out + written, FXml.data() + FAt, count);
        written += count;
        FAt += count;
    }
    return written;
}

// Finds the piece that starts at the filter's place, passing over the layout before it.
void TXMLLayoutFilter::NextPiece()
{
    if (!FFiltering) {
        FPieceEnd = FXml.size();
        return;
    }
    if (FXml[FAt] != '<') {
        if (FBefore != TBefore::Other && IsBlank(FXml[FAt])) {
            size_t end = FAt;
            while (end < FXml.size() && IsBlank(FXml[end]))
                ++end;
            if (LayoutRunEndsAt(end)) FAt = end;
        }
        if (FXml[FAt] != '<') {
            FPieceEnd = Find('<', FAt, FXml.size());
            FBefore = TBefore::Other;
            return;
        }
    }
    FPieceEnd = MarkupEnd(FAt);
}

// The end of the markup whose "<" is at At: past its closer, or the text's end when it has
// none (the reader then finds the text damaged). Told apart by the byte after the "<", as
// most markup is an element's tag.
size_t TXMLLayoutFilter::MarkupEnd(size_t At)
{
    const char kind = At + 1 < FXml.size() ? FXml[At + 1] : '\0';
    if (kind == '/') {
        FBefore = TBefore::ElementEnd;
        return std::min(Find('>', At + 2, FXml.size()) + 1, FXml.size());
    }
    if (kind != '!' && kind != '?') {
        const size_t end = TagEnd(At + 1);
        FBefore = FXml[end - 1] == '>' && FXml[end - 2] == '/' ? TBefore::ElementEnd : TBefore::ElementStart;
        return end;
    }
    FBefore = TBefore::Other;
    const std::string_view markup = FXml.substr(At);
    if (kind == '?') return PastCloser(At + 2, "?>");
    if (markup.starts_with("<!--")) return PastCloser(At + 4, "-->");
    if (markup.starts_with("<![CDATA[")) return PastCloser(At + 9, "]]>");
    // A document type, whose declarations the filter does not follow.
    FFiltering = false;
    return FXml.size();
}

// Past the ">" that ends a start tag whose name starts at At: the first one outside its
// attributes' quoted values.
size_t TXMLLayoutFilter::TagEnd(size_t At) const
{
    for (;;) {
        const size_t close = Find('>', At, FXml.size());
        if (close == FXml.size()) return close;
        const size_t quote = std::min(Find('"', At, close), Find('\'', At, close));
        if (quote == close) return close + 1;
        At = Find(FXml[quote], quote + 1, FXml.size()) + 1;
        if (At > FXml.size()) return FXml.size();
    }
}

// Where Byte first stands from From on, before To; To when it does not.
size_t TXMLLayoutFilter::Find(char Byte, size_t From, size_t To) const
{
    const void* found = std::memchr(FXml.data() + From, Byte, To - From);
    return found ? static_cast<size_t>(static_cast<const char*>(found) - FXml.data()) : To;
}

size_t TXMLLayoutFilter::PastCloser(size_t At, std::string_view Closer) const
{
    const size_t found = FXml.find(Closer, At);
    return found == std::string_view::npos ? FXml.size() : found + Closer.size();
}

// Whether the blanks up to End are layout: they stand between two element tags, and are not
// the whole text of an element.
bool TXMLLayoutFilter::LayoutRunEndsAt(size_t End) const
{
    if (End + 1 >= FXml.size() || FXml[End] != '<') return false;
    const bool endTag = FXml[End + 1] == '/', startTag = StartsName(FXml[End + 1]);
    return (FBefore == TBefore::ElementEnd && (endTag || startTag)) ||
           (FBefore == TBefore::ElementStart && startTag);
}
