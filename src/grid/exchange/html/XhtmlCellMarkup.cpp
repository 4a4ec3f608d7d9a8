#include "grid/exchange/html/XhtmlCellMarkup.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "grid/foundation/markup/HtmlEntities.h"
#include "grid/exchange/FormatCarriage.h"
#include "platform/rtl/SysUtils.h"

namespace {
bool AllOf(const std::string& Text, size_t From, int (*Test)(int))
{
    return From < Text.size() &&
           std::all_of(Text.begin() + static_cast<std::ptrdiff_t>(From), Text.end(),
                       [Test](char c) { return Test(static_cast<unsigned char>(c)) != 0; });
}

// A numeric character reference's body ("#233", "#xE9") that names a character XML allows.
bool IsXmlCharacterReference(const std::string& Body)
{
    const bool hex = Body.rfind("#x", 0) == 0;
    const size_t digits = hex ? 2 : 1;
    if (!AllOf(Body, digits, hex ? isxdigit : isdigit) || Body.size() - digits > 8) return false;
    const uint64_t code = std::strtoull(Body.c_str() + digits, nullptr, hex ? 16 : 10);
    return code <= 0x10FFFF && IsXmlChar(static_cast<char32_t>(code));
}

// "&name;" of XML's own entities, or a numeric reference; Reference runs from the "&" to the
// ";" and holds no other ";".
bool IsXmlReference(const std::string& Reference)
{
    const std::string body = Reference.substr(1, Reference.size() - 2);
    if (body == "amp" || body == "lt" || body == "gt" || body == "quot" || body == "apos") return true;
    return body.rfind('#', 0) == 0 && IsXmlCharacterReference(body);
}

// Longer than any entity name or character reference with its "&" and ";".
constexpr size_t kLongestReference = 40;

// Writes the "&" at Pos and what it starts; returns the number of characters taken.
size_t AppendAmpersand(const std::string& Text, size_t Pos, std::string& Out)
{
    // Only as far as a reference can reach: a long text of bare "&" is not searched to its
    // end from each of them.
    const size_t semicolon = Text.substr(Pos, kLongestReference).find(';');
    const std::string reference = semicolon == std::string::npos ? std::string() : Text.substr(Pos, semicolon + 1);
    if (!reference.empty() && IsXmlReference(reference)) {
        Out += reference;
        return reference.size();
    }
    if (!reference.empty() && AllOf(reference.substr(0, reference.size() - 1), 1, isalnum)) {
        const std::string character = HtmlDecodeEntities(reference, true);
        if (character != reference) {
            Out += character;
            return reference.size();
        }
    }
    Out += "&amp;";
    return 1;
}

std::string AttributeValue(const std::string& Value)
{
    std::string out;
    for (size_t i = 0; i < Value.size();) {
        const char c = Value[i];
        if (c == '&') {
            i += AppendAmpersand(Value, i, out);
            continue;
        }
        out += c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
        ++i;
    }
    return out;
}

bool IsNameStart(char C) { return std::isalpha(static_cast<unsigned char>(C)) || C == '_'; }
bool IsNameCharacter(char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_' || C == '-' || C == '.'; }
bool IsSpace(char C) { return std::isspace(static_cast<unsigned char>(C)) != 0; }

const char* const kEmptyElements[] = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                      "input", "link", "meta", "param", "source", "track", "wbr"};

bool IsEmptyElement(const std::string& Name)
{
    return std::find(std::begin(kEmptyElements), std::end(kEmptyElements), Name) != std::end(kEmptyElements);
}

struct TMarkupTag {
    bool End = false;
    bool SelfClosed = false;
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Attributes;
    size_t Length = 0;
};

size_t NameEnd(const std::string& Text, size_t Pos)
{
    while (Pos < Text.size() && IsNameCharacter(Text[Pos]))
        ++Pos;
    return Pos;
}

size_t SpacesEnd(const std::string& Text, size_t Pos)
{
    while (Pos < Text.size() && IsSpace(Text[Pos]))
        ++Pos;
    return Pos;
}

// Whether the "<" at Pos starts a tag, as a browser reads it: a name follows it, or "/" and a
// name.
bool StartsTag(const std::string& Text, size_t Pos)
{
    const size_t name = Pos + (Text.compare(Pos, 2, "</") == 0 ? 2 : 1);
    return name < Text.size() && IsNameStart(Text[name]);
}

bool StartsIgnoredTag(const std::string& Text, size_t Pos)
{
    return Text.compare(Pos, 2, "<!") == 0 || Text.compare(Pos, 2, "<?") == 0;
}

// The tag that starts at Pos (StartsTag): its name, its attributes up to the ">" outside
// quotes. None when it runs to the end of the text without one.
std::optional<TMarkupTag> TagAt(const std::string& Text, size_t Pos)
{
    TMarkupTag tag;
    tag.End = Text.compare(Pos, 2, "</") == 0;
    size_t i = Pos + (tag.End ? 2 : 1);
    tag.Name = LowerCase(Text.substr(i, NameEnd(Text, i) - i));
    i = NameEnd(Text, i);
    // Looked up by name, so that a tag of many attributes is read in one pass.
    std::unordered_set<std::string> named;
    while (i < Text.size() && Text[i] != '>') {
        if (!IsNameStart(Text[i])) {
            if (Text[i] == '/') tag.SelfClosed = true;
            else if (!IsSpace(Text[i])) tag.SelfClosed = false;
            ++i;
            continue;
        }
        tag.SelfClosed = false;
        const std::string name = LowerCase(Text.substr(i, NameEnd(Text, i) - i));
        i = SpacesEnd(Text, NameEnd(Text, i));
        std::string value = name;
        if (i < Text.size() && Text[i] == '=') {
            i = SpacesEnd(Text, i + 1);
            if (i < Text.size() && (Text[i] == '"' || Text[i] == '\'')) {
                const size_t close = Text.find(Text[i], i + 1);
                if (close == std::string::npos) return std::nullopt;
                value = Text.substr(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const size_t start = i;
                while (i < Text.size() && !IsSpace(Text[i]) && Text[i] != '>')
                    ++i;
                value = Text.substr(start, i - start);
            }
        }
        // Names from "xml" on are XML's own: a namespace declaration would take the element
        // out of XHTML.
        if (name.rfind("xml", 0) != 0 && named.insert(name).second) tag.Attributes.emplace_back(name, value);
    }
    if (i >= Text.size()) return std::nullopt;
    tag.Length = i + 1 - Pos;
    return tag;
}

// The length of the comment or processing instruction at Pos (StartsIgnoredTag); 0 when it
// runs to the end of the text.
size_t IgnoredTagLength(const std::string& Text, size_t Pos)
{
    const bool comment = Text.compare(Pos, 4, "<!--") == 0;
    const size_t end = comment ? Text.find("-->", Pos + 4) : Text.find('>', Pos + 2);
    return end == std::string::npos ? 0 : end + (comment ? 3 : 1) - Pos;
}

// The elements open at a point of the markup, innermost last. Each name's count answers
// whether an end tag closes anything without a search of the open elements, which would
// make a text of many end tags that close nothing take a time that grows with its square.
class TOpenElements {
public:
    bool Contains(const std::string& Name) const
    {
        const auto found = FCounts.find(Name);
        return found != FCounts.end() && found->second > 0;
    }
    void Push(const std::string& Name)
    {
        FNames.push_back(Name);
        ++FCounts[Name];
    }
    // Writes the end tag of the innermost element and returns its name.
    std::string PopInto(std::string& Out)
    {
        std::string name = std::move(FNames.back());
        FNames.pop_back();
        --FCounts[name];
        Out += "</" + name + ">";
        return name;
    }
    bool Empty() const { return FNames.empty(); }

private:
    std::vector<std::string> FNames;
    std::unordered_map<std::string, size_t> FCounts;
};

void WriteTag(const TMarkupTag& Tag, TOpenElements& Open, std::string& Out)
{
    if (Tag.End) {
        if (!Open.Contains(Tag.Name)) return;
        for (std::string closed; closed != Tag.Name;)
            closed = Open.PopInto(Out);
        return;
    }
    Out += "<" + Tag.Name;
    for (const auto& [name, value] : Tag.Attributes)
        Out += " " + name + "=\"" + AttributeValue(value) + "\"";
    if (Tag.SelfClosed || IsEmptyElement(Tag.Name)) {
        Out += " />";
        return;
    }
    Out += ">";
    Open.Push(Tag.Name);
}
} // namespace

std::string XhtmlCellMarkup(const std::string& Markup)
{
    std::string out;
    out.reserve(Markup.size());
    TOpenElements open;
    // Once a tag has run to the end of the text, the rest is text: a browser would take it
    // into that tag, and reading each later "<" to the end again would take a long text
    // time that grows with its square.
    bool tagsAhead = true;
    for (size_t i = 0; i < Markup.size();) {
        const char c = Markup[i];
        if (c == '&') {
            i += AppendAmpersand(Markup, i, out);
            continue;
        }
        if (c == '<' && tagsAhead && StartsIgnoredTag(Markup, i)) {
            if (const size_t ignored = IgnoredTagLength(Markup, i)) {
                i += ignored;
                continue;
            }
            tagsAhead = false;
        } else if (c == '<' && tagsAhead && StartsTag(Markup, i)) {
            if (const std::optional<TMarkupTag> tag = TagAt(Markup, i)) {
                WriteTag(*tag, open, out);
                i += tag->Length;
                continue;
            }
            tagsAhead = false;
        }
        out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
        ++i;
    }
    while (!open.Empty())
        open.PopInto(out);
    return out;
}
