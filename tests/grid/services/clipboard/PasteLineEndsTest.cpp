#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../../GridShapes.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"

namespace {

// Text copied in other programs ends its rows as they do: a spreadsheet or a terminal on
// this desktop with a bare LF, others with CR LF or a bare CR. Pasted with Ctrl+V into a
// grid that hides a column and filters its rows, every row lands on the next shown row,
// each field in the next shown column, and no other stored cell changes.
class PasteLineEndsTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        FillInShape(*grid, TGridShape::FilterActive);
        grid->HideColumns(1, 1);
        grid->SetOptions(grid->Options() + TGridOptions{goEditing, goRangeSelect});
        grid->Navigation()->AllowClipboardShortCuts = true;
        grid->SetFocus();
    }
};

TEST_F(PasteLineEndsTest, EveryLineBreakOutsideQuotesEndsARow)
{
    using TRows = std::vector<std::vector<std::string>>;
    const struct {
        const char* what;
        std::string text;
        TRows rows;
    } cases[] = {
        {"LF", "a\tb\tc\nd\te\tf", {{"a", "b", "c"}, {"d", "e", "f"}}},
        {"CR LF", "a\tb\tc\r\nd\te\tf", {{"a", "b", "c"}, {"d", "e", "f"}}},
        {"CR", "a\tb\tc\rd\te\tf", {{"a", "b", "c"}, {"d", "e", "f"}}},
        {"mixed", "a\tb\nc\td\r\ne\tf\rg\th", {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}}},
        {"quoted line breaks before LF", "\"x\ny\"\tb\n\"p\r\nq\"\t\"r\rs\"\n",
         {{"x\r\ny", "b"}, {"p\r\nq", "r\r\ns"}}},
        {"trailing LF", "a\tb\nc\td\n", {{"a", "b"}, {"c", "d"}}},
        {"trailing CR LF", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
    };
    for (const auto& c : cases) {
        StandOn(*grid, "2,5");
        const int col = grid->Col(), row = grid->Row();
        std::map<std::pair<int, int>, std::string> pasted;
        for (size_t i = 0; i < c.rows.size(); ++i)
            for (size_t k = 0; k < c.rows[i].size(); ++k) {
                const int displCol = col + static_cast<int>(k), displRow = row + static_cast<int>(i);
                pasted[{grid->RealColIndex(displCol), grid->RealRowIndex(displRow)}] = c.rows[i][k];
            }
        Clipboard()->SetAsText(c.text);
        SendKey('V', TShiftState{ssCtrl});
        ASSERT_EQ(grid->TotalColCount(), ShapedGridCols) << c.what;
        ASSERT_EQ(grid->TotalRowCount(), ShapedGridRows) << c.what;
        for (int r = 0; r < ShapedGridRows; ++r)
            for (int k = 0; k < ShapedGridCols; ++k) {
                const auto changed = pasted.find({k, r});
                EXPECT_EQ(grid->AllGridCells(k, r), changed != pasted.end() ? changed->second : ShapedCellText(k, r))
                    << c.what << ": stored cell " << k << "," << r;
                grid->SetAllGridCells(k, r, ShapedCellText(k, r));
            }
    }
}

} // namespace
