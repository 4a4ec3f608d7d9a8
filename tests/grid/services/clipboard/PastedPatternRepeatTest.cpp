#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../ClipboardKeys.h"
#include "../../EditingShapedGrid.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Input.h"

// Lines pasted in spreadsheet mode down a longer selection repeat whole, whether the last of
// them ends in a line break, as a spreadsheet's copy does, or not, as a text editor's does:
// the last line is a line all the same, and every line stays where it was pasted.

namespace {

// A pattern of lines and the rows the user expects of it down four selected rows, each row the
// texts of the selected columns.
struct TPatternCase {
    const char* What;
    const char* Text;
    std::vector<std::vector<std::string>> Rows;
};

const std::vector<std::vector<std::string>> PumpValve = {{"Pump"}, {"Valve"}, {"Pump"}, {"Valve"}};
const std::vector<std::vector<std::string>> PumpValveFan = {{"Pump"}, {"Valve"}, {"Fan"}, {"Pump"}};
const std::vector<std::vector<std::string>> TwoColumns = {
    {"Pump", "12"}, {"Valve", "13"}, {"Pump", "12"}, {"Valve", "13"}};

const TPatternCase PatternCases[] = {
    {"two lines without a final line break", "Pump\r\nValve", PumpValve},
    {"two lines with a final line break", "Pump\r\nValve\r\n", PumpValve},
    {"three lines without a final line break", "Pump\r\nValve\r\nFan", PumpValveFan},
    {"three lines with a final line break", "Pump\r\nValve\r\nFan\r\n", PumpValveFan},
    {"two lines of two columns without a final line break", "Pump\t12\r\nValve\t13", TwoColumns},
    {"two lines of two columns with a final line break", "Pump\t12\r\nValve\t13\r\n", TwoColumns},
};

// An editable grid in spreadsheet mode whose clipboard keys work, standing on the cell
// showing "2,5".
class PastedPatternRepeatTest : public EditingShapedGridTest {
protected:
    void SetUp() override
    {
        EditingShapedGridTest::SetUp();
        grid->Navigation()->AllowClipboardShortCuts = true;
        grid->Navigation()->AllowSmartClipboard = true;
    }
    // A fresh grid of the shape, so that each case starts from the same cells.
    void Restart()
    {
        grid->SetParent(nullptr);
        SetUp();
    }
    // The user selects Cols columns (real columns 2, 3, ...) over four rows from the home cell
    // with Shift and the arrows, and pastes Text with Ctrl+V; the rows the selection then
    // shows, each the texts of its columns.
    std::vector<std::vector<std::string>> PastedOverFourRows(const std::string& Text, size_t Cols)
    {
        Restart();
        for (size_t c = 1; c < Cols; ++c)
            SendKey(VK_RIGHT, TShiftState{ssShift});
        for (int r = 1; r < 4; ++r)
            SendKey(VK_DOWN, TShiftState{ssShift});
        PasteText(Text);
        std::vector<std::vector<std::string>> rows;
        for (int r = 0; r < 4; ++r) {
            std::vector<std::string>& row = rows.emplace_back();
            for (size_t c = 0; c < Cols; ++c)
                row.push_back(grid->Cells(2 + static_cast<int>(c), home.Y + r));
        }
        return rows;
    }
};

TEST_P(PastedPatternRepeatTest, APatternPastedDownTheSelectionRepeatsWholeWithOrWithoutAFinalLineBreak)
{
    ASSERT_LE(home.Y + 3, grid->LastNormalRow()) << "the shape shows too few rows below the home cell";
    for (const TPatternCase& c : PatternCases)
        EXPECT_EQ(PastedOverFourRows(c.Text, c.Rows.front().size()), c.Rows) << c.What;
}

// The fields of one line pasted along four selected cells of a row repeat whole, whether a
// line break ends the line or not.
TEST_P(PastedPatternRepeatTest, AnUnendedLinePastedAlongARowRepeatsWhole)
{
    const std::vector<std::string> expected = {"Pump", "Valve", "Pump", "Valve"};
    for (const char* text : {"Pump\tValve", "Pump\tValve\r\n"}) {
        Restart();
        for (int c = 1; c < 4; ++c)
            SendKey(VK_RIGHT, TShiftState{ssShift});
        PasteText(text);
        std::vector<std::string> row;
        for (int c = 0; c < 4; ++c)
            row.push_back(grid->Cells(2 + c, home.Y));
        EXPECT_EQ(row, expected) << text;
    }
}

// One value, with no line break, still fills every selected cell.
TEST_P(PastedPatternRepeatTest, OneValueWithoutALineBreakFillsTheSelection)
{
    const std::vector<std::vector<std::string>> filled(4, std::vector<std::string>(2, "Pump"));
    EXPECT_EQ(PastedOverFourRows("Pump", 2), filled);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PastedPatternRepeatTest, testing::ValuesIn(AllGridShapes),
                         GridShapeParamName);

} // namespace
