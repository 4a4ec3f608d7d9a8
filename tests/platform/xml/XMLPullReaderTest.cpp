#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"
#include "platform/xml/XMLPullReader.h"

namespace {

// Every token of a text, as "<name@depth", ">name@depth" and "'text@depth".
std::string Tokens(const std::string& Xml)
{
    TXMLPullReader reader(Xml, "The text");
    std::string tokens;
    for (TXMLPullReader::TToken token; (token = reader.Next()) != TXMLPullReader::TToken::EndOfDocument;) {
        const char* mark = token == TXMLPullReader::TToken::StartElement ? "<"
                           : token == TXMLPullReader::TToken::EndElement ? ">"
                                                                         : "'";
        const std::string& what = token == TXMLPullReader::TToken::Text ? reader.Text() : reader.Name();
        tokens += mark + what + "@" + std::to_string(reader.Depth()) + " ";
    }
    return tokens;
}

TEST(XMLPullReaderTest, TokensComeWithTheirDepthAndWithoutPrefixes)
{
    EXPECT_EQ(Tokens("<?xml version=\"1.0\"?><!-- c --><x:a xmlns:x=\"u\"><b>t &amp; <![CDATA[<c>]]></b><c/></x:a>"),
              "<a@1 <b@2 't & @2 '<c>@2 >b@2 <c@2 >c@2 >a@1 ");
    EXPECT_EQ(Tokens("<a> </a>"), "<a@1 ' @1 >a@1 ");
}

TEST(XMLPullReaderTest, AttributesAreFoundByTheirWrittenName)
{
    const std::string xml = "<c r=\"B2\" t=\"s\" xml:space=\"preserve\" e=\"&lt;\xC3\xA4\"/>";
    TXMLPullReader reader(xml, "The text");
    ASSERT_EQ(reader.Next(), TXMLPullReader::TToken::StartElement);
    EXPECT_EQ(reader.Attribute("r"), "B2");
    EXPECT_EQ(reader.Attribute("xml:space"), "preserve");
    EXPECT_EQ(reader.Attribute("e"), "<\xC3\xA4");
    EXPECT_EQ(reader.Attribute("missing"), "");
}

// Damage is reported with the subject and its line; nesting of any depth is walked.
TEST(XMLPullReaderTest, DamageIsNamedAndDeepNestingIsWalked)
{
    for (const std::string damaged : {"<a><b></a>", "<a>", "<a>&bogus;</a>", "<a></a><b/>"}) {
        SCOPED_TRACE(damaged);
        try {
            Tokens(damaged);
            ADD_FAILURE() << "read as well-formed";
        } catch (const EXMLDocError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("The text is damaged (line 1: ", 0), 0u) << e.what();
        }
    }
    std::string deep;
    for (int i = 0; i < 200000; ++i)
        deep += "<d>";
    for (int i = 0; i < 200000; ++i)
        deep += "</d>";
    TXMLPullReader reader(deep, "The text");
    int deepest = 0;
    while (reader.Next() != TXMLPullReader::TToken::EndOfDocument)
        deepest = std::max(deepest, reader.Depth());
    EXPECT_EQ(deepest, 200000);
}

// A reader given a deepest nesting reads a text up to it and refuses a deeper one, naming the
// subject, the bound and the line.
TEST(XMLPullReaderTest, ABoundedReaderRefusesDeeperNesting)
{
    const auto read = [](const std::string& Xml) {
        TXMLPullReader reader(Xml, "The part", 3);
        std::string ended = "read";
        try {
            while (reader.Next() != TXMLPullReader::TToken::EndOfDocument) {
            }
        } catch (const EXMLDocError& e) {
            ended = e.what();
        }
        return ended;
    };
    EXPECT_EQ(read("<a><b><c/></b><b>\n<c>t</c></b></a>"), "read");
    EXPECT_EQ(read("<a><b>\n<c><d/></c></b></a>"), "The part nests its elements deeper than 3 (line 2)");
}

} // namespace
