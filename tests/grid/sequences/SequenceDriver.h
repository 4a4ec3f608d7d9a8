#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GridModel.h"

class TExtStringGrid;

// Plays a sequence of user actions on a string grid on a form, through real keys and the
// clipboard and the grid's public calls, and the same actions on a plain model of the grid
// (GridModel.h), and compares every stored cell, lock and hidden line with the model after
// every step.
namespace seqdriver {

enum class TAction {
    Type,          // a text typed over a cell, ended by Enter
    F2Enter,       // F2, a text, Enter
    F2Tab,         // F2, a text, Tab
    F2Escape,      // F2, a text, Escape: nothing changes
    F2Locked,      // F2 on a locked cell, a text, then Enter, Tab or Escape: nothing changes
    PasteText,     // Ctrl+V of a block of text at the current cell
    PasteFill,     // Ctrl+V of one text over a selected block, which the smart paste fills
    PasteFillLocked, // the same from a locked cell: the other cells take the pasted text, never the locked one's
    Cut,           // Ctrl+X of a block selected with Shift and the arrows
    Clear,         // the normal cells emptied by the program, outside the history
    Undo,          // Ctrl+Z, which the form gives to the history
    Redo,          // Ctrl+Y
    InsertRow,
    RemoveRow,
    InsertCol,
    RemoveCol,
    MoveRow,
    SwapRows,
    MoveCol,
    SwapCols,
    HideRow,
    UnHideRow,
    HideCol,
    UnHideCol,
    Lock,
    Unlock,
    Sort,          // the normal rows sorted on a column of different texts, up or down
    DragBlock,     // a block of cells dragged with the mouse onto another place of the grid
    DragRows,      // whole rows dragged with the mouse before another row
    CopyPasteCells, // Ctrl+C of a block and Ctrl+V at another cell, in the grid's own cell format
    ReplaceInSelection, // the find's Replace over a block selected with Shift and the arrows
    ReplaceAll,    // the find's Replace over the whole grid, its hidden cells with it or not
    FilterOn,      // a filter pass on a column: the filter switched on, or narrowed down further
    FilterOff,
    GroupAndUnGroup, // the rows grouped on a column of different texts and ungrouped again
    Merge,         // a block of cells merged
    Split,         // a merged block split again
    // A second grid beside the first, plain, with its own history and model.
    DragBlockToOther,   // a block of cells dragged with the mouse into the second grid
    DragBlockFromOther, // a block of the second grid's cells dragged into the first
    DragRowsToOther,    // whole rows dragged into the second grid, onto a row or below the last
    DragRowsFromOther,  // whole rows of the second grid dragged into the first
    UndoOther,          // Ctrl+Z in the second grid
    RedoOther,          // Ctrl+Y in the second grid
    LoadGrouped,        // the rows grouped, Clear() or not, a file the test wrote loaded, then grouped and ungrouped again
    GroupThenUndo,      // the rows grouped and ungrouped, then Ctrl+Z
    PickerEscape,       // F2 in a list picker, Alt+Down, Escape, then Enter, Tab or a click elsewhere
    ReplaceOverMerged,  // the find's Replace over the whole grid, or a selection, holding merged blocks
    ClickType,          // a cell made current by a click of the mouse, a text typed over it or after F2, Enter
    LoadOutOfView,      // Clear() or not, then a file the test wrote loaded, whatever lines are out of view
    ClearContents,      // Clear() or ClearAll() by the program
    InsertCsv,          // the first lines of a CSV inserted as new rows below the last normal row
    EditUnderChange,    // F2, a text, a change of the rows, columns or contents by the program, then a key
    HeldUnderChange,    // a drag or the fill handle held while the program changes the grid
    RowKey,             // Delete, Insert, Ctrl+Up or Ctrl+Down on a row, or a row appended by Down or Tab
    RowKeyOnHeader,     // the rows grouped, Delete, Ctrl+Up or Ctrl+Down on a header row, then UnGroup
    ToggleNode,         // a node expanded or contracted by the program
    OtherWidth,         // the second grid made narrower or wider by the program
    EditWhileGrouped,   // the rows grouped, cells of the rows edited by F2, then UnGroup
    GroupOrUnGroup,     // the rows grouped and left grouped for the steps after, or ungrouped
    Highlight,          // HilightInGrid or MarkInGrid of a text, or either taken off; Ctrl+C and a save then
    FooterSum,          // the floating footer set to sum a column, or a number typed into the summed column
    Count
};

std::string ActionName(TAction Action);

// The actions come in families, each switched on or off as a whole.
enum class TFamily {
    Basic,
    TwoGridBlocks,     // blocks of cells dragged between two grids, and the undo of each
    TwoGridRows,       // whole rows dragged between two grids
    LoadsIntoGrouped,  // loads and Clear() of a grouped grid
    GroupHistory,      // Group and UnGroup keep the history whole: a step before them undoes whole
    PickerEscape,      // the list pickers left by Escape
    ReplaceOverMerged, // Replace over merged blocks
    ClickedCell,       // the current cell chosen by a click
    LoadsOutOfView,    // loads, Clear() and ClearAll() with lines out of view, and rows inserted from a file
    EditsUnderChange,  // an open editor ended by a change the program makes
    HeldUnderChange,   // a drag or the fill handle cancelled by a change the program makes
    RowKeys,           // the keys that add, remove and move rows, on group header rows too
    Nodes,             // nodes expanded and contracted
    TwoGridWidths,     // a second grid of another width than the first
    GroupStanding,     // edits and other actions while the rows stand grouped
    FooterSums,        // a column summed by the floating footer, its sum followed by every step
    Count
};

TFamily FamilyOf(TAction Action);
std::string FamilyName(TFamily Family);
using TFamilies = std::set<TFamily>;

// One step: the action and the numbers that pick its cells and texts; each number is taken
// modulo what the grid offers when the step is played, so that a step stays playable when
// the steps before it are dropped.
struct TStep {
    TAction Action = TAction::Undo;
    uint32_t A = 0, B = 0, C = 0, D = 0;
};

std::string Describe(const TStep& Step);
std::string Describe(const std::vector<TStep>& Steps);

// The shape the grid starts in, made the same way in the grid and in the model: the
// shaped grids' 6 columns by 12 rows of "c,r" with a fixed row and column.
struct TStartShape {
    std::string Name;
    std::vector<int> HiddenCols;
    std::vector<int> HiddenRows;
    int Footers = 0;
    // A filter on column 1 that keeps the odd rows.
    bool OddRowsFiltered = false;
    // A node on this real row over Span rows, contracted; -1 for none.
    int ContractedNode = -1, NodeSpan = 0;
};

// The shapes the CI run plays: each basic shape and several at once.
std::vector<TStartShape> StartShapes();

// Steps drawn from a seeded generator, of the actions Allowed.
std::vector<TStep> RandomSteps(uint64_t Seed, int Count, const std::vector<TAction>& Allowed);

// How the actions are played.
struct TPlayOptions {
    // The rows are grouped on a column that is the only normal one shown, too.
    bool GroupOnTheLastShownColumn = true;
    // The families played; a family's actions are drawn only while it is on, and the
    // second grid stands on the form only while a family of two grids is.
    TFamilies Families{TFamily::Basic};
};

// Plays Steps on a fresh grid of the shape; the first difference from the model, naming
// its step, or "" when every step left the grid as the model says.
std::string Play(const TStartShape& Shape, const std::vector<TStep>& Steps, const TPlayOptions& Options);

// The shortest sequence found that still fails, by dropping steps from a failing one.
std::vector<TStep> Shrink(const TStartShape& Shape, std::vector<TStep> Steps, const TPlayOptions& Options);

} // namespace seqdriver
