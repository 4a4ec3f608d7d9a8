/*
 * Wraps a pugixml document behind TXMLDocument, TXMLNode and TXMLNodeList, which each hold an
 * untyped handle to a pugixml node and turn it back into a node on every call. Read methods work
 * on a null handle and give empty results, while methods that change a node throw EXMLDocError
 * when it is null. Loading parses the text with comments kept. On failure it either throws a
 * message naming the source and line, or keeps the part read whole and returns that message.
 * Saving writes compact UTF-8 with no declaration of its own, after any declaration the caller
 * passes, and replaces stray bytes so the written text is valid.
 */
#include "platform/xml/XMLDoc.h"

#include <pugixml.hpp>


#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Utf8.h"
#include "platform/xml/XMLDamage.h"

namespace {
// A null handle gives a null pugixml node, whose accessors return empty names and values, so the
// read methods below need no null check.
pugi::xml_node Node(void* handle) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(handle)); }
void* Handle(pugi::xml_node node) { return node.internal_object(); }

// Used by every method that changes a node, so an edit through a null TXMLNode raises an error
// instead of doing nothing.
pugi::xml_node RequireNode(void* handle)
{
    if (!handle) throw EXMLDocError("Node is missing");
    return Node(handle);
}

bool IsText(pugi::xml_node n) { return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata; }
}  // namespace

std::string TXMLNode::NodeName() const { return Node(node_).name(); }

TXMLNodeType TXMLNode::NodeType() const
{
    switch (Node(node_).type()) {
    case pugi::node_element: return TXMLNodeType::ntElement;
    case pugi::node_pcdata:
    case pugi::node_cdata: return TXMLNodeType::ntText;
    case pugi::node_comment: return TXMLNodeType::ntComment;
    default: return TXMLNodeType::ntOther;
    }
}

// Joins only the direct text and CDATA children, so for <a>x<b>y</b>z</a> it gives "xz". A text or
// comment node gives its own value.
std::string TXMLNode::Text() const
{
    const pugi::xml_node n = Node(node_);
    if (n.type() != pugi::node_element) return n.value();
    std::string text;
    for (pugi::xml_node child : n.children())
        if (IsText(child)) text += child.value();
    return text;
}

// Visits the subtree depth-first in document order, so for <a>x<b>y</b>z</a> it gives "xyz".
std::string TXMLNode::InnerText() const
{
    const pugi::xml_node n = Node(node_);
    if (n.type() != pugi::node_element) return n.value();
    // Walked without recursion, so that no nesting depth can exhaust the stack.
    std::string text;
    pugi::xml_node at = n.first_child();
    while (at && at != n) {
        if (IsText(at)) text += at.value();
        if (at.type() == pugi::node_element && at.first_child()) {
            at = at.first_child();
            continue;
        }
        while (at != n && !at.next_sibling()) at = at.parent();
        if (at != n) at = at.next_sibling();
    }
    return text;
}

void TXMLNode::SetText(const std::string& text)
{
    pugi::xml_node n = RequireNode(node_);
    for (pugi::xml_node child = n.first_child(); child;) {
        // The next sibling is taken before the removal, because a removed child no longer links to
        // it. An empty text leaves the element with no text node at all.
        pugi::xml_node next = child.next_sibling();
        if (IsText(child)) n.remove_child(child);
        child = next;
    }
    if (!text.empty()) n.append_child(pugi::node_pcdata).set_value(text.c_str());
}

bool TXMLNode::HasAttribute(const std::string& name) const
{
    return static_cast<bool>(Node(node_).attribute(name.c_str()));
}

std::string TXMLNode::Attribute(const std::string& name) const
{
    return Node(node_).attribute(name.c_str()).value();
}

std::vector<std::pair<std::string, std::string>> TXMLNode::Attributes() const
{
    std::vector<std::pair<std::string, std::string>> attributes;
    for (pugi::xml_attribute a : Node(node_).attributes())
        attributes.emplace_back(a.name(), a.value());
    return attributes;
}

void TXMLNode::SetAttribute(const std::string& name, const std::string& value)
{
    pugi::xml_node n = RequireNode(node_);
    // An existing attribute is overwritten where it stands; only a new name is appended at the
    // end.
    pugi::xml_attribute a = n.attribute(name.c_str());
    if (!a) a = n.append_attribute(name.c_str());
    a.set_value(value.c_str());
}

TXMLNodeList TXMLNode::ChildNodes() const { return TXMLNodeList(node_); }

TXMLNode TXMLNode::FirstChild() const { return TXMLNode(Handle(Node(node_).first_child())); }

TXMLNode TXMLNode::NextSibling() const { return TXMLNode(Handle(Node(node_).next_sibling())); }

TXMLNode TXMLNode::FindNode(const std::string& name) const
{
    return TXMLNode(Handle(Node(node_).child(name.c_str())));
}

TXMLNode TXMLNode::Child(const std::string& name) const
{
    TXMLNode found = FindNode(name);
    if (!found) throw EXMLDocError("Node \"" + name + "\" not found");
    return found;
}

TXMLNode TXMLNode::AddChild(const std::string& name)
{
    return TXMLNode(Handle(RequireNode(node_).append_child(name.c_str())));
}

TXMLNode TXMLNode::InsertChildBefore(const std::string& name, const TXMLNode& Before)
{
    pugi::xml_node parent = RequireNode(node_);
    // A null Before means no anchor, so the child goes last.
    if (Before.IsNull()) return AddChild(name);
    return TXMLNode(Handle(parent.insert_child_before(name.c_str(), Node(Before.node_))));
}

TXMLNode TXMLNode::Parent() const
{
    const pugi::xml_node parent = Node(node_).parent();
    // Top-level elements have the document node as parent, which is not an element, so Parent() of
    // the document element is null.
    return parent.type() == pugi::node_element ? TXMLNode(Handle(parent)) : TXMLNode();
}

void TXMLNode::RemoveChild(const TXMLNode& Child)
{
    if (!Child.IsNull()) RequireNode(node_).remove_child(Node(Child.node_));
}

// Counts every kind of child, comments and texts included, by walking the list. operator[] also
// walks, so a loop over indexes costs time quadratic in the child count.
int TXMLNodeList::Count() const
{
    int count = 0;
    for (pugi::xml_node child = Node(parent_).first_child(); child; child = child.next_sibling()) ++count;
    return count;
}

TXMLNode TXMLNodeList::operator[](int index) const
{
    // A negative index, or one past the last child, gives a null node.
    if (index < 0) return {};
    pugi::xml_node child = Node(parent_).first_child();
    while (child && index-- > 0) child = child.next_sibling();
    return TXMLNode(Handle(child));
}

TXMLNode TXMLNodeList::FindNode(const std::string& name) const { return TXMLNode(parent_).FindNode(name); }

struct TXMLDocument::Impl {
    pugi::xml_document doc;
    bool keepSpaceOnlyText = false;
};

TXMLDocument::TXMLDocument() : impl_(std::make_unique<Impl>()) {}
TXMLDocument::~TXMLDocument() = default;

void TXMLDocument::Clear() { impl_->doc.reset(); }

void TXMLDocument::KeepSpaceOnlyText(bool Keep) { impl_->keepSpaceOnlyText = Keep; }

namespace {
pugi::xml_parse_result Parse(pugi::xml_document& doc, const std::string& xml, bool keepSpaceOnlyText = false)
{
    // This flag keeps a text of spaces only when it is an element's sole child; without it such
    // texts are dropped.
    const unsigned spaceText = keepSpaceOnlyText ? pugi::parse_ws_pcdata_single : 0;
    return doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_comments | spaceText);
}

// The file's own name leads, so that the user knows which file to look at.
std::string Damage_Message(const std::string& subject, const pugi::xml_parse_result& result, const std::string& xml)
{
    return subject + " is damaged (" + Damage_In_Words(result, xml) + ")";
}

// When there is no "/", rfind gives npos and npos + 1 wraps to 0, so the whole path is kept:
// "a/b.xml" becomes "b.xml: the file".
std::string File_Subject(const std::string& path) { return path.substr(path.rfind('/') + 1) + ": the file"; }

std::string Read_XML_File(const std::string& path)
{
    try {
        return ReadFileBytes(path);
    } catch (const EInOutError& e) {
        // Read failures come out as EXMLDocError, the same type a parse failure throws, so callers
        // catch one type.
        throw EXMLDocError(e.Message());
    }
}
} // namespace

void TXMLDocument::LoadFromXML(const std::string& xml) { Load(xml, "The XML text"); }

void TXMLDocument::LoadFromFile(const std::string& path) { Load(Read_XML_File(path), File_Subject(path)); }

void TXMLDocument::Load(const std::string& xml, const std::string& subject)
{
    const pugi::xml_parse_result result = Parse(impl_->doc, xml, impl_->keepSpaceOnlyText);
    if (!result) {
        // A failed parse leaves the nodes read so far in the document; clearing it means a failed
        // load never leaves a partial tree.
        Clear();
        throw EXMLDocError(Damage_Message(subject, result, xml));
    }
}

// Returns "" on success. Otherwise it returns the damage message and the document keeps only what
// was read whole. Space-only texts are dropped here whatever KeepSpaceOnlyText says.
std::string TXMLDocument::LoadReadablePart(const std::string& path)
{
    const std::string xml = Read_XML_File(path);
    const pugi::xml_parse_result result = Parse(impl_->doc, xml);
    if (result) return "";
    Keep_Readable_Part(impl_->doc, result, xml);
    return Damage_Message(File_Subject(path), result, xml);
}

namespace {
// Every byte that begins no UTF-8 sequence becomes U+FFFD: a text that reached a document
// from outside (a file in another code page, a surrogate from an escape) makes no written file
// ill-formed.
std::string Valid_Utf8(std::string text)
{
    if (utf8::IsValid(text)) return text;
    const std::vector<size_t> offsets = utf8::CharOffsets(text);
    std::string valid;
    // Each replacement grows one byte into three, hence the extra room.
    valid.reserve(text.size() + text.size() / 8);
    // Consecutive offsets bound one sequence each, so a lone byte of 0x80 or more is a stray byte:
    // "a\xFF" becomes "a" followed by EF BF BD.
    for (size_t i = 0; i + 1 < offsets.size(); ++i) {
        const size_t length = offsets[i + 1] - offsets[i];
        if (length == 1 && static_cast<unsigned char>(text[offsets[i]]) >= 0x80)
            valid += "\xEF\xBF\xBD";
        else
            valid.append(text, offsets[i], length);
    }
    return valid;
}
} // namespace

namespace {
class TStringWriter : public pugi::xml_writer {
public:
    explicit TStringWriter(std::string& Text) : FText(Text) {}
    void write(const void* Data, size_t Size) override { FText.append(static_cast<const char*>(Data), Size); }

private:
    std::string& FText;
};
} // namespace

std::string TXMLDocument::SaveToXML(const std::string& Declaration) const
{
    std::string text = Declaration;
    TStringWriter writer(text);
    // Raw format adds no indentation and no declaration, so the caller's Declaration is the only
    // one, and it passes through the UTF-8 check too.
    impl_->doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return Valid_Utf8(std::move(text));
}

void TXMLDocument::SaveToFile(const std::string& path) const { WriteFileBytes(path, SaveToXML()); }

// The reader keeps its own copy of the text and gives each node and attribute a record of
// its own (64 and 40 bytes on a 64-bit build, rounded up for the pages they come in). Every
// element, comment or instruction starts with a "<"; a text runs up to a "<" that does not
// follow a ">", or to the end; an attribute has its "=".
uint64_t TXMLDocument::TreeSizeOf(const std::string& xml)
{
    constexpr uint64_t kNodeSize = 72, kAttributeSize = 48;
    // The count starts at 1 for the document node itself. For <a x="1">t</a> (14 bytes) it counts
    // the element, the text before "</" and one "=". That gives 28 + 3 × 72 + 48 = 292.
    uint64_t nodes = 1, attributes = 0;
    char previous = '>';
    for (size_t i = 0; i < xml.size(); ++i) {
        const char c = xml[i];
        if (c == '<') {
            if (i + 1 >= xml.size() || xml[i + 1] != '/') ++nodes;
            if (previous != '>') ++nodes;
        } else if (c == '=') {
            ++attributes;
        }
        previous = c;
    }
    return 2 * uint64_t{xml.size()} + nodes * kNodeSize + attributes * kAttributeSize;
}

TXMLNode TXMLDocument::DocumentElement() const
{
    // Skips top-level comments and instructions and gives a null node when there is no element.
    return TXMLNode(Handle(impl_->doc.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; })));
}

// Lists the document's own children, so top-level comments appear next to the document element.
TXMLNodeList TXMLDocument::ChildNodes() const { return TXMLNodeList(Handle(impl_->doc)); }

TXMLNode TXMLDocument::AddChild(const std::string& name)
{
    return TXMLNode(Handle(impl_->doc.append_child(name.c_str())));
}

void TXMLDocument::AddComment(const std::string& text)
{
    impl_->doc.append_child(pugi::node_comment).set_value(text.c_str());
}
