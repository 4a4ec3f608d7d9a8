#include "grid/foundation/model/UndoRedo.h"

#include <optional>

namespace {

// A hidden column has no display place of its own: it takes the place of the shown column
// after it, which the real column after it shares, whereas a shown column's place comes
// before that of every column after it.
bool IsColumnShown(const TUndoRedoGrid& Grid, TRealCol Col)
{
    const int col = Col.Index();
    return col >= 0 && Grid.DisplColIndex(col) != Grid.DisplColIndex(col + 1);
}

} // namespace

TUndoRedoItem TUndoRedoCollection::Items(int Index) const
{
    const TUndoRedoEntry& entry = Entry(Index);
    return {entry.Row(),
            entry.Col(),
            std::string(entry.Value()),
            std::string(entry.OrigValue()),
            entry.SequenceStart(),
            entry.SequenceStop()};
}

TExtGridUndoRedo::TExtGridUndoRedo(TComponent* AOwner) : TComponent(AOwner) {}

void TExtGridUndoRedo::SetGrid(TUndoRedoGrid* AGrid)
{
    if (gridComponent_) RemoveFreeNotification(gridComponent_);
    following_.Cancel();
    grid_ = AGrid;
    gridComponent_ = dynamic_cast<TComponent*>(AGrid);
    if (gridComponent_) FreeNotification(gridComponent_);
    if (TRenumberingNotice* notice = grid_ ? grid_->RenumberingNotice() : nullptr)
        following_ = notice->Listen([this](const TRenumbering& Change) { FollowCells(Change); });
}

void TExtGridUndoRedo::Notification(TComponent* AComponent, TOperation Operation)
{
    if (Operation == opRemove && AComponent && AComponent == gridComponent_) {
        grid_ = nullptr;
        gridComponent_ = nullptr;
        following_.Cancel();
    }
    TComponent::Notification(AComponent, Operation);
}

void TExtGridUndoRedo::RegisterChange(int ACol, int ARow, const std::string& OldValue,
                                      const std::string& NewValue)
{
    const TRealRow stored = grid_ ? grid_->StoredRowAt(TDisplRow(ARow)) : TRealRow(ARow);
    RegisterStoredChange({TRealCol(ACol), stored}, OldValue, NewValue);
}

void TExtGridUndoRedo::RegisterStoredChange(TStoredCell Cell, const std::string& OldValue,
                                            const std::string& NewValue)
{
    AddChange(TUndoRedoEntry::Change(Cell, NewValue, OldValue));
}

void TExtGridUndoRedo::RegisterWholeCellChange(TStoredCell Cell, const std::string& OldCell,
                                               const std::string& NewCell)
{
    AddChange(TUndoRedoEntry::WholeCellChange(Cell, NewCell, OldCell));
}

void TExtGridUndoRedo::AddChange(TUndoRedoEntry Entry)
{
    // The user action under way opens its sequence with its first change.
    if (stepStartPending_) {
        stepStartPending_ = false;
        StartSequence();
    }
    while (MaxLevel > 0 && items_.Count() >= MaxLevel)
        DropOldestStep();
    items_.Add(std::move(Entry));
    level_ = items_.Count();
}

void TExtGridUndoRedo::StartSequence() { AddMarker(true); }

void TExtGridUndoRedo::StopSequence() { AddMarker(false); }

void TExtGridUndoRedo::AddMarker(bool Start)
{
    items_.Add(TUndoRedoEntry::Marker(Start));
    level_ = items_.Count();
}

void TExtGridUndoRedo::OpenStep()
{
    if (openSteps_++ == 0) stepStartPending_ = true;
}

void TExtGridUndoRedo::CloseStep()
{
    if (--openSteps_ > 0) return;
    if (stepStartPending_)
        stepStartPending_ = false;
    else
        StopSequence();
}

void TExtGridUndoRedo::DropOldestStep()
{
    const int stop = IsSequenceStart(0) ? MatchingStop(0) : -1;
    items_.DeleteRange(0, stop < 0 ? 0 : stop);
}

int TExtGridUndoRedo::MatchingStop(int Index) const
{
    for (int i = Index + 1; i < items_.Count(); ++i)
        if (items_.Entry(i).IsMarker()) return items_.Entry(i).SequenceStop() ? i : -1;
    return -1;
}

int TExtGridUndoRedo::MatchingStart(int Index) const
{
    for (int i = Index - 1; i >= 0; --i)
        if (items_.Entry(i).IsMarker()) return items_.Entry(i).SequenceStart() ? i : -1;
    return -1;
}

bool TExtGridUndoRedo::IsSequenceStop(int Index) const
{
    return items_.Entry(Index).SequenceStop() && MatchingStart(Index) >= 0;
}

bool TExtGridUndoRedo::IsSequenceStart(int Index) const
{
    return items_.Entry(Index).SequenceStart() && MatchingStop(Index) >= 0;
}

void TExtGridUndoRedo::FollowCells(const TRenumbering& Change)
{
    for (int i = items_.Count() - 1; i >= 0; --i) {
        TUndoRedoEntry& entry = items_.Entry(i);
        if (entry.IsMarker()) continue;
        if (const auto cell = Change.Map(entry.Cell()))
            entry.MoveTo(*cell);
        else
            Delete(i);
    }
    // A sequence whose every entry went would cost an undo that does nothing.
    for (int i = items_.Count() - 2; i >= 0; --i)
        if (items_.Entry(i).SequenceStart() && items_.Entry(i + 1).SequenceStop()) {
            Delete(i + 1);
            Delete(i);
        }
}

void TExtGridUndoRedo::Delete(int Index)
{
    items_.DeleteRange(Index, Index);
    if (Index < level_) --level_;
}

bool TExtGridUndoRedo::Apply(const TUndoRedoEntry& Entry, std::string_view Text,
                             const TExtGridUndoRedoEvent& Event)
{
    const TStoredCell cell = Entry.Cell();
    if (!grid_->HoldsStoredCell(cell)) return false;
    if (Entry.IsWholeCell()) return grid_->SetStoredWholeCell(cell, std::string(Text));
    const std::string text(Text);
    if (Event) Event(this, grid_, Entry.Col(), Entry.Row(), grid_->StoredCellText(cell), text);
    grid_->SetStoredCellText(cell, text);
    return true;
}

void TExtGridUndoRedo::ApplyStep(int First, int Count, int Direction, bool Undoing)
{
    std::optional<TStoredCell> current;
    for (int k = 0, i = First; k < Count; ++k, i += Direction) {
        const TUndoRedoEntry& entry = items_.Entry(i);
        if (!Apply(entry, Undoing ? entry.OrigValue() : entry.Value(), Undoing ? OnUndo : OnRedo)) continue;
        if (grid_->IsRowShown(TRealRow(entry.Row())) && IsColumnShown(*grid_, TRealCol(entry.Col())))
            current = entry.Cell();
    }
    if (!current) return;
    grid_->SetCol(grid_->DisplColIndex(current->Col.Index()));
    grid_->SetRow(grid_->ShownRowOf(current->Row).Index());
}

void TExtGridUndoRedo::Undo()
{
    if (!grid_ || level_ == 0 || level_ > items_.Count()) return;
    while (level_ > 0 && items_.Entry(level_ - 1).IsMarker() && !IsSequenceStop(level_ - 1))
        --level_;
    if (level_ == 0) return;
    const int top = level_ - 1;
    if (IsSequenceStop(top)) {
        const int start = MatchingStart(top);
        ApplyStep(top - 1, top - 1 - start, -1, true);
        level_ = start;
        grid_->RepaintGrid();
    } else {
        ApplyStep(top, 1, -1, true);
        const TRealRow row(items_.Entry(top).Row());
        if (grid_->IsRowShown(row)) grid_->RepaintCell(grid_->Col(), grid_->ShownRowOf(row).Index());
        level_ = top;
    }
}

void TExtGridUndoRedo::Redo()
{
    if (!grid_ || level_ >= items_.Count()) return;
    while (level_ < items_.Count() && items_.Entry(level_).IsMarker() && !IsSequenceStart(level_))
        ++level_;
    if (level_ >= items_.Count()) return;
    if (IsSequenceStart(level_)) {
        const int stop = MatchingStop(level_);
        ApplyStep(level_ + 1, stop - level_ - 1, 1, false);
        level_ = stop + 1;
        grid_->RepaintGrid();
    } else {
        ApplyStep(level_, 1, 1, false);
        ++level_;
    }
}

void TExtGridUndoRedo::Reset()
{
    items_.Clear();
    level_ = 0;
}

TUndoStep::TUndoStep(TExtGridUndoRedo* History) : history_(History)
{
    if (history_) history_->OpenStep();
}

TUndoStep::~TUndoStep()
{
    if (history_) history_->CloseStep();
}
