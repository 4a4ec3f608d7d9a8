#pragma once
#include "grid/foundation/model/RowSpace.h"

class TExtStringGrid;

// The grid's rows as the behaviours over whole rows reach them: each member passes to the
// grid's member of the same or the nearest name.
class TGridRowSpace final : public TRowSpace {
public:
    explicit TGridRowSpace(TExtStringGrid& Grid) : FGrid(Grid) {}

    // ---- the sort
    int RowCount() const override;
    int FixedRows() const override;
    int FixedCols() const override;
    int FixedFooters() const override;
    void RestoreFixedFooters(int Value) override;
    int TotalColCount() const override;
    int RealRowIndex(int ARow) const override;
    TSortSettings& SortSettings() override;
    TSortIndexList& SortIndexes() override;
    bool IsIgnoredColumn(int ACol) const override;
    void ColumnFormat(TRealCol Col, TSortStyle& Style, std::string& Prefix, std::string& Suffix) override;
    bool TextsFollowEvents() const override;
    std::string ShownText(TShownCell Cell) const override;
    std::string StoredText(TShownCell Cell) const override;
    std::string StrippedText(TShownCell Cell) const override;
    void SetShownText(TShownCell Cell, const std::string& Text) override;
    TObject* CellObject(TShownCell Cell) const override;
    void SetStoredCell(TShownCell Cell, const std::string& Text, TObject* Object) override;
    bool HasCheckBox(TShownCell Cell) const override;
    bool CheckBoxChecked(TShownCell Cell) override;
    intptr_t ImageKey(TShownCell Cell) const override;
    bool CustomCompare(const std::string& Text1, const std::string& Text2, int& Result) override;
    bool RawCompare(int ACol, int ARow1, int ARow2, int& Result) override;
    const TGridCellStore& CellStore() const override;
    bool HasNodes() const override;
    bool IsNode(int ARow) const override;
    int NodeLevel(int ARow) const override;
    bool NodeContracted(int ARow) const override;
    int NodeSpanEnd(int ARow) const override;
    void SwapSortedRows(int ARow1, int ARow2) override;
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
    bool KeepScrollOnSort() const override;
    bool MoveRowOnSort() const override;
    bool DisjunctRowSelect() const override;
    void CellControlsMoved() override;
    void RowUpdated(int OldRow, int NewRow) override;

private:
    class TReorderFollow;
    TExtStringGrid& FGrid;
};
