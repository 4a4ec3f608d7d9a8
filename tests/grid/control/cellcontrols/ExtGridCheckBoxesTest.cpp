/*
 * Tests the grid's check boxes, tri-state boxes, radio button columns and radio groups: how each
 * keeps its state, what a toggle writes, and which events and undo entries follow. A data check
 * box keeps its state as the cell text, compared case-sensitively with the check-true text. That
 * text is "Y" here and can be overridden per column by OnGetCheckTrue. Other boxes keep a state
 * apart from the text. Each test starts from a fresh GridOnForm fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../../GridOnForm.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/rtl/Exceptions.h"

namespace {

using ExtGridCheckBoxesTest = GridOnForm;

// One data check box case: the cell text, an optional column check-true text, and whether the box
// should read as checked.
struct DataCheckCase {
    std::string Text;
    std::string ColumnCheckTrue; // empty: the grid's own "Y"
    bool Checked;
};

// A data check box is checked exactly when its text is the check-true text; a toggle
// writes exactly the check-true or check-false text.
TEST_F(ExtGridCheckBoxesTest, ADataCheckBoxIsItsText)
{
    const std::vector<DataCheckCase> cases = {
        {"Y", "", true},    {"N", "", false}, {"y", "", false},  {"", "", false},
        {"YES", "", false}, {"T", "T", true}, {"Y", "T", false},
    };
    grid->CheckTrue = "Y";
    for (const DataCheckCase& c : cases) {
        // Reset each pass so one case's column text cannot leak into a case using the grid's "Y";
        // the handler captures c by reference, so it is valid only for this iteration.
        grid->OnGetCheckTrue = nullptr;
        if (!c.ColumnCheckTrue.empty())
            grid->OnGetCheckTrue = [&c](TObject*, int ACol, int, std::string& Value) {
                if (ACol == 1) Value = c.ColumnCheckTrue;
            };
        // The text a toggle to checked must write; the unchecked text is "N" in every case.
        const std::string checkTrue = c.ColumnCheckTrue.empty() ? "Y" : c.ColumnCheckTrue;
        grid->AddCheckBox(1, 1, false, true);
        grid->SetCells(1, 1, c.Text);
        // Seeded with the opposite value so the check proves GetCheckBoxState really wrote it.
        bool state = !c.Checked;
        EXPECT_TRUE(grid->GetCheckBoxState(1, 1, state));
        EXPECT_EQ(state, c.Checked) << c.Text;
        EXPECT_EQ(grid->IsChecked(1, 1), c.Checked) << c.Text;
        EXPECT_TRUE(grid->ToggleCheckBox(1, 1));
        // For example, text "y" reads unchecked because case matters, so the first toggle writes
        // "Y" and the second writes "N".
        EXPECT_EQ(grid->Cells(1, 1), c.Checked ? "N" : checkTrue) << c.Text;
        EXPECT_TRUE(grid->ToggleCheckBox(1, 1));
        EXPECT_EQ(grid->Cells(1, 1), c.Checked ? checkTrue : "N") << c.Text;
    }
}

TEST_F(ExtGridCheckBoxesTest, AddingADataCheckBoxKeepsACheckTextAndReplacesAnyOther)
{
    // Each case is (text, state, text after): a data box keeps "N" or "Y" even against the state,
    // while any other text, empty included, becomes "Y" or "N" from the state.
    const std::vector<std::tuple<std::string, bool, std::string>> cases = {
        {"N", true, "N"}, {"Y", false, "Y"}, {"maybe", true, "Y"}, {"", false, "N"}, {"", true, "Y"},
    };
    for (const auto& [text, state, after] : cases) {
        grid->SetCells(2, 2, text);
        grid->AddCheckBox(2, 2, state, true);
        EXPECT_EQ(grid->Cells(2, 2), after) << text;
        EXPECT_EQ(grid->GetCellType(2, 2), ctDataCheckBox);
    }
    grid->SetCells(3, 2, "text");
    // A non-data box leaves the text alone and holds its checked state separately.
    grid->AddCheckBox(3, 2, true, false);
    EXPECT_EQ(grid->Cells(3, 2), "text");
    EXPECT_TRUE(grid->IsChecked(3, 2));
}

TEST_F(ExtGridCheckBoxesTest, CellsOutsideTheGridAreInvalid)
{
    grid->HideColumn(4);
    // TotalColCount and TotalRowCount are one past the last valid index, and -1 is below the
    // first.
    const std::vector<TPoint> outside = {
        {-1, 1}, {1, -1}, {grid->TotalColCount(), 1}, {1, grid->TotalRowCount()}};
    for (const TPoint& cell : outside) {
        // Adding a box outside the grid throws, while the queries below only return false.
        EXPECT_THROW(grid->AddCheckBox(cell.X, cell.Y, true, false), Exception) << cell.X << "," << cell.Y;
        EXPECT_THROW(grid->AddCheckBox(cell.X, cell.Y, cbGrayed), Exception);
        EXPECT_THROW(grid->AddRadioButton(cell.X, cell.Y, true), Exception);
        bool state = false;
        EXPECT_FALSE(grid->GetCheckBoxState(cell.X, cell.Y, state));
        EXPECT_FALSE(grid->SetCheckBoxState(cell.X, cell.Y, true));
        EXPECT_FALSE(grid->ToggleCheckBox(cell.X, cell.Y));
    }
    try {
        grid->AddCheckBox(-1, 0, true, false);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Invalid cell");
    }
    grid->AddCheckBox(4, 1, true, false); // a hidden column is still in the grid
    EXPECT_TRUE(grid->IsChecked(4, 1));
}

TEST_F(ExtGridCheckBoxesTest, TogglesFireTheChangeWithTheNewState)
{
    std::vector<std::tuple<int, int, bool>> changes;
    grid->OnCheckBoxChange = [&](TObject*, int ACol, int ARow, bool State) {
        changes.emplace_back(ACol, ARow, State);
    };
    grid->AddCheckBox(1, 1, false, false);
    // Passing false toggles without the editability check that true applies (see the next test).
    EXPECT_TRUE(grid->ToggleCheckBoxCell(1, 1, false));
    EXPECT_TRUE(grid->IsChecked(1, 1));
    // No box at (2, 2), so the toggle fails and fires no event; the list keeps one change.
    EXPECT_FALSE(grid->ToggleCheckBox(2, 2)); // no check box
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_tuple(1, 1, true));

    // A tri-state box cycles unchecked, grayed, checked; the event tells whether it is checked.
    grid->AddCheckBox(2, 1, cbUnchecked);
    const std::vector<TCheckBoxState> cycle = {cbGrayed, cbChecked, cbUnchecked};
    for (TCheckBoxState expected : cycle) {
        grid->ToggleCheckBox(2, 1);
        TCheckBoxState state = cbUnchecked;
        EXPECT_TRUE(grid->GetCheckBoxState(2, 1, state));
        EXPECT_EQ(state, expected);
        // The event's flag is true only for the checked state, so grayed reports false.
        EXPECT_EQ(std::get<2>(changes.back()), expected == cbChecked);
    }
}

TEST_F(ExtGridCheckBoxesTest, AUserMayToggleOnlyAnEditableCellUnlessChecksAreAlwaysActive)
{
    int changes = 0;
    grid->OnCheckBoxChange = [&](TObject*, int, int, bool) { ++changes; };
    grid->OnCanEditCell = [](TObject*, int, int, bool& CanEdit) { CanEdit = false; };
    grid->AddCheckBox(1, 1, false, true);
    // With editing refused, a user toggle fails, leaves "N" and fires nothing.
    EXPECT_FALSE(grid->ToggleCheckBoxCell(1, 1, true));
    EXPECT_EQ(grid->Cells(1, 1), "N");
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(grid->ToggleCheckBoxCell(1, 1, false));
    // CheckAlwaysActive lets the user toggle through despite the refusal, bringing the count to 2.
    grid->ControlLook()->CheckAlwaysActive = true;
    EXPECT_TRUE(grid->ToggleCheckBoxCell(1, 1, true));
    EXPECT_EQ(changes, 2);
}

TEST_F(ExtGridCheckBoxesTest, OnlyTextStateTogglesAreUndoable)
{
    auto* history = new TExtGridUndoRedo(&form);
    grid->SetUndoRedo(history);
    grid->AddCheckBox(1, 1, false, true);
    grid->AddCheckBox(2, 1, false, false);
    grid->AddCheckBox(3, 1, cbUnchecked);
    grid->ToggleCheckBox(1, 1);
    grid->ToggleCheckBox(2, 1);
    grid->ToggleCheckBox(3, 1);
    // Only the data box at (1, 1), whose state lives in its text, records an entry ("N" to "Y");
    // the plain and tri-state toggles add none.
    ASSERT_EQ(history->Items().Count(), 1);
    EXPECT_EQ(history->Items().Items(0).Col, 1);
    EXPECT_EQ(history->Items().Items(0).OrigValue, "N");
    EXPECT_EQ(history->Items().Items(0).Value, "Y");
}

TEST_F(ExtGridCheckBoxesTest, ARowCheckBoxSelectsItsRowAndLeavesTheTextAlone)
{
    grid->SetRowCount(4);
    // With this option, column 0 holds a check box per row tied to row selection.
    grid->MouseActions()->SetHotmailRowSelect(true);
    grid->SetCells(0, 2, "label");
    EXPECT_TRUE(grid->ToggleCheckBox(0, 2));
    EXPECT_TRUE(grid->RowSelect(2));
    EXPECT_TRUE(grid->IsChecked(0, 2));
    EXPECT_EQ(grid->Cells(0, 2), "label");
    EXPECT_TRUE(grid->ToggleCheckBox(0, 2));
    EXPECT_FALSE(grid->RowSelect(2));
    EXPECT_EQ(grid->Cells(0, 2), "label");
    // The header's box stands for every row.
    EXPECT_TRUE(grid->ToggleCheckBox(0, 0));
    EXPECT_EQ(grid->RowSelectCount(), 3);
}

TEST_F(ExtGridCheckBoxesTest, CheckBoxColumnsCheckAllAndApplyAsAUserWould)
{
    grid->SetRowCount(4);
    // Row 0 gets no box; rows 1 to 3 get data boxes.
    grid->AddCheckBoxColumn(1, false, true);
    EXPECT_FALSE(grid->HasCheckBox(1, 0));
    EXPECT_TRUE(grid->HasDataCheckBox(1, 3));
    int changes = 0;
    grid->OnCheckBoxChange = [&](TObject*, int, int, bool) { ++changes; };
    grid->ApplyCheckBoxState(1, 2, true);
    grid->CheckAll(1);
    // Row 2's apply fires once, then CheckAll fires only for rows 1 and 3: 1 + 2 = 3; UnCheckAll
    // then fires for all three, giving 6.
    EXPECT_EQ(changes, 3); // row 2 was already checked
    for (int r = 1; r < 4; ++r)
        EXPECT_EQ(grid->Cells(1, r), "Y");
    grid->UnCheckAll(1);
    EXPECT_EQ(changes, 6);
    grid->RemoveCheckBoxColumn(1);
    EXPECT_FALSE(grid->HasCheckBox(1, 2));

    // With CheckAllCheck set, the header cell of a tri-state column also gets a box in the given
    // state, here grayed.
    grid->MouseActions()->CheckAllCheck = true;
    grid->AddTriStateCheckBoxColumn(2, cbGrayed);
    TCheckBoxState state = cbUnchecked;
    EXPECT_TRUE(grid->GetCheckBoxState(2, 0, state));
    EXPECT_EQ(state, cbGrayed);
    EXPECT_FALSE(grid->ApplyCheckBoxState(2, 1, true)); // a tri-state box is not applied
}

TEST_F(ExtGridCheckBoxesTest, ARadioButtonColumnHasOneCheckedRow)
{
    grid->SetRowCount(6);
    grid->AddRadioButtonColumn(1);
    // A new radio column has no checked row, shown as -1.
    EXPECT_EQ(grid->GetRadioButtonColumnIndex(1), -1);
    grid->SetRadioButtonColumnIndex(1, 3);
    EXPECT_EQ(grid->GetRadioButtonColumnIndex(1), 3);
    // Toggling row 5 moves the single checked row from 3 to 5.
    EXPECT_TRUE(grid->ToggleCheckBoxColumn(1, 5, false));
    for (int r = 1; r < 6; ++r)
        EXPECT_EQ(grid->IsRadioButtonChecked(1, r), r == 5) << r;
    EXPECT_TRUE(grid->ToggleCheckBoxColumn(1, 5, false)); // already checked
    // Column 2 has no radio buttons, so both calls fail.
    EXPECT_FALSE(grid->ToggleCheckBoxColumn(2, 5, false));
    EXPECT_FALSE(grid->SetRadioButtonState(2, 2, true));
    grid->RemoveRadioButtonColumn(1);
    EXPECT_FALSE(grid->HasRadioButton(1, 3));
}

TEST_F(ExtGridCheckBoxesTest, SpaceOnARadioGroupSelectsTheNextCaption)
{
    struct RadioCase {
        int Index;
        std::string Text;
        int Next;
    };
    // Index is the group's chosen caption, Text the cell text, Next the expected result: 0 goes to
    // 1 and the last, 2, wraps to 0. With -1 the text is matched case-sensitively, so "b" (at 1)
    // goes to 2, while "B" and "none" fall to 0.
    const std::vector<RadioCase> cases = {
        {0, "", 1}, {2, "", 0}, {-1, "b", 2}, {-1, "B", 0}, {-1, "none", 0}};
    for (const RadioCase& c : cases) {
        TStringList* captions = grid->CreateRadio(1, 1, 0, c.Index);
        captions->Add("a");
        captions->Add("b");
        captions->Add("c");
        grid->SetCells(1, 1, c.Text);
        grid->SelectNextRadio(1, 1, false);
        int index = -5;
        EXPECT_TRUE(grid->GetRadioIdx(1, 1, index));
        EXPECT_EQ(index, c.Next);
        EXPECT_EQ(grid->Cells(1, 1), (*captions)[c.Next]);
    }
    // Index -1 clears the cell text.
    EXPECT_TRUE(grid->SetRadioIdx(1, 1, -1));
    EXPECT_EQ(grid->Cells(1, 1), "");
    int untouched = 9;
    // On failure the out value is not written and stays 9.
    EXPECT_FALSE(grid->GetRadioIdx(2, 2, untouched));
    EXPECT_EQ(untouched, 9);
}

TEST_F(ExtGridCheckBoxesTest, ThePreciseCheckBoxIsASquareInTheCell)
{
    grid->AddCheckBox(1, 1, false, false);
    grid->SetCells(2, 1, "text");
    const TRect cell = grid->CellRect(1, 1);
    // Without precise checking, any point in the cell counts as inside the box, even its
    // bottom-right pixel; a plain text cell has no box at all.
    EXPECT_TRUE(grid->IsInCheckBox(1, 1, cell.Right - 1, cell.Bottom - 1));
    EXPECT_FALSE(grid->IsInCheckBox(2, 1, cell.Left + 3, cell.Top + 3));
    grid->MouseActions()->PreciseCheckBoxCheck = true;
    const int size = grid->ControlLook()->CheckSize();
    // In precise mode the box covers offsets 2 through size + 1 from the cell's top-left; with a
    // size of 13 that is offsets 2 to 14, so offsets 1 and 15 miss.
    EXPECT_TRUE(grid->IsInCheckBox(1, 1, cell.Left + 2, cell.Top + 2));
    EXPECT_TRUE(grid->IsInCheckBox(1, 1, cell.Left + 1 + size, cell.Top + 1 + size));
    EXPECT_FALSE(grid->IsInCheckBox(1, 1, cell.Left + 2 + size, cell.Top + 2));
    EXPECT_FALSE(grid->IsInCheckBox(1, 1, cell.Left + 1, cell.Top + 2));
}

} // namespace
