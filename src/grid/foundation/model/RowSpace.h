#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/GridEnums.h"

class TGridCellStore;
class TObject;
class TSortIndexList;
class TSortSettings;


// Hears once that the shown rows changed places, after the change: everything keyed by row
// follows. Made before the rows move, so that it can note where they stood.
class TRowReorderFollow {
public:
    virtual ~TRowReorderFollow() = default;
    // Display row d now holds what display row Sources[d] held; only the cells of the real
    // columns First..Last went with their rows.
    virtual void Reordered(std::span<const int> Sources, TRealCol First, TRealCol Last) = 0;
};

// What the behaviours over whole rows (sorting, filtering, grouping) need of the grid whose
// rows they order, show and hide, and nothing more: they reach the grid only through it, as
// the file formats reach its cells only through TExchangeCells, so that the grid keeps none
// of their state and they keep no rule of the grid's. The grid provides it (control/rows/).
//
// Rows are display rows and columns real columns, as the grid's members take them.
class TRowSpace {
public:
    virtual ~TRowSpace() = default;

    // ---- the sort
    // The grid's size.
    virtual int RowCount() const = 0;
    virtual int FixedRows() const = 0;
    virtual int FixedCols() const = 0;
    virtual int FixedFooters() const = 0;
    // Gives the fixed footers back their count from before a sort, as it was, without what
    // setting a new count does to the rows.
    virtual void RestoreFixedFooters(int Value) = 0;
    virtual int TotalColCount() const = 0;
    // The stored row a display row shows.
    virtual int RealRowIndex(int ARow) const = 0;
    // How the grid sorts, and the columns of a sort over several columns.
    virtual TSortSettings& SortSettings() = 0;
    virtual TSortIndexList& SortIndexes() = 0;
    virtual bool IsIgnoredColumn(int ACol) const = 0;
    // What the application may make of a column's compare: its style, prefix and suffix.
    virtual void ColumnFormat(TRealCol Col, TSortStyle& Style, std::string& Prefix, std::string& Suffix) = 0;
    // Whether events may change a cell's text, or take part in the compare, while a sort runs.
    virtual bool TextsFollowEvents() const = 0;

    // A cell as the user sees it, through the grid's events; as it is stored; its text
    // without markup.
    virtual std::string ShownText(TShownCell Cell) const = 0;
    virtual std::string StoredText(TShownCell Cell) const = 0;
    virtual std::string StrippedText(TShownCell Cell) const = 0;
    // Writes a cell as the grid's SetCells does.
    virtual void SetShownText(TShownCell Cell, const std::string& Text) = 0;
    // The object a cell holds, null for none; a cell without one has no properties.
    virtual TObject* CellObject(TShownCell Cell) const = 0;
    virtual void SetStoredCell(TShownCell Cell, const std::string& Text, TObject* Object) = 0;
    virtual bool HasCheckBox(TShownCell Cell) const = 0;
    virtual bool CheckBoxChecked(TShownCell Cell) = 0;
    // The picture's identity of the image sort style, or -1.
    virtual intptr_t ImageKey(TShownCell Cell) const = 0;
    // The application's compare of two texts, or of two rows' cells: false where it gave none.
    virtual bool CustomCompare(const std::string& Text1, const std::string& Text2, int& Result) = 0;
    virtual bool RawCompare(int ACol, int ARow1, int ARow2, int& Result) = 0;
    // The cells' store, for fetching rows ahead of their reads.
    virtual const TGridCellStore& CellStore() const = 0;

    // The nodes: a header's level and state, and the display row past its rows.
    virtual bool HasNodes() const = 0;
    virtual bool IsNode(int ARow) const = 0;
    virtual int NodeLevel(int ARow) const = 0;
    virtual bool NodeContracted(int ARow) const = 0;
    virtual int NodeSpanEnd(int ARow) const = 0;

    // The grid's swap of two sorted rows, which the application may override.
    virtual void SwapSortedRows(int ARow1, int ARow2) = 0;
    virtual std::unique_ptr<TRowReorderFollow> FollowRowReorder() = 0;
    // The row that follows its content through the sort swaps; -1 for none.
    virtual int SortRow() const = 0;
    virtual void SetSortRow(int ARow) = 0;

    // The view around a sort: painting held back, the scroll, the current row, the footer.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual int TopRow() const = 0;
    virtual void SetTopRow(int ARow) = 0;
    virtual int Row() const = 0;
    virtual void SetRow(int ARow) = 0;
    virtual bool FooterShown() const = 0;
    virtual void SetFooterShown(bool Value) = 0;
    virtual bool KeepScrollOnSort() const = 0;
    virtual bool MoveRowOnSort() const = 0;
    virtual bool DisjunctRowSelect() const = 0;
    // The cells' controls moved with their cells' properties.
    virtual void CellControlsMoved() = 0;
    // Tells the application the current row moved from OldRow to NewRow.
    virtual void RowUpdated(int OldRow, int NewRow) = 0;
};
