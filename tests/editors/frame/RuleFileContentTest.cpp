#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "editors/frame/RuleFileContent.h"
#include "platform/os/FileSystem.h"
#include "support/BoundedChild.h"
#include "support/TestFiles.h"
#include "support/Unprivileged.h"
#include "workspace/ULanguage.h"

// A damaged rule file read row by row: each row keeps its place, one that cannot be read is
// an empty place, and the rows after the damage are read as they stand.
namespace {
using namespace std::string_literals;

// A file of root R whose tables have these sections, in a window whose grids hold them all.
TRuleFileShape Shape_Of(const std::vector<const char*>& Sections)
{
    TRuleFileShape shape{"R", {}};
    for (const char* section : Sections)
        shape.Tables.push_back({section, 1000000});
    return shape;
}

// The rows of each table as the values of their "k" attributes, "-" for a row that could not
// be read; "none" for a table the file does not hold.
std::vector<std::string> Keys_Of(const TRuleFileContent& Content, size_t Tables)
{
    std::vector<std::string> keys;
    for (size_t t = 0; t < Tables; ++t) {
        const TRuleFileContent::TTable& table = Content.Table(t);
        std::string rows = table.Found ? "" : "none";
        for (const TXMLNode& node : table.Nodes)
            rows += (rows.empty() ? "" : " ") + (node ? node.Attribute("k") : "-"s);
        keys.push_back(rows);
    }
    return keys;
}

// Text written Count times over.
std::string Repeated(const std::string& Text, size_t Count)
{
    std::string all;
    all.reserve(Text.size() * Count);
    for (size_t i = 0; i < Count; ++i)
        all += Text;
    return all;
}

// Each case's file read in a child bounded to Memory bytes and Seconds, and what Read makes
// of it checked against the case's expectation.
template <class TCase, size_t N, class TRead, class TExpected>
void Expect_Read_Within(const TCase (&Cases)[N], size_t Memory, unsigned Seconds, const TRead& Read,
                        const TExpected& Expected)
{
    TempDir dir;
    const std::string path = dir.File("Rules.xml");
    for (const TCase& c : Cases) {
        WriteTestFile(path, c.Xml);
        const TChildOutcome outcome = RunInBoundedChild([&] { return Read(path, c); }, Memory, Seconds);
        ASSERT_TRUE(outcome.Finished) << c.What << ": " << outcome.Failure;
        EXPECT_TRUE(outcome.Result == Expected(c)) << c.What << ": " << outcome.Result.substr(0, 200);
    }
}

struct TDamageCase {
    const char* What;
    std::string Xml;
    std::vector<const char*> Sections;
    std::vector<std::string> Keys;
    std::string Unread; // the rows the report names; "" for a whole file or none unread
    bool Whole = false; // no damage to report
};

// Each file read as the case says: its tables' rows, and the report on its damage.
template <size_t N> void Expect_Read_As(const TDamageCase (&Cases)[N])
{
    TempDir dir;
    const std::string path = dir.File("Rules.xml");
    for (const TDamageCase& c : Cases) {
        WriteTestFile(path, c.Xml);
        const TRuleFileContent content(path, Shape_Of(c.Sections));
        EXPECT_EQ(Keys_Of(content, c.Sections.size()), c.Keys) << c.What;
        const std::string& report = content.Damage_Report();
        if (c.Whole) {
            EXPECT_EQ(report, "") << c.What;
            continue;
        }
        EXPECT_EQ(report.rfind("Rules.xml: the file is damaged (", 0), 0u) << c.What << ": " << report;
        const std::string unread = Lang_Table[Txt_Rule_Rows_Not_Read] + " " + c.Unread + ". ";
        EXPECT_EQ(report.find(unread) != std::string::npos, !c.Unread.empty()) << c.What << ": " << report;
        EXPECT_TRUE(report.ends_with(". " + Lang_Table[Txt_Damaged_Rule_File_Kept] + " Rules.xml.damaged"))
            << c.What << ": " << report;
    }
}

TEST(RuleFileContent, ADamagedFileIsReadRowByRow)
{
    Load_Default_Texts();
    const std::vector<const char*> one{nullptr}, two{"A", "B"};
    const TDamageCase cases[] = {
        {"whole", R"(<R><row k="1"/><row k="2"/></R>)", one, {"1 2"}, "", true},
        {"zero bytes in the first row's value",
         "<R><row k=\"1\0\0\"/><row k=\"2\"/><row k=\"3\"/></R>"s,
         one,
         {"- 2 3"},
         "1"},
        {"zero bytes in place of a row's start",
         "<R><row k=\"1\"/>\0\0ow k=\"2\"/><row k=\"3\"/></R>"s,
         one,
         {"1 - 3"},
         "2"},
        {"zero bytes in place of a row's end", "<R><row k=\"1\"\0\0<row k=\"2\"/></R>"s, one, {"- 2"}, "1"},
        {"zero bytes between rows cost no row", "<R><row k=\"1\"/>\0\0<row k=\"2\"/></R>"s, one, {"1 2"}, ""},
        {"cut off in the third row", R"(<R><row k="1"/><row k="2"/><row k="3)", one, {"1 2 -"}, "3"},
        {"a row with elements inside",
         "<R><row k=\"1\"><C a=\"\0\"/></row><row k=\"2\"><C/></row></R>"s,
         one,
         {"- 2"},
         "1"},
        {"no root start", "<R\0\0<row k=\"1\"/><row k=\"2\"/></R>"s, one, {"1 2"}, ""},
        {"comments among the rows",
         "<R><!-- a --><row k=\"1\"/><!-- b --><row k=\"2\0\"/></R>"s,
         one,
         {"1 -"},
         "2"},
        {"a section's end damaged",
         "<R><A><row k=\"1\"/></A\0\0<B><row k=\"2\"/><row k=\"\0\"/></B></R>"s,
         two,
         {"1", "2 -"},
         "B 2"},
        {"a section's end missing",
         "<R><A><row k=\"\0\"/><B><row k=\"2\"/></B></R>"s,
         two,
         {"-", "2"},
         "A 1"},
        {"an empty section", "<R><A/><B><row k=\"\0\"/><row k=\"2\"/></B></R>"s, two, {"", "- 2"}, "B 1"},
        {"a section missing", "<R><A><row k=\"1\"/></A><B\0\0</R>"s, two, {"1", "none"}, ""},
        {"a row commented out",
         "<R><!-- <row k=\"0\"/> --><row k=\"1\"/><row k=\"\0\"/></R>"s,
         one,
         {"1 -"},
         "2"},
        {"a section commented out",
         "<R><!-- <A><row k=\"0\"/></A> --><A><row k=\"1\"/></A><B><row k=\"\0\"/></B></R>"s,
         two,
         {"1", "-"},
         "B 1"},
        {"a section twice",
         "<R><A><row k=\"1\"/></A><A><row k=\"2\"/></A><B><row k=\"\0\"/></B></R>"s,
         two,
         {"1 2", "-"},
         "B 1"},
        {"the root twice", "<R><row k=\"1\"/></R><R><row k=\"\0\"/></R>"s, one, {"1 -"}, "2"},
        // Whole files that hold a table's element twice: both are read, and the file counts as
        // damaged, so that it is kept.
        {"a whole file with a section twice",
         R"(<R><A><row k="1"/></A><B/><A><row k="2"/></A></R>)",
         two,
         {"1 2", ""},
         ""},
        {"a whole file with the root twice",
         R"(<R><row k="1"/></R><!-- c --><R><row k="2"/></R>)",
         one,
         {"1 2"},
         ""},
    };
    Expect_Read_As(cases);
}

// The tags that bound rows and tables are told from comments, from names that only begin
// like theirs, and from tags that do not end where they should.
TEST(RuleFileContent, ADamagedFileTellsItsTagsFromLookalikes)
{
    Load_Default_Texts();
    const std::vector<const char*> one{nullptr}, two{"A", "B"};
    const TDamageCase cases[] = {
        {"a comment between a row's tags",
         "<R><row k=\"1\"><!-- </row> --></row><row k=\"\0\"/></R>"s,
         one,
         {"1 -"},
         "2"},
        {"a row's end tag only inside a comment",
         "<R><row k=\"1\"><!-- </row> --><row k=\"2\"/><row k=\"\0\"/></R>"s,
         one,
         {"- 2 -"},
         "1, 3"},
        {"a comment that does not end",
         "<R><row k=\"\0\"/><row k=\"1\"/><!-- <row k=\"2\"/></R>"s,
         one,
         {"- 1"},
         "1"},
        {"a comment's start is no end of it",
         "<R><!--><row k=\"0\"/>--><row k=\"\0\"/></R>"s,
         one,
         {"-"},
         "1"},
        {"comments between tables",
         "<R><A><!-- </A> --><row k=\"1\"/></A><!-- <A> --><B><!-- <A> --><row k=\"\0\"/></B></R>"s,
         two,
         {"1", "-"},
         "B 1"},
        {"an element whose name begins like a row's",
         "<R><rows k=\"0\"/><row k=\"1\"/><row k=\"\0\"/></R>"s,
         one,
         {"- 1 -"},
         "1, 3"},
        {"a root whose name begins like the root's",
         "<RR><row k=\"1\"/><row k=\"\0\"/></RR>"s,
         one,
         {"1 -"},
         "2"},
        {"a section whose name begins like a section's",
         "<R><A><AB></AB><row k=\"1\"/></A><B><BA/><row k=\"\0\"/></B></R>"s,
         two,
         {"1", "- -"},
         "B 1, 2"},
        {"a row's end tag missing", "<R><row k=\"1\"><row k=\"2\"/></R>"s, one, {"- 2"}, "1"},
        {"the last row's end tag missing", "<R><row k=\"1\"/><row k=\"2\"></R>"s, one, {"1 -"}, "2"},
        {"the root's end tag missing", "<R><row k=\"1\"/><row k=\"2\"/>"s, one, {"1 2"}, ""},
        {"a value's quote that does not end in its row",
         "<R><row k=\"1/><row k=\"2\"/></R>"s,
         one,
         {"- 2"},
         "1"},
        {"a tag's end inside a value", "<R><row k=\"a>b\"/><row k=\"\0\"/></R>"s, one, {"a>b -"}, "2"},
    };
    Expect_Read_As(cases);
}

// The rules are in the elements named as the root: an element of another name beside it
// holds none, whole or damaged; only a file with no element of the root's name is read by
// its first element.
TEST(RuleFileContent, OnlyElementsNamedAsTheRootHoldRules)
{
    Load_Default_Texts();
    const std::vector<const char*> one{nullptr}, two{"A", "B"};
    const TDamageCase cases[] = {
        {"another element after the root",
         R"(<R><row k="1"/></R><Other><row k="2"/></Other>)",
         one,
         {"1"},
         "",
         true},
        {"another element before the root",
         R"(<Other><row k="0"/></Other><!-- c --><R><row k="1"/></R>)",
         one,
         {"1"},
         "",
         true},
        {"another element between two roots",
         R"(<R><row k="1"/></R><Other><row k="0"/></Other><R><row k="2"/></R>)",
         one,
         {"1 2"},
         ""},
        {"an element whose name begins like the root's",
         R"(<R><row k="1"/></R><RR><row k="2"/></RR>)",
         one,
         {"1"},
         "",
         true},
        {"sections under another element",
         R"(<R><A><row k="1"/></A><B/></R><Other><A><row k="2"/></A><B><row k="3"/></B></Other>)",
         two,
         {"1", ""},
         "",
         true},
        {"a root of another name",
         R"(<Other><row k="1"/></Other><Else><row k="2"/></Else>)",
         one,
         {"1"},
         "",
         true},
        {"a root of another name with sections",
         R"(<Other><A><row k="1"/></A><B><row k="2"/></B></Other>)",
         two,
         {"1", "2"},
         "",
         true},
        {"another element after the root of a damaged file",
         "<R><row k=\"1\"/><row k=\"\0\"/></R><Other><row k=\"2\"/></Other>"s,
         one,
         {"1 -"},
         "2"},
        {"sections under another element of a damaged file",
         "<R><A><row k=\"1\"/></A><B><row k=\"\0\"/></B></R><Other><A><row k=\"2\"/></A><B/></Other>"s,
         two,
         {"1", "-"},
         "B 1"},
        {"sections under a root of another name of a damaged file",
         "<Other><A><row k=\"1\"/></A><B><row k=\"\0\"/></B></Other>"s,
         two,
         {"1", "-"},
         "B 1"},
    };
    Expect_Read_As(cases);
}

// A hostile damaged file costs its length: each search for a tag ends where the row or table
// it belongs to ends, and a comment is passed once.
TEST(RuleFileContent, ALargeDamagedFileIsReadInTimeAndMemory)
{
    const std::vector<const char*> one{nullptr}, two{"A", "B"};
    const auto joined = [](const std::string& Row, int Count) {
        std::string all = Row;
        for (int i = 1; i < Count; ++i)
            all += " " + Row;
        return all;
    };
    const int many = 200000;
    const struct {
        const char* What;
        std::string Xml;
        std::vector<const char*> Sections;
        std::vector<std::string> Keys;
    } cases[] = {
        {"comments before the rows",
         "<R>" + Repeated("<!-- c -->", many) + "<row k=\"\0\"/><row k=\"2\"/></R>"s,
         one,
         {"- 2"}},
        {"rows whose end tags are missing",
         "<R>" + Repeated("<row k=\"1\">", many) + "</R>",
         one,
         {joined("-", many)}},
        {"rows whose end tags are inside comments",
         "<R>" + Repeated("<row k=\"1\"><!-- </row> -->", many) + "<row k=\"2\"/></R>",
         one,
         {joined("-", many) + " 2"}},
        {"rows that read after a damaged one",
         "<R><row k=\"\0\"/>"s + Repeated("<row k=\"1\"/>", many) + "</R>",
         one,
         {"- " + joined("1", many)}},
        {"root starts whose end tags are missing", Repeated("<R>", many) + "<row k=\"\0\"/>"s, one, {"-"}},
        {"sections whose end tags are missing",
         "<R>" + Repeated("<A><row k=\"1\">", many) + "<B><row k=\"2\"/></R>"s,
         two,
         {joined("-", many), "2"}},
    };
    Expect_Read_Within(
        cases, size_t{2} << 30, 30,
        [](const std::string& Path, const auto& Case) {
            const TRuleFileContent content(Path, Shape_Of(Case.Sections));
            std::string read = content.Damaged() ? "damaged" : "whole";
            for (const std::string& keys : Keys_Of(content, Case.Sections.size()))
                read += "|" + keys;
            return read;
        },
        [](const auto& Case) {
            std::string expected = "damaged";
            for (const std::string& keys : Case.Keys)
                expected += "|" + keys;
            return expected;
        });
}


// A damaged file of 100 MB took 2.4 GB and half a minute, and ten million nested section starts
// as many nodes: one far larger than any window writes is refused, naming it, and the tree of
// a failed parse is gone before the rows are read one by one.
TEST(RuleFileContent, LargeDamagedFilesAreReadWithinBounds)
{
    Load_Default_Texts();
    const std::string row = "<row k=\"1\" a=\"" + std::string(80, 'x') + "\"/>";
    const size_t near = static_cast<size_t>(Rule_File_Max_Bytes) - 100;
    const struct {
        const char* What;
        std::string Xml;
        std::string Read;
    } cases[] = {
        {"100 MB of rows, cut off", "<R><A>" + Repeated(row, (100u << 20) / row.size()), "too large"},
        {"ten million nested section starts", Repeated("<A>", 10000000), "too large"},
        {"nested section starts up to the limit", "<R>" + Repeated("<A>", near / 3), "damaged 0"},
        {"rows up to the limit, cut off", "<R><A>" + Repeated(row, near / row.size()), "damaged 1000"},
    };
    Expect_Read_Within(
        cases, size_t{640} << 20, 20 * kSanitizerSlowdown,
        [](const std::string& Path, const auto&) {
            const TRuleFileContent content(Path, {"R", {{"A", 1000}}});
            if (content.Damage_Report().starts_with("Rules.xml: " + Lang_Table[Txt_Rule_File_Too_Large]))
                return std::string("too large");
            return std::string(content.Damaged() ? "damaged " : "whole ") +
                   std::to_string(content.Table(0).Nodes.size());
        },
        [](const auto& Case) { return Case.Read; });
}


// The size that bounds the read is the file's own: a folder that may be entered but not
// listed (as a user other than its owner finds a folder of mode 0711) hides it from a
// listing, and the file was read whole.
TEST(RuleFileContent, TheBoundTakesTheFilesOwnSizeInAFolderThatCannotBeListed)
{
    Load_Default_Texts();
    const std::string xml = "<R><A><row k=\"1\"/></A><!--" +
                            std::string(static_cast<size_t>(Rule_File_Max_Bytes) + 1000, 'x') + "--></R>";
    for (const mode_t mode : {0755, 0711}) {
        TempDir dir;
        const std::string path = dir.File("Rules.xml");
        WriteTestFile(path, xml);
        ASSERT_EQ(chmod(path.c_str(), 0644), 0);
        ASSERT_EQ(chmod(dir.Path().c_str(), mode), 0);
        std::string report;
        size_t rows = 0;
        {
            const TUnprivilegedUser user;
            const TRuleFileContent content(path, {"R", {{"A", 1000}}});
            report = content.Damage_Report();
            rows = content.Table(0).Nodes.size();
        }
        ASSERT_EQ(chmod(dir.Path().c_str(), 0700), 0);
        EXPECT_TRUE(report.starts_with("Rules.xml: " + Lang_Table[Txt_Rule_File_Too_Large])) << std::oct << mode
                                                                                             << ": " << report;
        EXPECT_EQ(rows, 0u) << std::oct << mode;
    }
}

TEST(RuleFileContent, AMissingFileHoldsNoTable)
{
    TempDir dir;
    const TRuleFileContent content(dir.File("Rules.xml"), Shape_Of({"A", "B"}));
    EXPECT_EQ(Keys_Of(content, 2), (std::vector<std::string>{"none", "none"}));
    EXPECT_EQ(content.Damage_Report(), "");
}

// The damaged file is copied beside it before it is replaced, never over an earlier copy; a
// whole file is replaced without a copy.
TEST(RuleFileContent, TheDamagedOriginalIsKeptBesideTheFile)
{
    TempDir dir;
    const std::string path = dir.File("Rules.xml");
    WriteTestFile(path, R"(<R><row k="1"/></R>)");
    Keep_Damaged_Original(path, Shape_Of({nullptr}));
    EXPECT_FALSE(PathExists(path + ".damaged"));

    const std::string first = "<R><row k=\"\0\"/><row k=\"2\"/></R>"s;
    WriteTestFile(path, first);
    EXPECT_EQ(Damaged_Copy_Path(path), path + ".damaged");
    Keep_Damaged_Original(path, Shape_Of({nullptr}));
    EXPECT_EQ(ReadTestFile(path + ".damaged"), first);

    const std::string second = "<R><row k=\"1\"/><row"s;
    WriteTestFile(path, second);
    EXPECT_EQ(Damaged_Copy_Path(path), path + ".damaged2");
    Keep_Damaged_Original(path, Shape_Of({nullptr}));
    EXPECT_EQ(ReadTestFile(path + ".damaged"), first);
    EXPECT_EQ(ReadTestFile(path + ".damaged2"), second);

    // The copy is kept where the window's reader finds the file damaged, whole as it parses.
    const std::string twice = R"(<R><A><row k="1"/></A><A><row k="2"/></A></R>)";
    WriteTestFile(path, twice);
    Keep_Damaged_Original(path, Shape_Of({"A", "B"}));
    EXPECT_EQ(ReadTestFile(path + ".damaged3"), twice);
}
} // namespace
