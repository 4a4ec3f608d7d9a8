#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "grid/foundation/model/SearchFooter.h"
#include "grid/rowservices/find/GridFind.h"

namespace {

// A table of texts as the find reaches it, with one fixed row and column, every line shown
// and no window: what the find needs of a grid and nothing of one. The cells in Locked take
// no user's write.
class TTableFindCells final : public TFindCells {
public:
    explicit TTableFindCells(std::vector<std::vector<std::string>> Rows) : Texts(std::move(Rows)) {}

    std::vector<std::vector<std::string>> Texts;
    std::set<std::pair<int, int>> Locked; // column, row
    TSelectedCell Current{TDisplCol(1), TDisplRow(1)};

    int RowCount() const override { return static_cast<int>(Texts.size()); }
    int ColCount() const override { return static_cast<int>(Texts.front().size()); }
    int FixedRows() const override { return 1; }
    int FixedCols() const override { return 1; }
    int FixedRightCols() const override { return 0; }
    int FixedFooters() const override { return 0; }
    int NumHiddenRows() const override { return 0; }
    int NumHiddenColumns() const override { return 0; }
    TRealCol ToRealCol(TDisplCol Col) const override { return TRealCol(Col.Index()); }
    TDisplCol ToDisplCol(TRealCol Col) const override { return TDisplCol(Col.Index()); }
    TRealRow ToRealRow(TDisplRow Row) const override { return TRealRow(Row.Index()); }
    TDisplRow ToDisplRow(TRealRow Row) const override { return TDisplRow(Row.Index()); }
    bool IsColHidden(TRealCol) const override { return false; }
    bool IsRowHidden(TRealRow) const override { return false; }
    bool IsIgnoredColumn(TRealCol) const override { return false; }
    std::string ShownText(TShownCell Cell) const override { return At(Cell.Col.Index(), Cell.Row.Index()); }
    std::string StoredText(TStoredCell Cell) const override { return At(Cell.Col.Index(), Cell.Row.Index()); }
    std::string KeptText(TStoredCell Cell) const override { return At(Cell.Col.Index(), Cell.Row.Index()); }
    std::string KeptText(TShownCell Cell) const override { return At(Cell.Col.Index(), Cell.Row.Index()); }
    void SetText(TShownCell Cell, const std::string& Value) override
    {
        Texts[Cell.Row.Index()][Cell.Col.Index()] = Value;
    }
    bool IsMergedNonBaseCell(TShownCell) const override { return false; }
    bool WriteForUser(TStoredCell Cell, const std::string& Value) override
    {
        if (Locked.count({Cell.Col.Index(), Cell.Row.Index()})) return false;
        Texts[Cell.Row.Index()][Cell.Col.Index()] = Value;
        return true;
    }
    TExtGridUndoRedo* UndoRedo() override { return nullptr; }
    TFindCellWalk TagArea(TTagScope, int, bool, bool) const override { return [](const TFindCellVisit&) {}; }
    TFindCellWalk CellsOfRange(const TGridRect&) const override { return [](const TFindCellVisit&) {}; }
    TSelectedRect SelectedRect() const override { return {Current, Current}; }
    TSelectedCell FocusedPlace() const override { return Current; }
    bool DisjunctRowSelect() const override { return false; }
    void SelectOnlyRow(TDisplRow Row) override { Current.Row = Row; }
    void FocusCell(TSelectedCell Place) override { Current = Place; }
    void ExpandNodeHoldingRow(TRealRow) override {}
    int Row() const override { return Current.Row.Index(); }
    int TopRow() const override { return 1; }
    void SetTopRow(int) override {}
    int VisibleRowCount() const override { return RowCount(); }
    bool FloatingFooterVisible() const override { return false; }
    void ExportNotification(int, int) const override {}
    TRenumberingNotice& Renumbering() override { return Notice; }
    TSearchFooter& SearchFooter() override { return Footer; }
    std::string SearchText() const override { return {}; }
    void SetSearchTextColor(TColor) override {}
    bool HighlightDown() const override { return false; }
    bool MatchCaseChecked() const override { return false; }
    void RepaintSearchBar() override {}
    bool SearchTextChanging(const std::string&) override { return true; }
    void SearchBarStepped(const std::string&, TPoint, TSearchBarStep) override {}

    // Opens Count rows of Text at Row, and tells the find as the grid's row space does.
    void InsertRows(int Row, int Count, const std::string& Text)
    {
        Texts.insert(Texts.begin() + Row, Count, std::vector<std::string>(Texts.front().size(), Text));
        Notice.Send(TRenumbering::Inserted(TRealRow(Row), Count));
    }

    TRenumberingNotice Notice;
    TContentsNotice Contents;

private:
    std::string At(int Col, int Row) const { return Texts[Row][Col]; }
    TSearchFooter Footer{nullptr, false};
};

// The find keeps its last hit by the stored cell it found: rows that open above it move the
// hit along, and FindNext goes on after the hit where it stands now, not after the place it
// was found at.
TEST(GridFindTableTest, FindNextGoesOnAfterTheHitWhereRowsMovedIt)
{
    TTableFindCells cells({{"", "h"}, {"", "a"}, {"", "x"}, {"", "x"}});
    TGridFind find(cells, cells.Notice, cells.Contents);
    EXPECT_EQ(find.FindFirst("x", {fnAutoGoto}), (TPoint{1, 2}));
    cells.InsertRows(1, 2, "x");
    EXPECT_EQ(find.FindNext(), (TPoint{1, 5}));
    EXPECT_EQ(find.FindNext(), (TPoint{-1, -1}));
    EXPECT_EQ(find.FindFirst("x", {}), (TPoint{1, 1})) << "a new search starts at the top";
}

// Replace writes each hit through the user's gate: a locked cell keeps its text and is not
// counted, and what the find reports as changed is what changed.
TEST(GridFindTableTest, ReplaceWritesEveryHitThroughTheUsersGate)
{
    TTableFindCells cells({{"", "h", "h"}, {"", "a,b", "c"}, {"", "d", "e,f,g"}, {"", "h,i", "j"}});
    cells.Locked.insert({1, 3});
    TGridFind find(cells, cells.Notice, cells.Contents);
    EXPECT_EQ(find.Replace(",", ";", {}), 2);
    EXPECT_EQ(cells.Texts, (std::vector<std::vector<std::string>>{
                               {"", "h", "h"}, {"", "a;b", "c"}, {"", "d", "e;f;g"}, {"", "h,i", "j"}}));
}

} // namespace
