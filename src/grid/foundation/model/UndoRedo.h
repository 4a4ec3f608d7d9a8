#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "grid/foundation/model/CellAddress.h"
#include "grid/foundation/model/Renumbering.h"
#include "grid/foundation/model/UndoRedoEntry.h"
#include "platform/rtl/PooledArrays.h"
#include "platform/ui/Component.h"

// What an undo history needs of the grid it works on; the base grid provides it.
class TUndoRedoGrid {
public:
    virtual ~TUndoRedoGrid() = default;
    // The cell text, through merged cells.
    virtual std::string Cells(int ACol, int ARow) const = 0;
    virtual void SetCells(int ACol, int ARow, const std::string& Value) = 0;
    // The display index of a real column.
    virtual int DisplColIndex(int ACol) const = 0;
    // The current cell.
    virtual int Col() const = 0;
    virtual void SetCol(int ACol) = 0;
    virtual void SetRow(int ARow) = 0;
    virtual void RepaintCell(int ACol, int ARow) = 0;
    virtual void RepaintGrid() = 0;
    // A grid that takes rows out of view maps between the rows it shows and the rows it
    // stores, and reaches a stored cell wherever its row is; a grid that shows every row
    // keeps the defaults.
    virtual TRealRow StoredRowAt(TDisplRow Row) const { return TRealRow(Row.Index()); }
    // False when the stored row is out of view.
    virtual bool IsRowShown(TRealRow Row) const { return Row.Index() >= 0; }
    virtual TDisplRow ShownRowOf(TRealRow Row) const { return TDisplRow(Row.Index()); }
    // False for a hidden column, which no current cell stands in.
    virtual bool IsColShown(TRealCol) const { return true; }
    virtual std::string StoredCellText(TStoredCell Cell) const { return Cells(Cell.Col.Index(), Cell.Row.Index()); }
    virtual void SetStoredCellText(TStoredCell Cell, const std::string& Value)
    {
        SetCells(Cell.Col.Index(), Cell.Row.Index(), Value);
    }
    // False for a cell beyond the grid's rows or columns.
    virtual bool HoldsStoredCell(TStoredCell) const { return true; }
    // A cell of the column set aside while it is out of the grid (the grouping's), by its
    // stored row: whoever keeps the column takes the text, to give it back with the column;
    // false where nobody keeps the column or the row holds no cell of it.
    virtual bool SetAsideCellText(TRealRow, const std::string&) { return false; }
    // The cells of the column set aside in the stored rows (ascending), each as StoredRowCells
    // gives a cell, with the text whoever keeps the column would give the row back: rows that
    // leave the grid meanwhile keep it with their other cells. Empty ones where nobody keeps
    // the column. SetStoredAsideCells gives such cells to rows the history brought back
    // meanwhile, for whoever keeps the column to keep as theirs.
    virtual std::vector<std::string> StoredAsideCells(const std::vector<TRealRow>& Rows)
    {
        return std::vector<std::string>(Rows.size());
    }
    virtual void SetStoredAsideCells(const std::vector<TRealRow>&, const std::vector<std::string>&) {}
    // The cell as a whole, its look (colours, lock, check box ...) with its text, as the grid
    // saves it; empty where it cannot save the cell so. SetStoredWholeCell puts such a cell
    // back, and is false where it cannot.
    virtual std::string StoredWholeCell(TStoredCell) { return {}; }
    virtual bool SetStoredWholeCell(TStoredCell, const std::string&) { return false; }
    // Moves the stored rows, in their order, before the stored row Before (-1: below the last
    // row), whole, as the user's move of rows does; false, with nothing moved, where the grid
    // cannot move them so.
    virtual bool MoveStoredRowsBefore(const std::vector<TRealRow>&, TRealRow) { return false; }
    // Whether the grid would move the stored rows so: a step whose move it would refuse is
    // neither undone nor redone, none of its cells either.
    virtual bool MovesStoredRowsBefore(const std::vector<TRealRow>&, TRealRow) const { return true; }
    // Every stored cell of a stored row, hidden columns too, by real column: each cell as the
    // grid keeps it while its row is out, its text with its look (colours, lock ...).
    virtual std::vector<std::string> StoredRowCells(TRealRow) { return {}; }
    // Opens a stored row before each stored row of Before (ascending, -1 last: below the last
    // row; a row may come more than once, and rows opened before one row stand in their
    // order), each with the cells StoredRowCells gave, and gives the rows it opened, in the
    // order of Before; or takes the stored rows out (ascending), shown or not, as the user's
    // insert or removal of rows does. Each in one pass, so that the rows that stay move once.
    // Nothing, or false, with nothing changed, where the grid cannot.
    virtual std::vector<TRealRow> InsertStoredRows(const std::vector<TRealRow>&,
                                                   const std::vector<std::vector<std::string>>&)
    {
        return {};
    }
    virtual bool RemoveStoredRows(const std::vector<TRealRow>&) { return false; }
    // A step ended: a user action recorded, or a step undone or redone. What the grid derives
    // from its cells follows them once per step, however many cells the step changed.
    virtual void StepEnded() {}
    // The notice through which the grid tells every renumbering of its rows and columns;
    // none for a grid that never renumbers them.
    virtual TRenumberingNotice* RenumberingNotice() { return nullptr; }
    // The notice through which the grid tells that its contents were replaced as a whole.
    virtual TContentsNotice* ContentsNotice() { return nullptr; }
    // The history is about to move while the grid may have an editor open (the form took
    // Ctrl+Z or Ctrl+Y before it): the grid ends the edit first, and answers false when ending
    // it gave up typing, which is then all the key does.
    virtual bool EndEditForHistory() { return true; }
};

// Col and Row name the stored cell, as the history keeps it.
using TExtGridUndoRedoEvent = std::function<void(TObject* Sender, TUndoRedoGrid* Grid, int Col, int Row,
                                                 const std::string& OrigValue, const std::string& NewValue)>;

// What one entry of the history says: a change of one cell's text, or a marker that opens or
// closes a sequence of changes undone and redone as one step (Col and Row -1, empty texts).
struct TUndoRedoItem {
    // The stored (real) row, not the display row the grid registered: a row hidden, shown
    // or filtered out after the change moves every display row below it, and an undo by
    // display row would write the old text into whichever row stands there by then. Row and
    // Col follow their cell through every row and column the grid inserts, removes, moves
    // or swaps later.
    int Row = -1;
    int Col = -1;
    std::string Value;     // the text after the change
    std::string OrigValue; // the text before it
    bool SequenceStart = false;
    bool SequenceStop = false;

    bool IsMarker() const { return SequenceStart || SequenceStop; }
};

// The entries, oldest first.
class TUndoRedoCollection {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TUndoRedoItem Items(int Index) const;
    const TUndoRedoEntry& Entry(int Index) const { return items_.at(Index); }
    TUndoRedoEntry& Entry(int Index) { return items_.at(Index); }
    void Add(TUndoRedoEntry Entry) { items_.push_back(std::move(Entry)); }
    // Deletes the entries First to Last, both included.
    void DeleteRange(int First, int Last) { items_.erase(items_.begin() + First, items_.begin() + Last + 1); }
    void Clear() { items_.clear(); }

private:
    // A paste of many cells adds as many entries at once: kept in blocks, they never move,
    // whereas one array would copy every entry each time it grew. The blocks come from the
    // pool a row's cells come from: a large paste's entries would otherwise fault in fresh
    // heap pages one by one, which cost a paste more than writing its cells.
    std::deque<TUndoRedoEntry, TPooledAllocator<TUndoRedoEntry>> items_;
};

// The history of the cell-text changes of one grid. Entries 0 to Level - 1 can be undone
// (newest last), entries from Level on redone. The grid brackets changes of several cells
// with StartSequence and StopSequence, so that one step undoes or redoes them all. A new
// change drops the entries from Level on, where the entries undone would otherwise stay in
// front of it and be undone a second time (DropUndoneSteps): a step already undone is never
// undone again.
//
// A marker is matched by the nearest marker beside it: a start whose next marker is a
// stop opens a sequence. Markers that match nothing (a sequence left open, a stop whose
// start was trimmed) are passed over as if they were not there and never touch a cell.
//
// The history keeps texts, and whole cells (look and text) where an action took cells whole:
// a cut in the grid's own format frees the colours, check boxes and other properties of the
// cells it empties, as a row taken out of the grid takes its cells' along, and an undo that
// gave back their texts alone would leave them plain, and a locked cell open to the user. It
// cannot ignore the grid's structure either: an entry kept by row and column numbers would,
// after a row or column came or went, write its text into whatever cell took those numbers. So each entry follows its cell through every
// renumbering the grid announces, and an entry whose cell is gone is dropped (with the
// sequence it leaves empty): its text has no place left to go back to.
class TExtGridUndoRedo : public TComponent {
public:
    explicit TExtGridUndoRedo(TComponent* AOwner);

    const TUndoRedoCollection& Items() const { return items_; }
    int Level() const { return level_; }
    TUndoRedoGrid* Grid() const { return grid_; }
    void SetGrid(TUndoRedoGrid* AGrid);
    // The most entries RegisterChange keeps; 0: no limit. The oldest steps go first, a
    // sequence always as a whole, and the step being recorded never: a paste of more cells
    // than the limit stays one step that is undone whole.
    int MaxLevel = 0;

    // ARow is the display row of the change; the entry keeps the row stored there.
    virtual void RegisterChange(int ACol, int ARow, const std::string& OldValue, const std::string& NewValue);
    // A change of a stored cell, whose row may be out of view.
    void RegisterStoredChange(TStoredCell Cell, const std::string& OldValue, const std::string& NewValue);
    // A change of a whole cell, its look with its text, each side as StoredWholeCell gave it:
    // an undo gives back what a cut of the grid's own cells took. No event tells of it.
    void RegisterWholeCellChange(TStoredCell Cell, const std::string& OldCell, const std::string& NewCell);
    // A move of whole rows: Rows are the moved rows where they stand now, in their order,
    // ReturnBefore the row they stood before and DropBefore the row they stand before now
    // (-1: below the last row). An undo moves them back before ReturnBefore, a redo before
    // DropBefore again; the rows follow every renumbering as cells do, and where a row went,
    // the rows left move without it. Where the row of a place went, the next row that stayed,
    // none of the moved ones, takes it over.
    void RegisterRowsMoved(const std::vector<TRealRow>& Rows, TRealRow ReturnBefore, TRealRow DropBefore);
    // A row the step under way opened at Row: an undo takes it out again. Or the stored rows
    // (ascending) the step under way is about to take out, told before they go: an undo
    // brings them back with their cells as StoredRowCells gave them, looks and all.
    //
    // A row out of the grid is kept by the step that took it out, under a number of its own,
    // with the row it comes back before: the next row that stayed, or, should that row go
    // too, the row that takes its place. Every entry of the history that names the row (a
    // change of one of its cells, a row a move took, the place another kept row comes back
    // before) waits for it under that number, and names it again where it comes back. So
    // rows come and go whole with their history, wherever the rows about them went meanwhile.
    void RegisterRowInserted(TRealRow Row);
    // The rows the step under way opened, recorded at once.
    void RegisterRowsInserted(const std::vector<TRealRow>& Rows);
    void RegisterRowsRemoved(const std::vector<TRealRow>& Rows);
    virtual void StartSequence();
    virtual void StopSequence();

    void Undo();
    void Redo();
    bool CanUndo() const { return level_ > 0; }
    bool CanRedo() const { return level_ < items_.Count(); }
    void Reset();

    TExtGridUndoRedoEvent OnUndo;
    TExtGridUndoRedoEvent OnRedo;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void AddMarker(bool Start);
    void AddChange(TUndoRedoEntry Entry);
    // Adds an entry to the step under way; AddChange then holds the history to its limit.
    void Append(TUndoRedoEntry Entry);
    // Opens the sequence of the user action under way, and drops the steps undone.
    void BeginChange();
    // A user action's sequence opens with its first change, so that an action that changed
    // nothing leaves the history as it found it, its redo steps too.
    void OpenStep();
    void CloseStep();
    // Drops the oldest steps, whole, while the history holds more than MaxLevel entries
    // and more than the newest step.
    void TrimToMaxLevel();
    // The index of the last entry of the oldest step; -1 when that step is the one under
    // way, still open at the end of the history.
    int OldestStepEnd() const;
    // The index of the marker that closes the sequence opened at Index, or -1.
    int MatchingStop(int Index) const;
    // The index of the marker that opens the sequence closed at Index, or -1.
    int MatchingStart(int Index) const;
    bool IsSequenceStop(int Index) const;
    bool IsSequenceStart(int Index) const;
    // Writes one side of an entry into its stored cell; false when the grid no longer holds
    // the cell.
    bool Apply(const TUndoRedoEntry& Entry, std::string_view Text, const TExtGridUndoRedoEvent& Event);
    // One step writes the Count entries from First on, walking by Direction (+1 or -1),
    // every cell first; then it makes the last one written whose row and column are shown
    // current, once, so that the view moves once however many cells the step holds. False,
    // with nothing written, where the grid refuses the step's move of rows.
    bool ApplyStep(int First, int Count, int Direction, bool Undoing);
    // The rows a step moved go back before the row they stood before, or forth before the
    // row they were moved before; nothing moves where that row went.
    struct TRowMove {
        std::vector<TRealRow> Rows;
        TRealRow Before;
    };
    std::optional<TRowMove> RowMoveOf(int First, int Count, bool Undoing) const;
    // A step that opens or takes out rows, undone or redone alike: the rows it left in go
    // out, or the rows it left out come back, in one pass; then its other changes are written
    // wherever their cells stand by then.
    void ReplayStep(bool Undoing);
    void TakeOutStepRows();
    void BringBackStepRows();
    // A row on its way out: its number and cells, and the row it comes back before.
    struct TKeptRow {
        int Id = 0;
        TRealRow Before;
        std::string Texts;
    };
    // Numbers the rows (ascending), which are about to go out, and makes every entry that
    // names one wait for it under its number.
    std::vector<TKeptRow> KeepRows(const std::vector<TRealRow>& Rows);
    // The kept rows came back at Rows: every entry that waits for one names it again.
    void NameKeptRows(const std::vector<int>& Ids, const std::vector<TRealRow>& Rows);
    // An entry's row that stands for a row kept out of the grid, by its number.
    static constexpr int kKeptRowBase = -3;
    static bool IsKeptRow(int Named) { return Named <= kKeptRowBase; }
    static int KeptRowOf(int Id) { return kKeptRowBase - Id; }
    static int KeptIdOf(int Named) { return kKeptRowBase - Named; }
    // Drops the steps undone, which a new one replaces.
    void DropUndoneSteps();
    void FollowCells(const TRenumbering& Change);
    // Where the place of the move whose entry stands at Index goes: its row, or, when that
    // went, the next row that stayed and is none of the move's own.
    TRealRow PlaceOfMoveAnchor(int Index, const TRenumbering& Change) const;
    // The entries of a column that leaves the grid for a while (the grouping's) wait aside,
    // following their rows, and take the column again where it comes back: a step keeps
    // every cell of its own across Group and UnGroup. A step undone or redone meanwhile
    // writes them to whoever keeps the column (SetAsideCellText).
    void SetColumnAside(TRealCol Col);
    void PutColumnBack(TRealCol Col);
    // The column of an entry set aside.
    static constexpr int kColumnAside = -2;
    // Row while the grid holds it, else the end below the last row: the row a row kept out
    // comes back before when it stood just above Row.
    TRealRow RowOrEnd(TRealRow Row) const;
    // A row's cells as an entry that keeps the row out holds them, with Aside, its cell of the
    // column set aside, past them while one is.
    std::string PackKeptRow(std::vector<std::string> Texts, std::string Aside) const;
    // The cells of a row kept out go where their columns went; AsideLast keeps the last text,
    // a column's set aside, last.
    static void FollowColumns(TUndoRedoEntry& Entry, const TRenumbering& Change, bool AsideLast);
    // The cell an entry reaches as far as following renumberings goes.
    static TStoredCell ReachOf(const TUndoRedoEntry& Entry);
    // Widens the reach to Cell.
    void Reaches(TStoredCell Cell);
    void Delete(int Index);

    friend class TUndoStep;
    TUndoRedoCollection items_;
    int level_ = 0;
    // No entry names a cell beyond this row or column: a renumbering that leaves every cell
    // up to it alone (rows a paste adds at the end, one by one) needs no walk of the entries.
    static TStoredCell Unreached() { return {TRealCol(-1), TRealRow(-1)}; }
    TStoredCell reach_ = Unreached();
    // The oldest step is the one under way, which the limit never drops: until it closes,
    // each change it adds needs no walk of it to learn so again.
    bool trimWaitsForStep_ = false;
    // The user actions under way (TUndoStep); only the outermost brackets its changes.
    int openSteps_ = 0;
    bool stepStartPending_ = false;
    // The step being applied stands from stepLow_ on, stepCount_ entries, markers left out:
    // renumbering the rows it brings or takes drops entries of cells gone, before it and in it.
    int stepLow_ = 0;
    int stepCount_ = 0;
    // A column is set aside: every row kept out holds one text more, the column's, last.
    bool columnAside_ = false;
    // The number the next row kept out takes.
    int nextKeptId_ = 0;
    TUndoRedoGrid* grid_ = nullptr;
    TComponent* gridComponent_ = nullptr;
    TRenumberingNotice::TSubscription following_;
    TContentsNotice::TSubscription resetting_;
};

// One user action is one step, however many routines it passes that record changes of their
// own: the outermost scope opens and closes the sequence, scopes inside it add nothing (the
// history's sequences do not nest), and an action that changed nothing leaves no step. A
// grid without a history passes null.
class TUndoStep {
public:
    explicit TUndoStep(TExtGridUndoRedo* History);
    ~TUndoStep();
    TUndoStep(const TUndoStep&) = delete;
    TUndoStep& operator=(const TUndoStep&) = delete;

private:
    TExtGridUndoRedo* history_;
};
