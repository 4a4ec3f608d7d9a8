/*
 * Checks how the grid groups rows on a column and takes the grouping apart again: headers, summary
 * rows, merges, subgroups, counts, borders and selection by click, each time verifying the flat
 * table that UnGroup gives back. The same file also tests the column and row statistics, the text
 * of a selection and the notices a column calculation sends through ExportNotification.
 * GroupRowsTest fills a title row and three data rows; grouping on column 2 takes that column out,
 * puts each kind in its header row's column 1, and moves the amounts from column 3 to column 2.
 * Row numbers in the expectations are worked out from that layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "../../KindsTable.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/settings/Grouping.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Input.h"

namespace {

// Column(c) reads column c from the first non-fixed row to the end, header and summary rows
// included.
class GroupRowsTest : public GridOnForm {
protected:
    // A title row, then rows of an id, a group value and an amount.
    void FillBAB()
    {
        FillKindsTable(*grid);
        // A width different from the default shows whether UnGroup gives the grouped column its
        // own width back.
        grid->SetColWidths(2, 91);
    }
    std::vector<std::string> Column(int ACol)
    {
        std::vector<std::string> texts;
        for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
            texts.push_back(grid->Cells(ACol, r));
        return texts;
    }
    using Texts = std::vector<std::string>;
};

} // namespace

TEST_F(GroupRowsTest, GroupsSortedRunsUnderHeaders)
{
    FillBAB();
    // Grouping sorts on the kind, so group A comes first: row 1 is header A, row 2 its data row,
    // row 3 header B, rows 4 and 5 its data rows.
    grid->Group(2);
    // One column fewer and two header rows more: 4 columns become 3 and 4 rows become 6.
    EXPECT_EQ(grid->ColCount(), 3);
    EXPECT_EQ(grid->RowCount(), 6);
    EXPECT_EQ(Column(1), (Texts{"A", "2", "B", "1", "3"}));
    EXPECT_TRUE(grid->IsNode(1));
    // A node's span counts its header row, so A spans 1 + 1 and B spans 1 + 2.
    EXPECT_EQ(grid->GetNodeSpan(1), 2);
    EXPECT_TRUE(grid->IsNode(3));
    EXPECT_EQ(grid->GetNodeSpan(3), 3);
    EXPECT_EQ(grid->GroupColumn, 2);

    // Each header receives its group's row count in column 2: 1 for A, 2 for B.
    grid->GroupCount(2);
    EXPECT_EQ(grid->Cells(2, 1), "1");
    EXPECT_EQ(grid->Cells(2, 3), "2");
    // Group B's amounts are 7 and 10, so its header gets 17.
    grid->GroupSum(2);
    EXPECT_DOUBLE_EQ(grid->Floats(2, 3), 17);
    // Header rows hold results, not data: they stay out of the column's statistics.
    EXPECT_DOUBLE_EQ(grid->ColumnSum(2, -1, -1), 22);
    // The minimum is 5, not the 1 that GroupCount wrote into header A; the average divides 22 by
    // the 3 data rows.
    EXPECT_DOUBLE_EQ(grid->ColumnMin(2, -1, -1), 5);
    EXPECT_DOUBLE_EQ(grid->ColumnAvg(2, -1, -1), 22.0 / 3);
}

TEST_F(GroupRowsTest, UnGroupGivesBackTheFlatTable)
{
    FillBAB();
    grid->Group(2);
    grid->UnGroup();
    // The grouped column comes back at its own place, with its caption and its 91-pixel width.
    EXPECT_EQ(grid->ColCount(), 4);
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cells(2, 0), "kind");
    EXPECT_EQ(grid->ColWidths(2), 91);
    EXPECT_EQ(Column(2), (Texts{"A", "B", "B"}));
    EXPECT_EQ(Column(1), (Texts{"2", "1", "3"}));
    EXPECT_EQ(Column(3), (Texts{"5", "7", "10"}));
    EXPECT_FALSE(grid->IsNode(1));
    EXPECT_EQ(grid->GroupColumn, -1);

    // Column 0 never groups; -1 on an ungrouped grid changes nothing.
    grid->SetGroupColumn(0);
    grid->SetGroupColumn(-1);
    EXPECT_EQ(grid->RowCount(), 4);
}

// Every fixed row above and every fixed footer keeps its text of the grouped column, the ones
// past the first caption row and the last footer too; a write there while grouped comes back.
TEST_F(GroupRowsTest, UnGroupGivesEveryCaptionAndFooterRowItsTextBack)
{
    for (const int fixedRows : {1, 2, 3})
        for (const int footers : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(fixedRows) + " fixed rows, " + std::to_string(footers) + " footers");
            // Each combination gets a new grid, because the fixed row and footer counts change
            // from pass to pass.
            delete grid;
            grid = new TExtStringGrid(&form);
            grid->SetParent(&form);
            // Without the sort the rows keep their places, so the text before grouping can be
            // compared row by row.
            grid->SortSettings()->AutoSortForGrouping = false;
            grid->SetColCount(4);
            grid->SetRowCount(fixedRows + 4 + footers);
            grid->SetFixedRows(fixedRows);
            grid->SetFixedFooters(footers);
            for (int r = 0; r < grid->RowCount(); ++r)
                for (int c = 0; c < 4; ++c) grid->SetCells(c, r, std::to_string(c) + "," + std::to_string(r));
            // The first two data rows get "A" and the next two "B"; the fixed and footer rows keep
            // their "2,r" texts.
            for (int r = fixedRows; r < fixedRows + 4; ++r) grid->SetCells(2, r, r < fixedRows + 2 ? "A" : "B");
            std::vector<std::string> expected;
            for (int r = 0; r < grid->RowCount(); ++r) expected.push_back(grid->Cells(2, r));
            grid->Group(2);
            grid->UnGroup();
            std::vector<std::string> now;
            for (int r = 0; r < grid->RowCount(); ++r) now.push_back(grid->Cells(2, r));
            EXPECT_EQ(now, expected);
        }
}

TEST_F(GroupRowsTest, SummaryRowsTakeTheResults)
{
    FillBAB();
    grid->Grouping()->Summary = true;
    grid->Group(2);
    // 1 title row, 2 headers, 3 data rows and a summary row after each group: A is rows 1 to 3 and
    // B rows 4 to 7.
    EXPECT_EQ(grid->RowCount(), 8);
    EXPECT_TRUE(grid->IsSummary(3));
    EXPECT_TRUE(grid->IsSummary(7));
    grid->GroupSum(2);
    EXPECT_DOUBLE_EQ(grid->Floats(2, 3), 5);
    EXPECT_DOUBLE_EQ(grid->Floats(2, 7), 17);
    // With summary rows in use, the header row gets no result.
    EXPECT_EQ(grid->Cells(2, 1), "");

    // A collapsed group gets no result.
    grid->SetNodeState(1, true);
    grid->SetCells(2, 3, "");
    grid->GroupMax(2);
    EXPECT_EQ(grid->Cells(2, 3), "");

    grid->SetNodeState(1, false);
    grid->UnGroup();
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(Column(2), (Texts{"A", "B", "B"}));
}

TEST_F(GroupRowsTest, ColumnAndRowStatistics)
{
    grid->SetColCount(4);
    grid->SetRowCount(9);
    grid->SetFixedRows(1);
    const std::vector<std::string> values = {"2", "4", "4", "4", "5", "5", "7", "9"};
    for (int r = 1; r <= 8; ++r)
        grid->SetCells(1, r, values[static_cast<size_t>(r - 1)]);
    // The mean of the eight values is 5 and their squared deviations add up to 32; 32 / 8 = 4 and
    // its root is 2, so the spread is divided by the count, not by the count less one.
    EXPECT_DOUBLE_EQ(grid->ColumnStdDev(1, 1, 8), 2);

    const std::vector<std::string> mixed = {"1", "2", "abc", ""};
    for (int r = 1; r <= 4; ++r)
        grid->SetCells(2, r, mixed[static_cast<size_t>(r - 1)]);
    EXPECT_DOUBLE_EQ(grid->ColumnSum(2, 1, 4), 3);
    // "abc" and the empty cell count as rows worth 0: 3 over 4 rows is 0.75, and the minimum is 0.
    EXPECT_DOUBLE_EQ(grid->ColumnAvg(2, 1, 4), 0.75);
    EXPECT_DOUBLE_EQ(grid->ColumnMin(2, 1, 4), 0);

    const std::vector<std::string> distinct = {"a", "A", "b", ""};
    for (int r = 1; r <= 4; ++r)
        grid->SetCells(3, r, distinct[static_cast<size_t>(r - 1)]);
    // Four cells, of which the count returns 3.
    EXPECT_DOUBLE_EQ(grid->ColumnDistinct(3, 1, 4), 3);

    // Empty ranges give 0.
    EXPECT_DOUBLE_EQ(grid->ColumnMin(1, 5, 4), 0);
    EXPECT_DOUBLE_EQ(grid->ColumnMax(1, 5, 4), 0);
    EXPECT_DOUBLE_EQ(grid->ColumnAvg(1, 5, 4), 0);
    // Row ranges work like column ranges: columns 3 to 2 of row 1 are an empty range.
    EXPECT_DOUBLE_EQ(grid->RowSum(1, 3, 2), 0);
    EXPECT_DOUBLE_EQ(grid->RowAvg(1, 3, 2), 0);

    grid->SetCells(1, 1, "1.5");
    grid->SetCells(2, 1, "x");
    grid->SetCells(3, 1, "2");
    // Row 1 now reads 1.5, "x" and 2, so the sum is 3.5, the maximum 2 and the minimum 0 from the
    // text.
    EXPECT_DOUBLE_EQ(grid->RowSum(1, 1, 3), 3.5);
    EXPECT_DOUBLE_EQ(grid->RowMax(1, 1, 3), 2);
    EXPECT_DOUBLE_EQ(grid->RowMin(1, 1, 3), 0);

    // The handler's Res becomes the result; 1 + 2 + 3 gives 6 here.
    grid->OnColumnCalc = [](TObject*, int ACol, int FromRow, int ToRow, double& Res) { Res = ACol + FromRow + ToRow; };
    EXPECT_DOUBLE_EQ(grid->ColumnCustomCalc(1, 2, 3), 6);
}

class SelectedTextTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        grid->SetColCount(4);
        grid->SetRowCount(7);
        FillCoordinates();
    }
};

TEST_F(SelectedTextTest, RectangleRowsAndFixedCells)
{
    grid->SelectCells(1, 2, 2, 3);
    // Cells are joined by a tab and rows by CR LF, with nothing after the last row.
    EXPECT_EQ(grid->SelectedText(), "1,2\t2,2\r\n1,3\t2,3");
    EXPECT_TRUE(grid->IsSelected(2, 3));
    EXPECT_FALSE(grid->IsSelected(3, 3));

    grid->SetOptions(grid->Options() + goRowSelect);
    grid->SelectCells(1, 2, 3, 2);
    EXPECT_FALSE(grid->IsSelected(0, 2)) << "a fixed cell is never selected";

    grid->MouseActions()->SetDisjunctRowSelect(true);
    grid->SetRowSelect(2, true);
    grid->SetRowSelect(5, true);
    // Only rows 2 and 5 are selected, each from column 1 to column 3, without the fixed column 0.
    EXPECT_EQ(grid->SelectedText(), "1,2\t2,2\t3,2\r\n1,5\t2,5\t3,5");
    EXPECT_TRUE(grid->IsSelected(1, 5));
    EXPECT_FALSE(grid->IsSelected(1, 4));
}

TEST_F(GroupRowsTest, MergedHeadersAndSummariesSplitAgain)
{
    FillBAB();
    grid->Grouping()->MergeHeader = true;
    grid->Grouping()->MergeSummary = true;
    grid->Grouping()->Summary = true;
    grid->Grouping()->HeaderColor = clYellow;
    grid->Group(2);
    // The merged header is one cell, based at column 1 and covering column 2, painted in
    // HeaderColor.
    EXPECT_TRUE(grid->IsBaseCell(1, 1));
    EXPECT_TRUE(grid->IsMergedNonBaseCell(2, 1));
    EXPECT_EQ(grid->Colors(1, 1), clYellow);
    EXPECT_TRUE(grid->IsMergedNonBaseCell(2, 3)) << "the summary row is one cell too";
    // Row 2 is a data row and stays unmerged.
    EXPECT_FALSE(grid->IsMergedNonBaseCell(2, 2));

    grid->UnGroup();
    EXPECT_EQ(grid->RowCount(), 4);
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c)
            EXPECT_FALSE(grid->IsMergedNonBaseCell(c, r)) << c << "," << r;
    EXPECT_EQ(Column(2), (Texts{"A", "B", "B"}));
    EXPECT_EQ(Column(3), (Texts{"5", "7", "10"}));
}

// Without summary rows a result goes to the header row, but never over the group value the
// header holds: not into a merged header (which is one cell with the value), not into the
// value's own column. UnGroup then gives every row back as it was.
TEST_F(GroupRowsTest, GroupResultsNeverTakeTheHeadersGroupValue)
{
    const struct {
        bool merge;
        int column;
        const char* header; // cell (2, 3) of the "B" header after the sum
    } cases[] = {{true, 2, ""}, {false, 1, ""}, {false, 2, "17.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.merge << " " << c.column);
        FillBAB();
        grid->Grouping()->MergeHeader = c.merge;
        grid->Group(2);
        grid->GroupSum(c.column);
        EXPECT_EQ(grid->GridCells(1, 3), "B");
        EXPECT_EQ(grid->GridCells(2, 3), c.header);
        grid->UnGroup();
        EXPECT_EQ(Column(2), (Texts{"A", "B", "B"}));
        EXPECT_EQ(Column(3), (Texts{"5", "7", "10"}));
        // FillBAB refills the same grid, so the merge setting is put back before the next case.
        grid->Grouping()->MergeHeader = false;
    }
}

TEST_F(GroupRowsTest, SubGroupsSplitEachGroupAndComeBack)
{
    FillBAB();
    // Group B becomes 7, 7 and 10, so it has two equal amounts that can form one subgroup.
    grid->SetCells(3, 3, "10");
    grid->SetRowCount(5);
    grid->SetCells(1, 4, "4");
    grid->SetCells(2, 4, "B");
    grid->SetCells(3, 4, "7");
    grid->Group(2);
    // Column 2 now holds the amounts: group A has 5, group B 7, 7, 10.
    EXPECT_EQ(Column(2), (Texts{"", "5", "", "7", "7", "10"}));
    grid->SubGroup(2);
    ASSERT_TRUE(grid->IsNode(2)) << "the subgroup of A";
    // Rows 1 to 3 are header A, its subheader "5" and the data row.
    EXPECT_EQ(grid->GetNodeSpan(1), 3);
    ASSERT_TRUE(grid->IsNode(4)) << "group B";
    // Group B is header 4, subheader 5 with data rows 6 and 7, and subheader 8 with data row 9.
    EXPECT_EQ(grid->GetNodeSpan(4), 6) << "its three rows and two subheaders";
    ASSERT_TRUE(grid->IsNode(5));
    EXPECT_EQ(grid->GetNodeSpan(5), 3);
    // The subheaders hold the values (in the last column, as there is none after it); the
    // data rows no longer do.
    EXPECT_EQ(Column(2), (Texts{"", "5", "", "", "7", "", "", "10", ""}));

    grid->SubUnGroup(2);
    // With the subheaders gone, group B is back at row 3 with its three data rows.
    EXPECT_EQ(grid->GetNodeSpan(3), 4);
    EXPECT_FALSE(grid->IsNode(4));
    EXPECT_EQ(Column(2), (Texts{"", "5", "", "7", "7", "10"}));
    grid->UnGroup();
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(Column(2), (Texts{"A", "B", "B", "B"}));
    EXPECT_EQ(Column(3), (Texts{"5", "7", "7", "10"}));
}

class SubGroupSummaryTest : public GroupRowsTest {
protected:
    // Groups A (5) and B (7, 7, 10) on the kind; the amounts then stand in column 2.
    void GroupFive(bool SummaryBeforeGroup)
    {
        FillBAB();
        grid->SetRowCount(5);
        grid->SetCells(1, 4, "4");
        grid->SetCells(2, 4, "B");
        grid->SetCells(3, 4, "7");
        // Whether summaries exist while grouping decides which summary rows SubGroup finds;
        // Summary is on for every SubGroup after this.
        grid->Grouping()->Summary = SummaryBeforeGroup;
        grid->Group(2);
        grid->Grouping()->Summary = true;
    }
    // The five rows as GroupFive found them, sorted on the kind, with no merges left.
    void ExpectFlatFive()
    {
        EXPECT_EQ(grid->RowCount(), 5);
        EXPECT_EQ(Column(2), (Texts{"A", "B", "B", "B"}));
        EXPECT_EQ(Column(3), (Texts{"5", "7", "7", "10"}));
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int c = 0; c < grid->ColCount(); ++c)
                EXPECT_FALSE(grid->IsMergedNonBaseCell(c, r)) << c << "," << r;
    }
    std::vector<int> SummaryRows()
    {
        std::vector<int> rows;
        for (int r = 0; r < grid->RowCount(); ++r)
            if (grid->IsSummary(r)) rows.push_back(r);
        return rows;
    }
};

TEST_F(SubGroupSummaryTest, SubgroupsStopAtTheGroupsSummaryRows)
{
    GroupFive(true);
    grid->SubGroup(2);
    EXPECT_EQ(Column(2), (Texts{"", "5", "", "", "", "7", "", "", "10", "", ""}));
    // Group A ends with its summary at row 4 and group B with its summary at row 11.
    EXPECT_EQ(SummaryRows(), (std::vector<int>{4, 11})) << "no summary rows between subgroups, none added";
    // A group's span stops before its summary row: header A, subheader and data, not row 4.
    EXPECT_EQ(grid->GetNodeSpan(1), 3);
    EXPECT_EQ(grid->GetNodeSpan(2), 2);
    EXPECT_EQ(grid->GetNodeSpan(5), 6);
    EXPECT_EQ(grid->GetNodeSpan(6), 3);
    EXPECT_EQ(grid->GetNodeSpan(9), 2);

    grid->SubUnGroup(2);
    grid->UnGroup();
    ExpectFlatFive();
}

TEST_F(SubGroupSummaryTest, ClosingSummaryRowAfterTheLastSubgroup)
{
    GroupFive(false);
    grid->Grouping()->MergeSummary = true;
    grid->SubGroup(2);
    // The grid was grouped without summaries, so SubGroup adds a single summary row, at the end.
    EXPECT_EQ(SummaryRows(), (std::vector<int>{10}));
    EXPECT_EQ(grid->RowCount(), 11);
    EXPECT_EQ(grid->GetNodeSpan(4), 6) << "the summary row closes the grid, not group B";
    EXPECT_TRUE(grid->IsMergedNonBaseCell(2, 10));

    grid->SubUnGroup(2);
    grid->UnGroup();
    ExpectFlatFive();
}

TEST_F(SubGroupSummaryTest, UnGroupTakesSubgroupsAlong)
{
    GroupFive(false);
    // Subgroups made without summaries, undone only by UnGroup.
    grid->Grouping()->Summary = false;
    grid->SubGroup(2);
    grid->UnGroup();
    ExpectFlatFive();
    for (int r = 0; r < grid->RowCount(); ++r)
        EXPECT_FALSE(grid->IsNode(r)) << r;

    // A grid that is not grouped has no groups to split.
    grid->SubGroup(2);
    EXPECT_EQ(grid->RowCount(), 5);
}

TEST_F(GroupRowsTest, HeadersShowTheirCountAndLines)
{
    FillBAB();
    grid->Grouping()->Summary = true;
    grid->Group(2);
    struct Case {
        std::string format;
        int row;
        std::string shown;
    };
    grid->Grouping()->ShowGroupCount = true;
    for (const Case& c : std::vector<Case>{{"", 1, "A (1)"}, {"", 4, "B (2)"}, {" [%d rows]", 4, "B [2 rows]"},
             {" %s", 4, "B (2)"}, {"", 2, "2"}}) {
        grid->Grouping()->GroupCountFormat = c.format;
        EXPECT_EQ(grid->Cells(1, c.row), c.shown) << c.format;
    }

    grid->Grouping()->HeaderUnderline = true;
    grid->Grouping()->SummaryLine = true;
    grid->Grouping()->SummaryLineColor = clRed;
    grid->Grouping()->SummaryLineWidth = 3;
    TPen pen;
    TCellBorders borders;
    // The header row's cell gets a bottom border; blue at width 2 is what the grid uses, as the
    // test does not set it.
    grid->GetCellBorder(1, 1, &pen, borders);
    EXPECT_EQ(borders, TCellBorders{cbBottom});
    EXPECT_EQ(pen.Color(), clBlue);
    EXPECT_EQ(pen.Width(), 2);
    borders = {};
    // A summary row's cell gets a top border in SummaryLineColor and SummaryLineWidth.
    grid->GetCellBorder(2, 3, &pen, borders);
    EXPECT_EQ(borders, TCellBorders{cbTop});
    EXPECT_EQ(pen.Color(), clRed);
    EXPECT_EQ(pen.Width(), 3);
    borders = {};
    grid->GetCellBorder(0, 1, &pen, borders);
    grid->GetCellBorder(1, 2, &pen, borders);
    EXPECT_TRUE(borders.Empty()) << "the node column and data rows keep their borders";

    grid->SetBorderStyle(bsNone);
    // With no selection and no border, no selection color covers the pixels being counted.
    grid->SetSelection(TGridRect{-1, -1, -1, -1});
    TBitmap shot(grid->Width(), grid->Height());
    grid->PaintTo(shot.Canvas(), 0, 0);
    const auto pixelsOf = [&shot](TColor Color, const TRect& R) {
        int count = 0;
        for (int y = R.Top; y < R.Bottom; ++y)
            for (int x = R.Left; x < R.Right; ++x)
                count += shot.Canvas()->Pixels(x, y) == Color;
        return count;
    };
    const TRect header = grid->CellRect(2, 1);
    // The band reaches 3 pixels above and 2 below the header's bottom edge, where the underline is
    // drawn.
    EXPECT_GT(pixelsOf(clBlue, TRect{header.Left, header.Bottom - 3, header.Right, header.Bottom + 2}), 0)
        << "the header row is underlined when painted";
    const TRect data = grid->CellRect(2, 2);
    // Insetting by 3 pixels on each side keeps the count inside the data cell, away from
    // neighboring lines.
    EXPECT_EQ(pixelsOf(clBlue, TRect{data.Left, data.Top + 3, data.Right, data.Bottom - 3}), 0);

    // The count is only shown: the groups' values come back without it.
    grid->UnGroup();
    EXPECT_EQ(Column(2), (Texts{"A", "B", "B"}));
    grid->Group(2);
    EXPECT_EQ(grid->Cells(1, 4), "B (2)") << "the groups are made from the stored values";
}

TEST_F(GroupRowsTest, ClickOnAnExpandedHeaderSelectsItsGroup)
{
    FillBAB();
    grid->SetBounds(0, 0, 400, 200);
    grid->Group(2);
    grid->Grouping()->AutoSelectGroup = true;
    const TRect header = grid->CellRect(2, 3);
    SendClick(grid, (header.Left + header.Right) / 2, (header.Top + header.Bottom) / 2);
    const TGridRect selection = grid->Selection();
    // Without summaries group B is rows 3 to 5; the selection spans columns 1 to 2, every column
    // after the node column.
    EXPECT_EQ(selection, (TGridRect{1, 3, 2, 5}));

    // Collapsing group A hides row 2, so display row 2 becomes header B.
    grid->SetNodeState(1, true);
    grid->MouseActions()->SetDisjunctRowSelect(true);
    const TRect collapsed = grid->CellRect(2, 1);
    SendClick(grid, (collapsed.Left + collapsed.Right) / 2, (collapsed.Top + collapsed.Bottom) / 2);
    // Real row 2 is group A's data row, which stays unselected.
    EXPECT_FALSE(grid->RowSelect(2)) << "a collapsed group's rows are not selected";

    const TRect expanded = grid->CellRect(2, 2);
    SendClick(grid, (expanded.Left + expanded.Right) / 2, (expanded.Top + expanded.Bottom) / 2);
    // Display row 2 is header B; its data rows are selected by their real rows, 4 and 5.
    EXPECT_TRUE(grid->RowSelect(4)) << "group B's rows join the row selection by their real indexes";
    EXPECT_TRUE(grid->RowSelect(5));
}

namespace {

class TNotingGrid : public TExtStringGrid {
public:
    using TExtStringGrid::TExtStringGrid;
    // Appends every (state, row) notice to notes, so a test can read the exact sequence a
    // calculation sends.
    void ExportNotification(int AState, int ARow) const override { notes.push_back({AState, ARow}); }
    // Mutable because ExportNotification is const.
    mutable std::vector<std::pair<int, int>> notes;
};

using CalculationNoticeTest = GridOnFormOf<TNotingGrid>;

} // namespace

TEST_F(CalculationNoticeTest, ColumnCalculationsReportTheirRows)
{
    grid->SetColCount(2);
    grid->SetRowCount(5);
    grid->SetFixedRows(1);
    const std::vector<std::string> values = {"1", "2", "x", "1.2.3"};
    for (int r = 1; r <= 4; ++r)
        grid->SetCells(1, r, values[static_cast<size_t>(r - 1)]);
    using Notes = std::vector<std::pair<int, int>>;
    EXPECT_DOUBLE_EQ(grid->ColumnSum(1, 1, 3), 3);
    // One opening notice, one notice for each row read from 1 to 3, and one closing notice with
    // row -1.
    EXPECT_EQ(grid->notes, (Notes{{0, 1}, {5, 1}, {5, 2}, {5, 3}, {2, -1}}));
    grid->notes.clear();
    // -1, -1 covers all four data rows, and all four texts differ.
    EXPECT_DOUBLE_EQ(grid->ColumnDistinct(1, -1, -1), 4);
    EXPECT_EQ(grid->notes, (Notes{{0, 1}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {2, -1}}));
    grid->notes.clear();
    EXPECT_THROW(grid->ColumnStdDev(1, 1, 4), EExtGridError);
    // No closing notice follows once a row read throws.
    EXPECT_EQ(grid->notes.back(), (std::pair<int, int>{5, 4})) << "the report ends where the reading raised";
}
