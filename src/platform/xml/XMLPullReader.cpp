#include "platform/xml/XMLPullReader.h"

#include <QIODevice>
#include <QXmlStreamReader>

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/xml/XMLLayoutFilter.h"

namespace {
// The text less its layout, as the stream reader reads it: the reader builds a token of
// each run of text, however long.
class TLayoutSkippingDevice : public QIODevice {
public:
    explicit TLayoutSkippingDevice(const std::string& Xml) : FFilter(Xml) { open(ReadOnly | Unbuffered); }
    bool isSequential() const override { return true; }
    bool atEnd() const override { return FFilter.AtEnd(); }

protected:
    qint64 readData(char* Data, qint64 MaxSize) override
    {
        return static_cast<qint64>(FFilter.Read(Data, static_cast<size_t>(MaxSize)));
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    TXMLLayoutFilter FFilter;
};
} // namespace

struct TXMLPullReader::TImpl {
    explicit TImpl(const std::string& Xml) : Text(Xml), Device(Xml), Reader(&Device)
    {
        // Prefixes are dropped rather than resolved, as the tree reader's callers do: a part
        // is read by its element names whatever namespaces it declares.
        Reader.setNamespaceProcessing(false);
    }
    // The line of the text given at the reader's place: the layout passed over held lines
    // too. Found by filtering the text again up to that place, as only a refusal asks.
    int Line() const
    {
        TXMLLayoutFilter filter(Text);
        if (!filter.Filters()) return static_cast<int>(Reader.lineNumber());
        char byte = 0;
        // The reader counts its place in UTF-16 units: one a character, two beyond U+FFFF.
        for (qint64 units = 0; units < Reader.characterOffset() && filter.Read(&byte, 1) == 1;) {
            const auto lead = static_cast<unsigned char>(byte);
            if ((lead & 0xC0) != 0x80) units += lead >= 0xF0 ? 2 : 1;
        }
        const auto at = static_cast<std::ptrdiff_t>(filter.SourceOffset());
        return 1 + static_cast<int>(std::count(Text.begin(), Text.begin() + at, '\n'));
    }
    const std::string& Text;
    TLayoutSkippingDevice Device;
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
                                   " (line " + std::to_string(FImpl->Line()) + ")");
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
            throw EXMLDocError(FImpl->Subject + " is damaged (line " + std::to_string(FImpl->Line()) +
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
