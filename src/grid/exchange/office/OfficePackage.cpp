/*
 * Reads and writes an Office Open XML package held as a zip archive, turning its parts into XML
 * trees and back. A file is refused up front when it is a legacy compound file, and a part when it
 * declares a document type or would take the parts read past kMaxReadSize. ReadPart checks a
 * part's packed claim first, then its text and tree, and records the cost in FReadSizes so every
 * later read counts against the same budget. Relations turns a source part's relationship part
 * into package names, which RelatedPart, MainPart and RemovePart build on.
 */
#include "grid/exchange/office/OfficePackage.h"

#include <algorithm>
#include <functional>
#include <string>

#include "grid/foundation/model/ExtGridError.h"
#include "platform/rtl/Files.h"

// The name after the first colon, "x:row" giving "row"; a name without a colon is kept whole.
std::string PartLocalName(const TXMLNode& Node)
{
    const std::string name = Node.NodeName();
    const size_t colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

std::vector<TXMLNode> PartChildElements(const TXMLNode& Parent, const std::string& Name)
{
    std::vector<TXMLNode> found;
    // Only element children count; text and comments between them are passed over.
    for (TXMLNode child = Parent.FirstChild(); child; child = child.NextSibling())
        if (child.NodeType() == TXMLNodeType::ntElement && PartLocalName(child) == Name) found.push_back(child);
    return found;
}

TXMLNode PartFirstChild(const TXMLNode& Parent, const std::string& Name)
{
    for (TXMLNode child = Parent.FirstChild(); child; child = child.NextSibling())
        if (child.NodeType() == TXMLNodeType::ntElement && PartLocalName(child) == Name) return child;
    return {};
}

namespace {
bool IsLegacyCompoundFile(const std::string& FileName)
{
    // A file shorter than the signature compares unequal and is read as a zip.
    static const std::string signature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    try {
        return ReadFileBytes(FileName).compare(0, signature.size(), signature) == 0;
    } catch (const Exception&) {
        // A file that cannot be read is left to the zip reader, which raises its own error.
        return false; // the zip reader says what is wrong with the file
    }
}

// "xl/worksheets/../media/a.png" -> "xl/media/a.png".
std::string NormalisedPartName(const std::string& Name)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // Running to Name.size() takes the last segment too, empty after a trailing slash; empty
    // segments and "." are dropped, and ".." above the top is dropped too, so "../a" gives "a".
    while (start <= Name.size()) {
        const size_t slash = std::min(Name.find('/', start), Name.size());
        const std::string part = Name.substr(start, slash - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string result;
    for (const std::string& part : parts)
        result += (result.empty() ? "" : "/") + part;
    return result;
}

std::string PackageFolderOf(const std::string& Part)
{
    const size_t slash = Part.rfind('/');
    // The folder with its slash, "xl/workbook.xml" giving "xl/"; "" for a part at the top.
    return slash == std::string::npos ? "" : Part.substr(0, slash + 1);
}
} // namespace

TOfficePackage TOfficePackage::LoadFromFile(const std::string& FileName, const std::string& LegacyKind)
{
    if (IsLegacyCompoundFile(FileName))
        throw EExtGridError("\"" + FileName + "\" is a binary " + LegacyKind +
                            " file; only Office Open XML files can be read and written");
    TOfficePackage package;
    package.FZip = TZipArchive::LoadFromFile(FileName);
    return package;
}

TOfficePackage::TOfficePackage(const std::vector<TZipEntry>& Parts)
{
    for (const TZipEntry& part : Parts)
        FZip.Write(part.Name, part.Data);
}

void TOfficePackage::ReadPart(const std::string& Name, TXMLDocument& Doc) const
{
    // A tree takes at least twice its text: a part that could not fit is refused before it
    // is unpacked.
    if (!FZip.Contains(Name)) throw EXMLDocError("The part " + Name + " is missing");
    // A first bound from the size the package claims, before anything is unpacked: a part claiming
    // 100 MiB counts 400 MiB, over the 320 MiB budget, and is refused unread.
    CheckReadSize(Name, 4 * FZip.SizeOf(Name));
    const std::string& xml = ReadText(Name);
    // The real cost once the text is out: its tree and twice its text. It is stored under the
    // part's name, so a part read again replaces its old cost rather than adding to it.
    const uint64_t size = TXMLDocument::TreeSizeOf(xml) + 2 * uint64_t{xml.size()};
    CheckReadSize(Name, size);
    FReadSizes[Name] = size;
    Doc.KeepSpaceOnlyText(true);
    Doc.LoadFromXML(xml);
}

void TOfficePackage::CheckReadSize(const std::string& Name, uint64_t Size) const
{
    uint64_t others = 0;
    for (const auto& [part, size] : FReadSizes)
        if (part != Name) others += size;
    // The min keeps the subtraction from wrapping when the others already exceed the budget. With
    // 300 MiB read elsewhere, a 30 MiB part fails, since 30 > 320 - 300.
    if (Size > kMaxReadSize - std::min(others, kMaxReadSize))
        throw EPackageTooLarge("The file is too large to read: its part " + Name + " would take " +
                               std::to_string(Size >> 20) + " MiB of memory to read and write back, more than the " +
                               std::to_string(kMaxReadSize >> 20) + " MiB a document's parts may take together");
}

namespace {
bool StartsAt(const std::string& Text, size_t At, const char* Start)
{
    return Text.compare(At, std::char_traits<char>::length(Start), Start) == 0;
}

// Whether the text declares a document type before its first element. Only its prologue is
// read: the declaration, instructions, comments and blanks.
bool HasDocumentType(const std::string& Xml)
{
    // A UTF-8 byte-order mark is skipped before the prologue is walked.
    size_t at = StartsAt(Xml, 0, "\xEF\xBB\xBF") ? 3 : 0;
    for (;;) {
        at = Xml.find_first_not_of(" \t\r\n", at);
        if (at == std::string::npos) return false;
        if (StartsAt(Xml, at, "<!DOCTYPE")) return true;
        const char* end = StartsAt(Xml, at, "<?") ? "?>" : StartsAt(Xml, at, "<!--") ? "-->" : nullptr;
        // Anything other than a declaration, instruction or comment, such as the first element,
        // ends the prologue.
        if (!end) return false;
        at = Xml.find(end, at + 2);
        // An instruction or comment left open to the end holds no document type.
        if (at == std::string::npos) return false;
        at += 2;
    }
}
} // namespace

// No part of an Office package declares a document type, and the entities of one expand
// without bound as the part is read: a part of a few kilobytes could take gigabytes.
const std::string& TOfficePackage::ReadText(const std::string& Name) const
{
    if (!FZip.Contains(Name)) throw EXMLDocError("The part " + Name + " is missing");
    const std::string& text = FZip.Read(Name);
    if (HasDocumentType(text))
        throw EXMLDocError("The part " + Name + " declares a document type, which no Office part has");
    return text;
}

void TOfficePackage::WritePart(const std::string& Name, const TXMLDocument& Doc)
{
    FZip.Write(Name, Doc.SaveToXML("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"));
}

namespace {
void RemoveChildrenWhere(TXMLDocument& Doc, const std::string& Name,
                         const std::function<bool(const TXMLNode&)>& Match)
{
    TXMLNode root = Doc.DocumentElement();
    // The matches are collected into a vector first, so removing from the root does not disturb
    // the walk.
    for (const TXMLNode& child : PartChildElements(root, Name))
        if (Match(child)) root.RemoveChild(child);
}
} // namespace

void TOfficePackage::RemovePart(const std::string& SourcePart, const std::string& Name)
{
    FZip.Remove(Name);
    TXMLDocument types;
    ReadPart("[Content_Types].xml", types);
    RemoveChildrenWhere(types, "Override",
                        [&](const TXMLNode& n) { return n.Attribute("PartName") == "/" + Name; });
    WritePart("[Content_Types].xml", types);
    std::vector<std::string> relationIds;
    // Relations gives normalised targets, so they compare directly with Name.
    for (const TPackageRelation& rel : Relations(SourcePart))
        if (rel.Target == Name) relationIds.push_back(rel.Id);
    const std::string relsPart = RelationsPartOf(SourcePart);
    // The relationship part is rewritten only when some relation points at the removed part.
    if (relationIds.empty()) return;
    TXMLDocument rels;
    ReadPart(relsPart, rels);
    RemoveChildrenWhere(rels, "Relationship", [&](const TXMLNode& n) {
        return std::find(relationIds.begin(), relationIds.end(), n.Attribute("Id")) != relationIds.end();
    });
    WritePart(relsPart, rels);
}

std::string TOfficePackage::RelationsPartOf(const std::string& SourcePart)
{
    const size_t slash = SourcePart.rfind('/');
    const std::string name = slash == std::string::npos ? SourcePart : SourcePart.substr(slash + 1);
    // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; the empty source gives "_rels/.rels",
    // the package's own relations, which MainPart reads.
    return PackageFolderOf(SourcePart) + "_rels/" + name + ".rels";
}

std::vector<TPackageRelation> TOfficePackage::Relations(const std::string& SourcePart) const
{
    std::vector<TPackageRelation> relations;
    const std::string relsPart = RelationsPartOf(SourcePart);
    if (!FZip.Contains(relsPart)) return relations;
    TXMLDocument doc;
    ReadPart(relsPart, doc);
    for (const TXMLNode& rel : PartChildElements(doc.DocumentElement(), "Relationship")) {
        // External targets are addresses outside the package, not parts.
        if (rel.Attribute("TargetMode") == "External") continue;
        const std::string target = rel.Attribute("Target");
        const std::string name =
            !target.empty() && target[0] == '/' ? target : PackageFolderOf(SourcePart) + target;
        relations.push_back({rel.Attribute("Id"), rel.Attribute("Type"), NormalisedPartName(name)});
    }
    return relations;
}

std::string TOfficePackage::RelatedPart(const std::string& SourcePart, const std::string& TypeName) const
{
    // Matching on the type's last segment finds the relation under any namespace URI; the first in
    // document order wins.
    const std::string suffix = "/" + TypeName;
    for (const TPackageRelation& rel : Relations(SourcePart))
        if (rel.Type.size() >= suffix.size() &&
            rel.Type.compare(rel.Type.size() - suffix.size(), suffix.size(), suffix) == 0)
            return rel.Target;
    return "";
}
