#pragma once
#include <functional>
#include <string>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/Renumbering.h"
#include "platform/grids/Grids.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Types.h"

class TExtGridUndoRedo;
class TSearchFooter;

// The cells a tag operation walks, each given to the visit (the grid's TShownCellWalk).
using TFindCellVisit = std::function<void(TShownCell)>;
using TFindCellWalk = std::function<void(const TFindCellVisit&)>;

// The cells a tag, fill or check operation covers: a column (by its real index), a row or
// the grid.
enum TTagScope { tsColumn, tsRow, tsGrid };

// The steps of the search bar its handlers report to the application.
enum TSearchBarStep { sbFirst, sbPrevious, sbNext };

// What the find, its highlighting and the search bar need of the grid whose cells they
// search, and nothing more: the find (rowservices/find/) reaches the grid only through it, so
// that the find keeps its own state and no rule of the grid's. The grid provides it
// (control/find/).
class TFindCells {
public:
    virtual ~TFindCells() = default;

    // The grid's size: shown lines, the fixed ones at either end, the hidden ones.
    virtual int RowCount() const = 0;
    virtual int ColCount() const = 0;
    virtual int FixedRows() const = 0;
    virtual int FixedCols() const = 0;
    virtual int FixedRightCols() const = 0;
    virtual int FixedFooters() const = 0;
    virtual int NumHiddenRows() const = 0;
    virtual int NumHiddenColumns() const = 0;

    // The shown lines and the stored ones, and which stored lines are out of view.
    virtual TRealCol ToRealCol(TDisplCol Col) const = 0;
    virtual TDisplCol ToDisplCol(TRealCol Col) const = 0;
    virtual TRealRow ToRealRow(TDisplRow Row) const = 0;
    virtual TDisplRow ToDisplRow(TRealRow Row) const = 0;
    virtual bool IsColHidden(TRealCol Col) const = 0;
    virtual bool IsRowHidden(TRealRow Row) const = 0;
    // A column the application keeps out of sorting and searching (IgnoreColumns).
    virtual bool IsIgnoredColumn(TRealCol Col) const = 0;

    // A cell's text as the grid shows it, through its display event, for a shown cell and
    // for a stored one wherever its row is.
    virtual std::string ShownText(TShownCell Cell) const = 0;
    virtual std::string StoredText(TStoredCell Cell) const = 0;
    // The text the store holds, with no event, and a write of it that repaints.
    virtual std::string KeptText(TStoredCell Cell) const = 0;
    virtual std::string KeptText(TShownCell Cell) const = 0;
    virtual void SetText(TShownCell Cell, const std::string& Value) = 0;
    // A cell covered by another cell's merge, which shows the base cell's text.
    virtual bool IsMergedNonBaseCell(TShownCell Cell) const = 0;

    // A user's write, through the one gate that asks the cell's lock and records the change
    // into the undo step under way; false, with nothing written, for a locked cell. The row
    // of a written cell shows as modified where the grid shows that.
    virtual bool WriteForUser(TStoredCell Cell, const std::string& Value) = 0;
    // The history whose steps bracket a user's action.
    virtual TExtGridUndoRedo* UndoRedo() = 0;

    // The shown cells of a range of real columns and display rows.
    virtual TFindCellWalk CellsOfRange(const TGridRect& Range) const = 0;

    // The selection and the current cell.
    virtual TSelectedRect SelectedRect() const = 0;
    virtual TSelectedCell FocusedPlace() const = 0;
    // Makes a cell current: its row alone selected with disjunct row selection, else the cell
    // focused. A stored row that a contracted node holds opens that node first.
    virtual bool DisjunctRowSelect() const = 0;
    virtual void SelectOnlyRow(TDisplRow Row) = 0;
    virtual void FocusCell(TSelectedCell Place) = 0;
    virtual void ExpandNodeHoldingRow(TRealRow Row) = 0;
    // The rows in view, to keep a found row off the bottom edge.
    virtual int Row() const = 0;
    virtual int TopRow() const = 0;
    virtual void SetTopRow(int Value) = 0;
    virtual int VisibleRowCount() const = 0;
    virtual bool FloatingFooterVisible() const = 0;

    // The grid's export notification, which also reports a find's progress (State, Row).
    virtual void ExportNotification(int State, int Row) const = 0;
    // The notice through which the grid tells every renumbering of its rows and columns.
    virtual TRenumberingNotice& Renumbering() = 0;

    // The search bar: its settings, its edit, highlight button and match case box (none
    // down or checked, and no text, while the grid has no bar), and the application's
    // events. SearchTextChanging fires OnSearchEditChange and answers whether the grid
    // searches itself.
    virtual TSearchFooter& SearchFooter() = 0;
    virtual std::string SearchText() const = 0;
    virtual void SetSearchTextColor(TColor Color) = 0;
    virtual bool HighlightDown() const = 0;
    virtual bool MatchCaseChecked() const = 0;
    virtual void RepaintSearchBar() = 0;
    virtual bool SearchTextChanging(const std::string& Text) = 0;
    virtual void SearchBarStepped(const std::string& Text, TPoint Cell, TSearchBarStep Step) = 0;
};
