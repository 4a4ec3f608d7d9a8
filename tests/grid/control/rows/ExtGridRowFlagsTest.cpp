/*
 * Tests the per-row flags of a grid with rows 0 to 9. These cover selection as a rectangle or as a
 * list of disjunct rows, plus the modified and enabled flags. Refused writes and reads raise
 * EExtGridError, and the tests compare its exact message. Hidden rows, fixed footers, persistent
 * selection and disabling the current row each change what the flags answer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "grid/foundation/model/MouseActions.h"

namespace {

using ExtGridRowFlagsTest = GridOnForm;

TEST_F(ExtGridRowFlagsTest, SelectRowsSelectsTheRunCutAtTheLastRow)
{
    const struct {
        int from, count;
        TGridRect selection;
    } cases[] = {{3, 2, {1, 3, 4, 4}}, {8, 5, {1, 8, 4, 9}}, {1, 1, {1, 1, 4, 1}}};
    for (const auto& c : cases) {
        grid->SelectRows(c.from, c.count);
        EXPECT_EQ(grid->Selection(), c.selection) << "SelectRows(" << c.from << ", " << c.count << ")";
        EXPECT_EQ(grid->RowSelectCount(), c.selection.Bottom - c.selection.Top + 1);
        EXPECT_TRUE(grid->RowSelect(c.selection.Bottom));
        // The row above the run must not be selected, so nothing is left over from the previous
        // case.
        EXPECT_FALSE(grid->RowSelect(c.selection.Top - 1));
    }
}

TEST_F(ExtGridRowFlagsTest, DisjunctRowsAreSelectedOnceInTheirOrder)
{
    grid->MouseActions()->SetDisjunctRowSelect(true);
    int asked = 0;
    // Counts how often the grid asks before adding a row to the disjunct selection.
    grid->OnRowDisjunctSelect = [&asked](TObject*, int, bool, bool&) { ++asked; };
    grid->SelectRows(4, 1);
    // Selecting row 4 a second time neither asks again nor adds the row twice. So asked ends at 2,
    // and the list keeps the order 4, 2.
    grid->SelectRows(4, 1);
    grid->SelectRows(2, 1);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(grid->SelectedRows(), (std::vector<int>{4, 2}));
    EXPECT_EQ(grid->RowSelectCount(), 2);
    EXPECT_TRUE(grid->RowSelect(4));
    EXPECT_FALSE(grid->RowSelect(3));

    // Setting Allow to false for row 6 keeps that row out of the selection.
    grid->OnRowDisjunctSelect = [](TObject*, int ARow, bool, bool& Allow) { Allow = ARow != 6; };
    grid->SelectRows(6, 1);
    EXPECT_FALSE(grid->RowSelect(6));
    // Unselecting row 4 takes it out of the list and leaves row 2 in place.
    grid->UnSelectRows(4, 1);
    EXPECT_EQ(grid->SelectedRows(), (std::vector<int>{2}));
}

// Rows 0 to 9 exist, one of them hidden: every flag may be written up to row 9 and no
// further, and a negative row is refused by writers and by the readers of row states.
TEST_F(ExtGridRowFlagsTest, FlagsRefuseRowsTheGridDoesNotHave)
{
    grid->HideRow(3);
    grid->MouseActions()->RowSelectPersistent = true;
    const struct {
        const char* what;
        std::function<void()> access;
        const char* message;
    } cases[] = {
        {"RowModified(-1)", [this] { grid->RowModified(-1); }, "Invalid row -1 accessed"},
        {"RowEnabled(-1)", [this] { grid->RowEnabled(-1); }, "Invalid row -1 accessed"},
        {"SetRowSelect(-1)", [this] { grid->SetRowSelect(-1, true); }, "Invalid row accessed"},
        {"SetRowModified(-1)", [this] { grid->SetRowModified(-1, true); }, "Invalid row accessed"},
        {"SetRowModified(10)", [this] { grid->SetRowModified(10, true); }, "Invalid row accessed"},
        {"SetRowEnabled(-2)", [this] { grid->SetRowEnabled(-2, false); }, "Invalid row accessed"},
        {"SetRowEnabled(1000)", [this] { grid->SetRowEnabled(1000, false); }, "Invalid row accessed"},
        {"ColSelect(-1)", [this] { grid->ColSelect(-1); }, "Invalid column accessed"},
        {"SetColSelect(5)", [this] { grid->SetColSelect(5, true); }, "Invalid column accessed"},
    };
    // A case passes only if the access raises EExtGridError with exactly its message; an access
    // that raises nothing is reported by name.
    for (const auto& c : cases) {
        try {
            c.access();
            ADD_FAILURE() << c.what << " raised nothing";
        } catch (const EExtGridError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
    }
    // Row 9, the last row, is still writable while a row is hidden.
    grid->SetRowModified(9, true);
    EXPECT_TRUE(grid->RowModified(9));
    // Past the last row, a reader answers false instead of raising, unlike a negative row.
    EXPECT_FALSE(grid->RowModified(500));
    EXPECT_EQ(grid->ModifiedRowCount(), 1);
}

// Selection that survives hiding answers for any row: a row the grid does not have is not
// selected. Without it such a row is an error.
TEST_F(ExtGridRowFlagsTest, PersistentRowSelectionReadsRowsOutsideTheGridAsNotSelected)
{
    grid->HideRow(3);
    // Both selection modes run on the same grid. Each pass selects rows 1 to 2 before persistence
    // is turned on.
    for (const bool disjunct : {false, true}) {
        SCOPED_TRACE(disjunct);
        grid->MouseActions()->SetDisjunctRowSelect(disjunct);
        grid->SelectRows(1, 2);
        grid->MouseActions()->RowSelectPersistent = true;
        // With persistence on, rows outside the grid read as not selected, while row 2 still reads
        // as selected.
        EXPECT_FALSE(grid->RowSelect(-1));
        EXPECT_FALSE(grid->RowSelect(500));
        EXPECT_TRUE(grid->RowSelect(2));
        grid->MouseActions()->RowSelectPersistent = false;
        // With persistence off, both a negative row and a row past the end raise, with the row
        // number in the message.
        for (const int row : {-1, 500}) {
            try {
                grid->RowSelect(row);
                ADD_FAILURE() << "RowSelect(" << row << ") raised nothing";
            } catch (const EExtGridError& e) {
                EXPECT_EQ(std::string(e.what()), "Invalid row " + std::to_string(row) + " accessed");
            }
        }
    }
}

// The rows of the fixed footers are never selected rows, even when the rectangle reaches them.
TEST_F(ExtGridRowFlagsTest, SyncingTheRowFlagsStopsAtTheFixedFooters)
{
    // With two fixed footer rows, rows 8 and 9 of the grid are footers.
    grid->SetFixedFooters(2);
    grid->MouseActions()->SetDisjunctRowSelect(true);
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all);
        // Clears the selection left by the previous pass, so each pass starts from nothing
        // selected.
        grid->ClearRowSelect();
        grid->SetSelection({1, 6, 4, 9});
        // The rectangle covers rows 6 to 9, yet with either argument only rows 6 and 7 become
        // selected rows.
        grid->SyncRowSelect(all);
        EXPECT_EQ(grid->SelectedRows(), (std::vector<int>{6, 7}));
        EXPECT_FALSE(grid->RowSelect(8));
        EXPECT_FALSE(grid->RowSelect(9));
    }
}

TEST_F(ExtGridRowFlagsTest, DisabledCurrentRowHandsTheFocusToTheFirstEnabledRow)
{
    EXPECT_TRUE(grid->RowEnabled(7));
    grid->SetRowEnabled(1, false);
    grid->SetRow(4);
    // Disabling the current row 4 moves the focus to row 2, the row after the disabled row 1,
    // rather than to row 3 or 5.
    grid->SetRowEnabled(4, false);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_FALSE(grid->RowEnabled(4));
    grid->SetRowEnabled(4, true);
    EXPECT_TRUE(grid->RowEnabled(4));
}

} // namespace
