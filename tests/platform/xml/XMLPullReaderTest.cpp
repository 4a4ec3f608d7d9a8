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

// The blanks between element tags that are no element's text are passed over; an element's
// whole text of blanks, blanks beside text or a CDATA section, and whatever a tag, a comment
// or a section holds come as they were.
TEST(XMLPullReaderTest, LayoutBetweenElementsIsPassedOver)
{
    const struct {
        const char* Xml;
        const char* Tokens;
    } cases[] = {
        {"<a>\n  <b> x </b>\r\n\t<c/>\n  <t> </t>\n</a>\n", "<a@1 <b@2 ' x @2 >b@2 <c@2 >c@2 <t@2 ' @2 >t@2 >a@1 "},
        {"<a> x <b/> y </a>", "<a@1 ' x @1 <b@2 >b@2 ' y @1 >a@1 "},
        {"<a>  <![CDATA[ c ]]>  </a>", "<a@1 '  @1 ' c @1 '  @1 >a@1 "},
        {"<a> <!-- c > d --> <b/></a>", "<a@1 ' @1 ' @1 <b@2 >b@2 >a@1 "},
        {"<a v=\"1 > 2\"> <b v='/'>  </b></a>", "<a@1 <b@2 '  @2 >b@2 >a@1 "},
        {"<a v=\"it's > 1\" w='\"'>\n<b/></a>", "<a@1 <b@2 >b@2 >a@1 "},
        {"<a>x> <b/></a>", "<a@1 'x> @1 <b@2 >b@2 >a@1 "},
        {"<a><![CDATA[x>  <y]]></a>", "<a@1 'x>  <y@1 >a@1 "},
        {"<a><!-- <b> --> <c/></a>", "<a@1 ' @1 <c@2 >c@2 >a@1 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Xml);
        EXPECT_EQ(Tokens(c.Xml), c.Tokens);
    }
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
    // The layout passed over holds lines too.
    EXPECT_EQ(read("<a>\n\n<b>\n  <c>\n <d/></c></b></a>"), "The part nests its elements deeper than 3 (line 5)");
}

} // namespace
