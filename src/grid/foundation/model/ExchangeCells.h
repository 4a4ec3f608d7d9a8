#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/GridEnums.h"
#include "grid/foundation/model/MergedCells.h"
#include "platform/ui/Types.h"

// What a file format's filter needs of the grid whose cells it writes or reads, and nothing
// more: the filters under grid/exchange/ reach the grid only through it, as the undo history
// reaches it only through TUndoRedoGrid, so that a format keeps no rule of the grid's and
// the grid keeps none of a format's. The grid provides it (control/exchange/). What a
// format is asked to do (its settings, delimiters, file names) its filter takes from the
// caller, not from here.
//
// Columns and rows are the grid's own indexes as the grid's members take them: a row is a
// display row, a column a display column unless a member says it is a real one.
class TExchangeCells {
public:
    virtual ~TExchangeCells() = default;

    // The save area: the rows and columns a writer writes, as the save settings make it.
    virtual int SaveStartRow() const = 0;
    virtual int SaveEndRow() const = 0;
    virtual int SaveStartCol() const = 0;
    virtual int SaveEndCol() const = 0;
    virtual int SaveRowCount() const = 0;
    virtual int SaveColCount() const = 0;
    virtual bool SavesAllRows() const = 0;
    virtual bool SavesAllCols() const = 0;
    // The real column of saved column ACol (hidden columns count with SaveHiddenCells), the
    // last saved column, and the saved column indexes a reader places, 0 to this less one.
    virtual int SavedRealCol(int ACol) const = 0;
    virtual int SaveEndColWithHidden() const = 0;
    virtual int SavedColLimit() const = 0;
    // The save settings a writer and a reader follow.
    virtual bool SaveFixedCells() const = 0;
    virtual bool SaveHiddenCells() const = 0;
    // The fixed columns and rows saved without SaveFixedCells (the grid's settings of these names).
    virtual bool SaveFixedCols() const = 0;
    virtual bool SaveFixedRows() const = 0;
    // Sizes the grid for a save area read back (see the grid's members of the same names).
    virtual void SetSaveAreaColCount(int Cols) = 0;
    virtual void SetSaveAreaRowCount(int Rows) = 0;

    // A cell as a file carries it: written through the grid's save event, read back through
    // its load event.
    virtual void SaveCell(int ACol, int ARow, std::string& Value) = 0;
    virtual void LoadCell(int ACol, int ARow, const std::string& Value) = 0;
    // The save-cell text of a saved cell, at its real column.
    virtual std::string SavedCellText(TShownCell Cell) = 0;
    // The plain text of a cell, through merged cells, without any event.
    virtual std::string Cells(int ACol, int ARow) const = 0;
    virtual void SetCells(int ACol, int ARow, const std::string& Value) = 0;
    // The cell's alignment as the grid shows it (GetCellAlignmentEx), for a layout of text.
    virtual void GetCellAlignmentEx(int ACol, int ARow, TAlignment& HAlign, TVAlignment& VAlign) = 0;
    // The cell shown at a display place (the grid's ShownCellAt), and the merged block the
    // place lies in, if any (ShownMergedBlock).
    virtual TShownCell ShownCellAt(TSelectedCell Place) const = 0;
    virtual std::optional<TShownMergeBlock> ShownMergedBlock(TSelectedCell Place) const = 0;

    // The grid's size.
    virtual int RowCount() const = 0;
    virtual int ColCount() const = 0;
    virtual int FixedRows() const = 0;
    virtual int FixedCols() const = 0;
    // The stored rows, shown and out of view (filtered, hidden, under a contracted node), the
    // stored row of a display row, and the plain text of a stored cell wherever its row is.
    virtual int StoredRowCount() const = 0;
    virtual TRealRow StoredRowAt(TDisplRow Row) const = 0;
    virtual std::string StoredCellText(TStoredCell Cell) const = 0;
    // The column the grouping set aside while the rows stand grouped: the real column it
    // comes back to, and its texts by stored row as it comes back. None while no column
    // stands aside.
    struct TColumnAside {
        TRealCol Col;
        std::vector<std::string> Texts;
        int Width = 0;
    };
    virtual std::optional<TColumnAside> ColumnAside() const { return std::nullopt; }
    // A group's header or summary row while the rows stand grouped: the grouping's, no record
    // of the data.
    virtual bool IsGroupRow(TDisplRow) const { return false; }
    // A header row the grid holds as a normal one while none of its own rows is in view (a
    // filter that shows none): the header still, no record of the data.
    virtual bool IsHeldHeaderRow(TDisplRow) const { return false; }
    // While rows stand subgrouped on the real column Col, its texts by stored row as they come
    // back, which its cells hold none of meanwhile; empty for any other column.
    virtual std::vector<std::string> SubGroupedTexts(TRealCol) const { return {}; }
    // Shown and hidden columns.
    virtual int TotalColCount() const = 0;
    virtual int RealColIndex(int ACol) const = 0;
    virtual void SetRowCount(int Rows) = 0;
    virtual void SetColCount(int Cols) = 0;
    virtual void SetFixedRows(int Rows) = 0;
    virtual void SetFixedCols(int Cols) = 0;
    // The fixed rows at the grid's end, and the hidden columns.
    virtual int FixedFooters() const = 0;
    virtual int NumHiddenColumns() const = 0;
    // A shown column's width (ColWidths), and any column's at its real index (AllColWidths).
    virtual int ColWidths(int ACol) const = 0;
    virtual void SetColWidths(int ACol, int Width) = 0;
    virtual int AllColWidths(int ACol) const = 0;
    virtual void SetAllColWidths(int ACol, int Width) = 0;
    // Room for the cells a reader is about to place, so that a large file is placed
    // without the store growing step by step.
    virtual void ReserveRows(int Rows) = 0;
    virtual void ReserveRowCells(int ARow, int Cols) = 0;
    // The rows the grid keeps cells for, and the cells it keeps of a row: what a reader that
    // empties the cells its file carries has to look at.
    virtual int KeptRowCount() const = 0;
    virtual int KeptColCount(int ARow) const = 0;
    virtual bool GridCellEmpty(TShownCell Cell) const = 0;
    // Writes a cell's text in the store, with no event and no repaint.
    virtual void SetGridCells(int ACol, int ARow, const std::string& Value) = 0;
    // Adds Count empty rows where the data ends, above the footers, which stay the last rows
    // (AddNormalRows); gives the first of them.
    virtual int AddNormalRows(int Count) = 0;

    // A reader tells the grid that its contents were replaced (the undo history no longer
    // fits them) and that its columns changed.
    virtual void ContentsReplaced() = 0;
    virtual void ColumnsChanged() = 0;
    // A reader tells the grid which cells it placed (DoCellsChanged).
    virtual void DoCellsChanged(const TRect& R) = 0;
    // Painting held back while a reader places its cells.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;

    // Progress: the grid's export notification (State, Row), and its file progress handler,
    // empty when the grid has none.
    virtual void ExportNotification(int State, int Row) const = 0;
    virtual std::function<void(int16_t Percent)> FileProgressReport() = 0;

    // A cell of a merged block other than its base cell (IsMergedNonBaseCell).
    virtual bool IsMergedNonBaseCell(int ACol, int ARow) const = 0;
};

