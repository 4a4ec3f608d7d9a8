/*
 * Checks that writing cells into a loaded TXlsxWorkbook removes a calculation chain part together
 * with its relationship and content-type override. It also checks that a write asks a table that
 * knows its lines' former places about each row and column exactly once. The chain is added by
 * hand through TZipArchive between two saves, and TSwappedLinesTable counts the asks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "grid/exchange/office/CellTable.h"
#include "grid/exchange/office/XlsxWorkbook.h"
#include "platform/zip/ZipArchive.h"
#include "support/TestFiles.h"

namespace {

// Marker must be present: if find returns npos, std::string::insert throws std::out_of_range.
void InsertBefore(std::string& Text, const std::string& Marker, const std::string& Insert)
{
    Text.insert(Text.find(Marker), Insert);
}

TEST(XlsxWorkbook, WritingCellsDropsTheCalculationChain)
{
    TempDir dir;
    const std::string file = dir.File("t.xlsx");
    TXlsxWorkbook made;
    made.WriteCells(made.AddSheet("S"), 1, TMemoryCellTable({{"1"}}));
    made.SaveToFile(file);
    // The part, its workbook relationship and its content-type override are each added, so each of
    // the three checks below has an entry to find gone.
    TZipArchive zip = TZipArchive::LoadFromFile(file);
    zip.Write("xl/calcChain.xml",
              "<calcChain xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
              "<c r=\"A1\" i=\"1\"/></calcChain>");
    std::string rels = zip.Read("xl/_rels/workbook.xml.rels");
    InsertBefore(rels, "</Relationships>",
                 "<Relationship Id=\"rId9\" Target=\"calcChain.xml\" "
                 "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain\"/>");
    zip.Write("xl/_rels/workbook.xml.rels", rels);
    std::string types = zip.Read("[Content_Types].xml");
    InsertBefore(
        types, "</Types>",
        "<Override PartName=\"/xl/calcChain.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>");
    zip.Write("[Content_Types].xml", types);
    zip.SaveToFile(file);

    TXlsxWorkbook book = TXlsxWorkbook::LoadFromFile(file);
    book.WriteCells(0, 1, TMemoryCellTable({{"x"}}));
    book.SaveToFile(file);
    const TZipArchive written = TZipArchive::LoadFromFile(file);
    EXPECT_FALSE(written.Contains("xl/calcChain.xml"));
    EXPECT_EQ(written.Read("xl/_rels/workbook.xml.rels").find("calcChain"), std::string::npos);
    EXPECT_EQ(written.Read("[Content_Types].xml").find("calcChain"), std::string::npos);
    // The sheet's relationship stays, so only the calcChain entry was taken out of the rels part.
    EXPECT_NE(written.Read("xl/_rels/workbook.xml.rels").find("worksheets/sheet1.xml"), std::string::npos);
}

// The sheet's cells, its first two rows and its columns swapped since they were read; it
// counts how often each line is asked where it stood.
class TSwappedLinesTable : public TMemoryCellTable {
public:
    // Rows and columns are swapped against the first write's table. For example, "b" at row 1,
    // column 0 reports row place 1 and column place 2, which is where that write put it.
    TSwappedLinesTable() : TMemoryCellTable({{"d", "c"}, {"b", "a"}, {"f", "e"}}) {}
    bool KnowsPlaces() const override { return true; }
    int RowPlace(int ARow) const override
    {
        ++RowAsks[static_cast<size_t>(ARow)];
        return Place(ARow);
    }
    int RowNamed(int ARow) const override
    {
        ++NameAsks[static_cast<size_t>(ARow)];
        return Place(ARow);
    }
    int ColPlace(int ACol) const override
    {
        ++ColAsks[static_cast<size_t>(ACol)];
        return 2 - ACol;
    }
    int HeldRowCount() const override { return 3; }
    int HeldColCount() const override { return 2; }

    // Mutable so the const overrides can count; sized to the three held rows and two held columns.
    mutable std::vector<int> RowAsks = std::vector<int>(3), NameAsks = std::vector<int>(3),
                             ColAsks = std::vector<int>(2);

private:
    static int Place(int ARow) { return ARow < 2 ? 2 - ARow : ARow + 1; }
};

// A write into the sheet asks the table once where each of its lines stood: the cells written
// and the formulas that follow them take it from the same record.
TEST(XlsxWorkbook, AWriteAsksWhereEachLineStoodOnce)
{
    TXlsxWorkbook book;
    const int sheet = book.AddSheet("S");
    book.WriteCells(sheet, 1, TMemoryCellTable({{"a", "b"}, {"c", "d"}, {"e", "f"}}));
    const TSwappedLinesTable swapped;
    book.WriteCells(sheet, 1, swapped);
    // Exactly 1 each: 0 would leave a line unasked, and 2 would mean the cells and the formulas
    // asked apart.
    EXPECT_EQ(swapped.RowAsks, std::vector<int>({1, 1, 1}));
    EXPECT_EQ(swapped.NameAsks, std::vector<int>({1, 1, 1}));
    EXPECT_EQ(swapped.ColAsks, std::vector<int>({1, 1}));
}

} // namespace
