/*
 * Streaming helpers for rewriting an XML part through a TXMLPullReader: they escape text and
 * attribute values, build start tags from attribute lists, adjust those lists, and copy or skip a
 * whole element. Call AppendElement and SkipElement right after the reader reports a StartElement.
 * Each leaves the reader on that element's matching EndElement, which it finds by comparing
 * Reader.Depth() with the depth at entry.
 */
#include "grid/exchange/office/PartXmlText.h"

#include <algorithm>

#include "platform/xml/XMLPullReader.h"

void AppendEscaped(std::string& Out, const std::string& Text, bool InAttribute)
{
    // from marks the first character not yet copied, so runs that need no reference are appended
    // in one piece.
    size_t from = 0;
    for (size_t i = 0; i < Text.size(); ++i) {
        const char* reference = nullptr;
        switch (Text[i]) {
        case '&':
            reference = "&amp;";
            break;
        case '<':
            reference = "&lt;";
            break;
        case '>':
            reference = "&gt;";
            break;
        case '\r':
            reference = "&#13;";
            break;
        case '"':
            reference = InAttribute ? "&quot;" : nullptr;
            break;
        case '\n':
            reference = InAttribute ? "&#10;" : nullptr;
            break;
        case '\t':
            reference = InAttribute ? "&#9;" : nullptr;
            break;
        default:
            break;
        }
        if (!reference) continue;
        Out.append(Text, from, i - from);
        Out += reference;
        from = i + 1;
    }
    // Copies what follows the last reference, or all of Text when it needed none.
    Out.append(Text, from, std::string::npos);
}

void AppendStartTag(std::string& Out, const std::string& QualifiedName, const TPartAttributes& Attributes)
{
    Out += '<';
    Out += QualifiedName;
    for (const auto& [name, value] : Attributes) {
        Out += ' ';
        Out += name;
        Out += "=\"";
        AppendEscaped(Out, value, true);
        Out += '"';
    }
}

TPartAttributes WithAddress(TPartAttributes Attributes, const std::string& R)
{
    const auto named = std::find_if(Attributes.begin(), Attributes.end(),
                                    [](const auto& Attribute) { return Attribute.first == "r"; });
    // An existing "r" is overwritten where it stands, and a missing one goes first: {("s","3")}
    // with R "B2" gives {("r","B2"),("s","3")}.
    if (named != Attributes.end())
        named->second = R;
    else
        Attributes.insert(Attributes.begin(), {"r", R});
    return Attributes;
}

TPartAttributes WithoutAttributes(TPartAttributes Attributes, const std::vector<std::string>& Names)
{
    std::erase_if(Attributes, [&](const auto& Attribute) {
        return std::find(Names.begin(), Names.end(), Attribute.first) != Names.end();
    });
    return Attributes;
}

std::string AttributeOf(const TPartAttributes& Attributes, const std::string& Name)
{
    // When a name appears twice, the first value is returned.
    for (const auto& [name, value] : Attributes)
        if (name == Name) return value;
    return "";
}

void AppendElement(std::string& Out, TXMLPullReader& Reader, const TPartAttributes& Attributes,
                   const TInnerElement& Inner)
{
    const int depth = Reader.Depth();
    AppendStartTag(Out, Reader.QualifiedName(), Attributes);
    // open stays true while the last start tag written lacks its ">", so an element with no
    // content can still be closed as "/>".
    bool open = true;
    for (TXMLPullReader::TToken token;
         (token = Reader.Next()) != TXMLPullReader::TToken::EndElement || Reader.Depth() != depth;) {
        if (token == TXMLPullReader::TToken::EndElement) {
            Out += open ? "/>" : "</" + Reader.QualifiedName() + ">";
            open = false;
            continue;
        }
        if (open) Out += '>';
        open = false;
        // When Inner takes an element, it has consumed it through its end, so open stays false and
        // copying resumes after it.
        if (token == TXMLPullReader::TToken::StartElement && Inner && Inner(Out, Reader)) continue;
        open = token == TXMLPullReader::TToken::StartElement;
        if (open)
            AppendStartTag(Out, Reader.QualifiedName(), Reader.Attributes());
        else
            AppendEscaped(Out, Reader.Text(), false);
    }
    Out += open ? "/>" : "</" + Reader.QualifiedName() + ">";
}

void SkipElement(TXMLPullReader& Reader)
{
    for (const int depth = Reader.Depth();
         !(Reader.Next() == TXMLPullReader::TToken::EndElement && Reader.Depth() == depth);) {
    }
}
