#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <regex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../../GridOnForm.h"
#include "../XmlLint.h"
#include "grid/foundation/model/HTMLSettings.h"
#include "grid/exchange/html/HtmlExport.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Shell.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/SysUtils.h"
#include "support/BoundedChild.h"
#include "support/CameraJpeg.h"
#include "support/ProcessorTime.h"
#include "support/TestFiles.h"
#include "support/Unprivileged.h"

namespace {

class HtmlExportTest : public GridOnForm {
protected:
    // The TD lines of the export, in order.
    std::vector<std::string> CellLines(const std::string& Html)
    {
        std::vector<std::string> lines;
        for (size_t at = Html.find("<TD "); at != std::string::npos; at = Html.find("<TD ", at + 1))
            lines.push_back(Html.substr(at, Html.find("\r\n", at) - at));
        return lines;
    }
    static size_t Count(const std::string& Text, const std::string& Part)
    {
        size_t n = 0;
        for (size_t at = Text.find(Part); at != std::string::npos; at = Text.find(Part, at + 1)) ++n;
        return n;
    }

    TempDir dir;
};

TEST_F(HtmlExportTest, ATwoByTwoGridGivesTheStyleBlockAndTable)
{
    FillPlain({{"a", "b"}, {"c", "d"}});
    grid->SetAlignments(1, 1, taRightJustify);
    const std::string html = grid->SaveToHTMLString("");
    EXPECT_EQ(html, ReadTestFile(std::string(TEST_DATA_DIR) + "/exchange/html/golden/table_2x2.html")) << html;
}

} // namespace

namespace {

TEST_F(HtmlExportTest, MergedCellsAreWrittenOnceWithTheirSpans)
{
    FillPlain({{"m", "1", "2"}, {"3", "4", "5"}, {"6", "7", "8"}});
    grid->MergeCells(0, 0, 2, 3);
    const auto lines = CellLines(grid->SaveToHTMLString(""));
    ASSERT_EQ(lines.size(), 4u);  // nine cells less the five covered ones
    EXPECT_EQ(lines[0], "<TD class=\"c0\" COLSPAN=\"2\" ROWSPAN=\"3\">m</td>");
    EXPECT_EQ(lines[1], "<TD class=\"c0\">2</td>");
}

TEST_F(HtmlExportTest, CellTextsByTheSettings)
{
    struct TCase {
        std::string Text;
        bool Convert, NonBreaking, URLShow, URLFull;
        std::string Content;
    };
    const TCase cases[] = {
        {"a<b", false, false, false, false, "a<b"},
        {"a<b", true, false, false, false, "a&lt;b"},
        {"a b", false, true, false, false, "a&nbsp;b"},
        {"   ", false, false, false, false, "&nbsp;"},
        {"x\ry", false, false, false, false, "x<br>y"},
        // Every kind of line break is one, a lone line feed from CSV or a workbook too.
        {"x\r\ny\nz\r\rw", false, false, false, false, "x<br>y<br>z<br><br>w"},
        {"http://vantrel.example/a", false, false, true, false,
         "<a href=\"http://vantrel.example/a\">vantrel.example/a</a>"},
        {"http://vantrel.example/a", false, false, true, true,
         "<a href=\"http://vantrel.example/a\">http://vantrel.example/a</a>"},
        {"mailto:info@vantrel.example", false, false, true, false,
         "<a href=\"mailto:info@vantrel.example\">info@vantrel.example</a>"},
        // A text cannot break out of the link's target.
        {"http://x\" onclick=\"y", false, false, true, false,
         "<a href=\"http://x&quot; onclick=&quot;y\">x\" onclick=\"y</a>"},
        {"<b>http://x</b>", false, false, true, false, "<b>http://x</b>"},
        {"http://x", false, false, false, false, "http://x"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        FillPlain({{c.Text}});
        grid->HTMLSettings()->ConvertSpecialChars = c.Convert;
        grid->HTMLSettings()->NonBreakingText = c.NonBreaking;
        grid->URLShow = c.URLShow;
        grid->URLFull = c.URLFull;
        EXPECT_EQ(CellLines(grid->SaveToHTMLString("")).at(0), "<TD class=\"c0\">" + c.Content + "</td>");
    }
}

TEST_F(HtmlExportTest, AHeaderRowTakesTheFixedColourAndColumnWidths)
{
    FillPlain({{"H1", "H2"}, {"a", "b"}});
    grid->SetFixedRows(1);
    grid->SetFixedColor(clRed);
    grid->HTMLSettings()->ColWidths()->Add(40);
    const std::string html = grid->SaveToHTMLString("");
    const auto lines = CellLines(html);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(lines[0].size() - 17), " WIDTH=40>H1</td>");
    EXPECT_EQ(lines[2].find("width="), std::string::npos);  // widths go on the header row only
    EXPECT_NE(html.find(".c0 {background-color: #FF0000;"), std::string::npos);
}

TEST_F(HtmlExportTest, PicturesAreNumberedInWritingOrder)
{
    FillPlain({{"a", "b"}, {"c", "d"}});
    for (const TPoint cell : {TPoint{1, 0}, TPoint{0, 1}}) {
        TBitmap* bitmap = grid->CreateBitmap(cell.X, cell.Y, false, haLeft, vaTop);
        bitmap->SetSize(8, 8);
    }
    const std::string folder = dir.Path() + "/";
    const auto lines = CellLines(grid->SaveToHTMLString(folder));
    EXPECT_EQ(lines[1], "<TD class=\"c0\">b<img src= \"file://" + folder + "images/img1.jpg\"></td>");
    EXPECT_EQ(lines[2], "<TD class=\"c0\">c<img src= \"file://" + folder + "images/img2.jpg\"></td>");
    EXPECT_EQ(ReadTestFile(folder + "images/img2.jpg").substr(0, 2), "\xFF\xD8");

    WriteTestFile(dir.File("blocked"), "a file where the folder should go");
    try {
        grid->SaveToHTML(dir.File("blocked/page.html"), false, false);
        ADD_FAILURE();
    } catch (const EExtGridError& e) {
        EXPECT_EQ(std::string(e.Message()), "Cannot create " + dir.File("blocked/images"));
    }
    EXPECT_FALSE(FileExists(dir.File("blocked/page.html")));
}

TEST_F(HtmlExportTest, FilesKeepEveryCharacterAndAppendAfterWhatIsThere)
{
    FillPlain({{"Größe €"}});
    grid->SaveToHTML(dir.File("a.html"), false, false);
    const std::string ascii = ReadTestFile(dir.File("a.html"));
    EXPECT_NE(ascii.find(">Gr&#246;&#223;e &#8364;</td>"), std::string::npos);

    grid->SaveToHTML(dir.File("u.html"), false, true);
    const std::string unicode = ReadTestFile(dir.File("u.html"));
    ASSERT_EQ(unicode.substr(0, 2), "\xFF\xFE");
    EXPECT_NE(Utf16LeToUtf8(unicode.substr(2)).find(">Größe €</td>"), std::string::npos);

    WriteTestFile(dir.File("head.txt"), "<h1>Parts</h1>\r\n");
    WriteTestFile(dir.File("page.html"), "<html>\r\n");
    grid->HTMLSettings()->HeaderFile = dir.File("head.txt");
    std::vector<std::string> opened;
    SetShellOpener([&](const std::string& What) {
        opened.push_back(What);
        return true;
    });
    grid->AppendToHTML(dir.File("page.html"), true, false);
    SetShellOpener(nullptr);
    const std::string page = ReadTestFile(dir.File("page.html"));
    EXPECT_EQ(page.rfind("<html>\r\n<h1>Parts</h1>\r\n<style>", 0), 0u);
    EXPECT_EQ(opened, (std::vector<std::string>{dir.File("page.html")}));

    grid->HTMLSettings()->HeaderFile = dir.File("missing.txt");
    EXPECT_ANY_THROW(grid->SaveToHTML(dir.File("page.html"), false, false));
    EXPECT_EQ(ReadTestFile(dir.File("page.html")), page);
}

} // namespace

namespace {

// The style classes a page defines, each with every declaration it was given.
std::map<std::string, std::vector<std::string>> StyleClasses(const std::string& Page)
{
    std::map<std::string, std::vector<std::string>> classes;
    const std::regex definition(R"(\.(c[0-9]+) \{([^}]*)\})");
    for (auto it = std::sregex_iterator(Page.begin(), Page.end(), definition); it != std::sregex_iterator(); ++it)
        classes[(*it)[1]].push_back((*it)[2]);
    return classes;
}

// The class and the picture file of the cell line that shows Text.
std::pair<std::string, std::string> ClassAndPicture(const std::string& Page, const std::string& Text)
{
    const std::regex line("class=\"(c[0-9]+)\"[^>]*>" + Text + R"re((<img src= "file://([^"]*)")?)re");
    std::smatch match;
    if (!std::regex_search(Page, match, line)) return {};
    return {match[1], match[3]};
}

// A table added to a page the user wrote leaves every byte of the page as it was, whatever
// its coding and whatever the table's; a page that cannot be read is refused, not replaced.
TEST_F(HtmlExportTest, AnAppendedTableLeavesThePageItIsAddedTo)
{
    FillPlain({{"Zo\xC3\xAB"}});
    // A page, and the cell as the table writes it there with Unicode: in the page's coding.
    const std::pair<std::string, std::string> pages[] = {
        {"<html><script>var s = \"caf\xC3\xA9\";</script>\n<p>\xE6\x97\xA5\xE6\x9C\xAC</p>\n", ">Zo\xC3\xAB</td>"},
        {"<html><script>var s = \"caf\xE9\";</script>\r\n", ">Zo\xEB</td>"},
        {"\xEF\xBB\xBF<html><script>var s = \"caf\xC3\xA9\";</script>\r\n", ">Zo\xC3\xAB</td>"},
    };
    for (const bool unicode : {false, true})
        for (const auto& [bytes, cell] : pages) {
            SCOPED_TRACE(bytes);
            const std::string page = dir.File("page.html");
            WriteTestFile(page, bytes);
            grid->AppendToHTML(page, false, unicode);
            const std::string written = ReadTestFile(page);
            EXPECT_EQ(written.substr(0, bytes.size()), bytes);
            EXPECT_NE(written.find(unicode ? cell : ">Zo&#235;</td>", bytes.size()), std::string::npos);
        }

    // A header file's style classes count as the page's: the table's own come after them.
    WriteTestFile(dir.File("head.html"), "<style>.c0 { color: red }</style>\r\n");
    grid->HTMLSettings()->HeaderFile = dir.File("head.html");
    WriteTestFile(dir.File("styled.html"), "<html>\r\n");
    grid->AppendToHTML(dir.File("styled.html"), false, false);
    grid->HTMLSettings()->HeaderFile = "";
    const std::string styled = ReadTestFile(dir.File("styled.html"));
    EXPECT_EQ(StyleClasses(styled).at("c0").size(), 1u) << styled;
    EXPECT_NE(styled.find("class=\"c1\""), std::string::npos) << styled;

    const std::string page = dir.File("private.html");
    WriteTestFile(page, "<html><p>the user's page</p>\r\n");
    // The user may write the page but not read it.
    ASSERT_EQ(chmod(dir.Path().c_str(), 0777), 0);
    ASSERT_EQ(chmod(page.c_str(), 0222), 0);
    {
        const TUnprivilegedUser user;
        EXPECT_THROW(grid->AppendToHTML(page, false, false), EFOpenError);
    }
    ASSERT_EQ(chmod(page.c_str(), 0644), 0);
    EXPECT_EQ(ReadTestFile(page), "<html><p>the user's page</p>\r\n");
}

TEST_F(HtmlExportTest, AnAppendedTableKeepsTheEarlierTablesStylesAndPictures)
{
    struct TCase {
        const char* Kind;
        std::function<void(int ACol, int ARow, const std::string& Jpeg)> AddPicture;
    };
    const TCase cases[] = {
        {"bitmap",
         [this](int ACol, int ARow, const std::string& Jpeg) {
             grid->CreateBitmap(ACol, ARow, false, haLeft, vaTop)->LoadFromBytes(Jpeg);
         }},
        {"picture",
         [this](int ACol, int ARow, const std::string& Jpeg) {
             WriteTestFile(dir.File("loaded.jpg"), Jpeg);
             grid->CreatePicture(ACol, ARow, false, noStretch, 0, haLeft, vaTop)->LoadFromFile(dir.File("loaded.jpg"));
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        const std::string page = dir.File(std::string(c.Kind) + "/page.html");
        ForceDirectories(dir.File(c.Kind));
        // A picture of another page in the same folder is no picture to replace either.
        ForceDirectories(dir.File(std::string(c.Kind) + "/images"));
        WriteTestFile(dir.File(std::string(c.Kind) + "/images/img3.jpg"), "another page's picture");

        const std::string first = CameraJpeg(12, 8), second = CameraJpeg(20, 6);
        FillPlain({{"plain", "first"}});
        grid->SetColors(1, 0, clRed);
        c.AddPicture(1, 0, first);
        grid->SaveToHTML(page, false, false);
        FillPlain({{"bold", "second"}});
        grid->Font()->SetStyle(TFontStyles{fsBold});
        grid->SetColors(1, 0, clBlue);
        c.AddPicture(1, 0, second);
        grid->AppendToHTML(page, false, false);
        grid->Font()->SetStyle(TFontStyles{});

        const std::string html = ReadTestFile(page);
        for (const auto& [name, declarations] : StyleClasses(html))
            EXPECT_EQ(declarations.size(), 1u) << name << " is defined again by the appended table";
        const auto classes = StyleClasses(html);
        const auto style = [&](const std::string& Text) {
            const auto found = classes.find(ClassAndPicture(html, Text).first);
            return found == classes.end() ? std::string() : found->second.front();
        };
        EXPECT_NE(style("first").find("background-color: #FF0000"), std::string::npos) << html;
        EXPECT_EQ(style("plain").find("bold"), std::string::npos) << html;
        EXPECT_NE(style("second").find("background-color: #0000FF"), std::string::npos) << html;
        EXPECT_NE(style("bold").find("font-weight: bold"), std::string::npos) << html;

        const std::string firstFile = ClassAndPicture(html, "first").second;
        const std::string secondFile = ClassAndPicture(html, "second").second;
        EXPECT_EQ(firstFile, dir.File(std::string(c.Kind) + "/images/img1.jpg"));
        EXPECT_EQ(secondFile, dir.File(std::string(c.Kind) + "/images/img4.jpg"));
        // Both pictures are the JPEG files the cells were given, byte for byte.
        EXPECT_TRUE(ReadTestFile(firstFile) == first) << "the first picture was compressed anew";
        EXPECT_TRUE(ReadTestFile(secondFile) == second) << "the second picture was compressed anew";
        EXPECT_EQ(ReadTestFile(dir.File(std::string(c.Kind) + "/images/img3.jpg")), "another page's picture");
    }
}

// A page saved by a name relative to the working folder shows its pictures: a browser takes
// what follows "file://" up to the next slash as a host, so the address holds the whole path.
TEST_F(HtmlExportTest, APageSavedByARelativeNameAddressesItsPicturesWhole)
{
    const std::string folder = dir.File("my pages");
    ASSERT_TRUE(ForceDirectories(folder));
    FillPlain({{"a", "b"}});
    grid->CreateBitmap(1, 0, false, haLeft, vaTop)->SetSize(8, 8);
    char* working = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(dir.Path().c_str()), 0);
    grid->SaveToHTML("my pages/page.html", false, false);
    ASSERT_EQ(chdir(working), 0);
    std::free(working);

    const std::string page = folder + "/page.html";
    if (!HaveXmlLint()) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed: the page is not read back";
    std::string address = HtmlXPath(page, "string(//img/@src)");
    while (!address.empty() && address.back() == '\n') address.pop_back();
    EXPECT_EQ(address, "file://" + StringReplace(folder, " ", "%20", rfReplaceAll) + "/images/img1.jpg");
    EXPECT_EQ(ReadTestFile(folder + "/images/img1.jpg").substr(0, 2), "\xFF\xD8");
}

// A page may name any class or picture number; the appended table counts on past the
// highest, never wrapping round onto numbers the page already uses.
TEST_F(HtmlExportTest, AnAppendedTableCountsOnPastThePagesHighestNumbers)
{
    const std::string page = dir.File("page.html");
    WriteTestFile(page, "<style>.c0 { color: red } .c2147483647 { color: blue }</style>\r\n"
                        "<img src=\"images/img2147483647.jpg\">\r\n");
    FillPlain({{"new"}});
    grid->SetColors(0, 0, clRed);
    grid->CreateBitmap(0, 0, false, haLeft, vaTop)->SetSize(8, 8);
    grid->AppendToHTML(page, false, false);

    const std::string added = ReadTestFile(page);
    const auto [cls, picture] = ClassAndPicture(added, "new");
    EXPECT_EQ(cls, "c2147483648") << added;
    EXPECT_EQ(picture, dir.File("images/img2147483648.jpg")) << added;
    EXPECT_EQ(StyleClasses(added).at("c0").size(), 1u) << "the page's class c0 is restyled";
}

// An append to a page that was not there and that fails leaves no page behind.
TEST_F(HtmlExportTest, AFailedAppendLeavesNoNewPage)
{
    FillPlain({{"a"}});
    grid->HTMLSettings()->HeaderFile = dir.File("missing.txt");
    EXPECT_ANY_THROW(grid->AppendToHTML(dir.File("new.html"), false, false));
    EXPECT_FALSE(FileExists(dir.File("new.html")));
}

// Pages exported into one folder keep their own pictures: the second export's picture takes
// a name no file of the folder has, and each page shows the picture it was given.
TEST_F(HtmlExportTest, TwoPagesInOneFolderKeepTheirOwnPictures)
{
    const std::string first = CameraJpeg(12, 8), second = CameraJpeg(20, 6);
    FillPlain({{"one"}});
    grid->CreateBitmap(0, 0, false, haLeft, vaTop)->LoadFromBytes(first);
    grid->SaveToHTML(dir.File("first.html"), false, false);
    FillPlain({{"two"}});
    grid->CreateBitmap(0, 0, false, haLeft, vaTop)->LoadFromBytes(second);
    grid->SaveToHTML(dir.File("second.html"), false, false);

    const std::string firstPicture = ClassAndPicture(ReadTestFile(dir.File("first.html")), "one").second;
    const std::string secondPicture = ClassAndPicture(ReadTestFile(dir.File("second.html")), "two").second;
    ASSERT_FALSE(firstPicture.empty());
    ASSERT_FALSE(secondPicture.empty());
    EXPECT_NE(firstPicture, secondPicture);
    EXPECT_TRUE(ReadTestFile(firstPicture) == first) << "the first page shows another picture";
    EXPECT_TRUE(ReadTestFile(secondPicture) == second) << "the second page shows another picture";
}

TEST_F(HtmlExportTest, XhtmlIsWellFormedXmlInEveryEncoding)
{
    if (!HaveXmlLint()) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed: the XHTML is not checked";
    FillPlain({{"Name", "Wert", "Link"},
               {"a<b & c", "Größe\rzwei", "http://vantrel.example/?a=1&b=2"},
               {"", "   ", "mailto:info@vantrel.example"},
               {"<B>fett</B>", "x", "y"}});
    grid->SetFixedRows(1);
    grid->MergeCells(1, 2, 2, 1);
    grid->SetWordWrap(false);
    grid->URLShow = true;
    grid->HTMLSettings()->XHTML = true;
    grid->HTMLSettings()->Summary = "Parts \"A&B\"";
    grid->HTMLSettings()->ColWidths()->Add(40);
    grid->CreateBitmap(1, 3, false, haLeft, vaTop)->SetSize(6, 6);

    struct TCase {
        const char* Name;
        bool Convert, NonBreaking, Unicode, HeaderRow;
    };
    const TCase cases[] = {
        {"ascii", false, false, false, true},
        {"utf16", false, false, true, true},
        {"entities", true, true, false, true},
        {"entities-utf16", true, true, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        grid->HTMLSettings()->ConvertSpecialChars = c.Convert;
        grid->HTMLSettings()->NonBreakingText = c.NonBreaking;
        grid->SaveFixedRows = c.HeaderRow;
        grid->SaveFixedCells = c.HeaderRow;
        const std::string file = dir.File(std::string(c.Name) + ".xhtml");
        grid->SaveToHTML(file, false, c.Unicode);
        EXPECT_EQ(XmlLintComplaint(file), "");
        const std::string bytes = ReadTestFile(file);
        const std::string text = c.Unicode ? Utf16LeToUtf8(bytes.substr(2)) : bytes;
        EXPECT_EQ(text.rfind(std::string("<?xml version=\"1.0\" encoding=\"") + (c.Unicode ? "utf-16" : "utf-8"), 0), 0u)
            << text;
        // An XHTML reader knows its elements by their lower-case names only.
        EXPECT_EQ(std::regex_search(text, std::regex("<(TABLE|TR|TD)|</(TABLE|TR|HTML)>")), false) << text;
    }
    // A folder name is text, like any other, in the pictures' addresses.
    const std::string folder = dir.File("R&D") + "/";
    ForceDirectories(folder);
    WriteTestFile(folder + "string.xhtml", grid->SaveToHTMLString(folder));
    EXPECT_EQ(XmlLintComplaint(folder + "string.xhtml"), "");
}

// A markup cell keeps its tags; what an XML reader would stop at is written so that it shows
// the same: a bare "&" as "&amp;", a named HTML entity as its character, a "<" that starts no
// tag as "&lt;", tags closed and nested, attribute values quoted and named once.
TEST_F(HtmlExportTest, XhtmlEscapesWhatAMarkupCellLeavesBare)
{
    if (!HaveXmlLint()) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed: the XHTML is not checked";
    struct TCase {
        const char* Cell;
        const char* Xhtml;
    };
    const TCase cases[] = {
        {"<b>fett</b> & Co", "<b>fett</b> &amp; Co"},
        {"<b>A&B;</b> &", "<b>A&amp;B;</b> &amp;"},
        {"<i>&amp; &lt; &#233; &#xE9; &apos;</i>", "<i>&amp; &lt; &#233; &#xE9; &apos;</i>"},
        {"<b>&eacute;t&eacute; &#x; &;</b>", "<b>\xC3\xA9t\xC3\xA9 &amp;#x; &amp;;</b>"},
        {"<b>a < b</b>", "<b>a &lt; b</b>"},
        {"<b>1<2</b><", "<b>1&lt;2</b>&lt;"},
        {"<B>open<I>and more", "<b>open<i>and more</i></b>"},
        {"<b>x</B> y </i>", "<b>x</b> y "},
        {"a > b <b>c</b> ]]>", "a &gt; b <b>c</b> ]]&gt;"},
        {"<b>\"quoted\" 'single'</b>", "<b>\"quoted\" 'single'</b>"},
        {"<font color=red size='3' face=\"A&B\" color=blue>x</font>",
         "<font color=\"red\" size=\"3\" face=\"A&amp;B\">x</font>"},
        {"<P align=right nowrap>x<BR>y<IMG src=\"idx:0\"></P>",
         "<p align=\"right\" nowrap=\"nowrap\">x<br />y<img src=\"idx:0\" /></p>"},
        {"<b title=\"a<b>c\">x</b>", "<b title=\"a&lt;b>c\">x</b>"},
        {"<!-- note --><b>x</b>", "<b>x</b>"},
        {"</b><b x=\"unclosed>y</b>", "&lt;b x=\"unclosed&gt;y&lt;/b&gt;"},
        {"<b>\x01" "bell &#1; &#x110000;</b>", "<b>bell &amp;#1; &amp;#x110000;</b>"},
        {"<b xmlns=\"urn:x\" xml:lang=\"de\">x</b>", "<b lang=\"de\">x</b>"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Cell);
        FillPlain({{c.Cell}});
        grid->HTMLSettings()->XHTML = false;
        EXPECT_NE(grid->SaveToHTMLString("").find(std::string(">") + c.Cell + "</td>"), std::string::npos)
            << "HTML writes the cell as it holds it";
        grid->HTMLSettings()->XHTML = true;
        EXPECT_NE(grid->SaveToHTMLString("").find(std::string(">") + c.Xhtml + "</td>"), std::string::npos)
            << grid->SaveToHTMLString("");
        const std::string file = dir.File("markup.xhtml");
        grid->SaveToHTML(file, false, false);
        EXPECT_EQ(XmlLintComplaint(file), "");
    }
    // A long text of tags or references that never end is written in one pass, not read to
    // its end again from each "<" or "&".
    const struct {
        const char *Repeated, *Written, *End, *EndWritten;
    } longTexts[] = {{"<B", "&lt;B", "", ""}, {"<B", "&lt;B", "=\">", "=\"&gt;"}, {"&<B", "&amp;&lt;B", ";", ";"}};
    for (const auto& text : longTexts) {
        std::string many, manyWritten;
        for (int i = 0; i < 400000; ++i) {
            many += text.Repeated;
            manyWritten += text.Written;
        }
        FillPlain({{many + text.End}});
        EXPECT_NE(grid->SaveToHTMLString("").find(">" + manyWritten + text.EndWritten + "</td>"), std::string::npos)
            << text.Repeated << text.End;
    }
}

// Deeply nested markup with many end tags that close nothing, and a tag of many attributes,
// are rewritten in one pass: in a child stopped after a time that a pass over them takes many
// times over.
TEST_F(HtmlExportTest, XhtmlRewritesManyOpenElementsAndAttributesInOnePass)
{
    grid->HTMLSettings()->XHTML = true;
    const int count = 200000;
    std::string nested, nestedWritten, attributes = "<b", attributesWritten = "<b";
    for (int i = 0; i < count; ++i) {
        nested += "<b></i>";
        nestedWritten += "<b>";
        attributes += " a" + std::to_string(i) + " a" + std::to_string(i) + "=x";
        attributesWritten += " a" + std::to_string(i) + "=\"a" + std::to_string(i) + "\"";
    }
    for (int i = 0; i < count; ++i)
        nestedWritten += "</b>";
    const struct {
        std::string Cell, Written;
    } cases[] = {{nested, nestedWritten}, {attributes + ">x</b>", attributesWritten + ">x</b>"}};
    for (const auto& c : cases) {
        const TChildOutcome outcome = RunInBoundedChild(
            [&] {
                FillPlain({{c.Cell}});
                return std::string(grid->SaveToHTMLString("").find(">" + c.Written + "</td>") != std::string::npos
                                       ? "written"
                                       : "not written");
            },
            size_t{1} << 30, 20);
        ASSERT_TRUE(outcome.Finished) << outcome.Failure;
        EXPECT_EQ(outcome.Result, "written");
    }
}

TEST_F(HtmlExportTest, ATwoByTwoGridAsXhtml)
{
    FillPlain({{"a", "b"}, {"c", "d"}});
    grid->SetAlignments(1, 1, taRightJustify);
    grid->HTMLSettings()->XHTML = true;
    const std::string html = grid->SaveToHTMLString("");
    EXPECT_EQ(html, ReadTestFile(std::string(TEST_DATA_DIR) + "/exchange/html/golden/table_2x2.xhtml")) << html;
}


TEST_F(HtmlExportTest, AMergedBlockSpansItsShownColumnsOnly)
{
    const struct {
        const char* name;
        int hidden;
        std::vector<std::string> row; // the cells of the merged row, in their TD lines
    } cases[] = {
        {"a column inside the block", 2, {">a</td>", "COLSPAN=\"2\"", ">e</td>"}},
        {"the block's base column", 1, {">a</td>", "COLSPAN=\"2\"", ">e</td>"}},
        {"a column before the block", 0, {"COLSPAN=\"3\"", ">e</td>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FillPlain({{"h0", "h1", "h2", "h3", "h4"}, {"a", "Merged", "c", "d", "e"}});
        grid->MergeCells(1, 1, 3, 1);
        grid->HideColumn(c.hidden);
        const std::vector<std::string> lines = CellLines(grid->SaveToHTMLString(""));
        ASSERT_EQ(lines.size(), 4 + c.row.size());
        for (size_t i = 0; i < c.row.size(); ++i)
            EXPECT_NE(lines[4 + i].find(c.row[i]), std::string::npos) << lines[4 + i];
        const std::string merged = lines[4 + (c.hidden == 0 ? 0 : 1)];
        EXPECT_NE(merged.find(">Merged</td>"), std::string::npos) << merged;
        grid->SplitCells(1, 1);
        grid->UnHideColumnsAll();
    }
}

// An append to a large page reads the page's head and its end, never all of it: adding a
// table to a page of tens of megabytes takes a fraction of the processor time that a pass
// over the page would. Its style classes still restyle none of the page's, not even those of
// a table in the part of the page it did not read, numbered on from the head's as the grid
// numbers a table it adds; and an HTML reader finds the page's tables and the new one after
// them.
TEST_F(HtmlExportTest, AnAppendToALargePageReadsOnlyItsHeadAndEnd)
{
    const auto table = [](int FirstClass, int Classes, const std::string& Text) {
        std::string styles = "<style>\r\n", rows;
        for (int c = FirstClass; c < FirstClass + Classes; ++c) {
            styles += ".c" + std::to_string(c) + " {color: #0000" + std::to_string(10 + c) + "}\r\n";
            rows += "<tr><td class=\"c" + std::to_string(c) + "\">" + Text + "</td></tr>\r\n";
        }
        return styles + "</style>\r\n<table>\r\n" + rows + "</table>\r\n";
    };
    const auto comment = [](size_t Lines) {
        std::string text = "<!--\r\n";
        for (size_t line = 0; line < Lines; ++line)
            text += "a line of the page's notes\r\n";
        return text + "-->\r\n";
    };
    const std::string page = "<html><body>\r\n" + table(0, 10, "head") + comment(100000) + table(10, 10, "middle") +
                             comment(1000000) + "</body></html>\r\n";
    const std::string file = dir.File("large.html");
    WriteTestFile(file, page);
    // On the disk before the append starts: its own flush would write the page too.
    const int onDisk = open(file.c_str(), O_RDONLY);
    ASSERT_EQ(fsync(onDisk), 0);
    close(onDisk);
    FillPlain({{"new a1", "new b1"}, {"new a2", "new b2"}});
    grid->SetColors(1, 0, clRed);
    WriteTestFile(dir.File("small.html"), "<html>\r\n");
    const TChildOutcome outcome = RunInBoundedChild(
        [&] {
            // An append to a small page first, so that what is timed is what the page adds.
            grid->AppendToHTML(dir.File("small.html"), false, false);
            const auto start = ProcessorTime();
            grid->AppendToHTML(file, false, false);
            return std::to_string((ProcessorTime() - start).count());
        },
        size_t{64} << 20, 2 * kSanitizerSlowdown);
    ASSERT_TRUE(outcome.Finished) << outcome.Failure;
    EXPECT_LT(std::stod(outcome.Result), 0.05 * kSanitizerSlowdown) << "seconds of processor time";

    const std::string written = ReadTestFile(file);
    ASSERT_EQ(written.compare(0, page.size(), page), 0) << "the page's own bytes changed";
    const std::string added = written.substr(page.size());
    const auto classes = StyleClasses(added);
    for (const int c : {0, 9, 10, 19})
        EXPECT_FALSE(classes.contains("c" + std::to_string(c))) << "the page's class c" << c << " is restyled";
    for (const char* text : {"new a1", "new b1"})
        EXPECT_TRUE(classes.contains(ClassAndPicture(added, text).first)) << text << " has no style of its own";
    if (!HaveXmlLint()) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed: the page is not read back";
    // The last row of each table, and the new table's cells.
    EXPECT_EQ(HtmlXPath(file, "//tr[last()]/td/text() | //td[starts-with(., 'new')]/text()"),
              "head\nmiddle\nnew a1\nnew b1\nnew a2\nnew b2\n");
}

} // namespace
