#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "../../GridOnForm.h"
#include "OfficePeers.h"
#include "support/PythonReader.h"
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
        if (!PythonModuleAvailable("docx")) GTEST_SKIP() << "python3-docx is not installed";
        grid->SetColCount(3);
        grid->SetRowCount(2);
        const char* texts[2][3] = {{"Name", "Value", "Unit"}, {"Größe", "1.5", "m\nm"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                grid->SetCells(c, r, texts[r][c]);
    }
    // The body's paragraphs and tables in order: "p:text" or "t:rows x columns".
    std::string BodyOf(const std::string& File)
    {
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
        const std::string script = "import sys, docx\n"
                                   "from docx.oxml import OxmlElement\n"
                                   "from docx.oxml.ns import qn\n"
                                   "d = docx.Document(); d.add_paragraph(\"Intro\"); p = "
                                   "d.add_paragraph(\"Here\"); d.add_paragraph(\"End\")\n"
                                   "b = OxmlElement(\"w:bookmarkStart\"); b.set(qn(\"w:id\"), \"0\"); "
                                   "b.set(qn(\"w:name\"), \"mark\")\n"
                                   "if sys.argv[1].endswith(\"b.docx\"): p._p.insert(0, b)\n"
                                   "d.save(sys.argv[1])\n";
        ASSERT_EQ(RunPython(script, File), "");
    }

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
    EXPECT_EQ(RunPython(script, dir.File("t.docx")),
              "Name/None|Value/RIGHT (2)|Unit/CENTER (1)\nGröße/None|1.5/RIGHT (2)|m~m/CENTER (1)\n");
    EXPECT_EQ(BodyOf(dir.File("t.docx")), "t:2x3\np:\np:\n");
}

// A byte of another code page that reached a cell, or a surrogate written as UTF-8, is
// written as U+FFFD: the document stays well-formed and opens.
TEST_F(DocumentExchangeTest, BytesThatAreNoUtf8AreWrittenAsReplacementCharacters)
{
    grid->SetCells(0, 1, "caf\xE9");
    grid->SetCells(2, 1, "\xED\xA0\x80!");
    grid->SaveToDOC(dir.File("t.docx"), true);
    const std::string script = "import sys, docx\n"
                               "t = docx.Document(sys.argv[1]).tables[0]\n"
                               "print(ascii([c.text for c in t.rows[1].cells]))\n";
    EXPECT_EQ(RunPython(script, dir.File("t.docx")), "['caf\\ufffd', '1.5', '\\ufffd\\ufffd\\ufffd!']\n");
}

// A cell's own alignment reaches the document too, as the event's does.
TEST_F(DocumentExchangeTest, CellAlignmentsReachTheDocument)
{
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
    const struct {
        const char* file;
        const char* bookmark;
        const char* body;
    } cases[] = {
        {"b.docx", "mark", "p:\np:Intro\nt:2x3\np:Here\np:End\n"},
        {"n.docx", "mark", "p:\np:Intro\np:Here\np:End\np:\nt:2x3\np:\n"},
        {"e.docx", "", "p:\np:Intro\np:Here\np:End\np:\nt:2x3\np:\n"},
    };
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
    document.AddCopies(BulkArchive(size_t{250} << 20, dir.File("bulk.zip")), "bulk", bulkNames, false);
    WriteTestFile(file, document.Bytes());
    const size_t packedSize = ReadTestFile(file).size();
    ASSERT_LT(packedSize, size_t{6} << 20);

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
    EXPECT_EQ(BodyOf(file), "p:\nt:2x3\np:\np:\np:\nt:2x3\np:\n");
    const std::vector<std::string> names = TZipArchive::LoadFromFile(file).Names();
    for (const std::string& name : bulkNames)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_LT(ReadTestFile(file).size(), packedSize + 4096);
}

TEST_F(DocumentExchangeTest, LegacyAndMissingDocumentsAreRefused)
{
    WriteTestFile(dir.File("old.doc"), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 rest", 13));
    EXPECT_THROW(grid->AppendToDoc(dir.File("old.doc"), ""), EExtGridError);
    EXPECT_THROW(grid->SaveToDOC(dir.File("old.doc"), false), EExtGridError);
    EXPECT_EQ(ReadTestFile(dir.File("old.doc")).size(), 13u);
    EXPECT_THROW(grid->AppendToDoc(dir.File("missing.docx"), ""), Exception);
}

// Readers of documents from elsewhere, checked without the peer reader: what they must
// withstand is beyond what the peer itself reads.
class DocumentPackageTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetColCount(2);
        grid->SetRowCount(2);
        grid->SetCells(0, 0, "grid");
    }
    // A document the grid wrote, with Body as its body.
    std::string DocumentWithBody(const std::string& Name, const std::string& Body)
    {
        const std::string file = dir.File(Name);
        grid->SaveToDOC(file, true);
        TZipArchive zip = TZipArchive::LoadFromFile(file);
        zip.Write("word/document.xml",
                  "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
                      Body + "</w:body></w:document>");
        zip.SaveToFile(file);
        return file;
    }
    static std::string Repeated(const std::string& Text, size_t Count)
    {
        std::string all;
        all.reserve(Text.size() * Count);
        for (size_t i = 0; i < Count; ++i)
            all += Text;
        return all;
    }

    TempDir dir;
};

// Documents of a few kilobytes whose body nests paragraphs millions deep, whose body is
// small paragraphs by the ten million, or whose directory records share one entry's bytes,
// take a table in a child bounded in memory and time, or are refused with a message that
// says why and left as they were.
TEST_F(DocumentPackageTest, HostileDocumentsTakeATableOrAreRefusedWithinBounds)
{
    const std::string bookmark = "<w:bookmarkStart w:id=\"0\" w:name=\"mark\"/>";
    struct TCase {
        const char* Name;
        std::function<std::string()> Make;
        const char* Bookmark;
        std::string Expected;
    };
    const TCase cases[] = {
        {"200,000 nested paragraphs around the bookmark",
         [&] {
             return DocumentWithBody("deep.docx", Repeated("<w:p>", 200000) + bookmark + Repeated("</w:p>", 200000));
         },
         "mark", "table before the nested paragraphs"},
        {"2,000,000 nested paragraphs, another bookmark",
         [&] {
             return DocumentWithBody("deeper.docx",
                                     Repeated("<w:p>", 2000000) + bookmark + Repeated("</w:p>", 2000000));
         },
         "other", "table after the nested paragraphs"},
        {"30,000,000 empty paragraphs", [&] { return DocumentWithBody("wide.docx", Repeated("<w:p/>", 30000000)); },
         "", "refused: The file is too large to read: its part word/document.xml would take"},
        {"a hundred directory records of one entry's bytes",
         [&] {
             const std::string file = dir.File("shared.docx");
             grid->SaveToDOC(file, true);
             TZipRecords records(ReadTestFile(file));
             std::vector<std::string> names;
             for (int i = 0; i < 100; ++i)
                 names.push_back("word/media/image" + std::to_string(i) + ".bin");
             records.AddCopies(BulkArchive(size_t{4} << 20, dir.File("bulk.zip")), "bulk", names, true);
             WriteTestFile(file, records.Bytes());
             return file;
         },
         "", "refused: Cannot create"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = c.Make();
        const std::string before = ReadTestFile(file);
        ASSERT_LT(before.size(), size_t{1} << 20);
        const TChildOutcome outcome = RunInBoundedChild(
            [&] {
                try {
                    grid->AppendToDoc(file, c.Bookmark);
                } catch (const Exception& e) {
                    return "refused: " + std::string(e.what());
                }
                const std::string body = TZipArchive::LoadFromFile(file).Read("word/document.xml");
                const size_t table = body.find("<w:tbl>"), nested = body.find("<w:p><w:p>");
                return std::string(table < nested ? "table before" : "table after") + " the nested paragraphs";
            },
            size_t{1} << 30, 120);
        ASSERT_TRUE(outcome.Finished) << outcome.Failure;
        EXPECT_EQ(outcome.Result.substr(0, c.Expected.size()), c.Expected) << outcome.Result;
        if (c.Expected.rfind("refused", 0) == 0) {
            EXPECT_TRUE(ReadTestFile(file) == before) << "the refused document changed";
        }
    }
}

// A bookmark in a cell of the document's table: the grid's table goes before that table, kept
// apart from it, and LibreOffice, which joins tables that touch, keeps the two.
TEST_F(DocumentPackageTest, ATableAppendedAtABookmarkInATableStaysATableOfItsOwn)
{
    if (!SofficeAvailable() || !PythonModuleAvailable("docx")) GTEST_SKIP() << "LibreOffice or python-docx is missing";
    const std::string file = DocumentWithBody(
        "in-table.docx", "<w:p><w:r><w:t>Intro</w:t></w:r></w:p><w:tbl><w:tr><w:tc><w:p>"
                         "<w:bookmarkStart w:id=\"0\" w:name=\"mark\"/><w:r><w:t>user</w:t></w:r>"
                         "<w:bookmarkEnd w:id=\"0\"/></w:p></w:tc></w:tr></w:tbl><w:p/>");
    grid->AppendToDoc(file, "mark");
    const std::string out = dir.File("converted");
    WriteTestFile(out + "/.keep", "");
    ConvertedBySoffice({file}, "docx", out);
    const std::string script = "import sys, docx\n"
                               "d = docx.Document(sys.argv[1])\n"
                               "print([[c.text for c in t.rows[0].cells] for t in d.tables])\n";
    EXPECT_EQ(RunPython(script, out + "/in-table.docx"), "[['grid', ''], ['user']]\n");
}

// A bookmark just below a table of the document: in the paragraph there, in a text box of that
// paragraph, at body level between the table and the paragraph, or below a table that a
// content control holds; in documents python-docx made and in the same saved again by
// LibreOffice. LibreOffice, which joins tables that touch, reads the document's table and the
// grid's as two.
TEST_F(DocumentPackageTest, TheGridsTableNeverTouchesATableOfTheDocument)
{
    if (!SofficeAvailable() || !PythonModuleAvailable("docx")) GTEST_SKIP() << "LibreOffice or python-docx is missing";
    for (int i = 0; i < 4; ++i)
        grid->SetCells(i % 2, i / 2, "g" + std::to_string(i + 1));
    const std::string made = dir.File("made"), resaved = dir.File("resaved"), shown = dir.File("shown");
    for (const std::string& folder : {made, resaved, shown})
        WriteTestFile(folder + "/.keep", "");
    const std::string make =
        "import sys, docx\n"
        "from docx.oxml import OxmlElement, parse_xml\n"
        "from docx.oxml.ns import qn\n"
        "W = \"xmlns:w=\\\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\\\"\"\n"
        "V = \"xmlns:v=\\\"urn:schemas-microsoft-com:vml\\\"\"\n"
        "MARK = \"<w:bookmarkStart %s w:id=\\\"0\\\" w:name=\\\"mark\\\"/>\" % W\n"
        "END = \"<w:bookmarkEnd %s w:id=\\\"0\\\"/>\" % W\n"
        "def document():\n"
        "    d = docx.Document(); d.add_paragraph(\"Intro\"); t = d.add_table(rows=2, cols=2)\n"
        "    for i, c in enumerate([c for r in t.rows for c in r.cells]): c.text = \"u%d\" % (i + 1)\n"
        "    return d, t._tbl\n"
        "d, t = document(); p = d.add_paragraph(\"Here\")._p\n"
        "p.insert(0, parse_xml(MARK)); p.append(parse_xml(END)); d.save(sys.argv[1] + \"/paragraph.docx\")\n"
        "d, t = document(); p = d.add_paragraph(\"Here\")._p\n"
        "p.append(parse_xml(\"<w:r %s %s><w:pict><v:shape style=\\\"width:90pt;height:30pt\\\"><v:textbox>\"\n"
        "    \"<w:txbxContent><w:p>%s<w:r><w:t>box</w:t></w:r>%s</w:p></w:txbxContent></v:textbox></v:shape>\"\n"
        "    \"</w:pict></w:r>\" % (W, V, MARK.replace(W, \"\"), END.replace(W, \"\"))))\n"
        "d.save(sys.argv[1] + \"/textbox.docx\")\n"
        "d, t = document(); d.add_paragraph(\"Here\"); t.addnext(parse_xml(END)); t.addnext(parse_xml(MARK))\n"
        "d.save(sys.argv[1] + \"/body.docx\")\n"
        "d, t = document(); p = d.add_paragraph(\"Here\")._p\n"
        "p.insert(0, parse_xml(MARK)); p.append(parse_xml(END))\n"
        "sdt = parse_xml(\"<w:sdt %s><w:sdtPr><w:id w:val=\\\"7\\\"/></w:sdtPr><w:sdtContent/></w:sdt>\" % W)\n"
        "t.addprevious(sdt); sdt[1].append(t); d.save(sys.argv[1] + \"/control.docx\")\n";
    ASSERT_EQ(RunPython(make, made), "");
    const std::vector<std::string> names = {"paragraph", "textbox", "body", "control"};
    std::vector<std::string> documents;
    for (const std::string& name : names)
        documents.push_back(made + "/" + name + ".docx");
    ConvertedBySoffice(documents, "docx", resaved);
    for (const std::string& name : names)
        documents.push_back(resaved + "/" + name + ".docx");
    for (size_t i = 0; i < documents.size(); ++i) {
        SCOPED_TRACE(documents[i]);
        grid->AppendToDoc(documents[i], "mark");
        const std::string shownCopy = shown + "/" + (i < names.size() ? "made-" : "resaved-") + names[i % names.size()] + ".docx";
        WriteTestFile(shownCopy, ReadTestFile(documents[i]));
    }
    std::vector<std::string> copies;
    for (const char* folder : {"made-", "resaved-"})
        for (const std::string& name : names)
            copies.push_back(shown + "/" + folder + name + ".docx");
    ConvertedBySoffice(copies, "html", shown);
    // Each table of the page as its cells' texts; LibreOffice's copy may have moved the bookmark
    // to the other side of the document's table.
    const std::string tables = "import sys, re\n"
                               "page = open(sys.argv[1], encoding=\"utf-8\").read()\n"
                               "words = lambda t: re.sub(\"[^ug1-4]\", \" \", re.sub(\"<[^>]*>\", \" \", t)).split()\n"
                               "print(sorted([w for w in words(t) if re.fullmatch(\"[ug][1-4]\", w)] for t in page.split(\"<table\")[1:]))\n";
    for (const std::string& copy : copies) {
        SCOPED_TRACE(copy);
        const std::string page = copy.substr(0, copy.size() - 4) + "html";
        EXPECT_EQ(RunPython(tables, page), "[['g1', 'g2', 'g3', 'g4'], ['u1', 'u2', 'u3', 'u4']]\n");
    }
}

// Documents of up to 150 KB in the shapes that cost a reader most: a document part that
// packs a thousandfold, paragraphs, runs or tables by the hundred thousand, nesting,
// bookmarks by the ten thousand. Each takes its table, or is refused as too large and left as
// it was, within a gibibyte and ten seconds.
TEST_F(DocumentPackageTest, SmallDocumentsAreReadOrRefusedWithinAGibibyteAndTenSeconds)
{
    const auto bookmarks = [](int Count) {
        std::string all;
        for (int i = 0; i < Count; ++i)
            all += "<w:p><w:bookmarkStart w:id=\"" + std::to_string(i) + "\" w:name=\"b" + std::to_string(i) +
                   "\"/><w:r><w:t>" + std::to_string(i) + "</w:t></w:r></w:p>";
        return all;
    };
    const std::string appended = "appended", refused = "refused: The file is too large to read";
    const struct {
        const char* Name;
        std::string Body;
        std::string Expected;
    } cases[] = {
        {"one paragraph of 150 MB", "<w:p><w:r><w:t>" + std::string(size_t{150} << 20, 'x') + "</w:t></w:r></w:p>",
         refused},
        {"one paragraph of 75 MB", "<w:p><w:r><w:t>" + std::string(size_t{75} << 20, 'x') + "</w:t></w:r></w:p>",
         appended},
        {"1,000,000 short paragraphs", Repeated("<w:p><w:r><w:t>x</w:t></w:r></w:p>", 1000000), refused},
        {"900,000 runs", "<w:p>" + Repeated("<w:r><w:t>x</w:t></w:r>", 900000) + "</w:p>", appended},
        {"100,000 tables", Repeated("<w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl>", 100000), appended},
        {"20,000 bookmarks", bookmarks(20000), appended},
        {"100,000 nested paragraphs", Repeated("<w:p>", 100000) + Repeated("</w:p>", 100000), appended},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = DocumentWithBody("small.docx", c.Body);
        const std::string before = ReadTestFile(file);
        ASSERT_LT(before.size(), size_t{160} << 10);
        const TChildOutcome outcome = RunInBoundedChild(
            [&] {
                try {
                    grid->AppendToDoc(file, "b7");
                } catch (const Exception& e) {
                    return "refused: " + std::string(e.what());
                }
                return appended;
            },
            size_t{1} << 30, kTenSecondsHere);
        ASSERT_TRUE(outcome.Finished) << outcome.Failure;
        EXPECT_EQ(outcome.Result.substr(0, c.Expected.size()), c.Expected) << outcome.Result;
        EXPECT_EQ(ReadTestFile(file) == before, c.Expected == refused);
    }
}

// A document is replaced as every file of the program is: a read-only one is refused and
// stays as it was, a link keeps pointing at its document, which takes the table.
TEST_F(DocumentPackageTest, DocumentsAreReplacedAsEveryFileIs)
{
    const struct {
        const char* Name;
        std::function<void(const std::string&)> Write;
    } writes[] = {
        {"SaveToDOC", [&](const std::string& File) { grid->SaveToDOC(File, false); }},
        {"AppendToDoc", [&](const std::string& File) { grid->AppendToDoc(File, ""); }},
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.Name);
        const std::string readOnly = DocumentWithBody("read-only.docx", "<w:p/>");
        const std::string before = ReadTestFile(readOnly);
        ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
        try {
            write.Write(readOnly);
            ADD_FAILURE() << "a read-only document was replaced";
        } catch (const EFCreateError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot write file \"" + readOnly + "\". The file is read-only");
        }
        EXPECT_TRUE(ReadTestFile(readOnly) == before) << "the read-only document changed";
        ASSERT_EQ(chmod(readOnly.c_str(), 0644), 0);

        const std::string target = DocumentWithBody("target.docx", "<w:p/>");
        const std::string link = dir.File("link.docx");
        unlink(link.c_str());
        ASSERT_EQ(symlink("target.docx", link.c_str()), 0);
        write.Write(link);
        struct stat st {};
        ASSERT_EQ(lstat(link.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        EXPECT_NE(TZipArchive::LoadFromFile(target).Read("word/document.xml").find(">grid<"), std::string::npos);
    }
}

} // namespace
