#include <gtest/gtest.h>

#include <cstdio>

#include "../GridOnForm.h"
#include "XmlLint.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

namespace {

// What a document shows of the texts, in hex, a cell each: the characters XML forbids left
// out, so that of the controls only tab, line feed and carriage return stay, and one line
// break for every CR LF, lone CR and lone LF (the controls' LF and lone CR give two).
const std::string kShownInDocument =
    "61090a0a7a 5b316d626f6c64 6c310a6c320a6c330a6c34 4772c3b6c39f6520f09f9880";

std::string Hex(const std::string& Text)
{
    std::string hex;
    for (const char c : Text) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(c));
        hex += digits;
    }
    return hex;
}

// Texts that arrive by CSV and paste: every control character, an escape sequence, every
// kind of line break, non-ASCII and emoji.
class ForbiddenCharactersPeerTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        std::string controls = "a";
        for (char c = 0; c < 32; ++c)
            controls += c;
        texts = {controls + "z", "\x1B[1mbold\b\v", "l1\r\nl2\rl3\nl4", "Gr\xC3\xB6\xC3\x9F" "e \xF0\x9F\x98\x80"};
        FillPlain({texts});
    }

    // Every part of a package, unpacked into a folder; the parts' paths, one a line.
    std::string UnpackedParts(const std::string& Package)
    {
        const std::string script = "import sys, zipfile, os\n"
                                   "z = zipfile.ZipFile(sys.argv[1])\n"
                                   "for n in z.namelist():\n"
                                   "    if n.endswith(\".xml\") or n.endswith(\".rels\"):\n"
                                   "        print(z.extract(n, sys.argv[1] + \".parts\"))\n";
        return RunPython(script, Package);
    }

    // What xmllint says of every XML part of a package; empty when all are well-formed.
    std::string PartComplaints(const std::string& Package)
    {
        std::string complaints;
        const std::string parts = UnpackedParts(Package);
        EXPECT_FALSE(parts.empty());
        size_t start = 0;
        for (size_t end = parts.find('\n'); end != std::string::npos; start = end + 1, end = parts.find('\n', start))
            complaints += XmlLintComplaint(parts.substr(start, end - start));
        return complaints;
    }

    // The texts as python-docx reads the first row of the document's last table, in hex.
    std::string DocxRow(const std::string& File)
    {
        const std::string script = "import sys, docx\n"
                                   "d = docx.Document(sys.argv[1])\n"
                                   "print(\" \".join(c.text.encode(\"utf-8\").hex() for c in d.tables[-1].rows[0].cells))\n"
                                   "print(\"|\".join(p.text for p in d.paragraphs))\n";
        return RunPython(script, File);
    }

    std::vector<std::string> texts;
    TempDir dir;
};

TEST_F(ForbiddenCharactersPeerTest, XmlExportIsWellFormed)
{
    if (!HaveXmlLint()) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
    for (const char* encoding : {"ISO-8859-1", "UTF-8"}) {
        grid->XMLEncoding = encoding;
        const std::string file = dir.File(std::string(encoding) + ".xml");
        grid->SaveToXML(file, "rows", "row", nullptr, true);
        EXPECT_EQ(XmlLintComplaint(file), "") << encoding;
    }
}

TEST_F(ForbiddenCharactersPeerTest, DocumentsOpenInPythonDocxAndTheirPartsAreWellFormed)
{
    if (!PythonModuleAvailable("docx")) GTEST_SKIP() << "python3-docx is not installed";
    const std::string file = dir.File("t.docx");
    grid->SaveToDOC(file, true);
    EXPECT_EQ(DocxRow(file), kShownInDocument + "\n|\n");
    if (HaveXmlLint()) {
        EXPECT_EQ(PartComplaints(file), "");
    }
}

// The user's own document, written in place, keeps opening with its own paragraphs.
TEST_F(ForbiddenCharactersPeerTest, AppendingKeepsTheUsersDocumentReadable)
{
    if (!PythonModuleAvailable("docx")) GTEST_SKIP() << "python3-docx is not installed";
    const std::string file = dir.File("own.docx");
    ASSERT_EQ(RunPython("import sys, docx\nd = docx.Document(); d.add_paragraph(\"Mine\"); d.save(sys.argv[1])\n", file),
              "");
    grid->AppendToDoc(file, "");
    EXPECT_EQ(DocxRow(file), kShownInDocument + "\n|Mine||\n");
    grid->SaveToDOC(file, false);
    EXPECT_EQ(DocxRow(file).substr(kShownInDocument.size()), "\n||Mine||\n");
}

// openpyxl hands the spreadsheet programs' _xHHHH_ escapes on as they stand; the script
// undoes them as those programs do, and every text is whole.
TEST_F(ForbiddenCharactersPeerTest, WorkbooksOpenInOpenpyxlWithEveryText)
{
    if (!PythonModuleAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
    const std::string file = dir.File("t.xlsx");
    grid->SaveToXLS(file, true);
    const std::string script =
        "import sys, re, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
        "unescape = lambda t: re.sub(r\"_x([0-9A-Fa-f]{4})_\", lambda m: chr(int(m.group(1), 16)), t)\n"
        "print(\" \".join(unescape(c.value).encode(\"utf-8\").hex() for c in ws[1]))\n";
    std::string row;
    for (const std::string& text : texts)
        row += (row.empty() ? "" : " ") + Hex(text);
    EXPECT_EQ(RunPython(script, file), row + "\n");
    if (HaveXmlLint()) {
        EXPECT_EQ(PartComplaints(file), "");
    }
}

} // namespace
