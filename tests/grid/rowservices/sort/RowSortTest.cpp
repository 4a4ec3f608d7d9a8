/*
 * Tests of how the extended string grid compares cells and rows, and how it sorts, unsorts and
 * group-sorts its rows, each run on a grid placed on a form by the GridOnForm fixture. The fixture
 * helpers fill data rows below one fixed header row, read a whole column back including that
 * header, and install an OnGetFormat handler that gives every column one sort style and prefix.
 * Later suites check that display texts, settings strings, cell objects, row flags, heights and
 * hidden columns follow the sorted rows. Two identical random grids check that reading each key
 * once gives the same order and ties as reading cells at every compare.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/rtl/SysUtils.h"

namespace {

class RowSortTest : public GridOnForm {
protected:
    // One row per text list, below one fixed row; column 0 stays the fixed column.
    void Fill(const std::vector<std::vector<std::string>>& Rows)
    {
        // The column count comes from the first row, so Rows must not be empty: front() on an
        // empty vector is undefined.
        grid->SetColCount(static_cast<int>(Rows.front().size()));
        // One extra row is added for the fixed header at row 0, so data row r lands at grid row r
        // + 1.
        grid->SetRowCount(static_cast<int>(Rows.size()) + 1);
        for (size_t r = 0; r < Rows.size(); ++r)
            for (size_t c = 0; c < Rows[r].size(); ++c)
                grid->SetCells(static_cast<int>(c), static_cast<int>(r) + 1, Rows[r][c]);
    }
    // Row 0 is included, so every expected vector in the tests starts with the header text,
    // usually "".
    std::vector<std::string> Column(int ACol) const
    {
        std::vector<std::string> texts;
        for (int r = 0; r < grid->RowCount(); ++r)
            texts.push_back(grid->Cells(ACol, r));
        return texts;
    }
    void SetStyle(TSortStyle Style, const std::string& Prefix = "")
    {
        // The handler ignores the column argument, so every column gets the same style and prefix,
        // and the last string argument is left untouched.
        grid->OnGetFormat = [Style, Prefix](TObject*, int, TSortStyle& AStyle, std::string& APrefix, std::string&) {
            AStyle = Style;
            APrefix = Prefix;
        };
    }
    int Compare(const std::string& A, const std::string& B, TSortDirection Direction = sdAscending)
    {
        // Each call overwrites the grid with two data rows whose column 0 is empty, so the compare
        // is row 1 against row 2 in column 1.
        Fill({{"", A}, {"", B}});
        return grid->CompareCells(1, 1, 2, Direction);
    }
};

TEST_F(RowSortTest, CellsCompareByTheirStyle)
{
    // Each case gives a style, two texts and the expected sign. "12abc" ties with "12" under the
    // numeric style. "02/01/2020" against "01/02/2020" gives -1 for the EU short date, because 2
    // January comes before 1 February, and 1 for the US short date, because 1 February comes after
    // 2 January.
    const struct {
        TSortStyle Style;
        const char* A;
        const char* B;
        int Result;
    } cases[] = {
        {ssNumeric, "10", "9", 1},         {ssNumeric, "", "-1", 1},         {ssNumeric, "abc", "5", -1},
        {ssNumeric, "abc", "xyz", 0},       {ssNumeric, "12abc", "12", 0},    {ssNumeric, "-5x", "5", 0},
        {ssNumeric, "1e3", "999", 1},      {ssFinancial, "1,200.50", "999", 1},
        {ssNumeric, "12 pcs", "3 pcs", 1},
        {ssAlphabetic, "B", "a", -1},      {ssAlphaCase, "b", "a", 1},       {ssAlphaNoCase, "b", "A", 1},
        {ssAlphaNoCase, "abc", "ABC", 0},  {ssAnsiAlphaNoCase, "b", "A", 1}, {ssAnsiAlphaCase, "a", "A", -1},
        {ssHTML, "<b>b</b>", "a", 1},      {ssDate, "05/01/2020", "15/03/2020", -1},
        {ssDate, "nonsense", "01/01/1900", -1}, {ssTime, "12:30", "9:15", 1},
        {ssShortDateEU, "02/01/2020", "01/02/2020", -1}, {ssShortDateUS, "02/01/2020", "01/02/2020", 1},
        {ssAlphaNumeric, "10", "9", 1},    {ssAlphaNumeric, "10a", "9a", -1}, {ssAlphaNumericNoCase, "b", "A", 1},
        {ssCustom, "a", "b", 0},           {ssRaw, "a", "b", 0},             {ssAutomatic, "10", "9", 1},
        {ssAutomatic, "12/05/2020", "13/04/2019", 1}, {ssAutomatic, "12:30", "9:15", 1},
        {ssAutomatic, "AB/CD", "AA/CE", 1}, {ssAutomatic, "b", "a", 1},
    };
    for (const auto& c : cases) {
        // The style is set before each Compare because Compare refills the grid while the handler
        // stays installed.
        SetStyle(c.Style);
        EXPECT_EQ(Compare(c.A, c.B), c.Result) << c.A << " against " << c.B << ", style " << c.Style;
    }
}

TEST_F(RowSortTest, PrefixCustomCompareAndCheckBoxes)
{
    // With "$" as the prefix, "$5" against "$40" compares as 5 against 40, which gives -1 even
    // though the text "$5" sorts after "$40".
    SetStyle(ssNumeric, "$");
    EXPECT_EQ(Compare("$5", "$40"), -1);
    SetStyle(ssCustom);
    // The handler returns -7 or 7, and the expectation below is -1, so CompareCells is expected to
    // reduce a custom result to its sign.
    grid->OnCustomCompare = [](TObject*, const std::string& A, const std::string& B, int& Res) {
        Res = A.size() < B.size() ? -7 : 7;
    };
    EXPECT_EQ(Compare("zz", "aaa"), -1);
    // The format handler is cleared so the check boxes below are compared without a style forced
    // on them.
    grid->OnGetFormat = nullptr;
    Fill({{"", ""}, {"", ""}});
    grid->AddCheckBox(1, 1, true, false);
    grid->AddCheckBox(1, 2, false, false);
    // The checked box in row 1 against the unchecked box in row 2 gives 1 in ascending order.
    EXPECT_EQ(grid->CompareCells(1, 1, 2, sdAscending), 1);
}

TEST_F(RowSortTest, BlanksGoWhereBlankPosSaysInBothDirections)
{
    SetStyle(ssAlphabetic);
    // Without IgnoreBlanks, a blank compares as an ordinary text and comes before "a".
    EXPECT_EQ(Compare("", "a"), -1);
    grid->SortSettings()->IgnoreBlanks = true;
    grid->SortSettings()->BlankPos = blLast;
    EXPECT_EQ(Compare("", "a"), 1);
    EXPECT_EQ(Compare("a", ""), -1);
    // Descending gives -1 where ascending gives 1, so the blank still ends up last once the
    // direction is applied.
    EXPECT_EQ(Compare("", "a", sdDescending), -1);
    Fill({{"", "b"}, {"", ""}, {"", "a"}, {"", "c"}});
    for (const TSortDirection direction : {sdAscending, sdDescending}) {
        // The blank must end in row 4, the last data row, whichever direction is used.
        grid->Sort(1, direction);
        EXPECT_EQ(grid->Cells(1, 4), "") << direction;
    }
}

TEST_F(RowSortTest, TiesGoToTheColumnsToTheRightOnlyWithFull)
{
    SetStyle(ssAlphabetic);
    Fill({{"x", "a", "2"}, {"y", "a", "1"}});
    // With Full, which is on by default, the tie on "a" in column 1 falls to column 2, and "2"
    // against "1" gives 1.
    EXPECT_EQ(grid->CompareRows(1, 1, 2), 1);
    EXPECT_EQ(grid->CompareRows(2, 1, 2), 1);
    grid->SortSettings()->Full = false;
    // With Full off, only the named column counts, so the tie stays 0.
    EXPECT_EQ(grid->CompareRows(1, 1, 2), 0);
    grid->IgnoreColumns = {1};
    EXPECT_EQ(grid->CompareRows(1, 1, 2), 0);
}

TEST_F(RowSortTest, IndexedCompareAppliesEachEntrysDirection)
{
    SetStyle(ssAlphabetic);
    Fill({{"a", "", "k"}, {"b", "", "k"}});
    // The bool gives the entry's direction: true is ascending and false is descending, as the
    // expected 1 below shows for "a" against "b" in column 0.
    grid->SortIndexes.AddIndex(2, true);
    grid->SortIndexes.AddIndex(0, false);
    EXPECT_EQ(grid->CompareRowsIndexed(0, 1, 2), 1);
    grid->SortSettings()->Full = false;
    // With Full off, the tie on "k" in column 2 is not passed on to the column 0 entry, so the
    // result is 0.
    EXPECT_EQ(grid->CompareRowsIndexed(0, 1, 2), 0);
}

TEST_F(RowSortTest, QSortKeepsFixedRowsFootersAndColumnZeroWithNormalCellsOnly)
{
    grid->SetFixedCols(1);
    Fill({{"1", "30", "c"}, {"2", "4", "a"}, {"3", "100", "b"}, {"4", "7", "d"}, {"F1", "sum", "x"}, {"F2", "avg", "y"}});
    grid->SetCells(1, 0, "header");
    // Footers are set after Fill, so the last two data rows, F1 and F2, become fixed footers and
    // stay in place.
    grid->SetFixedFooters(2);
    grid->SortSettings()->NormalCellsOnly = true;
    grid->Sort(1, sdAscending);
    // Column 1 sorts as numbers, 4, 7, 30, 100, not as texts. The header and footers stay put,
    // column 2 moves with its rows, and fixed column 0 keeps 1 to 4 because NormalCellsOnly is
    // set.
    EXPECT_EQ(Column(1), (std::vector<std::string>{"header", "4", "7", "30", "100", "sum", "avg"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"", "a", "d", "c", "b", "x", "y"}));
    EXPECT_EQ(Column(0), (std::vector<std::string>{"", "1", "2", "3", "4", "F1", "F2"}));
    EXPECT_EQ(grid->RowCount(), 7);
    EXPECT_EQ(grid->FixedFooters, 2);
    grid->Sort(1, sdDescending);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"header", "100", "30", "7", "4", "sum", "avg"}));
}

TEST_F(RowSortTest, CellObjectsTravelWithTheirRowsAndNoneIsFreedTwice)
{
    Fill({{"", "b"}, {"", "a"}, {"", "c"}, {"", "F1"}, {"", "F2"}});
    grid->SetFixedFooters(2);
    // Check boxes go in column 0 of rows 1 to 3, and only row 2, which holds "a", is checked.
    for (int r = 1; r < 4; ++r)
        grid->AddCheckBox(0, r, r == 2, false);
    grid->Sort(1, sdAscending);
    // The state starts false so the expectation only passes if GetCheckBoxState writes true.
    bool state = false;
    grid->GetCheckBoxState(0, 1, state);
    EXPECT_TRUE(state) << "the checked box belongs to the row of a";
    grid->SetFixedFooters(0);
    // With no footers, descending order runs over all five rows: F2, F1, c, b, a. The checked box
    // of "a" must therefore reach row 5.
    grid->Sort(1, sdDescending);
    grid->GetCheckBoxState(0, 5, state);
    EXPECT_TRUE(state);
    // Clearing frees every cell object once; a second owner left behind would crash here.
    grid->SetRowCount(1);
}

TEST_F(RowSortTest, HiddenColumnsMoveWithTheirRows)
{
    Fill({{"", "b", "2"}, {"", "a", "1"}, {"", "c", "3"}});
    // Column 2 is hidden during the sort and shown again afterwards, and its values must still sit
    // beside their column 1 texts.
    grid->HideColumn(2);
    grid->Sort(1, sdAscending);
    grid->UnHideColumn(2);
    EXPECT_EQ(Column(2), (std::vector<std::string>{"", "1", "2", "3"}));
}

TEST_F(RowSortTest, UnSortReturnsEveryRowAfterSeveralSorts)
{
    Fill({{"", "b", "2"}, {"", "a", "9"}, {"", "c", "1"}, {"", "a", "5"}});
    grid->Sort(1, sdAscending);
    grid->Sort(2, sdDescending);
    grid->Sort(1, sdDescending);
    // QUnSort must undo all three sorts at once and reset the cross reference to the identity,
    // including row 0.
    grid->QUnSort();
    EXPECT_EQ(Column(1), (std::vector<std::string>{"", "b", "a", "c", "a"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"", "2", "9", "1", "5"}));
    EXPECT_EQ(grid->SortRowXRef(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(RowSortTest, NothingHappensWithoutColumnOrRowsAndIndexedNeedsIndexes)
{
    Fill({{"", "b"}, {"", "a"}});
    // No sort column has been set, so neither call may move the rows.
    grid->QSort();
    grid->QSortGroup();
    EXPECT_EQ(Column(1), (std::vector<std::string>{"", "b", "a"}));
    try {
        // An indexed sort with an empty SortIndexes throws EExtGridError with this exact message.
        grid->QSortIndexed();
        ADD_FAILURE() << "no error";
    } catch (const EExtGridError& e) {
        EXPECT_STREQ(e.what(), "No indexes specified for indexed sort");
    }
    grid->SetRowCount(1);
    // With only the fixed row left, SortByColumn must not record column 1 as the sort column.
    grid->SortByColumn(1);
    EXPECT_EQ(grid->SortSettings()->Column, -1);
}

// A number column holding counts with their units and decimals with a comma beside plain
// numbers sorts every row by its number, however many rows: the sort of a long column takes
// another way than the compare of two cells, and both keep the one order.
TEST_F(RowSortTest, CountsWithUnitsAndDecimalCommasSortAmongTheNumbers)
{
    SetStyle(ssNumeric);
    // The separator is saved here and restored at the end, so later tests see the previous value.
    const char decimal = FormatSettings().DecimalSeparator;
    FormatSettings().DecimalSeparator = ',';
    const std::vector<std::string> texts = {"12 pcs", "5", "3 pcs", "7,5", "1234 pcs", "7", "20,25", "0 pcs", "100"};
    const std::vector<std::string> sorted = {"0 pcs", "3 pcs", "5", "7", "7,5", "12 pcs", "20,25", "100", "1234 pcs"};
    for (const int copies : {1, 500}) {
        SCOPED_TRACE(copies);
        std::vector<std::vector<std::string>> rows;
        for (int k = 0; k < copies; ++k)
            for (const std::string& text : texts) rows.push_back({"", text});
        Fill(rows);
        grid->SortByColumn(1);
        const std::vector<std::string> column = Column(1);
        std::vector<std::string> expected = {""};
        // Each sorted text appears copies times in a row after the header "", because ties stay
        // together.
        for (const std::string& text : sorted) expected.insert(expected.end(), static_cast<size_t>(copies), text);
        EXPECT_EQ(column, expected);
    }
    FormatSettings().DecimalSeparator = decimal;
}

TEST_F(RowSortTest, IndexedSortOrdersByEachColumnInTurn)
{
    Fill({{"", "a", "1"}, {"", "b", "2"}, {"", "a", "3"}, {"", "b", "1"}});
    grid->SortIndexes.AddIndex(1, true);
    grid->SortIndexes.AddIndex(2, false);
    grid->QSortIndexed();
    EXPECT_EQ(Column(2), (std::vector<std::string>{"", "3", "1", "2", "1"}));
}

TEST_F(RowSortTest, GroupSortSortsBelowEachNodeOnly)
{
    Fill({{"", "G1"}, {"", "c"}, {"", "a"}, {"", "b"}, {"", "G2"}, {"", "z"}, {"", "y"}});
    // AddNode takes a start row and a span: row 1 heads rows 1 to 4 and row 5 heads rows 5 to 7,
    // so only the rows under each node are reordered.
    grid->AddNode(1, 4);
    grid->AddNode(5, 3);
    grid->SortSettings()->Column = 1;
    grid->QSortGroup();
    EXPECT_EQ(Column(1), (std::vector<std::string>{"", "G1", "a", "b", "c", "G2", "y", "z"}));
    grid->SortIndexes.AddIndex(1, false);
    // The single descending index entry reverses the children of each node, while G1 and G2 keep
    // their places.
    grid->QSortGroupIndexed();
    EXPECT_EQ(Column(1), (std::vector<std::string>{"", "G1", "c", "b", "a", "G2", "z", "y"}));
}

TEST_F(RowSortTest, CurrentRowFollowsItsDataWithMoveRowOnSort)
{
    Fill({{"", "b"}, {"", "c"}, {"", "a"}});
    grid->Navigation()->MoveRowOnSort = true;
    // Row 2 holds "c", which ascending order moves to row 3, so with MoveRowOnSort the current row
    // must move there too.
    grid->SetRow(2);
    grid->Sort(1, sdAscending);
    EXPECT_EQ(grid->Cells(1, grid->Row()), "c");
}

TEST_F(RowSortTest, SortLineSwapsOnlyRowsOutOfOrder)
{
    SetStyle(ssAlphabetic);
    Fill({{"", "a", "1"}, {"", "a", "1"}, {"", "b", "0"}});
    // "a" in row 1 before "b" in row 3 is already in order, so nothing is swapped and false is
    // returned.
    EXPECT_FALSE(grid->SortLine(1, 1, 3));
    // Rows 1 and 2 are equal in both columns, and a tie is not swapped.
    EXPECT_FALSE(grid->SortLine(1, 1, 2));
    // Given as row 3 then row 1, "b" compares after "a", so the two rows swap and row 1 takes "b".
    EXPECT_TRUE(grid->SortLine(1, 3, 1));
    EXPECT_EQ(grid->Cells(1, 1), "b");
}

TEST_F(RowSortTest, SettingsTextSavesAndLoadsTheSort)
{
    Fill({{"", "b", "", "2"}, {"", "a", "", "1"}, {"", "c", "", "3"}});
    TSortSettings& sort = *grid->SortSettings();
    // The default text is "u-1": ascending with no sort column.
    EXPECT_EQ(sort.SaveToString(), "u-1");
    // Loading "d3" sorts column 3 descending at once and turns on Show, which leaves column 1 as
    // c, b, a.
    sort.LoadFromString("d3");
    EXPECT_TRUE(sort.Show());
    EXPECT_EQ(sort.SaveToString(), "d3");
    EXPECT_EQ(Column(1), (std::vector<std::string>{"", "c", "b", "a"}));
    sort.LoadFromString("u3");
    EXPECT_EQ(sort.SaveToString(), "u3");
    // A leading "i;" marks the indexed form, with one direction and column per entry.
    sort.LoadFromString("i;u2;d0");
    EXPECT_EQ(sort.SaveToString(), "i;u2;d0");
    // A column part that is not a number still sets the direction and turns IndexShow off without
    // throwing.
    sort.LoadFromString("dx");
    EXPECT_FALSE(sort.IndexShow);
    EXPECT_EQ(sort.Direction, sdDescending);
    try {
        // A direction letter with nothing after it throws.
        sort.LoadFromString("u");
        ADD_FAILURE() << "no error";
    } catch (const EExtGridError& e) {
        EXPECT_STREQ(e.what(), "Invalid sort settings specifier");
    }
    // Remove clears both the sort column and every index entry.
    sort.Remove();
    EXPECT_EQ(sort.Column, -1);
    EXPECT_EQ(grid->SortIndexes.Count(), 0);
}

} // namespace

namespace {

using RowSortDisplayTest = GridOnForm;

TEST_F(RowSortDisplayTest, SortsByTheShownTextsUnlessToldToUseTheStoredOnes)
{
    grid->SetColCount(2);
    grid->SetRowCount(4);
    const std::vector<std::string> stored{"b", "a", "c"};
    for (int r = 1; r < 4; ++r)
        grid->SetCells(1, r, stored[static_cast<size_t>(r - 1)]);
    // b shows as 2, a as 3, c as 1.
    grid->OnGetDisplText = [](TObject*, int ACol, int, std::string& Value) {
        // The mapping gives b the shown text 2, a the shown text 3 and c the shown text 1, so
        // sorting by shown texts gives c, b, a.
        if (ACol == 1) Value = Value == "a" ? "3" : Value == "b" ? "2" : "1";
    };
    grid->Sort(1, sdAscending);
    // The expected values are the stored letters, not the shown digits, so GridCells returns the
    // stored text.
    EXPECT_EQ(grid->GridCells(1, 1), "c");
    EXPECT_EQ(grid->GridCells(1, 3), "a");
    // Turning SortOnVirtualCells off makes the sort use the stored letters, which gives a, b, c.
    grid->SortSettings()->SortOnVirtualCells = false;
    grid->Sort(1, sdAscending);
    EXPECT_EQ(grid->GridCells(1, 1), "a");
    EXPECT_EQ(grid->GridCells(1, 3), "c");
}

} // namespace

namespace {

// A named change to the sort settings: the name goes into the trace and Set applies the change.
struct TSettingCase {
    const char* Name;
    std::function<void(TSortSettings&)> Set;
};

const std::vector<TSettingCase>& SettingCases()
{
    // The list is built once and shared by both read-once tests.
    static const std::vector<TSettingCase> cases = {
        {"plain", [](TSortSettings&) {}},
        {"descending", [](TSortSettings& S) { S.Direction = sdDescending; }},
        {"without Full", [](TSortSettings& S) { S.Full = false; }},
        {"single column", [](TSortSettings& S) { S.SingleColumn = true; }},
        {"normal cells only", [](TSortSettings& S) { S.NormalCellsOnly = true; }},
        {"blanks last", [](TSortSettings& S) {
             S.IgnoreBlanks = true;
             S.BlankPos = blLast;
         }},
        {"stored texts, no case", [](TSortSettings& S) {
             S.SortOnVirtualCells = false;
             S.AutoFormat = false;
             S.IgnoreCase = true;
         }},
    };
    return cases;
}

// Two grids with the same mixed cells: the second has an OnGetFormat that changes nothing,
// so its sort reads every cell anew at each compare while the first reads each cell once.
// Both must end in the same order.
class RowSortReadOnceTest : public testing::Test {
protected:
    // Both grids get the same shape: 5 columns, 241 rows (one header plus 240 data rows) and
    // column 0 fixed.
    void SetUp() override
    {
        form.SetClientSize(400, 300);
        for (TExtStringGrid*& grid : grids) {
            grid = new TExtStringGrid(&form);
            grid->SetParent(&form);
            grid->SetColCount(5);
            grid->SetRowCount(241);
            grid->SetFixedCols(1);
        }
        // The handler leaves every argument as it was, so it changes no format; it only makes the
        // second grid read cells at each compare.
        grids[1]->OnGetFormat = [](TObject*, int, TSortStyle&, std::string&, std::string&) {};
        const char* words[] = {"", "7", "10", "-3", "1e2", "abc", "Abc", "12abc", "1,5", "05/01/2020", "12:30", "b"};
        unsigned seed = 7;
        for (int r = 1; r < 241; ++r)
            for (int c = 0; c < 5; ++c) {
                // A fixed linear congruential step keeps the texts the same on every run, and both
                // grids get the same text for each cell.
                seed = seed * 1103515245u + 12345u;
                // Column 0 holds the row's own number, so the final order of the rows can be seen
                // from it.
                const std::string text = c == 0 ? std::to_string(r) : words[(seed >> 16) % 12];
                for (TExtStringGrid* grid : grids)
                    grid->SetCells(c, r, text);
            }
    }

    TForm form{nullptr};
    TExtStringGrid* grids[2] = {nullptr, nullptr};
};

TEST_F(RowSortReadOnceTest, ReadingEachCellOnceSortsAsReadingItAtEveryCompare)
{
    for (const TSettingCase& setting : SettingCases()) {
        SCOPED_TRACE(setting.Name);
        for (TExtStringGrid* grid : grids) {
            // Nothing resets the settings between cases, so each case runs with the changes of all
            // the cases before it as well.
            setting.Set(*grid->SortSettings());
            // After the plain sort on column 2, the index list is rebuilt, so the indexed sort
            // orders by column 3 descending and then column 1 ascending.
            grid->Sort(2, grid->SortSettings()->Direction);
            grid->SortIndexes.Clear();
            grid->SortIndexes.AddIndex(3, false);
            grid->SortIndexes.AddIndex(1, true);
            grid->QSortIndexed();
        }
        // ASSERT_EQ stops the test at the first differing cell, whose column and row are streamed
        // with the failure.
        for (int r = 0; r < grids[0]->RowCount(); ++r)
            for (int c = 0; c < grids[0]->ColCount(); ++c)
                ASSERT_EQ(grids[0]->Cells(c, r), grids[1]->Cells(c, r)) << c << "," << r;
    }
}

} // namespace

namespace {

// Whatever reads the keys, the rows end in the order the row compare gives, and rows that
// tie keep the order they had: the sort is stable. The texts compare as texts, since the
// automatic style on mixed cells gives no order to follow.
TEST_F(RowSortReadOnceTest, SortedRowsFollowTheRowCompareAndTiesKeepTheirOrder)
{
    for (const TSettingCase& setting : SettingCases())
        for (TExtStringGrid* grid : grids) {
            SCOPED_TRACE(std::string(setting.Name) + (grid == grids[0] ? ", keys" : ", cell by cell"));
            // Only the sort column's cells move: the columns the ties look at stay behind.
            if (setting.Name == std::string("single column")) continue;
            // AutoFormat is turned off before the case's own change, so the stored-texts case
            // keeps its own false as well.
            grid->SortSettings()->AutoFormat = false;
            setting.Set(*grid->SortSettings());
            // The cross reference is reset just before the sort, so afterwards SortRowXRef holds
            // each row's position from before the sort.
            grid->InitSortXRef();
            grid->Sort(2, grid->SortSettings()->Direction);
            // before is the sign that marks row r-1 as correctly ahead of row r, so the opposite
            // sign means two rows are out of order.
            const int before = grid->SortSettings()->Direction == sdAscending ? -1 : 1;
            for (int r = 2; r < grid->RowCount(); ++r) {
                const int result = grid->CompareRows(2, r - 1, r);
                ASSERT_NE(result, -before) << "rows " << r - 1 << " and " << r;
                if (result == 0) {
                    // For a tie, the row that came earlier before the sort must still come first.
                    ASSERT_LT(grid->SortRowXRef()[r - 1], grid->SortRowXRef()[r]) << r;
                }
            }
        }
}

TEST_F(RowSortTest, FlagsHeightsAndHiddenCellsTravelWithTheirRows)
{
    Fill({{"", "c", "3"}, {"", "a", "1"}, {"", "d", "4"}, {"", "b", "2"}});
    grid->ShowModified()->Enabled = true;
    grid->MouseActions()->SetDisjunctRowSelect(true);
    grid->Navigation()->MoveRowOnSort = true;
    // Row 2 holds "a" and is marked modified, row 3 holds "d" and is selected, and row 1 holds "c"
    // and is 40 high.
    grid->SetRowModified(2, true);
    grid->SetRowSelect(3, true);
    grid->SetRowHeights(1, 40);
    grid->HideColumn(2);
    grid->Sort(1, sdAscending);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"", "a", "b", "c", "d"}));
    EXPECT_TRUE(grid->RowModified(1)) << "a was modified";
    EXPECT_FALSE(grid->RowModified(2));
    EXPECT_TRUE(grid->RowSelect(4)) << "d was selected";
    EXPECT_FALSE(grid->RowSelect(3));
    EXPECT_EQ(grid->RowHeights(3), 40) << "c was 40 high";
    grid->UnHideColumn(2);
    EXPECT_EQ(Column(2), (std::vector<std::string>{"", "1", "2", "3", "4"}));
    // Unsorting returns the rows to c, a, d, b, and the modified flag and the height of 40 come
    // back to rows 2 and 1.
    grid->QUnSort();
    EXPECT_EQ(Column(1), (std::vector<std::string>{"", "c", "a", "d", "b"}));
    EXPECT_TRUE(grid->RowModified(2));
    EXPECT_EQ(grid->RowHeights(1), 40);
}

} // namespace
