#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../GridOnForm.h"
#include "../../UndoKeys.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/model/UndoRedo.h"
#include "grid/foundation/settings/Grouping.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Input.h"

namespace {

// Rows = ids 1..Rows in column 1, the kinds A, B, C in turn in column 2 and the amount (the
// id) in column 3, under one title row; after grouping on the kind, column 1 holds the
// headers' kinds and the ids, column 2 the amounts.
class GroupResultsTest : public GridOnForm {
protected:
    static constexpr int IdCol = 1;
    static constexpr int AmountCol = 2;

    static std::string KindOf(int Id) { return std::string(1, static_cast<char>('A' + (Id - 1) % 3)); }

    void Fill(int Rows, bool Footer)
    {
        grid->SetColCount(4);
        grid->SetFixedRows(1);
        grid->SetFixedCols(1);
        grid->SetRowCount(Rows + 1 + (Footer ? 1 : 0));
        for (int id = 1; id <= Rows; ++id) {
            grid->SetCells(1, id, std::to_string(id));
            grid->SetCells(2, id, KindOf(id));
            grid->SetCells(3, id, std::to_string(id));
        }
        grid->SortSettings()->Full = true;
        if (Footer) grid->FloatingFooter()->SetVisible(true);
    }
    // The kind of every id once the grid is flat again.
    std::map<int, std::string> KindsById() const
    {
        std::map<int, std::string> kinds;
        for (int r = grid->FixedRows(); r < grid->RowCount() - grid->FixedFooters; ++r)
            kinds[grid->Ints(1, r)] = grid->Cells(2, r);
        return kinds;
    }
    std::map<int, std::string> ExpectedKinds(int Rows) const
    {
        std::map<int, std::string> kinds;
        for (int id = 1; id <= Rows; ++id)
            kinds[id] = KindOf(id);
        return kinds;
    }
};

// Summary switched on after grouping makes no summary rows: the row after a group is the
// next group's header, which keeps its kind. Results go into each group's own header, and
// UnGroup gives every row its own kind back.
TEST_F(GroupResultsTest, SummarySwitchedOnLaterLeavesTheNextHeaderAlone)
{
    for (const int column : {AmountCol, IdCol}) {
        SCOPED_TRACE("group sum of column " + std::to_string(column));
        grid->SetParent(nullptr);
        SetUp();
        Fill(24, false);
        grid->Group(2);
        grid->Grouping()->Summary = true;
        grid->GroupSum(column);
        std::map<std::string, int> sums;
        for (int id = 1; id <= 24; ++id)
            sums[KindOf(id)] += id;
        int headers = 0;
        for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
            if (!grid->IsNode(r)) continue;
            ++headers;
            const std::string kind = grid->Cells(IdCol, r);
            ASSERT_TRUE(sums.count(kind)) << "the header of row " << r << " keeps its kind: " << kind;
            if (column == AmountCol) {
                EXPECT_DOUBLE_EQ(grid->Floats(AmountCol, r), sums[kind]) << kind;
            }
        }
        EXPECT_EQ(headers, 3);
        grid->UnGroup();
        EXPECT_EQ(KindsById(), ExpectedKinds(24));
    }
}

// The results of one group calculation are one undo step; a locked result cell keeps its
// text.
TEST_F(GroupResultsTest, ResultsAreOneUndoStepAndLockedCellsKeepTheirText)
{
    Fill(9, false);
    TExtGridUndoRedo* history = KeyedUndoHistory(form, *grid);
    grid->SetFocus();
    grid->Grouping()->Summary = true;
    grid->Group(2);
    std::vector<int> summaries;
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r)
        if (grid->IsSummary(r)) summaries.push_back(r);
    ASSERT_EQ(summaries.size(), 3u);
    grid->SetReadOnly(AmountCol, summaries[1], true);
    grid->GroupSum(AmountCol);
    EXPECT_DOUBLE_EQ(grid->Floats(AmountCol, summaries[0]), 1 + 4 + 7);
    EXPECT_EQ(grid->Cells(AmountCol, summaries[1]), "") << "locked";
    EXPECT_DOUBLE_EQ(grid->Floats(AmountCol, summaries[2]), 3 + 6 + 9);
    SendKey('Z', TShiftState{ssCtrl});
    for (const int r : summaries)
        EXPECT_EQ(grid->Cells(AmountCol, r), "") << r;
    EXPECT_FALSE(history->CanUndo());
}

// The floating footer's figures are over the data rows: a contracted group's summary row
// stays shown and its header holds the kind, and neither counts.
TEST_F(GroupResultsTest, FooterFiguresKeepToTheDataRowsWhenAGroupIsContracted)
{
    const struct {
        TColumnCalcType calc;
        double expected;
    } figures[] = {{acSUM, 55}, {acAVG, 5.5}, {acMIN, 1}, {acMAX, 10}};
    for (const auto& f : figures) {
        SCOPED_TRACE(f.calc);
        grid->SetParent(nullptr);
        SetUp();
        Fill(10, true);
        grid->Grouping()->Summary = true;
        grid->Group(2);
        grid->GroupSum(AmountCol);
        grid->FloatingFooter()->SetColumnCalc(AmountCol, f.calc);
        const auto footer = [&] { return grid->Floats(AmountCol, grid->RowCount() - 1); };
        EXPECT_DOUBLE_EQ(footer(), f.expected) << "all groups open";
        grid->ContractNode(grid->RealRowIndex(grid->FixedRows()));
        EXPECT_DOUBLE_EQ(footer(), f.expected) << "the first group contracted";
        grid->ContractAll();
        EXPECT_DOUBLE_EQ(footer(), f.expected) << "every group contracted";
        grid->ExpandAll();
        EXPECT_DOUBLE_EQ(footer(), f.expected) << "open again";
    }
}

} // namespace
