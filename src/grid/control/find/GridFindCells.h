/*
 * Declares the adapter through which the find works on a TExtStringGrid via the TFindCells
 * interface; it holds only a reference to the grid, owns nothing, and must not outlive the grid it
 * was built on.
 */
#pragma once
#include "grid/foundation/model/FindCells.h"

class TExtStringGrid;

// The grid's cells as the find reaches them: each member passes to the grid's member of the
// same name, or to the grid's control that does what the member says.
class TGridFindCells final : public TFindCells {
public:
    explicit TGridFindCells(TExtStringGrid& Grid) : FGrid(Grid) {}

    // Counts and fixed areas of the grid as it stands at each call.
    int RowCount() const override;
    int ColCount() const override;
    int FixedRows() const override;
    int FixedCols() const override;
    int FixedRightCols() const override;
    int FixedFooters() const override;
    int NumHiddenRows() const override;
    int NumHiddenColumns() const override;

    // Conversions between display and real indexes, and the hidden and ignored state by real
    // index.
    TRealCol ToRealCol(TDisplCol Col) const override;
    TDisplCol ToDisplCol(TRealCol Col) const override;
    TRealRow ToRealRow(TDisplRow Row) const override;
    TDisplRow ToDisplRow(TRealRow Row) const override;
    bool IsColHidden(TRealCol Col) const override;
    bool IsRowHidden(TRealRow Row) const override;
    bool IsIgnoredColumn(TRealCol Col) const override;

    // Texts by shown or stored cell; SetText writes a shown cell.
    std::string ShownText(TShownCell Cell) const override;
    std::string StoredText(TStoredCell Cell) const override;
    std::string KeptText(TStoredCell Cell) const override;
    std::string KeptText(TShownCell Cell) const override;
    void SetText(TShownCell Cell, const std::string& Value) override;
    bool IsMergedNonBaseCell(TShownCell Cell) const override;

    // False when the grid refuses the write.
    bool WriteForUser(TStoredCell Cell, const std::string& Value) override;
    TExtGridUndoRedo* UndoRedo() override;

    TFindCellWalk CellsOfRange(const TGridRect& Range) const override;

    // Selection, focus and scroll position, read and set for the find's steps.
    TSelectedRect SelectedRect() const override;
    TSelectedCell FocusedPlace() const override;
    bool DisjunctRowSelect() const override;
    void SelectOnlyRow(TDisplRow Row) override;
    void FocusCell(TSelectedCell Place) override;
    void ExpandNodeHoldingRow(TRealRow Row) override;
    int Row() const override;
    int TopRow() const override;
    void SetTopRow(int Value) override;
    int VisibleRowCount() const override;
    bool FloatingFooterVisible() const override;

    // Notices the find passes on to the grid.
    void ExportNotification(int State, int Row) const override;
    TRenumberingNotice& Renumbering() override;

    TSearchFooter& SearchFooter() override;
    std::string SearchText() const override;
    void SetSearchTextColor(TColor Color) override;
    bool HighlightDown() const override;
    bool MatchCaseChecked() const override;
    void RepaintSearchBar() override;
    // True when the default search should go on after the grid's handler saw Text.
    bool SearchTextChanging(const std::string& Text) override;
    void SearchBarStepped(const std::string& Text, TPoint Cell, TSearchBarStep Step) override;

private:
    // Not owned.
    TExtStringGrid& FGrid;
};
