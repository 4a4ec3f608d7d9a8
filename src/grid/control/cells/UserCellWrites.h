#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "grid/foundation/model/CellAddress.h"

class TExtStringGrid;
struct TGridRect;

// The one place through which an action of the user writes a cell: a key, every way an
// editor ends, every paste and cut, a drop, a clear, a click on a control in a cell. It asks
// the cell's lock, writes, and records the change into the undo step under way (TUndoStep),
// so that no path can forget one of the three. The lock is read where it is kept: at the
// cell's own real column and, for a merged block, at its base cell, whatever rows and
// columns are out of view.
//
// A locked cell is a read-only one: by its own flag, its column's (a fixed column item
// among them) or the application's OnCanEditCell. Every cell of a group's header row counts
// as locked too: the row is the grouping's, UnGroup deletes it, and a text the user put there
// would be lost with it. So does a header row the grid holds as a normal one while no normal
// row is in view: it is the header all the same. Which other cells a path may reach (a fixed
// cell by the editing rules, a fixed row by the clipboard) is the path's own rule. A write
// that leaves the text as it was records nothing.
class TUserCellWrites {
public:
    explicit TUserCellWrites(TExtStringGrid& Grid) : grid_(Grid) {}
    // The gate for the grouping's own figures (a group calculation's results), which go into
    // its header and summary rows: only the lock keeps them out.
    static TUserCellWrites ForGroupFigures(TExtStringGrid& Grid);

    bool Locked(TShownCell Cell) const;
    // A cell of a row out of view (a Replace over hidden rows, a contracted group's summary
    // row) has no display row: its own flag counts, and the application is asked with its
    // stored row, the index by which a find with fnIncludeHiddenRows reports it.
    bool Locked(TStoredCell Cell) const;
    // Writes Text; false, with nothing written, when the cell is locked.
    bool Write(TShownCell Cell, const std::string& Text);
    bool Write(TStoredCell Cell, const std::string& Text);
    // A pasted or dropped text, once the application accepted it (Accepts): for a cell with
    // a check box, the state it names (CheckTrue or not), else as Write. False, with nothing
    // written, when the cell is locked or the application refused the text.
    bool WritePasted(TShownCell Cell, const std::string& Text);
    // The application's word on a value the user gives a cell by a paste or a drop, asked as
    // for a typed one: the cell checker's correction, then OnCellValidate (OnCellValidateWide
    // for a wide text), which may change Value or refuse it. A value the cell holds already
    // is asked of only with AlwaysValidate, as a typed one.
    bool Accepts(TShownCell Cell, std::string& Value) const;
    // Empties the cell; WithLook also frees its properties (colour, lock, check box ...), as
    // a cut in the grid's own format takes the cell as a whole. False when locked.
    bool Empty(TShownCell Cell, bool WithLook);
    // Whether a click or a key may change a control the cell draws (a check box, a radio,
    // a rating, a form control of its markup): an unlocked cell's, or any cell's where the
    // look keeps that kind of control always active (ControlLook's CheckAlwaysActive and
    // RadioAlwaysActive: the application opened the control to the user, lock or none). A
    // group's header row keeps its controls: its check box checks the group's rows.
    bool TakesClick(TShownCell Cell, bool AlwaysActive) const;
    // Changes such a control: Apply sets its state, its text or both, and a changed text is
    // recorded. False, with nothing applied, when the cell takes no click.
    bool Click(TShownCell Cell, bool AlwaysActive, const std::function<void()>& Apply);
    // Whether every cell of a display area takes what a user's drop or paste writes there:
    // a cell inside the grid that the clipboard may write, or a place where the grid grows
    // to take it (AllowClipboardColGrow, AllowClipboardRowGrow), and no cell a merged block
    // covers.
    bool TakesWhole(const TGridRect& Area);
    // Whether a display area meets a group's header row.
    bool MeetsGroupHeader(const TGridRect& Area) const;
    // A paste or drop whose text would land on a group's header row is refused whole, and the
    // user is told: a line that went round the row would land on a row it was not meant for.
    // True, after the message, when Area meets one.
    bool RefusesOverGroupHeader(const TGridRect& Area) const;
    // Likewise a paste or drop that would give one merged block two different texts (its
    // fields that land on the block's cells, base or covered, which the clipboard may write):
    // the block keeps one text, so the others would be lost unseen. Fields are the texts by
    // the merged display cells they land on. True, after the message, when it would.
    bool RefusesTwoTextsInABlock(const std::vector<std::pair<TSelectedCell, std::string>>& Fields) const;
    // Puts back the text an unfinished edit showed in the cell while it was typed: the
    // history never heard of that text, so nothing is recorded; a locked cell keeps its own.
    void RestoreUnfinished(TShownCell Cell, const std::string& Text);
    // Records a change the caller made to an unlocked cell (a stream of cells read over it,
    // an editor's value stored where its row went): the history learns of it as of any
    // other write, and of nothing when the text stayed.
    void Record(TShownCell Cell, const std::string& Before);
    void Record(TStoredCell Cell, const std::string& Before, const std::string& After);

private:
    TShownCell BaseOf(TShownCell Cell) const;
    std::string TextOf(TShownCell Cell) const;
    // The parts of the lock (Locked): a cell outside the grid; the cell's own lock, asked at
    // the base cell of its block (IsReadOnlyCell: its flag, its column's, the application's
    // answer); its row's (a group's header row, a header row held as a normal one). The
    // cell's own lock is asked for every cell, also of a row a paste just opened: whether a
    // column's cells all answer alike is not known here, since an application may override
    // IsReadOnlyCell or CanEditCell to answer for each cell.
    bool Inside(TShownCell Cell) const;
    bool CellLocked(TShownCell Base) const;
    bool RowLocked(TDisplRow BaseRow, TDisplRow Row) const;
    // The cell's own lock, whatever row it stands in.
    bool Held(TShownCell Cell) const;
    // Whether the application has a word on a pasted value (Accepts).
    bool AsksVerdict() const;
    // Applies a change to a cell that takes it and records its text. A template: a paste
    // writes each of its cells through here, and a std::function of the write would take a
    // block of the heap for each.
    template <class TApply> bool Change(TShownCell Cell, bool Takes, const TApply& Apply);
    TExtStringGrid& grid_;
    bool figures_ = false;
};
