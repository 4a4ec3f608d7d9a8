#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "grid/exchange/TextFileRead.h"
#include "grid/exchange/office/SheetLinePlaces.h"
#include "grid/exchange/textfiles/CsvLineWidths.h"
#include "grid/foundation/model/ExchangeCells.h"
#include "grid/foundation/model/ExchangeLooks.h"
#include "grid/foundation/model/ExchangeWholeCells.h"

class TExtStringGrid;

// The grid's cells, whole and with their looks, as the file formats' filters reach them: each member
// passes to the grid's member of the same name, but for the contents a reader replaces, which
// pass to what a load replaces (ContentsReplacedByLoad).
class TGridExchangeCells final : public TExchangeCells, public TExchangeWholeCells, public TExchangeLooks {
public:
    explicit TGridExchangeCells(TExtStringGrid& Grid);

    // Where the grid's lines stand in the sheet it read or last wrote.
    TSheetLinePlaces& SheetLinePlaces() { return FSheetLinePlaces; }
    // The text file the contents were last read from.
    TTextFileRead& TextFileRead() { return FTextFileRead; }
    // The fields each line of the CSV file the contents were read from held.
    TCsvLineWidths& CsvLineWidths() { return FCsvLineWidths; }

    int SaveStartRow() const override;
    int SaveEndRow() const override;
    int SaveStartCol() const override;
    int SaveEndCol() const override;
    int SaveRowCount() const override;
    int SaveColCount() const override;
    bool SavesAllRows() const override;
    bool SavesAllCols() const override;
    int SavedRealCol(int ACol) const override;
    int SaveEndColWithHidden() const override;
    int SavedColLimit() const override;
    bool SaveFixedCells() const override;
    bool SaveHiddenCells() const override;
    bool SaveFixedCols() const override;
    bool SaveFixedRows() const override;
    void SetSaveAreaColCount(int Cols) override;
    void SetSaveAreaRowCount(int Rows) override;

    void SaveCell(int ACol, int ARow, std::string& Value) override;
    void LoadCell(int ACol, int ARow, const std::string& Value) override;
    std::string SavedCellText(TShownCell Cell) override;
    std::string Cells(int ACol, int ARow) const override;
    void SetCells(int ACol, int ARow, const std::string& Value) override;
    void GetCellAlignmentEx(int ACol, int ARow, TAlignment& HAlign, TVAlignment& VAlign) override;
    TShownCell ShownCellAt(TSelectedCell Place) const override;
    std::optional<TShownMergeBlock> ShownMergedBlock(TSelectedCell Place) const override;

    int RowCount() const override;
    int ColCount() const override;
    int FixedRows() const override;
    int FixedCols() const override;
    int StoredRowCount() const override;
    TRealRow StoredRowAt(TDisplRow Row) const override;
    std::string StoredCellText(TStoredCell Cell) const override;
    std::optional<TColumnAside> ColumnAside() const override;
    bool IsGroupRow(TDisplRow Row) const override;
    bool IsHeldHeaderRow(TDisplRow Row) const override;
    std::vector<std::string> SubGroupedTexts(TRealCol Col) const override;
    int TotalColCount() const override;
    int RealColIndex(int ACol) const override;
    void SetRowCount(int Rows) override;
    void SetColCount(int Cols) override;
    void SetFixedRows(int Rows) override;
    void SetFixedCols(int Cols) override;
    int FixedFooters() const override;
    int NumHiddenColumns() const override;
    int ColWidths(int ACol) const override;
    void SetColWidths(int ACol, int Width) override;
    int AllColWidths(int ACol) const override;
    void SetAllColWidths(int ACol, int Width) override;
    void ReserveRows(int Rows) override;
    void ReserveRowCells(int ARow, int Cols) override;
    int KeptRowCount() const override;
    int KeptColCount(int ARow) const override;
    bool GridCellEmpty(TShownCell Cell) const override;
    void SetGridCells(int ACol, int ARow, const std::string& Value) override;
    int AddNormalRows(int Count) override;

    void ContentsReplaced() override;
    void ColumnsChanged() override;
    void DoCellsChanged(const TRect& R) override;
    void BeginUpdate() override;
    void EndUpdate() override;

    void ExportNotification(int State, int Row) const override;
    std::function<void(int16_t Percent)> FileProgressReport() override;

    bool IsMergedNonBaseCell(int ACol, int ARow) const override;
    const TCellProperties* FindCellProperties(int ACol, int ARow) const override;
    TCellProperties* GetCellProperties(int ACol, int ARow) override;
    TCellGraphic* CreateCellGraphic(int ACol, int ARow) override;
    void RemoveCellGraphic(int ACol, int ARow) override;
    int NodeLevel(int ARow) const override;
    void SetNodeLevel(int ARow, int Level) override;
    void FillDefaultCellProperties(TCellProperties& Props, int ACol, int ARow) override;
    int RowHeights(int ARow) const override;
    void SetRowHeights(int ARow, int Height) override;
    int FixedRightCols() const override;
    void ClearRect(int ACol1, int ARow1, int ACol2, int ARow2, bool RealCols) override;
    TCellLook CellLook(TSelectedCell Place, TFont& Font) const override;
    bool IsFixed(int ACol, int ARow) const override;
    TColor FixedColor() const override;
    TCellPicture CellPicture(int ACol, int ARow) const override;

private:
    // Sets the grid's row count with SetCount, the slots past the rows emptied before and after.
    void CountedWithoutKeptRows(const std::function<void()>& SetCount);
    // The footers' texts in every column, taken as the load replaces the contents, from the
    // first footer's display row: they stay the footers' wherever the load's count of rows
    // puts the footers, and leave the rows a loaded row comes into (TLoadedFooters).
    struct TFooterCaptions {
        int From = -1;
        std::vector<std::vector<std::pair<int, std::string>>> Texts;
    };
    void TakeFooterCaptions();
    void MoveFooterCaptions();
    TExtStringGrid& FGrid;
    TFooterCaptions FFooterCaptions;
    TSheetLinePlaces FSheetLinePlaces;
    TTextFileRead FTextFileRead;
    TCsvLineWidths FCsvLineWidths;
};
