#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GridModel.h"
#include "SequenceDriver.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/ui/Forms.h"
#include "support/FakeDialogs.h"

// The grid and its model side by side; each action is played on both. The editing actions
// live in SequenceDriver.cpp, the mouse's drags and the cell-format paste in
// SequencePlayerMoves.cpp, the grid's services (replace, filter, grouping, merging, nodes) in
// SequencePlayerServices.cpp, the second grid's drags and width in SequencePlayerTwoGrids.cpp,
// the loads and Clear in SequencePlayerLoads.cpp, the lines changed while the rows stand grouped
// in SequencePlayerGroupedLines.cpp, the highlights in SequencePlayerHighlights.cpp, the
// footer's sum in SequencePlayerFooter.cpp, the program's changes under a view the user
// holds in SequencePlayerUnderChange.cpp, the row keys in SequencePlayerRowKeys.cpp, the rows
// left grouped across other actions in SequencePlayerStandingGroup.cpp, and the actions of the
// other families in SequencePlayerFamilies.cpp.
namespace seqdriver {

// What the filter condition "*1|*3|*5|*7|*9" keeps: the texts that end in an odd digit.
bool EndsInOddDigit(const std::string& Text);

// A normal display row of the model picked by N among Extra more than the normal rows.
bool PickRowIn(const seqmodel::TGridModel& Model, uint32_t N, int& DisplRow, int Extra = 0);
bool PickShownColIn(const seqmodel::TGridModel& Model, uint32_t N, int& DisplCol);
// Whether a shown cell of the display block lies in a merged block of the model.
bool TouchesMergedBlockIn(const seqmodel::TGridModel& Model, int Left, int Top, int Right, int Bottom);
// The display cell is shown whole within the grid's client area.
bool OnScreenIn(const TExtStringGrid& Grid, int DisplCol, int DisplRow);
// Whether the model states the action on a grid whose rows stand grouped.
bool PlaysWhileGrouped(TAction Action);

class TPlayer {
public:
    TPlayer(const TStartShape& Shape, const TPlayOptions& Options);
    ~TPlayer();
    TPlayer(const TPlayer&) = delete;
    TPlayer& operator=(const TPlayer&) = delete;

    void Play(const TStep& Step);
    // The first difference between the grid and the model, or "".
    std::string Difference() const;

private:
    // A grid with its history and its model.
    struct TSide {
        TExtStringGrid* Grid;
        TExtGridUndoRedo* History;
        seqmodel::TGridModel* Model;
    };
    TSide First() { return {FGrid, FHistory, &FModel}; }
    TSide Second() { return {FOther, FOtherHistory, &FOtherModel}; }
    // The second grid beside the first, plain, its cells "oC,R", and Ctrl+Z and Ctrl+Y go to the
    // history of the grid that has the focus.
    void MakeSecondGrid();
    void PlayAction(const TStep& Step);
    // A shown cell of the normal rows and columns picked by A and B, as display places; false
    // when there is none.
    bool PickCell(const TStep& Step, int& DisplCol, int& DisplRow) const;
    // A normal display row picked by N among Extra more than the normal rows.
    bool PickRow(uint32_t N, int& DisplRow, int Extra = 0) const;
    bool PickShownCol(uint32_t N, int& DisplCol) const;
    std::string NewText() { return "t" + std::to_string(++FTexts); }
    void StandOn(int DisplCol, int DisplRow);
    // The next action starts without an editor: Escape closes one an action left open.
    void LeaveEditor();
    // Whether a shown cell of the display block lies in a merged block: the actions that
    // write, select or carry cells leave merged blocks alone, whose cells the grid takes as
    // one.
    bool TouchesMergedBlock(int Left, int Top, int Right, int Bottom) const;
    // Writes Text into the shown cell unless it is locked, as one step of the history.
    void TypedInto(int DisplCol, int DisplRow, const std::string& Text);
    void TypeOver(const TStep& Step);
    // The edit is on a locked cell when OnLocked, else on one that is not.
    void EditByF2(const TStep& Step, Word EndKey, bool OnLocked = false);
    void PasteText(const TStep& Step);
    // Ctrl+V whose text would land on the display rows Top..Bottom: over a group's header row
    // it is refused whole, and the grid says so; false then.
    bool PastedOrRefused(int Top, int Bottom);
    // Act, which writes over a group's header row when OverHeader, is then refused whole, and
    // the grid says so once; What names it where the grid does not.
    void RefusedInWords(bool OverHeader, const std::string& What, const std::function<void()>& Act);
    // The block from the shown cell Step picks, C cells right and D rows down, clipped to
    // the normal cells; false when there is no cell or the block touches a merged one.
    bool PickBlock(const TStep& Step, int& Left, int& Top, int& Right, int& Bottom) const;
    // Selects the block Step picks with Shift and the arrows; false when there is none.
    bool SelectBlock(const TStep& Step, int& Left, int& Top, int& Right, int& Bottom);
    // Writes Text into each cell of the block that is not locked, as one step of the history.
    void WriteBlock(int Left, int Top, int Right, int Bottom, const std::string& Text);
    // The fill starts on a locked cell when FromLocked, else on one that is not.
    void PasteFill(const TStep& Step, bool FromLocked);
    void Cut(const TStep& Step);
    void Clear();
    // Whether the step was played.
    bool Structure(const TStep& Step);
    bool Lines(const TStep& Step);
    void Lock(const TStep& Step, bool Value);
    // The order of the normal rows sorted on a real column, or nothing where a tie or a row
    // out of view would leave the order to the sort's own way.
    bool SortedOrder(int Col, bool Down, std::vector<int>& Order) const;
    // The model's rows take the sorted order.
    void SortModelRows(const std::vector<int>& Order);
    bool Sort(const TStep& Step);

    // SequencePlayerMoves.cpp
    // The display cell is shown whole within the grid's client area.
    bool OnScreen(int DisplCol, int DisplRow) const;
    // Meanwhile runs while the button is held, and says whether it changed the grid, which
    // cancels the drag.
    using TMeanwhile = std::function<bool()>;
    void DragBlock(const TStep& Step, const TMeanwhile& Meanwhile = {});
    void DragRows(const TStep& Step, const TMeanwhile& Meanwhile = {});
    // The display rows Top..Bottom selected whole and dragged by their first normal cell onto
    // the row Onto, which the drop opens new rows before when InsertRows, else writes over;
    // OverHeader: the drop is refused over a group's header row, in words. Whether the rows
    // were shown to drag and the drop went unchanged by Meanwhile.
    bool DragWholeRows(int Top, int Bottom, int Onto, bool InsertRows, bool OverHeader, const TMeanwhile& Meanwhile = {});
    void CopyPasteCells(const TStep& Step);

    // SequencePlayerServices.cpp
    // Over merged blocks, which a selection holds whole, only while OverMerged.
    void Replace(const TStep& Step, bool All, bool OverMerged = false);
    bool SelectOverBlocks(const TStep& Step, int& Left, int& Top, int& Right, int& Bottom);
    bool FilterOn(const TStep& Step);
    void FilterOff();
    // Whether it was played. WhileGrouped plays between Group and UnGroup, told the grouped
    // real column and the stored rows in the order Group sorts them.
    using TWhileGrouped = std::function<void(int Col, const std::vector<int>& Order)>;
    bool GroupAndUnGroup(const TStep& Step, const TWhileGrouped& WhileGrouped = {});
    void Merge(const TStep& Step);
    void Split(const TStep& Step);
    void ToggleNode(const TStep& Step);

    // SequencePlayerTwoGrids.cpp
    // A block of cells of From dragged onto Onto; a block dropped over merged cells lands its
    // texts on the cells shown or is refused whole.
    void DragBlockBetween(const TStep& Step, TSide From, TSide Onto);
    // Whole rows of From dragged before a row of Onto or below its last row.
    void DragRowsBetween(const TStep& Step, TSide From, TSide Onto);
    void UndoRedoOther(bool Undo);
    void OtherWidth(const TStep& Step);

    // SequencePlayerLoads.cpp
    // Whether LoadFile plays the step.
    bool Loads(const TStep& Step) const;
    void LoadFile(const TStep& Step);
    void LoadGrouped(const TStep& Step);
    bool ClearContents(const TStep& Step);
    void InsertCsv(const TStep& Step);

    // SequencePlayerUnderChange.cpp
    // A change of the rows, columns or contents the program makes, the Kind-th of those it
    // makes, on the numbers of Step; whether it was made.
    bool ProgramChange(const TStep& Step, uint32_t Kind);
    void EditUnderChange(const TStep& Step);
    void HeldUnderChange(const TStep& Step);
    void HoldFillHandle(const TStep& Step, const TMeanwhile& Meanwhile);

    // SequencePlayerRowKeys.cpp
    // The model as a change made while the filter's rows are back leaves it; none where the
    // filter's column is gone, whose condition the model cannot pass the rows by.
    std::optional<seqmodel::TGridModel> WithFilterLifted(const std::function<void(seqmodel::TGridModel&)>& Change) const;
    void DeleteRowKey(const TStep& Step);
    void InsertRowKey(const TStep& Step);
    void MoveRowKey(const TStep& Step);
    void AppendRowKey(const TStep& Step);
    void RowKey(const TStep& Step);
    void RowKeyOnHeader(const TStep& Step);

    // SequencePlayerFamilies.cpp
    void GroupThenUndo(const TStep& Step);
    void PickerEscape(const TStep& Step);
    void EditWhileGrouped(const TStep& Step);

    // SequencePlayerStandingGroup.cpp
    // The rows grouped and left grouped, or ungrouped when they stand grouped.
    void GroupOrUnGroup(const TStep& Step);
    // The rows grouped and left grouped; whether they were.
    bool GroupStanding(const TStep& Step);
    void UnGroupStanding();
    // The grid's contents were replaced while the rows stood grouped: the groups end, and the
    // column they were grouped on goes with the old contents.
    void GroupsEndWithContents();
    // After UnGroup: the column's locks are gone with it, and until grouping keeps the history
    // (GroupHistory off) its entries too.
    void GroupedColumnBack(int Col);
    // Whether the rows, with the headers the grouping added, leave room for one more.
    bool RowsFull() const;
    void ClickType(const TStep& Step);

    // SequencePlayerGroupedLines.cpp
    // The grid's columns changed while the rows stand grouped: each grid column's new place
    // (-1 gone) and their new count. The grouped column's place follows; HiddenStay keeps
    // which places are hidden, as a swap of the cells does.
    void GridColsRemapped(const std::vector<int>& NewOfOld, int NewCount, bool HiddenStay);
    // Whether Step is a change of the columns, or of the rows, played while grouped.
    bool ColumnsWhileGrouped(const TStep& Step);
    bool RowsWhileGrouped(const TStep& Step);
    bool DragFixedCell(TPoint At, TPoint To, TGridOption Option);
    void DragRowsOver(const TStep& Step);
    // A normal display row shown in the grid's client area picked by N.
    bool PickRowInView(uint32_t N, int& DisplRow) const;
    // Whether a display row of First..Last is a group's header row.
    bool HeaderAmong(int First, int Last) const;
    // Whether the display rows First..Last, with the rows out of view below each, hold a
    // group's header row.
    bool MovesAHeader(int First, int Last) const;

    // SequencePlayerHighlights.cpp
    void Highlight(const TStep& Step);

    // SequencePlayerFooter.cpp
    void FooterSum(const TStep& Step);

    TPlayOptions FOptions;
    TFakeDialogs FDialogs;
    // What the grid did wrong besides its cells: a paste refused over a group's header row
    // that it did not say it refused, a copy or save over highlights that held other texts.
    std::string FOtherDifference;
    TForm FForm{nullptr};
    TExtStringGrid* FGrid = nullptr;
    TExtGridUndoRedo* FHistory = nullptr;
    seqmodel::TGridModel FModel;
    TExtStringGrid* FOther = nullptr;
    TExtGridUndoRedo* FOtherHistory = nullptr;
    seqmodel::TGridModel FOtherModel;
    int FTexts = 0;
    // The texts the filter's condition keeps, in the model's FilterCol, which the filter
    // passes the rows by when it is applied again.
    std::function<bool(const std::string&)> FFilterKeeps;
};

// A column of the model and the grid's column it stands for: the grid holds no column for the
// one the rows stand grouped on.
struct TModelCol {
    int Model = 0, Grid = 0;
};
std::vector<TModelCol> ColsInGrid(const seqmodel::TGridModel& Model);

// The first difference between a grid and its model, or "".
std::string GridDifference(const TExtStringGrid& Grid, const seqmodel::TGridModel& Model);
std::string BlockDifference(const TExtStringGrid& Grid, const seqmodel::TGridModel& Model);


} // namespace seqdriver
