/*
 * Declares the TRowSpace implementation that the sort, the filter and the grouping see when they
 * work on a TExtStringGrid. The object keeps nothing but a reference to its grid, so those
 * behaviours depend on the TRowSpace interface alone and not on the grid class. Queries and
 * setters come in pairs over typed positions, which keeps the shown, stored, real and display
 * numberings apart at compile time. Results such as comparisons and column formats come back
 * through reference parameters. Two grouping queries sit outside the interface for the grid's own
 * code.
 */
#pragma once
#include "grid/foundation/model/RowSpace.h"

// A forward declaration is enough because the class stores only a reference, so this header does
// not pull in the grid's header.
class TExtStringGrid;

// The grid's rows as the behaviours over whole rows reach them: each member passes to the
// grid's member of the same or the nearest name, or to the one that does the work.
class TGridRowSpace final : public TRowSpace {
public:
    // The row space borrows the grid and does not own it, so the grid must outlive every
    // TGridRowSpace made over it; explicit, so a grid never turns into a row space by implicit
    // conversion.
    explicit TGridRowSpace(TExtStringGrid& Grid) : FGrid(Grid) {}

    // ---- the sort, and what the filter and the grouping share with it
    int RowCount() const override;
    int FixedRows() const override;
    int HeaderRows() const override;
    int FixedCols() const override;
    int FixedFooters() const override;
    void RestoreFixedFooters(int Value) override;
    int TotalColCount() const override;
    int RealRowIndex(int ARow) const override;
    TSortSettings& SortSettings() override;
    TSortIndexList& SortIndexes() override;
    bool IsIgnoredColumn(int ACol) const override;
    // Style, Prefix and Suffix are filled through their references for the real column Col, so the
    // caller passes its own objects to receive them.
    void ColumnFormat(TRealCol Col, TSortStyle& Style, std::string& Prefix, std::string& Suffix) override;
    bool TextsFollowEvents() const override;
    std::string ShownText(TShownCell Cell) const override;
    // Shares its name with StoredText(TStoredCell) below, and the argument's type selects which
    // one runs, so a shown cell and a stored cell each reach their own overload.
    std::string StoredText(TShownCell Cell) const override;
    std::string StrippedText(TShownCell Cell) const override;
    void SetShownText(TShownCell Cell, const std::string& Text) override;
    TObject* CellObject(TShownCell Cell) const override;
    void SetStoredCell(TShownCell Cell, const std::string& Text, TObject* Object) override;
    bool HasCheckBox(TShownCell Cell) const override;
    bool CheckBoxChecked(TShownCell Cell) override;
    intptr_t ImageKey(TShownCell Cell) const override;
    // Answers in two parts, the bool and the Result written through the reference; RawCompare has
    // the same shape.
    bool CustomCompare(const std::string& Text1, const std::string& Text2, int& Result) override;
    bool RawCompare(int ACol, int ARow1, int ARow2, int& Result) override;
    const TGridCellStore& CellStore() const override;
    bool HasNodes() const override;
    bool IsNode(int ARow) const override;
    int NodeLevel(int ARow) const override;
    bool NodeContracted(int ARow) const override;
    int NodeSpanEnd(int ARow) const override;
    void SwapSortedRows(int ARow1, int ARow2) override;
    // Returns an owning pointer, so the caller decides how long the follower lives, and it is
    // destroyed when that pointer goes.
    std::unique_ptr<TRowReorderFollow> FollowRowReorder() override;
    int SortRow() const override;
    void SetSortRow(int ARow) override;
    void BeginUpdate() override;
    void EndUpdate() override;
    int TopRow() const override;
    void SetTopRow(int ARow) override;
    int Row() const override;
    void SetRow(int ARow) override;
    bool FooterShown() const override;
    void SetFooterShown(bool Value) override;
    TColumnCalcType FooterCalc(TRealCol Col) const override;
    void SetFooterCalc(TRealCol Col, TColumnCalcType Calc) override;
    bool KeepScrollOnSort() const override;
    bool MoveRowOnSort() const override;
    bool DisjunctRowSelect() const override;
    void CellControlsMoved() override;
    void RowUpdated(int OldRow, int NewRow) override;

    // ---- the filter and the grouping, besides what they share with the sort
    int ColCount() const override;
    int TotalRowCount() const override;
    void SetFixedRows(int Rows) override;
    void SetFixedCols(int Cols) override;
    // Real and display rows convert both ways, while columns convert only from display to real.
    TRealRow ToRealRow(TDisplRow Row) const override;
    TDisplRow ToDisplRow(TRealRow Row) const override;
    TRealCol ToRealCol(TDisplCol Col) const override;
    std::string CellText(TShownCell Cell) const override;
    std::string StoredText(TStoredCell Cell) const override;
    std::string SavedText(TShownCell Cell) override;
    void SetCellText(TShownCell Cell, const std::string& Text) override;
    void SetStoredText(TStoredCell Cell, const std::string& Text) override;
    void Invalidate() override;
    int Col() const override;
    void SetCol(int ACol) override;
    void FocusCell(int ACol, int ARow) override;
    TFilter& FilterSettings() override;
    bool FiltersNormalRowsOnly() const override;
    bool MatchesFilter(int ARow) override;
    // Accept is a non-const reference, so the caller's value goes in and the call can change it.
    void CustomFilter(int ARow, bool& Accept) override;
    void FilterProgress(int Percent) override;
    int FilterLevel() const override;
    void SetFilterLevel(int Level) override;
    void HideFilteredRows(const std::vector<int>& Rows) override;
    void ShowNewestFilterLevel() override;
    void ShowHiddenSelection() override;
    void SelectionShownAfterFilter() override;
    void KeepFixedRowsShown() override;
    void FiguresChanged() override;
    TGrouping& GroupingSettings() override;
    bool SortsForGrouping() const override;
    void SortOn(int ACol) override;
    void UnGroup() override;
    void SubUnGroup(int ACol) override;
    bool ExpandsOne() const override;
    void SetExpandsOne(bool Value) override;
    TRealCol GroupValueCol(TRealCol Besides) const override;
    void InsertRowsBefore(const std::vector<TRealRow>& Before) override;
    void InsertRowsAt(TRealRow At, int Count) override;
    void InsertChildRow(TRealRow Node) override;
    void RemoveChildRow(TRealRow Node) override;
    void RemoveGroupRows(const std::vector<TRealRow>& Rows, int Nodes) override;
    void InsertCols(int ACol, int Count) override;
    void RemoveCols(int ACol, int Count) override;
    void Announce(const TRenumbering& Change) override;
    bool IsHiddenColumn(int ACol) const override;
    void HideColumn(int ACol) override;
    int ColWidth(int ACol) const override;
    void SetColWidth(int ACol, int Width) override;
    void RemoveAllNodes() override;
    bool IsSummary(int ARow) const override;
    void AddNode(TRealRow Header, int Span) override;
    void RemoveNode(TRealRow Header) override;
    TCellGraphic* NodeGraphic(TDisplRow Row) const override;
    TCellProperties* StoredRowProperties(TRealRow Row) const override;
    void DecreaseNodeLevel(TRealRow Row) override;
    void FetchAhead(TStoredCell Cell, bool WithObject) const override;
    void MarkSummaryRow(TRealRow Row) override;
    void UnmarkSummaryRow(TRealRow Row) override;
    void ExpandNode(TRealRow Header) override;
    void ExpandAll() override;
    void MergeCells(TShownCell From, int SpanX) override;
    void SplitCells(TShownCell Cell) override;
    bool IsMergedCell(TShownCell Cell) const override;
    bool IsMergedNonBaseCell(TShownCell Cell) const override;
    void ColorRow(TDisplRow Row, TColor Color, TColor ColorTo, TColor TextColor) override;
    void ColorCell(TShownCell Cell, TColor Color, TColor ColorTo, TColor TextColor) override;

    // ---- the grouping's rows as the grid's own behaviours meet them
    // The cell of a node row that holds its value (or the merged header's one cell over it),
    // and a row that heads a group while the grid is grouped.
    bool IsGroupValueCell(TShownCell Cell) const;
    // Neither query is declared override, so code holding only a TRowSpace cannot call them; it
    // needs the TGridRowSpace itself.
    bool IsGroupHeaderRow(TDisplRow ADisplRow) const;

private:
    // As a private nested class it can be named only by TGridRowSpace's members and friends.
    class TReorderFollow;
    // The reference member leaves the class without copy assignment, and any copy refers to the
    // same grid.
    TExtStringGrid& FGrid;
};
