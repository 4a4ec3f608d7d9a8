/*
 * Tests row filtering in the grid. Conditions are added to grid->Filter() as items with a column,
 * a condition text and options. SetFilterActive(true) or ApplyFilter hides the normal rows that
 * fail them, and switching off or RemoveAllFilters brings those rows back. The tests cover
 * condition syntax, how items combine, summary rows and OnCustomFilter, stacked filter levels,
 * typed narrowing, and the drop-down choices. They also check what a pass that hides every normal
 * row does to the header, to inserts, to edits, to a floating footer and to grouping. Fill lays
 * out the rows below one fixed row, and Shown reads column 1 of the rows that remain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/settings/Filter.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"
#include "support/FakeDialogs.h"
#include "support/TestFiles.h"

namespace {

class RowFilterTest : public GridOnForm {
protected:
    // Column 1 gets the values, column 2 the second list when given, below one fixed row.
    void Fill(const std::vector<std::string>& Values, const std::vector<std::string>& Second = {})
    {
        // The grid is resized on every call, so a loop can refill it for each case.
        grid->SetColCount(3);
        grid->SetRowCount(static_cast<int>(Values.size()) + 1);
        for (size_t r = 0; r < Values.size(); ++r) {
            grid->SetCells(1, static_cast<int>(r) + 1, Values[r]);
            // Column 2 is filled only for the first Second.size() rows.
            if (r < Second.size()) grid->SetCells(2, static_cast<int>(r) + 1, Second[r]);
        }
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
            texts.push_back(grid->Cells(1, r));
        return texts;
    }
    // Returns the new item so a caller can still set Data, CaseSensitive or Operation on it.
    TFilterData& AddCondition(int Col, const std::string& Condition)
    {
        TFilterData& item = grid->Filter()->Add();
        item.Column = static_cast<int16_t>(Col);
        item.Condition = Condition;
        return item;
    }
};

TEST_F(RowFilterTest, ConditionsKeepTheRowsThatMeetThem)
{
    // Each case holds one condition on column 1 and the rows it should keep. Comparisons are
    // numeric: ">10" keeps "10.5" but not "10". "*" is a wildcard, "!" negates, and "&" and "|"
    // combine with parentheses. An empty condition keeps everything.
    const struct {
        std::vector<std::string> Values;
        const char* Condition;
        bool CaseSensitive;
        std::vector<std::string> Kept;
    } cases[] = {
        {{"11", "10.5", "9", "10"}, ">10", true, {"11", "10.5"}},
        {{"11", "10.5", "9", "10"}, ">=10", true, {"11", "10.5", "10"}},
        {{"Apple", "apple", "Pear"}, "A*", false, {"Apple", "apple"}},
        {{"Apple", "apple", "Pear"}, "A*", true, {"Apple"}},
        {{"Apple", "apple", "Pear"}, "!A*", true, {"apple", "Pear"}},
        {{"5", "6", "7", "8", "9"}, ">5&<9", true, {"6", "7", "8"}},
        {{"1", "2", "3", "4"}, "1|3", true, {"1", "3"}},
        {{"1", "2", "3", "4"}, "(1|3)&>2", true, {"3"}},
        {{"New York", "NewYork"}, "\"New York\"", true, {"New York"}},
        {{"New York", "NewYork"}, "New York", true, {"NewYork"}},
        {{"15/03/2020", "05/01/2020"}, ">01/02/2020", true, {"15/03/2020"}},
        {{"a", "b"}, "", true, {"a", "b"}},
    };
    for (const auto& c : cases) {
        Fill(c.Values);
        // Clearing the items keeps each case to its own single condition.
        grid->Filter()->Clear();
        TFilterData& item = AddCondition(1, c.Condition);
        item.Data = fcNormal;
        item.CaseSensitive = c.CaseSensitive;
        grid->SetFilterActive(true);
        EXPECT_EQ(Shown(), c.Kept) << c.Condition;
        grid->SetFilterActive(false);
        EXPECT_EQ(Shown(), c.Values) << c.Condition;
        // Switching off brings every row back and drops the filter level to 0.
        EXPECT_EQ(grid->FilterLevel(), 0) << "switching off lowers the level";
    }
}

TEST_F(RowFilterTest, ItemsCombineByTheirOperation)
{
    Fill({"a", "a", "b", "b"}, {"x", "y", "x", "y"});
    AddCondition(1, "a");
    AddCondition(2, "x");
    // Items combine with AND by default: only the row "a"/"x" passes.
    grid->SetFilterActive(true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a"}));
    grid->SetFilterActive(false);
    // With item 1 set to foOR a row passes on "a" or "x": a/x, a/y and b/x, which shows as "a",
    // "a", "b".
    grid->Filter()->Items(1).Operation = foOR;
    grid->SetFilterActive(true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "a", "b"}));
}

TEST_F(RowFilterTest, SummaryRowsStayAndCustomFilterDecides)
{
    Fill({"a", "b", "sum"});
    // Row 3 is a summary row, so it stays even though "sum" fails the condition "a".
    grid->MarkSummaryRow(3);
    AddCondition(1, "a");
    grid->SetFilterActive(true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "sum"}));
    grid->SetFilterActive(false);
    // With the handler set and FilterNormalCellsOnly false, the handler's Accept decides: "a" goes
    // and "b" stays although the condition "a" is still set.
    grid->OnCustomFilter = [this](TObject*, int ARow, bool& Accept) { Accept = grid->Cells(1, ARow) != "a"; };
    grid->FilterNormalCellsOnly = false;
    grid->SetFilterActive(true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"b", "sum"}));
}

TEST_F(RowFilterTest, LevelsComeBackOneByOne)
{
    Fill({"a1", "a2", "b1"});
    // With no level applied yet, there is nothing to remove.
    EXPECT_FALSE(grid->RemoveLastFilter());
    AddCondition(1, "a*");
    // Each ApplyFilter stacks a level on the rows left by the previous one: "a*" leaves a1 and a2,
    // then "*1" leaves a1.
    grid->ApplyFilter();
    grid->Filter()->Items(0).Condition = "*1";
    grid->ApplyFilter();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a1"}));
    // The call returns false here, yet it brings back the rows of the level before.
    EXPECT_FALSE(grid->RemoveLastFilter());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a1", "a2"}));
    // The first RemoveAllFilters ends the levels but keeps the items; the second, with no level
    // left, deletes them.
    grid->RemoveAllFilters();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a1", "a2", "b1"}));
    EXPECT_EQ(grid->Filter()->Count(), 1) << "the conditions stay when levels were removed";
    grid->RemoveAllFilters();
    EXPECT_EQ(grid->Filter()->Count(), 0);
}

TEST_F(RowFilterTest, NarrowDownFollowsTheTypedText)
{
    Fill({"apple", "about", "banana", "xyz"});
    const struct {
        const char* Text;
        std::vector<std::string> Shown;
    } steps[] = {
        {"a", {"apple", "about", "banana"}},
        {"ab", {"about"}},
        {"a", {"apple", "about", "banana"}},
        {"xyz", {"xyz"}},
        {"", {"apple", "about", "banana", "xyz"}},
    };
    for (const auto& step : steps) {
        // Each step filters the full rows again rather than the previous result: going back from
        // "ab" to "a" widens the view. "a" keeps any value that contains it, such as "banana".
        grid->NarrowDown(step.Text, 1);
        EXPECT_EQ(Shown(), step.Shown) << "after " << step.Text;
    }
    EXPECT_EQ(grid->FilterLevel(), 0);
    // Column -1 searches every column, and "A" matches the lowercase values.
    grid->NarrowDown("A", -1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"apple", "about", "banana"}));
}

TEST_F(RowFilterTest, DropDownListChoiceSetsAndClearsTheColumnCondition)
{
    Fill({"New York", "Paris", "Paris"});
    grid->FilterDropDownAuto = true;
    int done = 0;
    grid->OnFilterDone = [&](TObject*) { ++done; };
    // Entries: (All), New York=\"New York\", Paris.
    grid->FilterCol = 1;
    grid->FilterListSelect(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"New York"}));
    EXPECT_EQ(grid->Filter()->ColumnFilter(1).Condition, "\"New York\"");
    EXPECT_EQ(grid->FilterCol, -1);
    grid->FilterCol = 1;
    // Entry 0, "(All)", removes the column's condition rather than adding one.
    grid->FilterListSelect(0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"New York", "Paris", "Paris"}));
    EXPECT_FALSE(grid->Filter()->HasFilter(1));
    EXPECT_EQ(done, 2);
    grid->FilterCol = 1;
    // An index past the entries only resets FilterCol; OnFilterDone does not fire, so the count
    // stays 2.
    grid->FilterListSelect(7);
    EXPECT_EQ(grid->FilterCol, -1);
    EXPECT_EQ(done, 2);
}

TEST_F(RowFilterTest, DropDownChecksKeepEitherValueAndDropOtherConditions)
{
    Fill({"a", "b", "c"}, {"x", "x", "y"});
    grid->FilterDropDownAuto = true;
    AddCondition(2, "x");
    grid->FilterCol = 1;
    // The flags follow the entries "(All)", "a", "b", "c", so "a" and "c" are kept. The condition
    // on column 2 is dropped.
    grid->FilterCheckListDone({false, true, false, true});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(grid->Filter()->HasFilter(2));
    // With AutoFilterUpdate off, new checks leave the active filter as it stands.
    grid->AutoFilterUpdate = false;
    grid->FilterCheckListDone({false, true, true, false});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "c"})) << "an active filter stays as it is";
}

// A pass that passes no normal row leaves only the header, which the grid then holds as a
// normal row. Rows that come in below it, from a file, the program or the Insert key, make it
// the header again: the next pass keeps it, and with the filters removed it stands above them.
TEST_F(RowFilterTest, RowsComingInAfterAPassThatPassedNoneLeaveTheHeaderFixed)
{
    TempDir dir;
    const std::string file = dir.File("more.csv");
    // Two rows, each with "x" in column 0 and "in1" or "in2" in column 1.
    WriteTestFile(file, "x,in1\r\nx,in2\r\n");
    // The rows a file or the program adds go below the last row, the Insert key's at the top.
    const struct {
        const char* Way;
        void (*Insert)(TExtStringGrid&, const std::string&);
        std::vector<std::string> ShownAfter, AllAfter;
    } ways[] = {
        {"rows from a file", [](TExtStringGrid& g, const std::string& f) { g.InsertFromCSV(f, 0); }, {"in1", "in2"},
         {"a", "b", "in1", "in2"}},
        {"a row the program adds", [](TExtStringGrid& g, const std::string&) { g.AddRow(); }, {""}, {"a", "b", ""}},
        {"the Insert key", [](TExtStringGrid&, const std::string&) { SendKey(VK_INSERT); }, {""}, {"", "a", "b"}},
    };
    // Lets the Insert key add a row in the last case.
    grid->Navigation()->AllowInsertRow = true;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Way);
        grid->Filter()->Clear();
        grid->SetFilterActive(false);
        Fill({"a", "b"});
        grid->SetCells(1, 0, "head");
        // "zzz" matches nothing, so only the header row is left and RowCount is 1.
        AddCondition(1, "zzz");
        grid->SetFilterActive(true);
        ASSERT_EQ(grid->RowCount(), 1);
        grid->SetFocus();
        way.Insert(*grid, file);
        EXPECT_EQ(grid->FixedRows(), 1);
        EXPECT_EQ(Shown(), way.ShownAfter);
        // "!a&!b" fails the old rows and passes the new ones, so a second pass shows the same
        // rows.
        grid->Filter()->Items(0).Condition = "!a&!b";
        grid->ApplyFilter();
        EXPECT_EQ(grid->FixedRows(), 1);
        EXPECT_EQ(Shown(), way.ShownAfter);
        EXPECT_EQ(grid->Cells(1, 0), "head");
        grid->RemoveAllFilters();
        EXPECT_EQ(grid->FixedRows(), 1);
        EXPECT_EQ(grid->Cells(1, 0), "head");
        EXPECT_EQ(Shown(), way.AllAfter);
    }
}

// A grid that keeps its header alone: Insert puts the new row below it, from either place.
TEST_F(RowFilterTest, InsertOnAHeaderKeptAlonePutsTheRowBelowIt)
{
    grid->Navigation()->AllowInsertRow = true;
    for (const TInsertPosition place : {pInsertBefore, pInsertAfter}) {
        grid->Navigation()->InsertPosition = place;
        // Set again on every pass together with the sizes, so each insert position starts from a
        // grid holding only the header.
        grid->FixedRowAlways = true;
        grid->SetColCount(2);
        grid->SetRowCount(1);
        grid->SetCells(1, 0, "head");
        grid->SetFocus();
        SendKey(VK_INSERT);
        ASSERT_EQ(grid->RowCount(), 2);
        EXPECT_EQ(grid->FixedRows(), 1);
        EXPECT_EQ(grid->Cells(1, 0), "head");
        EXPECT_EQ(grid->Cells(1, 1), "");
        // The focus moves onto the new row below the header.
        EXPECT_EQ(grid->Row(), 1);
    }
}

// A pass that passes no normal row leaves the header, and the floating footer's row where the
// footer sums: no key, click or paste writes into either, nor the program's clear of the
// normal cells, and the filter switched off gives every row back with its caption and the
// footer its sum.
TEST_F(RowFilterTest, APassThatPassedNoRowLeavesTheHeaderAndTheFooterUnwritten)
{
    const struct {
        const char* What;
        void (*Act)(TExtStringGrid&);
    } ways[] = {
        {"typing where the focus stands", [](TExtStringGrid&) { SendText("77"); SendKey(VK_RETURN); }},
        {"Down, then typing", [](TExtStringGrid&) { SendKey(VK_DOWN); SendText("77"); SendKey(VK_RETURN); }},
        {"a click on the last row, then typing", [](TExtStringGrid& g) {
             UserClick(g, g.CellRect(2, g.RowCount() - 1));
             SendText("77");
             SendKey(VK_RETURN);
         }},
        {"Ctrl+V", [](TExtStringGrid&) {
             Clipboard()->SetAsText("77");
             SendKey('V', {ssCtrl});
         }},
        {"Delete, F2 and typing", [](TExtStringGrid&) {
             SendKey(VK_DELETE);
             SendKey(VK_F2);
             SendText("77");
             SendKey(VK_RETURN);
         }},
        {"ClearNormalCells", [](TExtStringGrid& g) { g.ClearNormalCells(); }},
        {"ClearNormalCols", [](TExtStringGrid& g) { g.ClearNormalCols(1, 2); }},
    };
    TFakeDialogs dialogs;
    for (const bool footer : {false, true})
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(way.What) + (footer ? ", with the footer" : ""));
            // Detaching the grid and running the fixture's SetUp again gives each way a fresh
            // grid.
            grid->SetParent(nullptr);
            SetUp();
            grid->SetOptions(grid->Options() + goEditing);
            grid->Navigation()->AllowClipboardShortCuts = true;
            // In the footer case an empty fourth row holds the footer's sum of column 2: 1+2+3
            // shows as "6.00".
            Fill(footer ? std::vector<std::string>{"a", "b", "c", ""} : std::vector<std::string>{"a", "b", "c"},
                 {"1", "2", "3"});
            grid->SetCells(1, 0, "head");
            grid->SetCells(2, 0, "qty");
            if (footer) {
                grid->FloatingFooter()->SetVisible(true);
                grid->FloatingFooter()->SetColumnCalc(2, acSUM);
            }
            AddCondition(1, "zzz");
            grid->SetFilterActive(true);
            grid->SetFocus();
            way.Act(*grid);
            // Cancels any editor still open, so no typed text is committed before the filter is
            // switched off.
            if (grid->IsEditMode()) SendKey(VK_ESCAPE);
            grid->SetFilterActive(false);
            EXPECT_EQ(grid->Cells(1, 0), "head");
            EXPECT_EQ(grid->Cells(2, 0), "qty");
            EXPECT_EQ(grid->FixedRows(), 1);
            std::vector<std::string> rows{"a", "b", "c"}, numbers{"1", "2", "3"};
            if (footer) {
                rows.push_back("");
                numbers.push_back("6.00");
            }
            EXPECT_EQ(Shown(), rows);
            // Every row must keep its original number in column 2, and the footer row its sum.
            for (int r = 1; r < grid->RowCount(); ++r)
                EXPECT_EQ(grid->Cells(2, r), numbers[static_cast<size_t>(r - 1)]) << "row " << r;
        }
}

// Group asked while a pass passed no normal row finds no row to group: switched off, the
// filter gives every row back under its header, and UnGroup changes nothing.
TEST_F(RowFilterTest, GroupAfterAPassThatPassedNoRowTakesNoCaptionForData)
{
    Fill({"a", "b", "c"}, {"1", "2", "3"});
    grid->SetCells(1, 0, "head");
    grid->SetCells(2, 0, "qty");
    AddCondition(1, "zzz");
    grid->SetFilterActive(true);
    // With no normal row left, grouping on column 2 has nothing to group.
    grid->Group(2);
    grid->SetFilterActive(false);
    grid->UnGroup();
    // Three columns again means no grouped column stayed removed.
    EXPECT_EQ(grid->ColCount(), 3);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->Cells(1, 0), "head");
    EXPECT_EQ(grid->Cells(2, 0), "qty");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "c"}));
    // The rows hold 1, 2 and 3 in column 2, so std::to_string(r) is the expected text.
    for (int r = 1; r < grid->RowCount(); ++r) EXPECT_EQ(grid->Cells(2, r), std::to_string(r)) << "row " << r;
}

} // namespace
