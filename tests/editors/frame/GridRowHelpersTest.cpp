/*
 * Tests the shared grid row helpers on one grid with a fixed header row and a fixed number column
 * over three rule rows, whose third data column is a check box. Each test calls a helper, then
 * compares the rule rows, the numbers in column 0 and the texts the fake dialogs recorded. The
 * jump option and the copy buffer are globals read by the helpers, so the fixture resets them
 * after every test.
 */
#include <gtest/gtest.h>

#include "support/RuleWindowHarness.h"
#include "editors/frame/GridRowHelpers.h"
#include "workspace/UComon.h"

namespace {
using Rows = std::vector<std::vector<std::string>>;

// Three rule rows of two text columns and a check-box column.
class GridRowHelpers : public testing::Test {
protected:
    GridRowHelpers()
    {
        // Loaded before any helper runs, since the tests compare the messages the helpers show
        // word for word.
        Load_Default_Texts();
        grid = new TExtColumnGrid(&owner);
        grid->SetColCount(4);
        grid->SetRowCount(4);
        grid->SetFixedCols(1);
        grid->SetFixedRows(1);
        // Column 3 holds the check box, so its cells read "Y" or "N" and count apart from the text
        // columns when a row is judged used.
        grid->Columns()->Items(3)->SetEditor(edDataCheckBox);
        for (int r = 1; r <= 3; ++r) {
            // Column 0 holds the row numbers; every test that moves rows expects them to stay 1,
            // 2, 3.
            grid->SetCells(0, r, std::to_string(r));
            Fill_Row(*grid, r, {"a" + std::to_string(r), "b" + std::to_string(r), "Y"});
        }
    }
    // The globals set by a test would otherwise change how the next test's helpers behave.
    ~GridRowHelpers() override
    {
        Opt_Jump_Field_Tables = 0;
        Copy_Row_Buffer.Clear();
    }

    Rows All_Rows() const { return {Row_Cells(*grid, 1), Row_Cells(*grid, 2), Row_Cells(*grid, 3)}; }
    std::vector<std::string> Numbers() const
    {
        return {grid->Cells(0, 1), grid->Cells(0, 2), grid->Cells(0, 3)};
    }

    TFakeDialogs dialogs;
    TComponent owner{nullptr};
    TExtColumnGrid* grid;
};
} // namespace

TEST_F(GridRowHelpers, DeleteMovesTheRowsBelowUpAndEmptiesTheLast)
{
    // Deleting row 1 shifts rows 2 and 3 up by one and blanks row 3, while the row count stays at
    // four.
    Delete_Grid_Row(1, *grid);
    EXPECT_EQ(All_Rows(), (Rows{{"a2", "b2", "Y"}, {"a3", "b3", "Y"}, {"", "", ""}}));
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(grid->RowCount(), 4);
}

// A last row holding nothing but blanks and its check box is free; one holding text makes the
// table full, and the insert is refused rather than losing it.
TEST_F(GridRowHelpers, InsertMovesTheRowsDownOrRefusesOnAFullTable)
{
    const std::vector<std::string> free{" ", "", "N"};
    const std::string full = "Error!! The table is full: it holds 3 rows, and Insert Row would lose the data of the "
                             "last one. Delete a row before inserting one";
    struct Case {
        int Row;
        bool SetEnable;
        std::vector<std::string> Last; // row 3 before the insert
        Rows Expected;
        bool Refused;
    };
    const std::vector<std::string> a1{"a1", "b1", "Y"}, a2{"a2", "b2", "Y"}, a3{"a3", "b3", "Y"};
    // With SetEnable the new row gets "Y" in its first cell. A last row of a blank and an "N" is
    // dropped, while one holding any text, even just "c3" in its second column, makes the helper
    // return false and leaves all three rows.
    const Case cases[] = {
        {1, false, free, {{"", "", ""}, a1, a2}, false},
        {2, true, free, {a1, {"Y", "", ""}, a2}, false},
        {3, false, free, {a1, a2, {"", "", ""}}, false},
        {1, false, a3, {a1, a2, a3}, true},
        {3, true, a3, {a1, a2, a3}, true},
        {2, false, {"", "c3", "N"}, {a1, a2, {"", "c3", "N"}}, true},
    };
    for (const Case& c : cases) {
        TFakeDialogs answers;
        Fill_Row(*grid, 1, a1);
        Fill_Row(*grid, 2, a2);
        Fill_Row(*grid, 3, c.Last);
        // The helper returns true only when the row went in.
        EXPECT_EQ(Insert_Grid_Row(c.Row, *grid, c.SetEnable), !c.Refused) << "row " << c.Row;
        EXPECT_EQ(All_Rows(), c.Expected) << "row " << c.Row;
        std::vector<std::string> shown;
        for (const auto& message : answers.Messages())
            shown.push_back(message.Text);
        EXPECT_EQ(shown, c.Refused ? std::vector<std::string>{full} : std::vector<std::string>{}) << "row " << c.Row;
    }
    // Checked once after all six cases: neither inserts nor refusals renumber column 0.
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(GridRowHelpers, PasteChecksTheFlagTheBufferAndAUsedRow)
{
    const std::string refused = "Error!!! Copy a valid row before Paste it";
    const std::string wrongBuffer = "Error in the Copy values!!! Copy a valid row before Paste it";
    const std::string overwrite = "Row Already used. Do you want to overwrite the values?";
    struct Case {
        const char* Name;
        bool Copied;
        std::vector<std::string> Buffer;
        std::vector<std::string> Target; // row 3 before the paste
        int Answer;
        std::vector<std::string> Shown;
        std::vector<std::string> After;
    };
    // A two-cell buffer does not match the three data columns and is refused. A target with only
    // its check box set or only blanks is treated as free and pasted without a question; a row
    // with text asks, and only Yes overwrites it.
    const Case cases[] = {
        {"not copied", false, {"x", "y", "N"}, {"", "", "Y"}, mrYes, {refused}, {"", "", "Y"}},
        {"buffer of another grid", true, {"x", "y"}, {"", "", "Y"}, mrYes, {wrongBuffer}, {"", "", "Y"}},
        {"used row, No", true, {"x", "y", "N"}, {"a3", "", "Y"}, mrNo, {overwrite}, {"a3", "", "Y"}},
        {"used row, Yes", true, {"x", "y", "N"}, {"a3", "", "Y"}, mrYes, {overwrite}, {"x", "y", "N"}},
        {"only a check box set", true, {"x", "y", "N"}, {"", "", "Y"}, mrNo, {}, {"x", "y", "N"}},
        {"blank text only", true, {"x", "y", "N"}, {"  ", "", "N"}, mrNo, {}, {"x", "y", "N"}},
    };
    for (const Case& c : cases) {
        TFakeDialogs answers;
        // The reply the fake dialogs give to the overwrite question.
        answers.AnswerMessage(c.Answer);
        Copy_Row_Buffer.Clear();
        for (const std::string& text : c.Buffer)
            Copy_Row_Buffer.Add(text);
        Fill_Row(*grid, 3, c.Target);
        Paste_Grid_Row(*grid, 3, c.Copied);
        std::vector<std::string> shown;
        for (const auto& message : answers.Messages())
            shown.push_back(message.Text);
        EXPECT_EQ(shown, c.Shown) << c.Name;
        EXPECT_EQ(Row_Cells(*grid, 3), c.After) << c.Name;
    }
}

TEST_F(GridRowHelpers, CopyThenPasteTheSameRowTwice)
{
    // The buffer takes the three data cells of row 1 and survives the deletes, so the same row
    // pastes into rows 1 and 2 of the emptied grid.
    Copy_Grid_Row(*grid, 1);
    EXPECT_EQ(Copy_Row_Buffer.Count(), 3);
    Delete_Grid_Row(1, *grid);
    Delete_Grid_Row(1, *grid);
    Delete_Grid_Row(1, *grid);
    Paste_Grid_Row(*grid, 1, true);
    Paste_Grid_Row(*grid, 2, true);
    EXPECT_EQ(All_Rows(), (Rows{{"a1", "b1", "Y"}, {"a1", "b1", "Y"}, {"", "", ""}}));
}

TEST_F(GridRowHelpers, EnterJumpsToTheNextCellWhenTheOptionIsOn)
{
    struct Case {
        bool Option;
        char32_t Key;
        int Col, Row;
        int NewCol, NewRow;
        char32_t KeyAfter;
    };
    // With the option on, Enter moves one column right, from column 3 to column 1 of the next row,
    // and from cell 3,3 back to 1,1, and the key is set to 0. With the option off or any other
    // key, the cell stays and the key passes on.
    const Case cases[] = {
        {true, 13, 1, 1, 2, 1, 0},   {true, 13, 3, 1, 1, 2, 0},    {true, 13, 3, 3, 1, 1, 0},
        {false, 13, 1, 1, 1, 1, 13}, {true, 'a', 1, 1, 1, 1, 'a'},
    };
    for (const Case& c : cases) {
        Opt_Jump_Field_Tables = c.Option;
        grid->SetCol(c.Col);
        grid->SetRow(c.Row);
        char32_t key = c.Key;
        Grid_Enter_Key_Jump(*grid, key);
        EXPECT_EQ(grid->Col(), c.NewCol) << c.Col << "," << c.Row;
        EXPECT_EQ(grid->Row(), c.NewRow) << c.Col << "," << c.Row;
        EXPECT_EQ(key, c.KeyAfter);
    }
}

// A header double click sizes the column to its widest text, only with the option on.
TEST_F(GridRowHelpers, HeaderDoubleClickSizesTheColumnWithTheOptionOn)
{
    const struct {
        bool Option;
        int Row;
        // A double click on row 2, not the header, leaves the width alone.
        int Width;  // 0: sized to the text, narrower than before
    } cases[] = {{true, 0, 0}, {false, 0, 200}, {true, 2, 200}};
    for (const auto& c : cases) {
        grid->SetColWidths(1, 200);
        Opt_Double_Click_Auto_Size = c.Option;
        Grid_Auto_Size_Col(*grid, c.Row, 1);
        if (c.Width)
            EXPECT_EQ(grid->ColWidths(1), c.Width) << c.Option << " row " << c.Row;
        else
            EXPECT_LT(grid->ColWidths(1), 200) << c.Option << " row " << c.Row;
    }
    // The fixture's destructor does not reset this option, so the test does.
    Opt_Double_Click_Auto_Size = 0;
}
