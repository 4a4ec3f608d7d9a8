/*
 * Tests the grid's export of its cells to .docx files: saving a new document, appending a table to
 * an existing one at a bookmark or at its end, keeping bulky archive entries packed while
 * appending, and refusing files it cannot take. A python-docx script run through RunPython reads
 * each result back, so most checks compare the text a script prints. SetUp fills a two-row,
 * three-column grid whose second row holds a non-ASCII word and a line break, and the grid type
 * forces the alignment of columns 1 and 2. Each test writes into the temporary directory its
 * fixture owns.
 */
#include <gtest/gtest.h>

#include "../../control/GridOnForm.h"
#include "PythonReader.h"
#include "ZipRecords.h"
#include "platform/zip/ZipArchive.h"
#include "support/BoundedChild.h"
#include "support/TestFiles.h"

namespace {

// Column 1 right-aligned, column 2 centred.
class AlignedGrid : public TExtStringGrid {
public:
    using TExtStringGrid::TExtStringGrid;
    void GetCellAlignment(int ACol, int ARow, TAlignment& HAlign, TVAlignment& VAlign) override
    {
        // The base call runs first, so only columns 1 and 2 are overridden and column 0 keeps
        // whatever the base gives it; the first test reads column 0 back as None, a paragraph with
        // no alignment of its own.
        TExtStringGrid::GetCellAlignment(ACol, ARow, HAlign, VAlign);
        if (ACol == 1) HAlign = taRightJustify;
        if (ACol == 2) HAlign = taCenter;
    }
};

class DocumentExchangeTest : public GridOnFormOf<AlignedGrid> {
protected:
    void SetUp() override
    {
        GridOnFormOf<AlignedGrid>::SetUp();
        // Skipping here ends the test before its body runs, and the grid is left unfilled.
        if (!PythonModuleAvailable("docx")) GTEST_SKIP() << "python3-docx is not installed";
        grid->SetColCount(3);
        grid->SetRowCount(2);
        // "m\nm" checks that a line break inside a cell survives the export; the first test's
        // script prints it as "m~m".
        const char* texts[2][3] = {{"Name", "Value", "Unit"}, {"Größe", "1.5", "m\nm"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                grid->SetCells(c, r, texts[r][c]);
    }
    // The body's paragraphs and tables in order: "p:text" or "t:rows x columns".
    std::string BodyOf(const std::string& File)
    {
        // The body's children are walked in document order while the paragraph and table iterators
        // advance in step, so each printed line pairs an element with its own text or size; every
        // line ends with a newline.
        const std::string script =
            "import sys, docx\n"
            "d = docx.Document(sys.argv[1])\n"
            "tables = iter(d.tables); paragraphs = iter(d.paragraphs)\n"
            "for el in d.element.body.iterchildren():\n"
            "    tag = el.tag.split(\"}\")[1]\n"
            "    if tag == \"p\": print(\"p:\" + next(paragraphs).text)\n"
            "    if tag == \"tbl\": t = next(tables); print(\"t:%dx%d\" % (len(t.rows), len(t.columns)))\n";
        return RunPython(script, File);
    }
    // Paragraphs Intro, Here and End; Here holds the bookmark "mark" when the name ends in b.docx.
    void MakeDocument(const std::string& File)
    {
        // The bookmark start becomes the first child of the "Here" paragraph only when the path
        // ends in "b.docx"; "n.docx" and "e.docx" get the same three paragraphs with no bookmark.
        const std::string script = "import sys, docx\n"
                                   "from docx.oxml import OxmlElement\n"
                                   "from docx.oxml.ns import qn\n"
                                   "d = docx.Document(); d.add_paragraph(\"Intro\"); p = "
                                   "d.add_paragraph(\"Here\"); d.add_paragraph(\"End\")\n"
                                   "b = OxmlElement(\"w:bookmarkStart\"); b.set(qn(\"w:id\"), \"0\"); "
                                   "b.set(qn(\"w:name\"), \"mark\")\n"
                                   "if sys.argv[1].endswith(\"b.docx\"): p._p.insert(0, b)\n"
                                   "d.save(sys.argv[1])\n";
        // Any output, such as a message from python, fails this assertion.
        ASSERT_EQ(RunPython(script, File), "");
    }

    // A fixture member, so each test gets its own directory for the files it writes.
    TempDir dir;
};

TEST_F(DocumentExchangeTest, ANewDocumentStartsWithTheTableAndKeepsAlignment)
{
    grid->SaveToDOC(dir.File("t.docx"), true);
    const std::string script = "import sys, docx\n"
                               "t = docx.Document(sys.argv[1]).tables[0]\n"
                               "for row in t.rows:\n"
                               "    print(\"|\".join(c.text.replace(\"\\n\", \"~\") + \"/\" + "
                               "str(c.paragraphs[0].alignment) for c in row.cells))\n";
    // Column 0 keeps no alignment, while columns 1 and 2 take the event's right and centred
    // alignments in both rows, the header row among them.
    EXPECT_EQ(RunPython(script, dir.File("t.docx")),
              "Name/None|Value/RIGHT (2)|Unit/CENTER (1)\nGröße/None|1.5/RIGHT (2)|m~m/CENTER (1)\n");
    EXPECT_EQ(BodyOf(dir.File("t.docx")), "t:2x3\np:\np:\n");
}

// A cell's own alignment reaches the document too, as the event's does.
TEST_F(DocumentExchangeTest, CellAlignmentsReachTheDocument)
{
    // Column 0, row 0 is set right and row 1 centred; the expectation shows that columns 1 and 2
    // still follow the event.
    grid->SetAlignments(0, 0, taRightJustify);
    grid->SetAlignments(0, 1, taCenter);
    grid->SaveToDOC(dir.File("t.docx"), true);
    const std::string script = "import sys, docx\n"
                               "t = docx.Document(sys.argv[1]).tables[0]\n"
                               "for row in t.rows:\n"
                               "    print(\"|\".join(str(c.paragraphs[0].alignment) for c in row.cells))\n";
    EXPECT_EQ(RunPython(script, dir.File("t.docx")),
              "RIGHT (2)|RIGHT (2)|CENTER (1)\nCENTER (1)|RIGHT (2)|CENTER (1)\n");
}

TEST_F(DocumentExchangeTest, AppendingPlacesTheTableAtTheBookmarkOrAtTheEnd)
{
    // With the bookmark found, the table goes in before the paragraph that holds it; with a
    // bookmark name that is not in the file, or none, it goes after "End" between two empty
    // paragraphs.
    const struct {
        const char* file;
        const char* bookmark;
        const char* body;
    } cases[] = {
        {"b.docx", "mark", "p:\np:Intro\nt:2x3\np:Here\np:End\n"},
        {"n.docx", "mark", "p:\np:Intro\np:Here\np:End\np:\nt:2x3\np:\n"},
        {"e.docx", "", "p:\np:Intro\np:Here\np:End\np:\nt:2x3\np:\n"},
    };
    // Each case makes its own file, so no case sees another's append.
    for (const auto& c : cases) {
        const std::string file = dir.File(c.file);
        MakeDocument(file);
        grid->AppendToDoc(file, c.bookmark);
        EXPECT_EQ(BodyOf(file), c.body) << c.file;
    }
}

// A document of a few megabytes whose other entries unpack to gigabytes takes a table in a
// child process bounded in memory and time: only the parts the writer changes are unpacked,
// and the others are written back as they were stored.
TEST_F(DocumentExchangeTest, AppendingLeavesBulkyEntriesPacked)
{
    const std::string file = dir.File("bulky.docx");
    grid->SaveToDOC(file, true);
    TZipRecords document(ReadTestFile(file));
    std::vector<std::string> bulkNames;
    for (int i = 1; i <= 20; ++i)
        bulkNames.push_back("word/media/image" + std::to_string(i) + ".bin");
    // size_t{250} << 20 is 262,144,000 bytes, from which twenty entries under word/media are
    // copied; the next assertion holds the packed file under 6 << 20 bytes before the append is
    // tried.
    document.AddCopies(BulkArchive(size_t{250} << 20, dir.File("bulk.zip")), "bulk", bulkNames, false);
    WriteTestFile(file, document.Bytes());
    const size_t packedSize = ReadTestFile(file).size();
    ASSERT_LT(packedSize, size_t{6} << 20);

    // The child gets 1 << 30 bytes and a bound of 120; catching the exception and returning its
    // message turns a refused append into a failed text comparison rather than a crashed child.
    const TChildOutcome outcome = RunInBoundedChild(
        [&] {
            try {
                grid->AppendToDoc(file, "");
            } catch (const Exception& e) {
                return std::string(e.what());
            }
            return std::string("appended");
        },
        size_t{1} << 30, 120);
    ASSERT_TRUE(outcome.Finished) << outcome.Failure;
    EXPECT_EQ(outcome.Result, "appended");
    // The first save's table with its two empty paragraphs, then an empty paragraph, the appended
    // table and another empty paragraph.
    EXPECT_EQ(BodyOf(file), "p:\nt:2x3\np:\np:\np:\nt:2x3\np:\n");
    const std::vector<std::string> names = TZipArchive::LoadFromFile(file).Names();
    for (const std::string& name : bulkNames)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // The 4096-byte margin leaves room for the appended table but not for the bulk entries to
    // grow.
    EXPECT_LT(ReadTestFile(file).size(), packedSize + 4096);
}

TEST_F(DocumentExchangeTest, LegacyAndMissingDocumentsAreRefused)
{
    // The length 13 is given explicitly: eight escaped bytes followed by " rest".
    WriteTestFile(dir.File("old.doc"), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 rest", 13));
    EXPECT_THROW(grid->AppendToDoc(dir.File("old.doc"), ""), EExtGridError);
    EXPECT_THROW(grid->SaveToDOC(dir.File("old.doc"), false), EExtGridError);
    // Both refusals leave the file at its 13 bytes.
    EXPECT_EQ(ReadTestFile(dir.File("old.doc")).size(), 13u);
    // Only the general Exception type is required for a missing file.
    EXPECT_THROW(grid->AppendToDoc(dir.File("missing.docx"), ""), Exception);
}

} // namespace
