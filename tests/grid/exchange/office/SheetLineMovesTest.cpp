#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "PlacedTable.h"
#include "grid/exchange/office/SheetLineMoves.h"
#include "support/HeapInUse.h"

namespace {

// The sheet "Data" held rows 2 to 6 and columns A to D; the write starts at row 2.
const std::vector<int> kColumns = {1, 2, 3, 4};

// Row 4 deleted: rows 5 and 6 move up by one, and the table no longer holds row 6.
TEST(SheetLineMovesTest, FormulasFollowTheCellsTheyReadWhenARowIsDeleted)
{
    const TSheetLineMoves moves(TPlacedTable({2, 3, 5, 6, 0}, 5, kColumns, 4), 2, "Data");
    ASSERT_TRUE(moves.Any());
    const struct {
        const char* Formula;
        bool InDataSheet;
        const char* Renumbered;
    } cases[] = {
        {"A5*10", true, "A4*10"},
        {"$A$5+A$6+$B5+A3+A1+A7", true, "$A$4+A$5+$B4+A3+A1+A7"},
        {"A4+1", true, "#REF!+1"},
        {"SUM(A2:A6)+SUM(B4:B6)+SUM(C4:C4)", true, "SUM(A2:A5)+SUM(B4:B5)+SUM(#REF!)"},
        {"SUM(A1:A100)+SUM(A6:A2)", true, "SUM(A1:A100)+SUM(A5:A2)"},
        {"SUM(4:6)+SUM(A:B)", true, "SUM(4:5)+SUM(A:B)"},
        {"Data!A5+'Data'!B6+data!C5", false, "Data!A4+'Data'!B5+data!C4"},
        {"Data!A4+SUM('Data'!C4:C4)", false, "#REF!+SUM(#REF!)"},
        {"A5+Other!A5+'[1]Data'!A5+[1]Data!A5+Jan:Data!A5", false,
         "A5+Other!A5+'[1]Data'!A5+[1]Data!A5+Jan:Data!A5"},
        {"\"A5\"&A5&Table1[Col A5]", true, "\"A5\"&A4&Table1[Col A5]"},
        {"IF(A5>0,LOG10(A5),#REF!)", true, "IF(A4>0,LOG10(A4),#REF!)"},
        {"a5", true, "A4"},
        {"A2+A3", true, "A2+A3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(moves.Renumbered(c.Formula, c.InDataSheet), c.Renumbered) << c.Formula;
}

// The spreadsheet programs write a sheet's name of letters beyond ASCII without quotes: the
// written sheet's is told, in any case, from the others'.
TEST(SheetLineMovesTest, SheetNamesOfLettersBeyondAsciiStandWithoutQuotes)
{
    const TSheetLineMoves moves(TPlacedTable({2, 3, 5, 6, 0}, 5, kColumns, 4), 2,
                                "Donn\xC3\xA9"
                                "es");
    const struct {
        const char* Formula;
        bool InWrittenSheet;
        const char* Renumbered;
    } cases[] = {
        {"Donn\xC3\xA9"
         "es!A5+DONN\xC3\x89"
         "ES!B6",
         false,
         "Donn\xC3\xA9"
         "es!A4+DONN\xC3\x89"
         "ES!B5"},
        {"Donn\xC3\xA9"
         "es!A4*2",
         false, "#REF!*2"},
        {"\xD0\x98\xD1\x82\xD0\xBE\xD0\xB3!A5+R\xC3\xA9sum\xC3\xA9!A4", false,
         "\xD0\x98\xD1\x82\xD0\xBE\xD0\xB3!A5+R\xC3\xA9sum\xC3\xA9!A4"},
        {"A5+\xD0\x98\xD1\x82\xD0\xBE\xD0\xB3!A3", true, "A4+\xD0\x98\xD1\x82\xD0\xBE\xD0\xB3!A3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(moves.Renumbered(c.Formula, c.InWrittenSheet), c.Renumbered) << c.Formula;
}

// The cells a sheet's own elements apply to (a link, a merge, a format's list) follow their
// lines as formulas do; what applies only to lines gone is left out.
TEST(SheetLineMovesTest, TheAreasOfTheSheetsElementsFollowTheirLines)
{
    const TSheetLineMoves moves(TPlacedTable({2, 3, 5, 6, 0}, 5, {1, 3, 4, 0}, 4), 2, "Data");
    const struct {
        const char* Areas;
        const char* Moved;
    } cases[] = {
        {"A5", "A4"},  {"A4", ""},           {"C5:D6", "B4:C5"}, {"C3:D5", "B3:C4"},
        {"B2:B6", ""}, {"A1", "A1"},         {"A3:A4", "A3:A3"}, {"B4 A5 C2:C3 D7", "A4 B2:B3 C7"},
        {"A4 B5", ""}, {"E9:F10", "E9:F10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(moves.AreasOf(c.Areas), c.Moved) << c.Areas;
    EXPECT_EQ(moves.AreaOf("A6"), "A5");
    EXPECT_EQ(moves.AreaOf("B6"), "");
}

// The rows sorted, as the spreadsheet programs sort: each row's cells go to its new place and
// the references to the rows stay where they were, but those of a formula the sort moved,
// which read from its new row as a formula copied there would.
TEST(SheetLineMovesTest, ASortMovesCellsAndTheirFormulasButNoReference)
{
    const TSheetLineMoves moves(TPlacedTable({5, 4, 3, 2}, 4, kColumns, 4, {2, 3, 4, 5}), 2, "Data");
    ASSERT_TRUE(moves.Any());
    for (const char* formula : {"A5*10", "SUM(B2:B3)+SUM(B3:B6)", "Data!A2+B5"})
        EXPECT_EQ(moves.Renumbered(formula, true), formula);
    const struct {
        const char* Formula;
        int Row;
        const char* Written;
    } cases[] = {
        {"SUM($A$2:A5)", 5, "SUM($A$2:A2)"},
        {"SUM($A$2:A2)", 2, "SUM($A$2:A5)"},
        {"A4*10+$B$4+B$4+$B4", 4, "A3*10+$B$4+B$4+$B3"},
        {"A3-A2+Other!C3+SUM(3:3)", 3, "A4-A3+Other!C4+SUM(4:4)"},
        {"A2-A1", 5, "#REF!-#REF!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(moves.RenumberedFrom(c.Formula, c.Row), c.Written) << c.Formula;
    // The same formulas in rows no sort moved are only renumbered.
    const TSheetLineMoves deleted(TPlacedTable({2, 3, 5, 6, 0}, 5, kColumns, 4), 2, "Data");
    EXPECT_EQ(deleted.RenumberedFrom("SUM($A$2:A5)+A6", 5), "SUM($A$2:A4)+A5");
}

// Rows 2 to 5 sorted to 4, 2, 3, 5, then the row of 4 deleted: a formula the sort moved reads
// as it would once moved and then renumbered, the references to the rows follow the delete.
TEST(SheetLineMovesTest, ASortThenADeleteRenumberTheMovedFormulas)
{
    const TSheetLineMoves moves(TPlacedTable({2, 3, 5}, 4, kColumns, 4, {3, 4, 5}), 2, "Data");
    EXPECT_EQ(moves.RenumberedFrom("A3*2", 3), "A3*2");
    EXPECT_EQ(moves.RenumberedFrom("SUM($A$2:A3)", 3), "SUM($A$2:A3)");
    EXPECT_EQ(moves.RenumberedFrom("A2*2", 2), "A2*2");
    EXPECT_EQ(moves.Renumbered("Data!A3+Data!A2", false), "Data!A2+#REF!");
}

// Column B removed and a column inserted before D: references follow the columns as they do
// the rows; whole columns too.
TEST(SheetLineMovesTest, FormulasFollowTheColumnsTheyRead)
{
    const TSheetLineMoves moves(TPlacedTable({2, 3}, 2, {1, 3, 0, 4}, 4), 2, "Data");
    EXPECT_EQ(moves.Renumbered("A2+B2+C2+D2+E2", true), "A2+#REF!+B2+D2+E2");
    EXPECT_EQ(moves.Renumbered("SUM(A2:D3)+SUM(B:C)+SUM(B:B)", true), "SUM(A2:D3)+SUM(B:B)+SUM(#REF!)");
}

// A table written where it stood, lines added after it, moves nothing: the cells past the
// lines it held stay where formulas read them. A table that knows no places stands where it
// is written.
TEST(SheetLineMovesTest, LinesAtTheirPlacesMoveNoFormula)
{
    const TSheetLineMoves kept(TPlacedTable({2, 3, 4, 0, 0}, 3, {1, 2, 0}, 2), 2, "Data");
    EXPECT_FALSE(kept.Any());
    EXPECT_EQ(kept.Renumbered("SUM(A2:B9)+A4", true), "SUM(A2:B9)+A4");
    TMemoryCellTable unplaced(2, 3);
    EXPECT_FALSE(TSheetLineMoves(unplaced, 5, "Data").Any());
}

// The last rows deleted, some with rows added after the others: no row left is written
// elsewhere, but the rows deleted are gone.
TEST(SheetLineMovesTest, TheLastLinesDeletedAreGone)
{
    const struct {
        std::vector<int> RowPlaces;
        const char* Renumbered;
    } cases[] = {
        {{2, 3, 4}, "A4+#REF!+SUM(A2:A4)"},
        {{2, 3, 4, 0}, "A4+#REF!+SUM(A2:A4)"},
        {{2, 3, 0, 0}, "#REF!+#REF!+SUM(A2:A3)"},
    };
    for (const auto& c : cases) {
        const TSheetLineMoves moves(TPlacedTable(c.RowPlaces, 4, kColumns, 4), 2, "Data");
        EXPECT_TRUE(moves.Any()) << c.Renumbered;
        EXPECT_EQ(moves.Renumbered("A4+A5+SUM(A2:A5)", true), c.Renumbered);
    }
}

// The write asks the moves where each of the table's lines stood: the sheet's line it held,
// 0 for a line inserted since; a table that knows no places stands where it is written.
TEST(SheetLineMovesTest, EachLineWrittenComesFromTheLineItHeld)
{
    const TSheetLineMoves moves(TPlacedTable({3, 0, 2, 5}, 4, {2, 1, 0}, 3), 2, "Data");
    const struct {
        int Written, Held;
    } rows[] = {{2, 3}, {3, 0}, {4, 2}, {5, 5}}, columns[] = {{1, 2}, {2, 1}, {3, 0}};
    for (const auto& r : rows)
        EXPECT_EQ(moves.RowFrom(r.Written), r.Held) << "row " << r.Written;
    for (const auto& c : columns)
        EXPECT_EQ(moves.ColumnFrom(c.Written), c.Held) << "column " << c.Written;
    const TSheetLineMoves unplaced(TMemoryCellTable(2, 3), 5, "Data");
    EXPECT_EQ(unplaced.RowFrom(6), 6);
    EXPECT_EQ(unplaced.ColumnFrom(2), 2);
}

// A million rows saved where they were read, nothing moved: the record of the lines keeps
// where each stood and nothing besides, and leaves every reference as it is.
TEST(SheetLineMovesTest, AWriteThatMovesNothingKeepsOnlyWhereEachLineStood)
{
    constexpr int kRows = 1000000;
    std::vector<int> places(kRows);
    std::iota(places.begin(), places.end(), 2);
    const TPlacedTable table(std::move(places), kRows, kColumns, 4);
    const size_t before = HeapInUse();
    const TSheetLineMoves moves(table, 2, "Data");
    const size_t kept = HeapInUse() - before;
    EXPECT_FALSE(moves.Any());
    EXPECT_LE(kept, kRows * sizeof(int) + 64 * 1024);
    EXPECT_EQ(moves.RowOf(500000), 500000);
    EXPECT_EQ(moves.Renumbered("SUM(A2:D1000001)+B500000", true), "SUM(A2:D1000001)+B500000");
}

} // namespace
