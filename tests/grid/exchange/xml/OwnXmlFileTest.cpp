#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "../XmlLint.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

namespace {

class OwnXmlFileTest : public GridOnForm {
protected:
    TempDir dir;
};

// The grid's own XML file carries every text whole: control characters, texts of blanks,
// tabs or line feeds alone, and texts that look like the format's own marks, and the file
// stays well-formed for every XML reader.
TEST_F(OwnXmlFileTest, EveryTextComesBackWhole)
{
    std::vector<std::string> texts = {
        "\x1B[0m",        "back\bspace",   std::string("\x01"), "v\vt",      "form\ffeed", "\xEF\xBF\xBF",
        "   ",            "\t",             "\n",                " \r\n ",   "\r",         "echo $amp; done",
        "$amp;",          "_x0041_",        "_x005F_",           "&#13;",    "\"\"",       "\"",
        "a&b<c>d\"e",     "_x0024_amp;",    "x_x000D_y",         "A$amp;B",  "\xE2\x82\xAC \xF0\x9F\x98\x80",
    };
    for (const bool quoteEmpty : {true, false})
        for (const std::string encoding : {"UTF-8", "ISO-8859-1"}) {
            SCOPED_TRACE(std::string(quoteEmpty ? "QuoteEmptyCells, " : "") + encoding);
            std::vector<std::vector<std::string>> rows;
            for (const std::string& text : texts)
                rows.push_back({text, "|"});
            FillPlain(rows);
            grid->QuoteEmptyCells = quoteEmpty;
            grid->XMLEncoding = encoding;
            const std::string file = dir.File("own.xml");
            grid->SaveToXML(file, "rows", "row", nullptr, true);
            if (HaveXmlLint()) {
                EXPECT_EQ(XmlLintComplaint(file), "");
            }
            for (int r = 0; r < grid->RowCount(); ++r)
                grid->SetCells(0, r, "old");
            grid->LoadFromXML(file, false, false);
            EXPECT_EQ(CellsOf(*grid), rows);
        }
}

// Another XML reader (Python's) gets the grid's texts in either encoding, changed only where
// the file must: a carriage return, which every reader would turn into a line feed, and the
// characters XML forbids as the workbook escapes them; the list names its counts.
TEST_F(OwnXmlFileTest, APeerReadsTheTextsWithTheWorkbookEscapesOnly)
{
    if (!PythonModuleAvailable("xml.etree.ElementTree")) GTEST_SKIP() << "python3 is not installed";
    const std::string script = "import sys, xml.etree.ElementTree as E\n"
                               "r = E.parse(sys.argv[1]).getroot()\n"
                               "print(r.get(\"fields\"), r.get(\"records\"))\n"
                               "for rec in r:\n"
                               "    print(\" \".join(f.tag + \"=\" + ascii(f.text or \"\") for f in rec))\n";
    FillPlain({{"a\rb", "two\r\nlines"},
               {"\x1B[0m", "a&b<c>d\"e"},
               {"Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC", "   "},
               {"\n", ""},
               {"\"\"", "_x0041_"}});
    for (const std::string encoding : {"UTF-8", "ISO-8859-1"}) {
        SCOPED_TRACE(encoding);
        grid->XMLEncoding = encoding;
        const std::string file = dir.File("peer.xml");
        grid->SaveToXML(file, "rows", "row", nullptr, true);
        EXPECT_EQ(RunPython(script, file), "2 5\n"
                                           "FIELD0='a_x000D_b' FIELD1='two_x000D_\\nlines'\n"
                                           "FIELD0='_x001B_[0m' FIELD1='a&b<c>d\"e'\n"
                                           "FIELD0='Gr\\xf6\\xdfe \\u20ac' FIELD1='   '\n"
                                           "FIELD0='\\n' FIELD1='\"\"'\n"
                                           "FIELD0='_x0022_\"' FIELD1='_x005F_x0041_'\n");
    }
}

// A cell that holds an invalid UTF-8 byte is written as U+FFFD: the file stays well-formed.
TEST_F(OwnXmlFileTest, InvalidUtf8IsWrittenAsTheReplacementCharacter)
{
    FillPlain({{"caf\xE9", "ok"}});
    grid->XMLEncoding = "UTF-8";
    const std::string file = dir.File("bytes.xml");
    grid->SaveToXML(file, "rows", "row", nullptr, true);
    if (HaveXmlLint()) {
        EXPECT_EQ(XmlLintComplaint(file), "");
    }
    grid->LoadFromXML(file, false, false);
    EXPECT_EQ(CellsOf(*grid), (std::vector<std::vector<std::string>>{{"caf\xEF\xBF\xBD", "ok"}}));
}

// With the default SaveFixedCells, empty last rows and an empty footer come back as they
// were: the file records its counts, so no data row turns into the footer.
TEST_F(OwnXmlFileTest, EmptyLastRowsAndFooterKeepTheirPlaces)
{
    for (const bool exportEmpty : {true, false}) {
        SCOPED_TRACE(exportEmpty ? "ExportEmptyCells" : "empty cells left out");
        grid->SetColCount(5);
        grid->SetRowCount(7);
        grid->SetFixedRows(1);
        grid->SetFixedCols(1);
        grid->SetFixedFooters(1);
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 5; ++c)
                grid->SetCells(c, r, r >= 1 && r <= 3 && c >= 1 && c <= 2 ? std::to_string(c) + "," + std::to_string(r) : "");
        const auto written = CellsOf(*grid);
        const std::string file = dir.File("footer.xml");
        grid->SaveToXML(file, "rows", "row", nullptr, exportEmpty);
        grid->LoadFromXML(file, false, false);
        EXPECT_EQ(grid->RowCount(), 7);
        EXPECT_EQ(grid->ColCount(), 5);
        EXPECT_EQ(grid->FixedFooters, 1);
        EXPECT_EQ(CellsOf(*grid), written);
    }
}

// Without SaveFixedCells the fixed right column is left out of the file, and reading the
// file back leaves its cells as they were.
TEST_F(OwnXmlFileTest, TheFixedRightColumnTheFileLeavesOutKeepsItsCells)
{
    grid->SetColCount(4);
    grid->SetRowCount(4);
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    grid->SetFixedRightCols(1);
    grid->SaveFixedCells = false;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            grid->SetCells(c, r, std::to_string(c) + "," + std::to_string(r));
    const auto written = CellsOf(*grid);
    const std::string file = dir.File("right.xml");
    grid->SaveToXML(file, "rows", "row", nullptr, false);
    grid->LoadFromXML(file, false, false);
    EXPECT_EQ(CellsOf(*grid), written);
}

} // namespace
