#include <gtest/gtest.h>

#include "../../GridOnForm.h"
#include "../XmlLint.h"
#include "grid/foundation/model/HTMLSettings.h"
#include "support/TestFiles.h"

namespace {

class XhtmlValidUtf8Test : public GridOnForm {
protected:
    TempDir dir;
};

// A cell holding bytes that are no UTF-8 goes into the XHTML text as U+FFFD: the page stays
// well-formed for every XML reader, and the sound characters beside them stay.
TEST_F(XhtmlValidUtf8Test, BytesThatAreNoUtf8BecomeReplacementCharacters)
{
    FillPlain({{"caf\xE9", "\xC3(x", "Gr\xC3\xB6\xC3\x9F" "e"}});
    grid->HTMLSettings()->XHTML = true;
    const std::string page = grid->SaveToHTMLString(dir.File(""));
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_NE(page.find("caf" + replacement), std::string::npos) << page;
    EXPECT_NE(page.find(replacement + "(x"), std::string::npos) << page;
    EXPECT_NE(page.find("Gr\xC3\xB6\xC3\x9F" "e"), std::string::npos) << page;
    if (!HaveXmlLint()) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed: the XHTML is not checked";
    WriteTestFile(dir.File("page.xhtml"), page);
    EXPECT_EQ(XmlLintComplaint(dir.File("page.xhtml")), "");
}

} // namespace
