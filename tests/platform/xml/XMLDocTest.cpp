/*
 * Tests the XML document wrapper through its public calls: building a tree and writing it to a
 * string, reading a string whose root element follows a declaration and a comment, raising
 * EXMLDocError for a missing or ill-formed file, and replacing bytes that are not valid UTF-8 when
 * the document is written.
 */
#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf8.h"
#include "platform/xml/XMLDoc.h"
#include "support/TestFiles.h"

TEST(XMLDoc, WritesUtf8WithoutDeclarationOrIndentation)
{
    TXMLDocument doc;
    TXMLNode root = doc.AddChild("Par_Gen");
    root.AddChild("IP_1").SetText("192");
    root.AddChild("Name").SetText("Größe & <x>");
    TXMLNode row = root.AddChild("row");
    row.SetAttribute("Index", "0x2000");
    // The comment is added to the document, not to the root, so it is written after the closing
    // root tag.
    doc.AddComment("SW_VERSION = 1.002");
    EXPECT_EQ(doc.SaveToXML(),
              "<Par_Gen><IP_1>192</IP_1><Name>Größe &amp; &lt;x&gt;</Name><row Index=\"0x2000\"/></Par_Gen>"
              "<!--SW_VERSION = 1.002-->");
}

TEST(XMLDoc, RootIsTheFirstElementWhateverComesBefore)
{
    TXMLDocument doc;
    doc.LoadFromXML("<?xml version=\"1.0\"?>\n<!-- saved by a tool -->\n<Other>\n  <a>1</a>\n  <b/>\n</Other>");
    TXMLNode root = doc.DocumentElement();
    ASSERT_TRUE(root);
    EXPECT_EQ(root.NodeName(), "Other");
    EXPECT_EQ(root.Child("a").Text(), "1");
    EXPECT_EQ(root.Child("b").Text(), "");
    EXPECT_FALSE(root.FindNode("c"));
    // Child raises on a missing name, while FindNode returns a null node that still answers
    // Attribute with an empty string.
    EXPECT_THROW(root.Child("c"), EXMLDocError);
    EXPECT_EQ(root.FindNode("c").Attribute("x"), "");
}

TEST(XMLDoc, LoadErrorsRaise)
{
    TempDir dir;
    TXMLDocument doc;
    EXPECT_THROW(doc.LoadFromFile(dir.File("none.xml")), EXMLDocError);
    WriteTestFile(dir.File("bad.xml"), "<a><b></a>");
    EXPECT_THROW(doc.LoadFromFile(dir.File("bad.xml")), EXMLDocError);
    // After the failed loads, the document holds no root element.
    EXPECT_FALSE(doc.DocumentElement());
}

// A text that reached a document from outside in another code page, or a surrogate written
// as UTF-8, would make the written file ill-formed: each such byte is written as U+FFFD.
TEST(XMLDoc, WrittenDocumentsAreValidUtf8)
{
    TXMLDocument doc;
    TXMLNode root = doc.AddChild("r");
    root.SetAttribute("a", "caf\xE9");
    root.AddChild("t").SetText("\xED\xA0\x80|\xC3\xA4|\x80|\xF0\x9F\x98\x80");
    const std::string xml = doc.SaveToXML();
    EXPECT_TRUE(utf8::IsValid(xml)) << xml;
    EXPECT_EQ(xml, "<r a=\"caf\xEF\xBF\xBD\"><t>\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD|\xC3\xA4|\xEF\xBF\xBD|"
                   "\xF0\x9F\x98\x80</t></r>");
}
