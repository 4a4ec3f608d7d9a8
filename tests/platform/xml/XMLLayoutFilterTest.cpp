#include <gtest/gtest.h>

#include "platform/xml/XMLLayoutFilter.h"

namespace {

std::string Filtered(const std::string& Xml, size_t ReadSize)
{
    TXMLLayoutFilter filter(Xml);
    std::string text, piece(ReadSize, '\0');
    while (const size_t read = filter.Read(piece.data(), ReadSize))
        text.append(piece, 0, read);
    EXPECT_TRUE(filter.AtEnd());
    EXPECT_EQ(filter.SourceOffset(), Xml.size());
    return text;
}

// A reader takes the text in reads of whatever size it likes: a tag, a text or a run of
// blanks that a read cuts is filtered as if it were read whole.
TEST(XMLLayoutFilterTest, EveryReadSizeGivesTheSameText)
{
    const std::string xml =
        "<?xml version=\"1.0\"?>\n<a v=\"x > y\">\n  <b>  t  </b>\n  <c/>\r\n\t<!-- -->\n <t> </t>\n</a>\n";
    const std::string expected =
        "<?xml version=\"1.0\"?>\n<a v=\"x > y\"><b>  t  </b><c/>\r\n\t<!-- -->\n <t> </t></a>\n";
    for (const size_t size : {1, 2, 3, 7, 64}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(Filtered(xml, size), expected);
    }
}

// A text in UTF-16 and one that declares a document type pass whole: the filter follows
// neither wide blanks nor declarations.
TEST(XMLLayoutFilterTest, WideTextsAndDocumentTypesPassWhole)
{
    const std::string wide("\xFF\xFE<\0a\0>\0 \0<\0b\0/\0>\0<\0/\0a\0>\0", 24);
    const std::string declared = "<!DOCTYPE a [<!ENTITY e \"> <\">]><a> <b/> </a>";
    for (const std::string& xml : {wide, declared})
        EXPECT_EQ(Filtered(xml, 5), xml);
}

} // namespace
