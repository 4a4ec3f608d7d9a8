#pragma once
#include <string>
#include <vector>

// What a string grid should hold after a user's actions, kept the plainest way: the texts
// and locks of every stored cell by real row and real column, why a row is out of view, the
// hidden columns and an undo history of its own. It knows nothing of the
// grid's code: each action says in a few lines what it does to these vectors, and the test
// compares the grid with them after every step.
namespace seqmodel {

// Why a stored row is out of view.
enum class TRowOut { Shown, Hidden, Filtered, Contracted };

struct TRow {
    std::vector<std::string> Cells;
    std::vector<bool> Locked;
    TRowOut Out = TRowOut::Shown;
    // The filter pass that took a filtered row out: switching the filter off brings back
    // the newest pass only.
    int FilterLevel = 0;
    // A node's row over NodeSpan stored rows, itself among them, which stand contracted below
    // it while NodeContracted.
    bool Node = false;
    int NodeSpan = 0;
    bool NodeContracted = false;
    // A group's header row: how many rows its node spans beyond its group's rows. Only the
    // keys, which insert or remove a node's child row, change the span with the group: the
    // rows RemoveRows or the history takes out leave it as it stood, and the rows the history
    // brings back do not widen it.
    int SpanBeyondGroup = 0;
    // A group's header row: its group's value, which the model keeps itself, as columns that
    // move, go or come take the text the header shows elsewhere.
    std::string GroupValue;
    // While the rows stand grouped, the history wrote the row's text of the grouped column,
    // which the grouping keeps for it: UnGroup gives it that text, not its group's value.
    bool OwnGroupedText = false;
};

// A merged block: its base cell, which holds its text, and the real columns and stored rows
// of its own, base first. The columns run on without a gap; the rows are shown one after the
// other, or are all out of view with the base row.
struct TBlock {
    std::vector<int> Cols, Rows;
    int BaseCol() const { return Cols.front(); }
    int BaseRow() const { return Rows.front(); }
    bool Holds(int Col, int Row) const;
};

// One cell of an undo step: its stored place and its texts before and after.
struct TChange {
    int Col = 0, Row = 0;
    std::string Old, New;
};

// A move of whole rows as the history keeps it: the moved rows where they stand now, in their
// order, the row they stood before and the row they were moved before; kEnd is below the last
// row. Where the row an anchor names goes, the next row that stays takes its place, none of
// the moved rows, before which they cannot go.
struct TRowMove {
    static constexpr int kEnd = -1;
    std::vector<int> Rows;
    int ReturnBefore = kEnd, DropBefore = kEnd;
};

// Whole rows a step brought into the grid or took out of it, as the history keeps them: where
// they stand while in; while out, each row's cells, its number (KeptIds) and the stored row
// it comes back before (TRowMove::kEnd below the last row), in the order they went. The row
// it comes back before is the next row that stayed; when that row goes too, the row that
// takes its place, or, when it goes out with a step, that row wherever it comes back.
// Brought: the step brought its rows in (its undo takes them out), else it took them out.
struct TRowsInOut {
    std::vector<int> Rows;
    std::vector<TRow> Kept;
    std::vector<int> KeptIds;
    std::vector<int> Befores;
    bool Brought = true;
};

// While a row is out with a step, every entry of the history that names it (a change of one
// of its cells, a row a move took or moves before, the row another kept row comes back
// before) names it by its number, and names it again where it comes back.
constexpr int kWaitingRow = -3;
inline bool Waits(int Row) { return Row <= kWaitingRow; }
inline int WaitingFor(int KeptId) { return kWaitingRow - KeptId; }

class TGridModel {
public:
    TGridModel(int Cols, int Rows, int FixedCols, int FixedRows, int Footers);

    std::vector<TRow> Rows;
    std::vector<bool> HiddenCols;
    std::vector<TBlock> Blocks;
    int FixedCols = 0, FixedRows = 0, Footers = 0;
    // The filter passes whose rows are out, and whether the filter is on.
    int FilterLevels = 0;
    bool FilterActive = false;
    // The real column the filter's condition tests, -1 for none: it follows its column and
    // goes with it. While it is the grouped column the condition waits and keeps every row.
    int FilterCol = -1;
    // While the rows stand grouped: the real column the grid set aside, which the model keeps
    // among its columns, hidden, for the history's entries of it, -1 when the rows are not
    // grouped, and the place it comes back to: before the column that followed it, wherever
    // that went, or the next one that stayed where it went; and whether it was hidden before.
    int GroupedCol = -1;
    bool GroupedColHidden = false;
    // The real column the floating footer sums into the last row, -1 for none: it follows its
    // column and goes with it, and with the column the rows were grouped on.
    int SummedCol = -1;

    int TotalCols() const { return static_cast<int>(HiddenCols.size()); }
    int TotalRows() const { return static_cast<int>(Rows.size()); }
    // The display rows and columns: the stored ones in view, in order.
    std::vector<int> ShownRows() const;
    std::vector<int> ShownCols() const;
    int ShownRowCount() const { return static_cast<int>(ShownRows().size()); }
    int ShownColCount() const { return static_cast<int>(ShownCols().size()); }
    // The real row shown at a display row; past the shown rows, the end of the stored rows.
    int RealRow(int DisplRow) const;
    int RealCol(int DisplCol) const;
    // The display column of a real column shown.
    int DisplColOf(int RealCol) const;
    // The display rows a user may write: below the fixed rows, above the footers.
    int FirstNormalRow() const { return FixedRows; }
    int EndNormalRow() const { return ShownRowCount() - Footers; }

    std::string& Text(int Col, int Row) { return Rows[static_cast<size_t>(Row)].Cells[static_cast<size_t>(Col)]; }
    const std::string& Text(int Col, int Row) const
    {
        return Rows[static_cast<size_t>(Row)].Cells[static_cast<size_t>(Col)];
    }
    bool Locked(int Col, int Row) const
    {
        return Rows[static_cast<size_t>(Row)].Locked[static_cast<size_t>(Col)];
    }
    // A group's header row is the grouping's: a user's write leaves each of its cells as a
    // locked cell.
    bool Refuses(int Col, int Row) const { return Locked(Col, Row) || GroupHeader(Row); }
    bool GroupHeader(int Row) const { return GroupedCol >= 0 && Rows[static_cast<size_t>(Row)].Node; }
    // The value of the group the stored row stands in: its nearest header row's at or above
    // it, none above the first.
    std::string GroupValueAbove(int Row) const;
    // The grid's column of a real column of the model other than the grouped one: the grid
    // holds none for that.
    int GridCol(int Col) const { return GroupedCol >= 0 && Col > GroupedCol ? Col - 1 : Col; }
    void SetLocked(int Col, int Row, bool Value)
    {
        Rows[static_cast<size_t>(Row)].Locked[static_cast<size_t>(Col)] = Value;
    }

    // Rows and columns that come, go or move: each stored row, cell, lock and history entry
    // follows, or goes with its line. NewOfOld gives each old line its new
    // index, -1 when it went; the new lines no old one takes are empty and shown.
    void RemapRows(const std::vector<int>& NewOfOld, int NewCount);
    void RemapCols(const std::vector<int>& NewOfOld, int NewCount);
    void InsertRow(int At);
    // A node's row that goes takes its node along: the rows under it are in view again.
    void RemoveRow(int Row);
    // While the rows stand grouped, the stored row Row leaves its group (Delta 1) or comes
    // into it (Delta -1) by other ways than the keys: its header's node keeps its span.
    void SpanStays(int Row, int Delta);
    // The node on the stored row goes: the rows contracted under it are in view again.
    void RemoveNode(int Row);
    // The rows of the node's span below it that stand in view go out of view with it, up to
    // the footers; every row it took out comes back, rows that came into view meanwhile
    // among them or not. A row out of view otherwise stays out either way.
    void ContractNode(int Row);
    void ExpandNode(int Row);
    void InsertCol(int At);
    void RemoveCol(int Col);
    // The shown row at display row From, with the rows out of view below it, moves so that
    // it stands at display row To.
    void MoveShownRow(int From, int To);
    void MoveCol(int From, int To);
    // The stored rows Moved, in their order, go before the stored row Anchor, which is none
    // of them; Anchor TotalRows() is below the last row.
    void MoveRowsBefore(const std::vector<int>& Moved, int Anchor);
    // The cells of two columns change places; which columns are hidden stays.
    void SwapColCells(int A, int B);

    // The summed column's footer cell takes the sum of the numbers among the normal rows'
    // texts as the footer reads them, written with two decimals. The header rows of the groups
    // are the grouping's and never count, in view or out of it.
    void SumIntoFooter();

    // A filter pass over the shown normal rows, nodes' rows left out, takes out those whose
    // text in FilterCol fails Keeps, as the newest pass; switching the filter off brings that
    // pass's rows back.
    template <typename TKeeps> void FilterPass(TKeeps Keeps);
    void FilterOff();

    // The block of a stored cell, or nullptr.
    const TBlock* BlockOf(int Col, int Row) const;
    // Whether a merged block in view shows another cell's text over the stored cell: the cell
    // is one of its own but not its base cell. A block whose base row is out of view shows
    // nowhere.
    bool Covered(int Col, int Row) const;
    // After the lines changed, a block keeps its base cell and the lines of its own that
    // follow it without a gap, as shown; a line of its own that went elsewhere, or stands
    // beyond a line that came between, is a single cell again and never joins it again. A
    // block whose base row went out of view keeps only the rows that went out with it.
    void SettleBlocks();

    // The history: a user action that changed cells is one step; an undo writes its old texts
    // newest first, a redo its new ones. A new step drops the steps undone: none is undone
    // twice.
    void Record(std::vector<TChange> Step);
    // A move of whole rows as one step, recorded before the rows move: the history follows
    // them, and where a row went, the rows left move without it.
    void RecordRowMove(TRowMove Move);
    // Count empty rows, shown, come in before the stored row Anchor (TotalRows(): below the
    // last); the stored rows they are.
    std::vector<int> InsertRowsBefore(int Count, int Anchor);
    // The rows Rows, which came in by one user action that wrote Landed into them, as one step
    // of the history: its undo takes them out again, its redo brings them back with their
    // cells and writes Landed again. Rows go and come before the step's texts are written.
    void RecordRowsIn(std::vector<int> Rows, std::vector<TChange> Landed);
    // The stored rows Rows, which stand one after the other, go out as one step of the
    // history: its undo brings them back with their cells where they stood. Written, which the
    // same action wrote into other rows before, is undone once they are back.
    void TakeOutRecorded(std::vector<int> Rows, std::vector<TChange> Written = {});
    void Undo();
    void Redo();
    // The contents were replaced as a whole: no step of the history has its cells any more.
    void ForgetHistory();
    // Whether the next undo, or redo, takes out every shown normal row. The grid is then left
    // with its fixed rows alone, which it cannot keep fixed: a grid the model does not know.
    bool EmptiesTheView(bool Undoing) const;

private:
    // The blocks' lines of one axis follow, and a block whose base line went goes.
    void FollowBlocks(const std::vector<int>& NewOfOld, std::vector<int> TBlock::*Lines);
    void Apply(const TChange& Change, const std::string& Value);
    // The history's entries follow their line of one axis, or go with it; a step left
    // without entries goes.
    void FollowHistory(const std::vector<int>& NewOfOld, int TChange::*Line);
    struct THistoryStep {
        std::vector<TChange> Changes;
        TRowMove Move;
        bool MovesRows = false;
        TRowsInOut Lines;
        bool BringsRows = false;
        // Steps are found again by it after rows came or went, which may drop other steps.
        int Id = 0;
        bool Empty() const;
    };
    void Push(THistoryStep Step);
    THistoryStep& StepOf(int Id);
    void ApplyMove(const TRowMove& Move, bool Undoing);
    // While the rows stand grouped, the grid refuses a move of the history that passes a
    // group's header row: the step is neither undone nor redone.
    bool MoveRefused(const THistoryStep& Step, bool Undoing) const;
    // The rows of the step go out, or come back in.
    void TakeOut(int Id);
    void BringIn(int Id);
    // Every entry of the history that names the row From names To instead.
    void Rename(int From, int To);
    void ApplyRows(const THistoryStep& Step, bool Undoing);
    std::vector<THistoryStep> FSteps;
    int FLevel = 0;
    int FIds = 0;
    int FKeptIds = 0;
};

template <typename TKeeps> void TGridModel::FilterPass(TKeeps Keeps)
{
    const std::vector<int> shown = ShownRows();
    const int end = EndNormalRow();
    const bool tests = FilterCol >= 0 && FilterCol != GroupedCol;
    ++FilterLevels;
    for (int d = FirstNormalRow(); d < end; ++d) {
        TRow& row = Rows[static_cast<size_t>(shown[static_cast<size_t>(d)])];
        // A node's row stays: the filter passes the normal rows only (FilterNormalCellsOnly).
        if (row.Node || !tests || Keeps(row.Cells[static_cast<size_t>(FilterCol)])) continue;
        row.Out = TRowOut::Filtered;
        row.FilterLevel = FilterLevels;
    }
}

} // namespace seqmodel
