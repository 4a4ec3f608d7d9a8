/*
 * Gives the find logic a grid made only of strings: Texts[row][col], with display and real indexes
 * equal, nothing hidden or merged, one fixed row and one fixed column. A test can read and change
 * Texts directly, lock cells against WriteForUser, and move the focus through Current, which
 * FocusCell, SelectOnlyRow, Row and SelectedRect all share. InsertRows and RemoveRow change Texts
 * first and then send the renumbering notice, so a find that listens to Notice sees rows that have
 * already moved. Each search-bar hook is a fixed answer or does nothing.
 */
#pragma once
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "grid/foundation/model/FindCells.h"
#include "grid/foundation/model/SearchFooter.h"

// A table of texts as the find reaches it, with one fixed row and column, every line shown
// and no window: what the find needs of a grid and nothing of one. The cells in Locked take
// no user's write.
class TTableFindCells final : public TFindCells {
public:
    // Texts must hold at least one row, because ColCount reads the width of the first one; every
    // row is expected to be that wide.
    explicit TTableFindCells(std::vector<std::vector<std::string>> Rows) : Texts(std::move(Rows)) {}

    std::vector<std::vector<std::string>> Texts;
    std::set<std::pair<int, int>> Locked; // column, row
    // Starts on cell (1,1), the first cell outside the fixed row and column.
    TSelectedCell Current{TDisplCol(1), TDisplRow(1)};

    int RowCount() const override { return static_cast<int>(Texts.size()); }
    int ColCount() const override { return static_cast<int>(Texts.front().size()); }
    int FixedRows() const override { return 1; }
    int FixedCols() const override { return 1; }
    int FixedRightCols() const override { return 0; }
    int FixedFooters() const override { return 0; }
    int NumHiddenRows() const override { return 0; }
    int NumHiddenColumns() const override { return 0; }
    // Display and real indexes are the same, so these four conversions only rewrap the index.
    TRealCol ToRealCol(TDisplCol Col) const override { return TRealCol(Col.Index()); }
    TDisplCol ToDisplCol(TRealCol Col) const override { return TDisplCol(Col.Index()); }
    TRealRow ToRealRow(TDisplRow Row) const override { return TRealRow(Row.Index()); }
    TDisplRow ToDisplRow(TRealRow Row) const override { return TDisplRow(Row.Index()); }
    bool IsColHidden(TRealCol) const override { return false; }
    bool IsRowHidden(TRealRow) const override { return false; }
    bool IsIgnoredColumn(TRealCol) const override { return false; }
    // All four text reads return the same stored string, so shown, stored and kept text never
    // differ here.
    std::string ShownText(TShownCell Cell) const override { return At(Cell.Col.Index(), Cell.Row.Index()); }
    std::string StoredText(TStoredCell Cell) const override { return At(Cell.Col.Index(), Cell.Row.Index()); }
    std::string KeptText(TStoredCell Cell) const override { return At(Cell.Col.Index(), Cell.Row.Index()); }
    std::string KeptText(TShownCell Cell) const override { return At(Cell.Col.Index(), Cell.Row.Index()); }
    // Writes even into Locked cells, unlike WriteForUser.
    void SetText(TShownCell Cell, const std::string& Value) override
    {
        Texts[Cell.Row.Index()][Cell.Col.Index()] = Value;
    }
    bool IsMergedNonBaseCell(TShownCell) const override { return false; }
    // Refuses a write to a locked cell by returning false and leaving the text as it was.
    bool WriteForUser(TStoredCell Cell, const std::string& Value) override
    {
        if (Locked.count({Cell.Col.Index(), Cell.Row.Index()})) return false;
        Texts[Cell.Row.Index()][Cell.Col.Index()] = Value;
        return true;
    }
    // No undo history, so whatever the find writes cannot be undone.
    TExtGridUndoRedo* UndoRedo() override { return nullptr; }
    TFindCellWalk CellsOfRange(const TGridRect& Range) const override
    {
        // Visits the rectangle row by row, left to right, with both bounds inclusive; Range
        // {1,2,3,2} visits (1,2), (2,2), (3,2).
        return [Range](const TFindCellVisit& Visit) {
            for (int r = Range.Top; r <= Range.Bottom; ++r)
                for (int c = Range.Left; c <= Range.Right; ++c)
                    Visit(TShownCell{TRealCol(c), TDisplRow(r)});
        };
    }
    // The selection is always the single focused cell.
    TSelectedRect SelectedRect() const override { return {Current, Current}; }
    TSelectedCell FocusedPlace() const override { return Current; }
    bool DisjunctRowSelect() const override { return false; }
    // Moves only the row of the focus and keeps its column.
    void SelectOnlyRow(TDisplRow Row) override { Current.Row = Row; }
    void FocusCell(TSelectedCell Place) override { Current = Place; }
    void ExpandNodeHoldingRow(TRealRow) override {}
    int Row() const override { return Current.Row.Index(); }
    int TopRow() const override { return 1; }
    void SetTopRow(int) override {}
    // Every row counts as visible, so the find never has to scroll.
    int VisibleRowCount() const override { return RowCount(); }
    bool FloatingFooterVisible() const override { return false; }
    void ExportNotification(int, int) const override {}
    TRenumberingNotice& Renumbering() override { return Notice; }
    TSearchFooter& SearchFooter() override { return Footer; }
    // No text, no highlight and no match case come from a search bar; SearchTextChanging always
    // lets a change go ahead.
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
        // Count copies of a row as wide as the first row, every cell holding Text, go in before
        // index Row; InsertRows(2, 2, "x") on rows 0 to 3 makes rows 2 and 3 "x" and moves the old
        // row 2 to 4.
        Texts.insert(Texts.begin() + Row, Count, std::vector<std::string>(Texts.front().size(), Text));
        // The notice goes out after Texts has changed, so a listener already sees the new rows.
        Notice.Send(TRenumbering::Inserted(TRealRow(Row), Count));
    }

    // Takes Row out, and tells the find as the grid's row space does.
    void RemoveRow(int Row)
    {
        Texts.erase(Texts.begin() + Row);
        // A removal names its rows in a list; only one row is named here.
        Notice.Send(TRenumbering::Removed({TRealRow(Row)}));
    }

    // Public so a find under test can subscribe to it; Renumbering hands out this same object.
    TRenumberingNotice Notice;
    TContentsNotice Contents;

private:
    // Does no bounds check: Col and Row must already lie inside Texts.
    std::string At(int Col, int Row) const { return Texts[Row][Col]; }
    TSearchFooter Footer{nullptr, false};
};
