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
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte == '_' || byte == ':' || byte >= 0x80;
}

// A byte-order mark or a zero byte among the first four: UTF-16 or UTF-32, whose blanks are
// wider than a byte.
bool IsWide(const std::string& Xml)
{
    if (Xml.compare(0, 2, "\xFF\xFE") == 0 || Xml.compare(0, 2, "\xFE\xFF") == 0) return true;
    return Xml.substr(0, 4).find('\0') != std::string::npos;
}

bool StartsWith(const std::string& Text, size_t At, const char* Prefix)
{
    return Text.compare(At, std::strlen(Prefix), Prefix) == 0;
}
} // namespace

TXMLLayoutFilter::TXMLLayoutFilter(const std::string& Xml) : FXml(Xml), FFiltering(!IsWide(Xml)) {}

size_t TXMLLayoutFilter::Read(char* Out, size_t Max)
{
    size_t written = 0;
    while (written < Max && FAt < FXml.size()) {
        if (!FFiltering) {
            const size_t count = std::min(Max - written, FXml.size() - FAt);
            std::memcpy(Out + written, FXml.data() + FAt, count);
            written += count;
            FAt += count;
            break;
        }
        if (const size_t plain = std::min(Max - written, PlainRun())) {
            std::memcpy(Out + written, FXml.data() + FAt, plain);
            written += plain;
            FAt += plain;
            if (FState == TState::Content) FBefore = TBefore::Other;
            if (FState == TState::Tag) FLastTagByte = FXml[FAt - 1];
            continue;
        }
        const char byte = FXml[FAt];
        if (FState == TState::Content && IsBlank(byte) && FAt >= FKeepUntil) {
            // The library's scan: a run may be hundreds of megabytes. It stops at a zero byte
            // too, which is no blank either.
            const size_t end = FAt + std::strspn(FXml.c_str() + FAt, " \t\n\r");
            if (LayoutRunEndsAt(end)) {
                FAt = end;
                continue;
            }
            FKeepUntil = end;
        }
        Out[written++] = byte;
        ++FAt;
        if (FState == TState::Content) {
            if (byte == '<')
                StartMarkup();
            else if (!IsBlank(byte))
                FBefore = TBefore::Other;
        } else {
            TakeMarkupByte(byte);
        }
    }
    return written;
}

// The bytes from the filter's place on that pass as they are and change nothing it follows
// but what the last of them was: text up to a blank or a tag, a tag up to a quote or its
// end, an attribute value up to its quote, a comment, section or instruction up to a ">".
// Found by the library's scans, as a sheet's text runs to hundreds of megabytes; they stop at
// a zero byte too, which then passes on its own.
size_t TXMLLayoutFilter::PlainRun() const
{
    const char* at = FXml.c_str() + FAt;
    switch (FState) {
    case TState::Content:
        return std::strcspn(at, "< \t\n\r");
    case TState::Tag:
        if (FQuote) return std::strcspn(at, FQuote == '"' ? "\"" : "'");
        return std::strcspn(at, "\"'>");
    default:
        return std::strcspn(at, ">");
    }
}

// Called with the "<" just passed.
void TXMLLayoutFilter::StartMarkup()
{
    FBefore = TBefore::Other;
    if (StartsWith(FXml, FAt, "!--")) {
        FState = TState::Comment;
        FCloser = "-->";
    } else if (StartsWith(FXml, FAt, "![CDATA[")) {
        FState = TState::Section;
        FCloser = "]]>";
    } else if (StartsWith(FXml, FAt, "?")) {
        FState = TState::Instruction;
        FCloser = "?>";
    } else if (StartsWith(FXml, FAt, "!")) {
        // A document type, whose declarations the filter does not follow.
        FFiltering = false;
    } else {
        FState = TState::Tag;
        FEndTag = StartsWith(FXml, FAt, "/");
        FQuote = 0;
        FLastTagByte = 0;
    }
}

void TXMLLayoutFilter::TakeMarkupByte(char Byte)
{
    if (FState != TState::Tag) {
        // The closer's last byte just passed, the bytes before it too.
        const size_t length = std::strlen(FCloser);
        if (Byte == '>' && FAt >= length && FXml.compare(FAt - length, length, FCloser) == 0)
            FState = TState::Content;
        return;
    }
    if (FQuote) {
        if (Byte == FQuote) FQuote = 0;
    } else if (Byte == '"' || Byte == '\'') {
        FQuote = Byte;
    } else if (Byte == '>') {
        FState = TState::Content;
        FBefore = FEndTag || FLastTagByte == '/' ? TBefore::ElementEnd : TBefore::ElementStart;
        return;
    }
    FLastTagByte = Byte;
}

// Whether the blanks up to End are layout: they stand between two element tags, and are not
// the whole text of an element.
bool TXMLLayoutFilter::LayoutRunEndsAt(size_t End) const
{
    if (End + 1 >= FXml.size() || FXml[End] != '<') return false;
    const bool endTag = FXml[End + 1] == '/', startTag = StartsName(FXml[End + 1]);
    return (FBefore == TBefore::ElementEnd && (endTag || startTag)) || (FBefore == TBefore::ElementStart && startTag);
}
