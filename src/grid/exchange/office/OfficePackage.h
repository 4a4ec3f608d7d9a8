#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/xml/XMLDoc.h"
#include "platform/zip/ZipArchive.h"

// Element names without their namespace prefix, so that "x:row" and "row" are alike.
std::string PartLocalName(const TXMLNode& Node);
std::vector<TXMLNode> PartChildElements(const TXMLNode& Parent, const std::string& Name);
TXMLNode PartFirstChild(const TXMLNode& Parent, const std::string& Name); // null when none

// A package that is readable but would take more memory to read than a document may: the
// refusal says that the file is too large, not that it is damaged.
class EPackageTooLarge : public Exception {
    using Exception::Exception;
};

struct TPackageRelation {
    std::string Id;
    std::string Type;
    std::string Target; // the part's name inside the package, without a leading "/"
};

// An Office Open XML package: a zip archive of XML parts tied together by relationship
// parts. A part is unpacked when it is first read; the package is written whole, the parts
// nobody read as they were stored.
class TOfficePackage {
public:
    // The deepest nesting a part is read with as a stream: the parts' own elements go a few
    // levels deep, and a part of a few kilobytes packed could nest millions deep, each level
    // kept while it is open.
    static constexpr int kMaxStreamDepth = 1000;
    // The most the parts read from one package may take in memory together: their texts,
    // their trees, and the texts written back with their packed copies. A tree costs ten times
    // its text and more, so a package far inside the zip layer's bound could otherwise take
    // gigabytes, and a part that packs a thousandfold takes seconds for each hundred
    // megabytes. Far above any real document's parts.
    static constexpr uint64_t kMaxReadSize = uint64_t{320} << 20;

    // Raises EExtGridError when the file is a legacy binary Office file (LegacyKind names it,
    // such as "Excel 97-2003 workbook (.xls)"), else the zip errors.
    static TOfficePackage LoadFromFile(const std::string& FileName, const std::string& LegacyKind);
    // A package from its parts' texts.
    explicit TOfficePackage(const std::vector<TZipEntry>& Parts = {});
    void SaveToFile(const std::string& FileName) const { FZip.SaveToFile(FileName); }

    bool HasPart(const std::string& Name) const { return FZip.Contains(Name); }
    // Raises EXMLDocError naming the part when it is missing, not well-formed or declares a
    // document type,
    // EPackageTooLarge when it would take the parts read past kMaxReadSize (judged by the size
    // the package claims for it before it is unpacked, and by its text after), and
    // EZipEntryTooLarge when it would unpack to more than the package may give.
    void ReadPart(const std::string& Name, TXMLDocument& Doc) const;
    // The part's text, for a reader that walks it as a stream and bounds what it keeps itself.
    // Raises EXMLDocError when it is missing or declares a document type, EZipEntryTooLarge
    // as ReadPart.
    const std::string& ReadText(const std::string& Name) const;
    // Unpacks the parts a read needs together: EZipEntryTooLarge, before any is unpacked,
    // when together they would unpack to more than the package may give. Missing parts and
    // empty names are passed over.
    void UnpackParts(const std::vector<std::string>& Names) const { FZip.Unpack(Names); }
    // The part's text piece by piece, for a reader that only looks through it: however large
    // the part, it is never unpacked whole. A missing part gives nothing.
    void ReadPieces(const std::string& Name, const std::function<void(std::string_view)>& Piece) const
    {
        FZip.ReadPieces(Name, Piece);
    }
    void WritePart(const std::string& Name, const TXMLDocument& Doc);
    // The part's text as a writer that streams it made it.
    void WriteText(const std::string& Name, std::string Text) { FZip.Write(Name, std::move(Text)); }
    // Takes the part out with its content type and the source's relation to it.
    void RemovePart(const std::string& SourcePart, const std::string& Name);

    std::vector<TPackageRelation> Relations(const std::string& SourcePart) const;
    // The target of the first relation whose type ends in "/" + TypeName; "" when none.
    std::string RelatedPart(const std::string& SourcePart, const std::string& TypeName) const;
    // The main document part (workbook, document).
    std::string MainPart() const { return RelatedPart("", "officeDocument"); }
    static std::string RelationsPartOf(const std::string& SourcePart);

private:
    TZipArchive FZip;
    // What each part read takes, by its latest text: a part read again counts once.
    mutable std::map<std::string, uint64_t> FReadSizes;
    // Raises EPackageTooLarge when a part read at Size would take the parts read past
    // kMaxReadSize.
    void CheckReadSize(const std::string& Name, uint64_t Size) const;
};
