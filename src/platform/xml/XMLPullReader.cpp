#include "platform/xml/XMLPullReader.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include "platform/rtl/Exceptions.h"

struct TXMLPullReader::TImpl {
    explicit TImpl(const std::string& Xml)
        : Bytes(QByteArray::fromRawData(Xml.data(), static_cast<qsizetype>(Xml.size()))), Reader(Bytes)
    {
        // Prefixes are dropped rather than resolved, as the tree reader's callers do: a part
        // is read by its element names whatever namespaces it declares.
        Reader.setNamespaceProcessing(false);
    }
    QByteArray Bytes;
    QXmlStreamReader Reader;
    std::string Subject;
};

namespace {
std::string LocalPart(const std::string& Name)
{
    const size_t colon = Name.find(':');
    return colon == std::string::npos ? Name : Name.substr(colon + 1);
}
} // namespace

TXMLPullReader::TXMLPullReader(const std::string& Xml, const std::string& Subject, int MaxDepth)
    : FImpl(std::make_unique<TImpl>(Xml)), FMaxDepth(MaxDepth)
{
    FImpl->Subject = Subject;
}

TXMLPullReader::~TXMLPullReader() = default;

TXMLPullReader::TToken TXMLPullReader::Next()
{
    QXmlStreamReader& reader = FImpl->Reader;
    for (;;) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (FMaxDepth > 0 && FOpen >= FMaxDepth)
                throw EXMLDocError(FImpl->Subject + " nests its elements deeper than " + std::to_string(FMaxDepth) +
                                   " (line " + std::to_string(reader.lineNumber()) + ")");
            FDepth = ++FOpen;
            FQualifiedName = reader.qualifiedName().toUtf8().toStdString();
            FName = LocalPart(FQualifiedName);
            return TToken::StartElement;
        case QXmlStreamReader::EndElement:
            FQualifiedName = reader.qualifiedName().toUtf8().toStdString();
            FName = LocalPart(FQualifiedName);
            FDepth = FOpen--;
            return TToken::EndElement;
        case QXmlStreamReader::Characters:
            FText = reader.text().toUtf8().toStdString();
            FDepth = FOpen;
            return TToken::Text;
        case QXmlStreamReader::EndDocument:
            return TToken::EndOfDocument;
        case QXmlStreamReader::Invalid:
            throw EXMLDocError(FImpl->Subject + " is damaged (line " + std::to_string(reader.lineNumber()) +
                               ": " + reader.errorString().toStdString() + ")");
        default:
            break;
        }
    }
}

std::string TXMLPullReader::Attribute(const std::string& Name) const
{
    // Asked of a const list: a list that is not would copy every attribute to be walked.
    const QXmlStreamAttributes attributes = FImpl->Reader.attributes();
    return attributes.value(QLatin1StringView(Name.data(), static_cast<qsizetype>(Name.size())))
        .toUtf8()
        .toStdString();
}

std::vector<std::pair<std::string, std::string>> TXMLPullReader::Attributes() const
{
    const QXmlStreamAttributes attributes = FImpl->Reader.attributes();
    std::vector<std::pair<std::string, std::string>> all;
    all.reserve(static_cast<size_t>(attributes.size()));
    for (const QXmlStreamAttribute& attribute : attributes)
        all.emplace_back(attribute.qualifiedName().toUtf8().toStdString(),
                         attribute.value().toUtf8().toStdString());
    return all;
}
