#include "grid/foundation/model/UndoRedo.h"

#include <optional>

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
    while (MaxLevel > 0 && items_.Count() >= MaxLevel)
        DropOldestStep();
    TUndoRedoItem item;
    item.Col = Cell.Col.Index();
    item.Row = Cell.Row.Index();
    item.Value = NewValue;
    item.OrigValue = OldValue;
    items_.Add(std::move(item));
    level_ = items_.Count();
}

void TExtGridUndoRedo::StartSequence() { AddMarker(true); }

void TExtGridUndoRedo::StopSequence() { AddMarker(false); }

void TExtGridUndoRedo::AddMarker(bool Start)
{
    TUndoRedoItem marker;
    marker.SequenceStart = Start;
    marker.SequenceStop = !Start;
    items_.Add(marker);
    level_ = items_.Count();
}

void TExtGridUndoRedo::CloseStep()
{
    const int last = items_.Count() - 1;
    if (last >= 0 && items_.Items(last).SequenceStart)
        Delete(last);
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
        if (items_.Items(i).IsMarker()) return items_.Items(i).SequenceStop ? i : -1;
    return -1;
}

int TExtGridUndoRedo::MatchingStart(int Index) const
{
    for (int i = Index - 1; i >= 0; --i)
        if (items_.Items(i).IsMarker()) return items_.Items(i).SequenceStart ? i : -1;
    return -1;
}

bool TExtGridUndoRedo::IsSequenceStop(int Index) const
{
    return items_.Items(Index).SequenceStop && MatchingStart(Index) >= 0;
}

bool TExtGridUndoRedo::IsSequenceStart(int Index) const
{
    return items_.Items(Index).SequenceStart && MatchingStop(Index) >= 0;
}

void TExtGridUndoRedo::FollowCells(const TRenumbering& Change)
{
    for (int i = items_.Count() - 1; i >= 0; --i) {
        TUndoRedoItem& item = items_.Items(i);
        if (item.IsMarker()) continue;
        if (const auto cell = Change.Map({TRealCol(item.Col), TRealRow(item.Row)})) {
            item.Col = cell->Col.Index();
            item.Row = cell->Row.Index();
        } else {
            Delete(i);
        }
    }
    // A sequence whose every entry went would cost an undo that does nothing.
    for (int i = items_.Count() - 2; i >= 0; --i)
        if (items_.Items(i).SequenceStart && items_.Items(i + 1).SequenceStop) {
            Delete(i + 1);
            Delete(i);
        }
}

void TExtGridUndoRedo::Delete(int Index)
{
    items_.DeleteRange(Index, Index);
    if (Index < level_) --level_;
}

bool TExtGridUndoRedo::Apply(const TUndoRedoItem& Item, const std::string& Text, const TExtGridUndoRedoEvent& Event)
{
    const TStoredCell cell{TRealCol(Item.Col), TRealRow(Item.Row)};
    if (!grid_->HoldsStoredCell(cell)) return false;
    if (Event) Event(this, grid_, Item.Col, Item.Row, grid_->StoredCellText(cell), Text);
    grid_->SetStoredCellText(cell, Text);
    return true;
}

void TExtGridUndoRedo::ApplyStep(int First, int Count, int Direction, bool Undoing)
{
    std::optional<TStoredCell> current;
    for (int k = 0, i = First; k < Count; ++k, i += Direction) {
        const TUndoRedoItem& item = items_.Items(i);
        if (!Apply(item, Undoing ? item.OrigValue : item.Value, Undoing ? OnUndo : OnRedo)) continue;
        if (grid_->IsRowShown(TRealRow(item.Row))) current = TStoredCell{TRealCol(item.Col), TRealRow(item.Row)};
    }
    if (!current) return;
    grid_->SetCol(grid_->DisplColIndex(current->Col.Index()));
    grid_->SetRow(grid_->ShownRowOf(current->Row).Index());
}

void TExtGridUndoRedo::Undo()
{
    if (!grid_ || level_ == 0 || level_ > items_.Count()) return;
    while (level_ > 0 && items_.Items(level_ - 1).IsMarker() && !IsSequenceStop(level_ - 1))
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
        const TRealRow row(items_.Items(top).Row);
        if (grid_->IsRowShown(row)) grid_->RepaintCell(grid_->Col(), grid_->ShownRowOf(row).Index());
        level_ = top;
    }
}

void TExtGridUndoRedo::Redo()
{
    if (!grid_ || level_ >= items_.Count()) return;
    while (level_ < items_.Count() && items_.Items(level_).IsMarker() && !IsSequenceStart(level_))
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
    if (history_ && history_->openSteps_++ == 0) history_->StartSequence();
}

TUndoStep::~TUndoStep()
{
    if (history_ && --history_->openSteps_ == 0) history_->CloseStep();
}
