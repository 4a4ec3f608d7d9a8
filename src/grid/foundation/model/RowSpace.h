#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/GridEnums.h"
#include "grid/foundation/model/Renumbering.h"
#include "platform/ui/Graphics.h"

class TCellGraphic;
class TCellProperties;
class TFilter;
class TGridCellStore;
class TGrouping;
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
// Rows are display rows and columns real columns, as the grid's members take them, unless a
// member says otherwise.
class TRowSpace {
public:
    virtual ~TRowSpace() = default;

    // ---- the sort, and what the filter and the grouping share with it
    // The grid's size.
    virtual int RowCount() const = 0;
    virtual int FixedRows() const = 0;
    // The header rows: the fixed rows, and those the grid holds as normal rows while no normal
    // row is in view, which stay the header.
    virtual int HeaderRows() const = 0;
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
    // The floating footer's calculation of a stored column; setting one computes its figure.
    virtual TColumnCalcType FooterCalc(TRealCol Col) const = 0;
    virtual void SetFooterCalc(TRealCol Col, TColumnCalcType Calc) = 0;
    virtual bool KeepScrollOnSort() const = 0;
    virtual bool MoveRowOnSort() const = 0;
    virtual bool DisjunctRowSelect() const = 0;
    // The cells' controls moved with their cells' properties.
    virtual void CellControlsMoved() = 0;
    // Tells the application the current row moved from OldRow to NewRow.
    virtual void RowUpdated(int OldRow, int NewRow) = 0;

    // ---- the filter and the grouping, besides what they share with the sort
    // The grid's size: shown rows and columns, and with the ones out of the grid.
    virtual int ColCount() const = 0;
    virtual int TotalRowCount() const = 0;
    virtual void SetFixedRows(int Rows) = 0;
    virtual void SetFixedCols(int Cols) = 0;
    virtual TRealRow ToRealRow(TDisplRow Row) const = 0;
    virtual TDisplRow ToDisplRow(TRealRow Row) const = 0;
    virtual TRealCol ToRealCol(TDisplCol Col) const = 0;

    // A cell's text as the grid stores it, through merged cells and the grid's events; as it
    // is stored, shown or not; without markup; as the grid saves it.
    virtual std::string CellText(TShownCell Cell) const = 0;
    virtual std::string StoredText(TStoredCell Cell) const = 0;
    virtual std::string SavedText(TShownCell Cell) = 0;
    virtual void SetCellText(TShownCell Cell, const std::string& Text) = 0;
    // A stored cell's text wherever its row stands, without telling anyone.
    virtual void SetStoredText(TStoredCell Cell, const std::string& Text) = 0;

    // The view around a change: painting held back, the current cell, the scroll.
    virtual void Invalidate() = 0;
    virtual int Col() const = 0;
    virtual void SetCol(int ACol) = 0;
    virtual void FocusCell(int ACol, int ARow) = 0;

    // The filter's conditions, how they apply, and what the application makes of a row.
    virtual TFilter& FilterSettings() = 0;
    virtual bool FiltersNormalRowsOnly() const = 0;
    // The grid's row match, which the application may override.
    virtual bool MatchesFilter(int ARow) = 0;
    virtual void CustomFilter(int ARow, bool& Accept) = 0;
    virtual void FilterProgress(int Percent) = 0;
    // The filter's levels of rows out of the grid: the listed display rows leave as the
    // newest level; the newest level comes back.
    virtual int FilterLevel() const = 0;
    virtual void SetFilterLevel(int Level) = 0;
    virtual void HideFilteredRows(const std::vector<int>& Rows) = 0;
    virtual void ShowNewestFilterLevel() = 0;
    // The selection that a filter pass hid, shown again; and the pass shows it from now on.
    virtual void ShowHiddenSelection() = 0;
    virtual void SelectionShownAfterFilter() = 0;
    // The fixed rows stay in view whatever the filter leaves.
    virtual void KeepFixedRowsShown() = 0;
    // The footer's figures over the rows the grid now shows.
    virtual void FiguresChanged() = 0;

    // How the grouping looks, and the grid's sort that it may run first.
    virtual TGrouping& GroupingSettings() = 0;
    virtual bool SortsForGrouping() const = 0;
    virtual void SortOn(int ACol) = 0;
    // The grid's own UnGroup and SubUnGroup, which the application may override.
    virtual void UnGroup() = 0;
    virtual void SubUnGroup(int ACol) = 0;
    // Whether one node expands after grouping; set aside while the groups go.
    virtual bool ExpandsOne() const = 0;
    virtual void SetExpandsOne(bool Value) = 0;
    // The column where a group's header shows its value (see the grid's member).
    virtual TRealCol GroupValueCol(TRealCol Besides) const = 0;
    // Rows and columns that come and go, announced once for all of them.
    virtual void InsertRowsBefore(const std::vector<TRealRow>& Before) = 0;
    virtual void InsertRowsAt(TRealRow At, int Count) = 0;
    virtual void InsertChildRow(TRealRow Node) = 0;
    virtual void RemoveChildRow(TRealRow Node) = 0;
    // Takes the header and summary rows of the groups (ascending) out for good, with their
    // Nodes nodes, from wherever they stand. The node levels of the rows they headed are
    // left to the caller, who reads those rows anyway.
    virtual void RemoveGroupRows(const std::vector<TRealRow>& Rows, int Nodes) = 0;
    virtual void InsertCols(int ACol, int Count) = 0;
    virtual void RemoveCols(int ACol, int Count) = 0;
    // Tells whoever keeps cells of a change that no row or column makes itself: the grouped
    // column set aside before it goes, and put back once it came in again.
    virtual void Announce(const TRenumbering& Change) = 0;
    virtual bool IsHiddenColumn(int ACol) const = 0;
    virtual void HideColumn(int ACol) = 0;
    virtual int ColWidth(int ACol) const = 0;
    virtual void SetColWidth(int ACol, int Width) = 0;
    // The nodes: their rows, their marks and how a node row shows.
    virtual void RemoveAllNodes() = 0;
    virtual bool IsSummary(int ARow) const = 0;
    virtual void AddNode(TRealRow Header, int Span) = 0;
    virtual void RemoveNode(TRealRow Header) = 0;
    virtual TCellGraphic* NodeGraphic(TDisplRow Row) const = 0;
    // The properties of column 0 of a stored row, shown or not, which hold the row's graphic
    // (a node's or a summary's mark); null for a row without.
    virtual TCellProperties* StoredRowProperties(TRealRow Row) const = 0;
    // The stored row, shown or not, stands one node level less deep, never below level 0.
    virtual void DecreaseNodeLevel(TRealRow Row) = 0;
    // Hints that a walk over the stored rows reads or writes the cell soon: its row's cells
    // are fetched, or with WithObject the object the cell holds (fetch the cells first),
    // rather than waited for when the walk gets there.
    virtual void FetchAhead(TStoredCell Cell, bool WithObject) const = 0;
    virtual void MarkSummaryRow(TRealRow Row) = 0;
    virtual void UnmarkSummaryRow(TRealRow Row) = 0;
    virtual void ExpandNode(TRealRow Header) = 0;
    virtual void ExpandAll() = 0;
    // Merged cells and the colours of rows and cells.
    virtual void MergeCells(TShownCell From, int SpanX) = 0;
    virtual void SplitCells(TShownCell Cell) = 0;
    virtual bool IsMergedCell(TShownCell Cell) const = 0;
    virtual bool IsMergedNonBaseCell(TShownCell Cell) const = 0;
    virtual void ColorRow(TDisplRow Row, TColor Color, TColor ColorTo, TColor TextColor) = 0;
    virtual void ColorCell(TShownCell Cell, TColor Color, TColor ColorTo, TColor TextColor) = 0;
};
