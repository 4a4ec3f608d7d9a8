#pragma once
#include "grid/foundation/model/RowSpace.h"

class TExtStringGrid;

// The grid's rows as the behaviours over whole rows reach them: each member passes to the
// grid's member that does the work.
class TGridRowSpace final : public TRowSpace {
public:
    explicit TGridRowSpace(TExtStringGrid& Grid) : FGrid(Grid) {}

    // ---- the filter and the grouping
    int RowCount() const override;
    int ColCount() const override;
    int TotalRowCount() const override;
    int TotalColCount() const override;
    int FixedRows() const override;
    void SetFixedRows(int Rows) override;
    int FixedCols() const override;
    void SetFixedCols(int Cols) override;
    int FixedFooters() const override;
    TRealRow ToRealRow(TDisplRow Row) const override;
    TDisplRow ToDisplRow(TRealRow Row) const override;
    TRealCol ToRealCol(TDisplCol Col) const override;
    std::string CellText(TShownCell Cell) const override;
    std::string StoredText(TShownCell Cell) const override;
    std::string StoredText(TStoredCell Cell) const override;
    std::string StrippedText(TShownCell Cell) const override;
    std::string SavedText(TShownCell Cell) override;
    void SetCellText(TShownCell Cell, const std::string& Text) override;
    void SetStoredText(TStoredCell Cell, const std::string& Text) override;
    void BeginUpdate() override;
    void EndUpdate() override;
    void Invalidate() override;
    int Row() const override;
    void SetRow(int ARow) override;
    int Col() const override;
    void SetCol(int ACol) override;
    void FocusCell(int ACol, int ARow) override;
    void SetTopRow(int ARow) override;
    TFilter& FilterSettings() override;
    bool FiltersNormalRowsOnly() const override;
    bool MatchesFilter(int ARow) override;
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
    bool IsHiddenColumn(int ACol) const override;
    void HideColumn(int ACol) override;
    int ColWidth(int ACol) const override;
    void SetColWidth(int ACol, int Width) override;
    bool HasNodes() const override;
    void RemoveAllNodes() override;
    bool IsNode(int ARow) const override;
    bool IsSummary(int ARow) const override;
    void AddNode(TRealRow Header, int Span) override;
    void RemoveNode(TRealRow Header) override;
    TCellGraphic* NodeGraphic(TDisplRow Row) const override;
    TCellProperties* StoredRowProperties(TRealRow Row) const override;
    void FetchAhead(TStoredCell Cell, bool WithObject) const override;
    void MarkSummaryRow(TRealRow Row) override;
    void ExpandNode(TRealRow Header) override;
    void ExpandAll() override;
    void MergeCells(TShownCell From, int SpanX) override;
    void SplitCells(TShownCell Cell) override;
    bool IsMergedCell(TShownCell Cell) const override;
    bool IsMergedNonBaseCell(TShownCell Cell) const override;
    void ColorRow(TDisplRow Row, TColor Color, TColor ColorTo, TColor TextColor) override;
    void ColorCell(TShownCell Cell, TColor Color, TColor ColorTo, TColor TextColor) override;

private:
    TExtStringGrid& FGrid;
};
