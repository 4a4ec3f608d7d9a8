#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/structure/KeptRowCells.h"
#include "grid/foundation/model/MergedBlockFollow.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/UpdateScope.h"
#include "grid/rowservices/filter/RowFilter.h"
#include "grid/rowservices/grouping/RowGrouping.h"

namespace {

// How many rows ahead of a walk that moves every row's cells those cells are fetched.
constexpr int kShiftRowsAhead = 16;

// The merged blocks of one row whose cells moved with a change of the columns, ColCount
// columns after it; an inserted column holds no cell of a block.
template <typename TPropsAt> void FollowColumnsInRow(const TColumnRemap& Remap, int ColCount, TPropsAt PropsAt)
{
    std::vector<TFollowedCell> cells;
    for (int c = 0; c < ColCount; ++c) {
        TCellProperties* props = PropsAt(TRealCol(c));
        const int was = Remap.Source(c);
        if (InMergedBlock(props) && was >= 0) cells.push_back({c, {0, was}, props});
    }
    if (!cells.empty()) FollowMergedBlocks(TMergeAxis::Cols, cells);
}

} // namespace

// The row flags follow their rows: the selection flags by real row when the selection
// survives hiding, every other flag by display row. A hidden row goes back between the
// same neighbours when it is shown again.
bool TExtStringGrid::SelectionCountsRealRows() const { return MouseActions()->RowSelectPersistent; }

TFlagLine TExtStringGrid::FlagLineOf(TDisplRow ADisplRow) const
{
    const int select = SelectionCountsRealRows() ? DisplToRealRow(ADisplRow).Index() : ADisplRow.Index();
    return TFlagLine{ADisplRow.Index(), select};
}

TRowOwnFlags TExtStringGrid::TakeRowFlags(TDisplRow ADisplRow)
{
    return FRows.Flags().TakeOut(FlagLineOf(ADisplRow), !SelectionCountsRealRows());
}

void TExtStringGrid::PutRowFlags(TDisplRow ADisplRow, const TRowOwnFlags& Flags)
{
    FRows.Flags().PutBack(FlagLineOf(ADisplRow), Flags, !SelectionCountsRealRows());
}

void TExtStringGrid::MarkStoredRowModified(TRealRow ARow)
{
    if (const int position = FRows.Hidden().Find(ARow); position >= 0)
        FRows.Hidden().Item(position).Flags.Modified = true;
    else
        SetRowModified(RealToDisplRow(ARow).Index(), true);
}

// The controls follow their cells' properties, which moved with the cells.
void TExtStringGrid::FollowMovedRows(TDisplRow AFromRow, int Count, TDisplRow AToRow)
{
    FRows.Moved(AFromRow, Count, AToRow, SelectionCountsRealRows());
    if (FNumCellControls > 0) CellControlsUpdate(true);
}

void TExtStringGrid::ShiftRowSideData(const std::vector<TDisplRow>& Rows)
{
    std::vector<TRealRow> rows;
    std::vector<TFlagLine> lines;
    for (const TDisplRow r : Rows) {
        rows.push_back(DisplToRealRow(r));
        lines.push_back(FlagLineOf(r));
    }
    FRows.Removed(rows, lines);
}

// The current row stays where it was while that is still a normal row; otherwise it goes
// to the last normal row, and with none left the selection is hidden.
void TExtStringGrid::RestoreRowAfterRemoval(TDisplRow OldRow, TDisplRow OldTopRow)
{
    const int normalEnd = RowCount() - FixedFooters;
    FForceSel = true;
    if (OldRow < TDisplRow(normalEnd)) {
        if (!MouseActions()->DisjunctRowSelect() && TDisplRow(Row()) != OldRow) SetRow(OldRow.Index());
        SetTopRow(OldTopRow.Index());
    } else if (normalEnd > FixedRows()) {
        SetRow(normalEnd - 1);
    } else {
        HideSelection();
    }
    FForceSel = false;
}

// A node's row that goes takes its node along as RemoveNode does: the rows under it come
// back in view, under no node, and the node stops counting. Freed with the row's properties
// instead, the node would leave its contracted rows out of view for good, and a count that
// makes every later sort sort inside groups. A group's header row stays while the rows stand
// grouped (the grouping's rule): a removal that takes one is refused whole.
void TExtStringGrid::RemoveRowBlock(TDisplRow ADisplRow, int RCount, TRowRemoval How)
{
    if (ADisplRow < TDisplRow(0) || ADisplRow >= TDisplRow(RowCount()) || RCount <= 0) return;
    RCount = std::min(RCount, TDisplRow(RowCount()) - ADisplRow);
    std::vector<TRealRow> removed;
    for (TDisplRow r = ADisplRow; r < ADisplRow + RCount; r = r + 1)
        removed.push_back(DisplToRealRow(r));
    if (std::any_of(removed.begin(), removed.end(), [this](TRealRow r) { return FRowGrouping->IsGroupHeader(r); }))
        return;
    for (const TRealRow r : removed)
        if (How != TRowRemoval::KeepObjects && IsNode(RealToDisplRow(r).Index())) RemoveNode(r.Index());
    std::vector<TDisplRow> rows;
    for (const TRealRow r : removed)
        rows.push_back(RealToDisplRow(r));
    RemoveShownRows(rows, How);
}

// Freed rows take their properties and graphics along in every real column, hidden ones
// too. However many rows go, the rows that stay move once.
void TExtStringGrid::RemoveShownRows(const std::vector<TDisplRow>& Rows, TRowRemoval How)
{
    if (Rows.empty()) return;
    const TRowsChange change(*this);
    const bool keepObjects = How == TRowRemoval::KeepObjects;
    const int first = Rows.front().Index();
    const int count = static_cast<int>(Rows.size());
    // A removed row's control leaves with the row rather than stay over the row that moves up.
    std::vector<int> removedReal;
    for (const TDisplRow r : Rows)
        removedReal.push_back(DisplToRealRow(r).Index());
    DropCellControls(removedReal, true);
    for (auto r = Rows.begin(); !keepObjects && r != Rows.end(); ++r)
        FreeCellPropertiesRange({TRealCol(0), *r}, {TRealCol(TotalColCount() - 1), *r});
    const TDisplRow oldRow(Row());
    const TDisplRow oldTop(TopRow());
    {
        TUpdateScope lock(*this);
        std::vector<int> heights;
        for (int r = first; keepObjects && r < RowCount(); ++r)
            heights.push_back(RowHeights(r));
        ShiftRowSideData(Rows);
        const int oldCount = RowCount();
        CloseDisplayRows(Rows);
        for (int i = 0; i < static_cast<int>(heights.size()) && first + i < RowCount(); ++i)
            SetRowHeights(first + i, heights[i]);
        FMaxRowCount = std::max(FMaxRowCount - count, RowCount());
        RestoreRowAfterRemoval(oldRow, oldTop);
        for (int k = 0; How == TRowRemoval::FreeAndNotify && OnRowMoved && k < count; ++k)
            OnRowMoved(this, first, oldCount - 1 - k);
    }
    CellControlsUpdate(false);
    DoCellsChanged(TRect{0, first, ColCount() - 1, Rows.back().Index() + 1});
}

// The rows that stay close up from the top, each moved once.
void TExtStringGrid::CloseDisplayRows(const std::vector<TDisplRow>& Rows)
{
    const TDisplRow end(RowCount());
    TDisplRow next = Rows.front();
    auto removed = Rows.begin();
    for (TDisplRow r = Rows.front(); r < end; r = r + 1) {
        if (removed != Rows.end() && *removed == r) {
            ++removed;
            continue;
        }
        MoveRowCells(r, next);
        next = next + 1;
    }
    for (TDisplRow r = next; r < end; r = r + 1)
        ClearRowSlot(r);
    SetRowCountShifted(next.Index());
    Invalidate();
}

void TExtStringGrid::RemoveRows(int RowIndex, int RCount)
{
    RemoveRowBlock(TDisplRow(RowIndex), RCount, TRowRemoval::Free);
}

void TExtStringGrid::RemoveRowsInternal(int RowIndex, int RCount)
{
    RemoveRowBlock(TDisplRow(RowIndex), RCount, TRowRemoval::FreeAndNotify);
}

void TExtStringGrid::RemoveRowsEx(int RowIndex, int RCount)
{
    RemoveRowBlock(TDisplRow(RowIndex), RCount, TRowRemoval::KeepObjects);
}

void TExtStringGrid::InsertRows(int RowIndex, int RCount, bool UpdateCellControls)
{
    if (RCount <= 0) return;
    const TRowsChange change(*this);
    InsertRowsAt(InsertedRowsPlace(TDisplRow(RowIndex)), RCount, UpdateCellControls);
}

TRealRow TExtStringGrid::InsertedRowsPlace(TDisplRow RowIndex) const
{
    return DisplToRealRow(TDisplRow(RowInsertPlace(RowIndex.Index())));
}

// The floating footer's row stays the last one.
int TExtStringGrid::RowInsertPlace(int RowIndex) const
{
    RowIndex = std::clamp(RowIndex, 0, RowCount());
    if (FloatingFooter()->Visible() && RowCount() > 0) RowIndex = std::min(RowIndex, RowCount() - 1);
    return RowIndex;
}

// The rows open above the hidden rows from At on: a display row would put them below the
// hidden rows that follow the shown row before.
void TExtStringGrid::InsertRowsAt(TRealRow At, int RCount, bool UpdateCellControls)
{
    const TRowsChange change(*this);
    const TDisplRow at = RealToDisplRow(At);
    if (FSelectionState.Hidden() || Col() >= ColCount() || Row() >= RowCount()) UnHideSelection();
    {
        TUpdateScope lock(*this);
        if (UpdateCellControls) OpenCellControls(At.Index(), RCount, true);
        FRows.Inserted(At, FlagLineOf(at), RCount);
        InsertDisplayRows(at, RCount);
    }
    CellControlsUpdate(false);
    if (!ComponentState().Contains(csDestroying))
        DoCellsChanged(TRect{0, at.Index(), ColCount() - 1, at.Index() + RCount});
}

// Each cell's own text: a cell a merged block covers keeps its own, which the block's base
// does not share.
std::vector<std::string> TExtStringGrid::StoredRowCells(TRealRow ARow)
{
    std::vector<std::string> cells;
    for (int c = 0; c < TotalColCount(); ++c)
        cells.push_back(PackKeptCell(AllGridCells(c, ARow.Index()), RealCellProperties({TRealCol(c), ARow})));
    return cells;
}

// The grouping keeps the column it set aside (rowservices/grouping/); its cells hold texts
// alone, as the column's cells come back plain.
std::vector<std::string> TExtStringGrid::StoredAsideCells(const std::vector<TRealRow>& Rows)
{
    std::vector<std::string> cells;
    for (const std::string& text : FRowGrouping->ColumnAsideTexts(Rows)) cells.push_back(PackKeptCell(text, nullptr));
    return cells;
}

void TExtStringGrid::SetStoredAsideCells(const std::vector<TRealRow>& Rows, const std::vector<std::string>& Cells)
{
    for (size_t k = 0; k < std::min(Rows.size(), Cells.size()); ++k)
        FRowGrouping->SetAsideText(Rows[k], KeptCellText(Cells[k]));
}

// Each row opened before a row stands where that row stood, moved on by the rows opened
// before it.
std::vector<TRealRow> TExtStringGrid::InsertStoredRows(const std::vector<TRealRow>& Before,
                                                      const std::vector<std::vector<std::string>>& Cells)
{
    const TRealRow end(TotalRowCount());
    std::vector<TRealRow> before;
    for (const TRealRow row : Before) {
        if (row > end) return {};
        before.push_back(row < TRealRow(0) ? end : row);
    }
    if (!std::is_sorted(before.begin(), before.end()) || Cells.size() != before.size()) return {};
    InsertRowsBefore(before);
    std::vector<TRealRow> opened;
    for (size_t k = 0; k < before.size(); ++k) {
        opened.push_back(before[k] + static_cast<int>(k));
        const std::vector<std::string>& cells = Cells[k];
        // An opened row is a shown one, where its cells keep their properties.
        const int row = ShownRowOf(opened.back()).Index();
        for (int c = 0; c < std::min(TotalColCount(), static_cast<int>(cells.size())); ++c) {
            const std::string text =
                UnpackKeptCell(cells[static_cast<size_t>(c)], [&]() -> TCellProperties& { return *GetCellProperties(c, row); });
            SetStoredCellText({TRealCol(c), opened.back()}, text);
        }
    }
    return opened;
}

// Rows out of view go one by one, from the bottom up, their cells' objects with them; the
// shown ones then in one pass, as the user's removal of rows does.
bool TExtStringGrid::RemoveStoredRows(const std::vector<TRealRow>& Rows)
{
    if (Rows.empty()) return true;
    if (Rows.front() < TRealRow(0) || Rows.back() >= TRealRow(TotalRowCount())) return false;
    std::vector<TDisplRow> shown;
    for (const TRealRow row : Rows)
        if (IsRowShown(row)) shown.push_back(ShownRowOf(row));
    if (shown.size() < Rows.size()) {
        const TRowsChange change(*this);
        for (auto row = Rows.rbegin(); row != Rows.rend(); ++row) {
            if (IsRowShown(*row)) continue;
            DropCellControls({row->Index()}, true);
            FreeStoredRows({FRows.RemovedHidden(*row)});
        }
        Invalidate();
    }
    RemoveShownRows(shown, TRowRemoval::Free);
    return true;
}

// As InsertRowsAt at each listed row from the last to the first, in one pass: every row
// that stays moves once, however many rows open.
void TExtStringGrid::InsertRowsBefore(const std::vector<TRealRow>& Before)
{
    if (Before.empty()) return;
    const TRowsChange change(*this);
    if (FSelectionState.Hidden() || Col() >= ColCount() || Row() >= RowCount()) UnHideSelection();
    // Where each new row stands among the shown rows before any opens, and its flags' line.
    std::vector<TDisplRow> at;
    std::vector<TFlagLine> lines;
    for (const TRealRow r : Before) {
        at.push_back(RealToDisplRow(r));
        lines.push_back({at.back().Index(), SelectionCountsRealRows() ? r.Index() : at.back().Index()});
    }
    {
        TUpdateScope lock(*this);
        for (auto r = Before.rbegin(); r != Before.rend(); ++r)
            OpenCellControls(r->Index(), 1, true);
        FRows.Inserted(Before, lines);
        OpenDisplayRows(at);
    }
    CellControlsUpdate(false);
    DoCellsChanged(TRect{0, at.front().Index(), ColCount() - 1, at.back().Index() + static_cast<int>(at.size())});
}

// Walking up from the new last row, each place takes either a new empty row or the next
// shown row from above.
void TExtStringGrid::OpenDisplayRows(const std::vector<TDisplRow>& At)
{
    TDisplRow oldRow(RowCount() - 1);
    SetRowCountShifted(RowCount() + static_cast<int>(At.size()));
    int pending = static_cast<int>(At.size()) - 1;
    for (TDisplRow target(RowCount() - 1); pending >= 0; target = target - 1) {
        if (At[static_cast<size_t>(pending)] + pending == target) {
            ClearRowSlot(target);
            SetRowHeights(target.Index(), DefaultRowHeight());
            --pending;
        } else {
            MoveRowCells(oldRow, target);
            oldRow = oldRow - 1;
        }
    }
    Invalidate();
}

// The fixed footers stay the last rows.
void TExtStringGrid::AddRow() { AddNormalRows(1); }

// While the rows stand grouped, rows added below the last normal row are its group's, as
// UnGroup gives them its value: the group's nodes span them, opened first as a row inserted
// into a group opens them, so that the new rows are not shown beside a contracted group. The
// group is the last stored normal row's: a header the user hid spans them too, and where that
// row is out of view, the shown row above it may stand in a group of its own.
int TExtStringGrid::AddNormalRows(int Count)
{
    const int last = RowInsertPlace(RowCount() - FixedFooters) - 1;
    const TRealRow lastStored =
        (FixedFooters > 0 && RowCount() > FixedFooters ? DisplToRealRow(TDisplRow(RowCount() - FixedFooters))
                                                       : TRealRow(TotalRowCount())) - 1;
    const bool grouped = GroupColumn != -1 && lastStored >= TRealRow(FixedRows());
    const std::vector<TDisplRow> groups = grouped && last >= FixedRows() && DisplToRealRow(TDisplRow(last)) == lastStored
                                              ? ParentNodes(TDisplRow(last))
                                              : std::vector<TDisplRow>{};
    for (const TDisplRow node : groups)
        ExpandNodeRows(node);
    const int hiddenGroupLevel = grouped ? FollowHiddenParentNodes(lastStored, Count) : 0;
    const int at = RowInsertPlace(RowCount() - FixedFooters);
    InsertRows(at, Count, true);
    for (const TDisplRow node : groups) {
        UpdateNodeSpan(node.Index(), Count);
        UpdateSubNodeCount(node.Index(), Count);
    }
    const int level = std::max(groups.empty() ? 0 : GetNodeLevel(groups.front().Index()), hiddenGroupLevel);
    if (level > 0)
        for (int r = at; r < at + Count; ++r) FRows.NodeLevels().Set(DisplToRealRow(TDisplRow(r)), level);
    return at;
}

// The shown columns' widths follow the change at display columns; the hidden ones keep
// theirs in the column space, which follows the change at real columns.
void TExtStringGrid::ChangeColumns(const TColumnRemap& Real, const TColumnRemap& Displ, int NewColCount)
{
    std::vector<int> widths;
    for (int d = 0; d < ColCount(); ++d)
        widths.push_back(ColWidths(d));
    Displ.Apply(widths, DefaultColWidth());
    widths.resize(static_cast<size_t>(NewColCount), DefaultColWidth());
    FColumns.Remapped(Real);
    SetShownColCount(NewColCount);
    for (int d = 0; d < NewColCount; ++d)
        SetColWidths(d, widths[static_cast<size_t>(d)]);
}

// Hidden rows keep their cells in their own lists, which shift with the grid's. A row's
// cells move within the row at once, none copied; cells kept beyond the grid's columns stay
// at their indexes, but those the shift writes over. Only an insert widens a row, and only
// by the cells it pushes on. Each row's merged blocks follow while its cells are at hand: a
// second walk over every row would miss the cache row by row wherever a sort scattered the
// rows' arrays, as UnGroup does after Group.
void TExtStringGrid::ShiftColumnCells(TRealCol ARealCol, int CCount, bool Insert)
{
    const int total = TotalColCount();
    const int from = ARealCol.Index();
    // End: where the row's cells within the grid's columns end.
    const auto shift = [&](auto& Cells, const auto& Empty, int End) {
        const auto at = [&Cells](int Index) { return Cells.begin() + Index; };
        if (Insert) {
            std::move_backward(at(from), at(End), at(End + CCount));
            std::fill(at(from), at(from + CCount), Empty);
        } else {
            std::move(at(std::min(from + CCount, End)), at(End), at(from));
            std::fill(at(std::max(End - CCount, from)), at(End), Empty);
        }
    };
    const TColumnRemap remap = Insert ? TColumnRemap::Inserted(from, CCount) : TColumnRemap::Removed(from, CCount);
    const int newTotal = Insert ? total + CCount : total - CCount;
    TGridCellStore& store = CellStore();
    // Only a grid that merged cells has blocks whose cells' properties must follow.
    const bool followMerges = FHasCellProps && MayHoldMergedBlocks();
    for (int r = 0; r < RowCount(); ++r) {
        // Each row's cells lie apart from every other row's: the rows ahead are fetched
        // while this one moves, rather than waited for in turn.
        store.Prefetch(r + kShiftRowsAhead, from, total - 1);
        const int kept = store.KeptColumns(r);
        if (kept <= from) continue;
        const int end = std::min(kept, total);
        TGridStrings cells = store.TakeRow(r, Insert ? std::max(kept, end + CCount) : kept);
        shift(cells.Strings, std::string(), end);
        shift(cells.Objects, static_cast<TObject*>(nullptr), end);
        if (followMerges) RowMergesFollowColumns(remap, newTotal, cells.Objects);
        store.PutRow(r, std::move(cells));
    }
    RemapHiddenRowCells(remap, followMerges ? newTotal : 0);
}

// The one walk over the stored rows: the shown rows' cells are in the base grid's store,
// which the callers move, and every hidden row's own list follows here.
void TExtStringGrid::RemapHiddenRowCells(const TColumnRemap& Remap, int FollowMergesOf)
{
    const auto freeDropped = [](TObject* const& Object) { FreeCellObject(Object); };
    FRows.ForEachStoredRow(TotalRowCount(), [&](TRealRow, TGridItem* Item, TDisplRow) {
        if (!Item) return;
        Remap.Apply(Item->Items.Strings, std::string());
        Remap.Apply(Item->Items.Objects, static_cast<TObject*>(nullptr), freeDropped);
        if (FollowMergesOf > 0) RowMergesFollowColumns(Remap, FollowMergesOf, Item->Items.Objects);
    });
}

void TExtStringGrid::RemapColumns(const TColumnRemap& Remap)
{
    FColumns.Remapped(Remap);
    RemapHiddenRowCells(Remap, 0);
    MergesFollowColumns(Remap);
}

void TExtStringGrid::RowMergesFollowColumns(const TColumnRemap& Remap, int ColCount,
                                            const TCellArray<TObject*>& Objects)
{
    FollowColumnsInRow(Remap, ColCount, [&Objects](TRealCol ARealCol) -> TCellProperties* {
        const auto at = static_cast<size_t>(ARealCol.Index());
        return at < Objects.size() ? dynamic_cast<TCellProperties*>(Objects[at]) : nullptr;
    });
}

// A merged block lives in its cells' properties, which moved with the cells; the block is
// read again from them once the cells of every stored row are in their new places. A grid
// that holds no properties, or merged no cell, has no block, and its cells are not looked at.
void TExtStringGrid::MergesFollowColumns(const TColumnRemap& Remap)
{
    if (!FHasCellProps || !MayHoldMergedBlocks()) return;
    const int total = TotalColCount();
    FRows.ForEachStoredRow(TotalRowCount(), [&](TRealRow, TGridItem* Item, TDisplRow ADisplRow) {
        if (Item) {
            RowMergesFollowColumns(Remap, total, Item->Items.Objects);
            return;
        }
        FollowColumnsInRow(Remap, total, [&](TRealCol ARealCol) {
            return StoredCellProperties(ARealCol.Index(), ADisplRow.Index());
        });
    });
    // A block the change parted covers no cell any more: the footer counts them again.
    MergesChanged();
}

// ColCount loses the shown columns of the range, NumHiddenColumns the hidden ones.
void TExtStringGrid::RemoveCols(int ColIndex, int CCount)
{
    const int total = TotalColCount();
    if (ColIndex < 0 || ColIndex >= total || CCount <= 0) return;
    CCount = std::min(CCount, total - ColIndex);
    const TRowsChange change(*this, false);
    TUpdateScope lock(*this);
    int shown = 0;
    for (int c = ColIndex; c < ColIndex + CCount; ++c)
        if (!IsHiddenColumn(c)) ++shown;
    const int displAt = ToDisplCol(TRealCol(ColIndex)).Index();
    std::vector<int> removed(static_cast<size_t>(CCount));
    for (int k = 0; k < CCount; ++k)
        removed[static_cast<size_t>(k)] = ColIndex + k;
    DropCellControls(removed, false);
    FreeCellPropertiesRange({TRealCol(ColIndex), TDisplRow(0)},
                            {TRealCol(ColIndex + CCount - 1), TDisplRow(RowCount() - 1)});
    ShiftColumnCells(TRealCol(ColIndex), CCount, false);
    ChangeColumns(TColumnRemap::Removed(ColIndex, CCount), TColumnRemap::Removed(displAt, shown), ColCount() - shown);
    CellControlsUpdate(false);
    DoCellsChanged(TRect{ColIndex, 0, ColIndex + CCount, RowCount() - 1});
}

void TExtStringGrid::InsertCols(int ColIndex, int CCount)
{
    if (CCount <= 0) return;
    ColIndex = std::clamp(ColIndex, 0, TotalColCount());
    const TRowsChange change(*this, false);
    TUpdateScope lock(*this);
    // Only real columns up to MaxHideableCol can be hidden: one the insert pushes beyond
    // them is shown first.
    const int pushedFrom = std::max(ColIndex, MaxHideableCol + 1 - CCount);
    if (pushedFrom <= MaxHideableCol) UnHideColumns(pushedFrom, MaxHideableCol);
    const int displAt = ToDisplCol(TRealCol(ColIndex)).Index();
    OpenCellControls(ColIndex, CCount, false);
    ShiftColumnCells(TRealCol(ColIndex), CCount, true);
    ChangeColumns(TColumnRemap::Inserted(ColIndex, CCount), TColumnRemap::Inserted(displAt, CCount), ColCount() + CCount);
    CellControlsUpdate(false);
}

TMergedRowsFollow TExtStringGrid::FollowMergedRows(bool RowsMove)
{
    return TMergedRowsFollow(*this, RowsMove && FHasCellProps && MayHoldMergedBlocks(), FFollowingMergedRows,
                             [this](const std::function<void(int, TCellProperties*)>& Visit) {
                                 FRows.ForEachStoredRow(TotalRowCount(), [&](TRealRow, TGridItem* Item, TDisplRow) {
                                     if (!Item) return;
                                     const auto& objects = Item->Items.Objects;
                                     for (size_t c = 0; c < objects.size(); ++c)
                                         if (auto* props = dynamic_cast<TCellProperties*>(objects[c]))
                                             Visit(static_cast<int>(c), props);
                                 });
                             });
}
