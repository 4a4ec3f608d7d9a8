#include "grid/foundation/model/UndoRedo.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>

namespace {
// A row's cells in one text, each as its length, a colon and itself. A move of many rows
// packs every one of their cells: each goes straight into the one text.
std::string PackRow(const std::vector<std::string>& Texts)
{
    constexpr size_t kDigits = 20;
    char digits[kDigits];
    const auto lengthOf = [&](const std::string& Text) {
        return std::string_view(digits, static_cast<size_t>(std::to_chars(digits, digits + kDigits, Text.size()).ptr - digits));
    };
    size_t size = 0;
    for (const std::string& text : Texts) size += lengthOf(text).size() + 1 + text.size();
    std::string packed;
    packed.reserve(size);
    for (const std::string& text : Texts) {
        packed += lengthOf(text);
        packed += ':';
        packed += text;
    }
    return packed;
}

std::vector<std::string> UnpackRow(std::string_view Packed)
{
    std::vector<std::string> texts;
    while (!Packed.empty()) {
        size_t length = 0;
        const char* colon = std::from_chars(Packed.data(), Packed.data() + Packed.size(), length).ptr;
        const size_t start = static_cast<size_t>(colon - Packed.data()) + 1;
        texts.emplace_back(Packed.substr(start, length));
        Packed.remove_prefix(std::min(Packed.size(), start + length));
    }
    return texts;
}
// The cells an entry keeps a row out with, changed by Edit; the row it comes back before stays.
template <class TEdit>
void EditKeptTexts(TUndoRedoEntry& Entry, TEdit Edit)
{
    std::vector<std::string> texts = UnpackRow(Entry.OrigValue());
    Edit(texts);
    Entry = TUndoRedoEntry::RowRemoved(TRealRow(Entry.Row()), Entry.KeptId(), PackRow(texts));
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
    resetting_.Cancel();
    grid_ = AGrid;
    gridComponent_ = dynamic_cast<TComponent*>(AGrid);
    if (gridComponent_) FreeNotification(gridComponent_);
    if (TRenumberingNotice* notice = grid_ ? grid_->RenumberingNotice() : nullptr)
        following_ = notice->Listen([this](const TRenumbering& Change) { FollowCells(Change); });
    // Its texts belong to the contents a load or a clear replaces, and an undo would write
    // them into the new ones.
    if (TContentsNotice* notice = grid_ ? grid_->ContentsNotice() : nullptr)
        resetting_ = notice->Listen([this] { Reset(); });
}

void TExtGridUndoRedo::Notification(TComponent* AComponent, TOperation Operation)
{
    if (Operation == opRemove && AComponent && AComponent == gridComponent_) {
        grid_ = nullptr;
        gridComponent_ = nullptr;
        following_.Cancel();
        resetting_.Cancel();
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

void TExtGridUndoRedo::RegisterRowsMoved(const std::vector<TRealRow>& Rows, TRealRow ReturnBefore,
                                          TRealRow DropBefore)
{
    const TUndoStep step(this);
    using TRole = TUndoRedoEntry::TRowMoveRole;
    for (const TRealRow row : Rows)
        AddChange(TUndoRedoEntry::RowMove(row, TRole::Moved));
    AddChange(TUndoRedoEntry::RowMove(ReturnBefore, TRole::ReturnBefore));
    AddChange(TUndoRedoEntry::RowMove(DropBefore, TRole::DropBefore));
}

void TExtGridUndoRedo::RegisterRowInserted(TRealRow Row) { RegisterRowsInserted({Row}); }

void TExtGridUndoRedo::RegisterRowsInserted(const std::vector<TRealRow>& Rows)
{
    for (const TRealRow row : Rows) Append(TUndoRedoEntry::RowInserted(row));
    TrimToMaxLevel();
}

void TExtGridUndoRedo::RegisterRowsRemoved(const std::vector<TRealRow>& Rows)
{
    if (!grid_ || Rows.empty()) return;
    // Before the rows' entries wait for them: the steps it replaces go first.
    BeginChange();
    for (TKeptRow& kept : KeepRows(Rows))
        Append(TUndoRedoEntry::RowRemoved(kept.Before, kept.Id, kept.Texts));
    TrimToMaxLevel();
}

// The user action under way opens its sequence with its first change.
void TExtGridUndoRedo::BeginChange()
{
    if (stepStartPending_) {
        stepStartPending_ = false;
        StartSequence();
    }
    DropUndoneSteps();
}

void TExtGridUndoRedo::AddChange(TUndoRedoEntry Entry)
{
    Append(std::move(Entry));
    TrimToMaxLevel();
}

void TExtGridUndoRedo::Append(TUndoRedoEntry Entry)
{
    BeginChange();
    const TStoredCell cell = ReachOf(Entry);
    items_.Add(std::move(Entry));
    level_ = items_.Count();
    Reaches(cell);
}

void TExtGridUndoRedo::StartSequence() { AddMarker(true); }

// A step holds to the limit once it is whole.
void TExtGridUndoRedo::StopSequence()
{
    AddMarker(false);
    TrimToMaxLevel();
}

void TExtGridUndoRedo::AddMarker(bool Start)
{
    trimWaitsForStep_ = false;
    if (Start) DropUndoneSteps();
    items_.Add(TUndoRedoEntry::Marker(Start));
    level_ = items_.Count();
}

// The undone steps were taken back before the new step was made: undoing them again would
// take back what is no longer there, and put out again rows that came back, or bring back
// rows a user had taken out; redoing them after the new step would write over it.
void TExtGridUndoRedo::DropUndoneSteps()
{
    if (level_ < items_.Count()) items_.DeleteRange(level_, items_.Count() - 1);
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
    if (grid_) grid_->StepEnded();
}

void TExtGridUndoRedo::TrimToMaxLevel()
{
    while (MaxLevel > 0 && items_.Count() > MaxLevel && !trimWaitsForStep_) {
        const int last = OldestStepEnd();
        trimWaitsForStep_ = last < 0;
        if (last < 0 || last + 1 >= items_.Count()) return;
        items_.DeleteRange(0, last);
        level_ = std::max(0, level_ - (last + 1));
    }
}

int TExtGridUndoRedo::OldestStepEnd() const
{
    if (!items_.Entry(0).SequenceStart()) return 0;
    for (int i = 1; i < items_.Count(); ++i)
        if (items_.Entry(i).IsMarker()) return items_.Entry(i).SequenceStop() ? i : 0;
    return -1;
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
    if (const auto col = Change.ColumnSetAside()) return SetColumnAside(*col);
    if (const auto col = Change.ColumnPutBack()) return PutColumnBack(*col);
    if (Change.Keeps(reach_)) return;
    reach_ = Unreached();
    for (int i = items_.Count() - 1; i >= 0; --i) {
        TUndoRedoEntry& entry = items_.Entry(i);
        if (entry.IsMarker()) continue;
        if (entry.IsRowRemoval()) {
            if (Change.ChangesColumns()) FollowColumns(entry, Change, columnAside_);
            // The place it comes back to never goes: the row that takes it over stands there.
            if (entry.Row() >= 0) entry.MoveTo({TRealCol(entry.KeptId()), Change.PlaceOfRow(TRealRow(entry.Row()))});
            Reaches(ReachOf(entry));
            continue;
        }
        // Out of the grid with its row, an entry follows its column alone.
        if (IsKeptRow(entry.Row())) {
            if (!entry.IsCellChange() || entry.Col() == kColumnAside || !Change.ChangesColumns()) continue;
            if (const auto cell = Change.Map({entry.Cell().Col, TRealRow(0)})) {
                entry.MoveTo({cell->Col, TRealRow(entry.Row())});
                Reaches(entry.Cell());
            } else {
                Delete(i);
            }
            continue;
        }
        if (entry.IsRowMove() || entry.IsRowPresence() || entry.Col() == kColumnAside) {
            // The end of the rows stays the end.
            if (entry.Row() < 0) {
                Reaches(ReachOf(entry));
                continue;
            }
            // The row moved rows go back or forth before may go, as a group's header row goes
            // with UnGroup: the next row that stays takes its place, so that the move still
            // has its place to go to.
            if (entry.IsRowMove() && entry.MoveRole() != TUndoRedoEntry::TRowMoveRole::Moved) {
                entry.MoveTo({TRealCol(0), PlaceOfMoveAnchor(i, Change)});
                Reaches(ReachOf(entry));
                continue;
            }
            if (const auto row = Change.MapRow(TRealRow(entry.Row()))) {
                entry.MoveTo({TRealCol(entry.Col() == kColumnAside ? entry.Col() : 0), *row});
                Reaches(ReachOf(entry));
            } else {
                Delete(i);
            }
            continue;
        }
        if (const auto cell = Change.Map(entry.Cell())) {
            entry.MoveTo(*cell);
            Reaches(*cell);
        } else {
            Delete(i);
        }
    }
    // A sequence whose every entry went would cost an undo that does nothing.
    for (int i = items_.Count() - 2; i >= 0; --i)
        if (items_.Entry(i).SequenceStart() && items_.Entry(i + 1).SequenceStop()) {
            Delete(i + 1);
            Delete(i);
        }
}

// A row the move took is no place to move its rows before: the grid would have to move them
// before one of themselves, and the step would move nothing. Rows dropped just past the row
// they stood before stand next to it, so the row that takes its place is often one of theirs.
TRealRow TExtGridUndoRedo::PlaceOfMoveAnchor(int Index, const TRenumbering& Change) const
{
    const TRealRow anchor(items_.Entry(Index).Row());
    if (const auto row = Change.MapRow(anchor)) return *row;
    // The step's moved rows are recorded just before its places, and an entry the change has
    // not reached names its row as it stood before it.
    std::vector<TRealRow> moved;
    for (int k = Index - 1; k >= 0 && items_.Entry(k).IsRowMove(); --k) {
        const TUndoRedoEntry& entry = items_.Entry(k);
        if (entry.MoveRole() != TUndoRedoEntry::TRowMoveRole::Moved || entry.Row() < 0) continue;
        if (const auto row = Change.MapRow(TRealRow(entry.Row()))) moved.push_back(*row);
    }
    // The rows that stayed close up: the next of them stands just below.
    TRealRow place = Change.PlaceOfRow(anchor);
    while (place >= TRealRow(0) && std::find(moved.begin(), moved.end(), place) != moved.end())
        place = place + 1;
    return place;
}

// The cells of a row kept out of the grid go to their columns' new places; a column gone
// takes its text along, and a column opened holds an empty one. The text of a column set
// aside is no column's: it stays last, past the others, however many the row holds.
void TExtGridUndoRedo::FollowColumns(TUndoRedoEntry& Entry, const TRenumbering& Change, bool AsideLast)
{
    EditKeptTexts(Entry, [&](std::vector<std::string>& Texts) {
        std::optional<std::string> aside;
        if (AsideLast && !Texts.empty()) {
            aside = std::move(Texts.back());
            Texts.pop_back();
        }
        std::vector<std::string> moved;
        for (size_t c = 0; c < Texts.size(); ++c)
            if (const auto cell = Change.Map({TRealCol(static_cast<int>(c)), TRealRow(0)})) {
                const auto at = static_cast<size_t>(cell->Col.Index());
                if (moved.size() <= at) moved.resize(at + 1);
                moved[at] = std::move(Texts[c]);
            }
        if (aside) moved.push_back(std::move(*aside));
        Texts = std::move(moved);
    });
}

TStoredCell TExtGridUndoRedo::ReachOf(const TUndoRedoEntry& Entry)
{
    // A row kept out holds a text in every column: whatever renumbers the columns moves them.
    // An entry of the column set aside stands in no column of the grid, but its row moves
    // with the rows of every normal column, as the column does once it is back.
    if (Entry.IsRowRemoval() || Entry.Col() == kColumnAside) return {TRealCol(INT_MAX / 2), Entry.Cell().Row};
    return Entry.Cell();
}

// A row kept out keeps its text of the column last, past every column, where the column's
// removal and whatever renumbers the columns meanwhile leave it.
void TExtGridUndoRedo::SetColumnAside(TRealCol Col)
{
    columnAside_ = true;
    const auto col = static_cast<size_t>(Col.Index());
    for (int i = 0; i < items_.Count(); ++i) {
        TUndoRedoEntry& entry = items_.Entry(i);
        if (entry.IsRowRemoval()) {
            EditKeptTexts(entry, [col](std::vector<std::string>& Texts) {
                Texts.push_back(col < Texts.size() ? Texts[col] : std::string());
            });
        } else if (entry.IsCellChange() && entry.Col() == Col.Index()) {
            entry.MoveTo({TRealCol(kColumnAside), TRealRow(entry.Row())});
        }
    }
}

void TExtGridUndoRedo::PutColumnBack(TRealCol Col)
{
    columnAside_ = false;
    const auto col = static_cast<size_t>(Col.Index());
    for (int i = 0; i < items_.Count(); ++i) {
        TUndoRedoEntry& entry = items_.Entry(i);
        if (entry.IsRowRemoval()) {
            // The column's place was opened among the texts already; a row of fewer texts,
            // kept before the grid grew, is padded up to that place.
            EditKeptTexts(entry, [col](std::vector<std::string>& Texts) {
                if (Texts.empty()) return;
                std::string aside = std::move(Texts.back());
                Texts.pop_back();
                if (Texts.size() <= col) Texts.resize(col + 1);
                Texts[col] = std::move(aside);
            });
            continue;
        }
        if (!entry.IsCellChange() || entry.Col() != kColumnAside) continue;
        entry.MoveTo({Col, TRealRow(entry.Row())});
        Reaches(entry.Cell());
    }
}

TRealRow TExtGridUndoRedo::RowOrEnd(TRealRow Row) const
{
    return grid_ && grid_->HoldsStoredCell({TRealCol(0), Row}) ? Row : TRealRow(-1);
}

std::string TExtGridUndoRedo::PackKeptRow(std::vector<std::string> Texts, std::string Aside) const
{
    if (columnAside_) Texts.push_back(std::move(Aside));
    return PackRow(Texts);
}

void TExtGridUndoRedo::Reaches(TStoredCell Cell)
{
    reach_ = {TRealCol(std::max(reach_.Col.Index(), Cell.Col.Index())),
              TRealRow(std::max(reach_.Row.Index(), Cell.Row.Index()))};
}

void TExtGridUndoRedo::Delete(int Index)
{
    items_.DeleteRange(Index, Index);
    if (Index < level_) --level_;
    if (Index < stepLow_)
        --stepLow_;
    else if (Index < stepLow_ + stepCount_)
        --stepCount_;
}

bool TExtGridUndoRedo::Apply(const TUndoRedoEntry& Entry, std::string_view Text,
                             const TExtGridUndoRedoEvent& Event)
{
    const TStoredCell cell = Entry.Cell();
    if (Entry.Row() < 0) return false;
    const std::string text(Text);
    if (Entry.Col() == kColumnAside) {
        // No event tells of it: the cell stands in no column a handler could reach until
        // the column is back.
        return !Entry.IsWholeCell() && grid_->SetAsideCellText(cell.Row, text);
    }
    if (!grid_->HoldsStoredCell(cell)) return false;
    if (Entry.IsWholeCell()) return grid_->SetStoredWholeCell(cell, text);
    if (Event) Event(this, grid_, Entry.Col(), Entry.Row(), grid_->StoredCellText(cell), text);
    grid_->SetStoredCellText(cell, text);
    return true;
}

bool TExtGridUndoRedo::ApplyStep(int First, int Count, int Direction, bool Undoing)
{
    const int low = Direction > 0 ? First : First - Count + 1;
    stepLow_ = low;
    stepCount_ = Count;
    for (int i = low; i < low + Count; ++i)
        if (items_.Entry(i).IsRowPresence()) {
            ReplayStep(Undoing);
            return true;
        }
    // While the rows stand grouped, the grid refuses a move past a group's header row, as it
    // refuses the user's: the step waits whole for UnGroup rather than put a row into another
    // group, which UnGroup would give that group's value.
    const std::optional<TRowMove> move = RowMoveOf(low, Count, Undoing);
    if (move && !grid_->MovesStoredRowsBefore(move->Rows, move->Before)) return false;
    std::optional<TStoredCell> current;
    for (int k = 0, i = First; k < Count; ++k, i += Direction) {
        const TUndoRedoEntry& entry = items_.Entry(i);
        if (entry.IsRowMove()) continue;
        if (!Apply(entry, Undoing ? entry.OrigValue() : entry.Value(), Undoing ? OnUndo : OnRedo)) continue;
        // A cell of the column set aside stands nowhere in view.
        if (entry.Col() != kColumnAside && grid_->IsRowShown(TRealRow(entry.Row())) &&
            grid_->IsColShown(TRealCol(entry.Col())))
            current = entry.Cell();
    }
    if (move) grid_->MoveStoredRowsBefore(move->Rows, move->Before);
    if (!current) return true;
    grid_->SetCol(grid_->DisplColIndex(current->Col.Index()));
    grid_->SetRow(grid_->ShownRowOf(current->Row).Index());
    return true;
}

std::optional<TExtGridUndoRedo::TRowMove> TExtGridUndoRedo::RowMoveOf(int First, int Count, bool Undoing) const
{
    using TRole = TUndoRedoEntry::TRowMoveRole;
    const TRole anchorRole = Undoing ? TRole::ReturnBefore : TRole::DropBefore;
    std::vector<TRealRow> rows;
    std::optional<TRealRow> anchor;
    for (int i = First; i < First + Count; ++i) {
        const TUndoRedoEntry& entry = items_.Entry(i);
        if (!entry.IsRowMove()) continue;
        // A row out of the grid stays where it is kept, and so do the rows whose place is out.
        if (IsKeptRow(entry.Row())) {
            if (entry.MoveRole() == anchorRole) return std::nullopt;
        } else if (entry.MoveRole() == TRole::Moved) {
            rows.emplace_back(entry.Row());
        } else if (entry.MoveRole() == anchorRole) {
            anchor = TRealRow(entry.Row());
        }
    }
    if (!anchor || rows.empty()) return std::nullopt;
    return TRowMove{std::move(rows), *anchor};
}

void TExtGridUndoRedo::ReplayStep(bool Undoing)
{
    // The rows a step brings or takes all came or all went when it was recorded, and stay
    // together so through every undo and redo: they toggle as one.
    bool rowsIn = false;
    for (int i = stepLow_; i < stepLow_ + stepCount_; ++i)
        if (items_.Entry(i).IsRowPresence()) {
            rowsIn = !items_.Entry(i).IsRowRemoval();
            break;
        }
    if (rowsIn)
        TakeOutStepRows();
    else
        BringBackStepRows();
    for (int k = 0; k < stepCount_; ++k) {
        const TUndoRedoEntry& entry = items_.Entry(Undoing ? stepLow_ + stepCount_ - 1 - k : stepLow_ + k);
        if (!entry.IsMarker() && !entry.IsRowPresence())
            Apply(entry, Undoing ? entry.OrigValue() : entry.Value(), Undoing ? OnUndo : OnRedo);
    }
}

// The step's rows are kept in its entries from the top down, the order they come back in.
void TExtGridUndoRedo::TakeOutStepRows()
{
    std::vector<int> slots;
    std::vector<TRealRow> rows;
    for (int i = stepLow_; i < stepLow_ + stepCount_; ++i) {
        const TUndoRedoEntry& entry = items_.Entry(i);
        if (!entry.IsRowPresence()) continue;
        slots.push_back(i);
        // A row the grid no longer holds has left the step.
        if (entry.Row() >= 0 && grid_->HoldsStoredCell({TRealCol(0), TRealRow(entry.Row())}))
            rows.emplace_back(entry.Row());
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<TKeptRow> kept = KeepRows(rows);
    for (size_t k = 0; k < kept.size(); ++k) {
        items_.Entry(slots[k]) = TUndoRedoEntry::RowRemoved(kept[k].Before, kept[k].Id, kept[k].Texts);
        Reaches(ReachOf(items_.Entry(slots[k])));
    }
    for (size_t k = slots.size(); k-- > kept.size();) Delete(slots[k]);
    grid_->RemoveStoredRows(rows);
}

// Each before the row it stood before, in one pass; rows that stood before the same row
// come back in their order.
void TExtGridUndoRedo::BringBackStepRows()
{
    struct TBack {
        int Slot;
        TRealRow Before;
    };
    std::vector<TBack> back;
    for (int i = stepLow_; i < stepLow_ + stepCount_; ++i) {
        const TUndoRedoEntry& entry = items_.Entry(i);
        if (!entry.IsRowRemoval()) continue;
        // A place whose row is out of the grid still, or gone, is the end.
        const TRealRow before = entry.Row() >= 0 ? RowOrEnd(TRealRow(entry.Row())) : TRealRow(-1);
        back.push_back({i, before});
    }
    const auto atEnd = [](TRealRow Row) { return Row < TRealRow(0) ? INT_MAX : Row.Index(); };
    std::stable_sort(back.begin(), back.end(),
                     [&](const TBack& A, const TBack& B) { return atEnd(A.Before) < atEnd(B.Before); });
    std::vector<TRealRow> befores;
    std::vector<std::vector<std::string>> texts;
    std::vector<std::string> aside;
    std::vector<int> ids;
    for (const TBack& b : back) {
        const TUndoRedoEntry& entry = items_.Entry(b.Slot);
        befores.push_back(b.Before);
        texts.push_back(UnpackRow(entry.OrigValue()));
        // The text of a column set aside has no column to land in: whoever keeps the column
        // keeps it for the row, which comes back as it went, whatever group it lands in.
        if (columnAside_ && !texts.back().empty()) {
            aside.push_back(std::move(texts.back().back()));
            texts.back().pop_back();
        }
        ids.push_back(entry.KeptId());
    }
    // Opening rows drops no entry, so the slots stay.
    const std::vector<TRealRow> rows = grid_->InsertStoredRows(befores, texts);
    if (rows.size() != back.size()) return;
    if (aside.size() == rows.size()) grid_->SetStoredAsideCells(rows, aside);
    NameKeptRows(ids, rows);
}

std::vector<TExtGridUndoRedo::TKeptRow> TExtGridUndoRedo::KeepRows(const std::vector<TRealRow>& Rows)
{
    std::vector<TKeptRow> kept;
    std::vector<std::string> aside = columnAside_ ? grid_->StoredAsideCells(Rows) : std::vector<std::string>();
    aside.resize(Rows.size());
    // From the bottom up, each row's place is the next row that stays.
    TRealRow before(-1);
    for (auto row = Rows.rbegin(); row != Rows.rend(); ++row) {
        if (row == Rows.rbegin() || *row + 1 != *(row - 1)) before = RowOrEnd(*row + 1);
        std::string& rowAside = aside[static_cast<size_t>(Rows.rend() - row - 1)];
        kept.push_back({0, before, PackKeptRow(grid_->StoredRowCells(*row), std::move(rowAside))});
    }
    std::reverse(kept.begin(), kept.end());
    for (TKeptRow& k : kept) k.Id = nextKeptId_++;
    const auto idOf = [&](int Row) -> std::optional<int> {
        // Most entries name rows outside the span taken, as the cells a drop wrote beside it:
        // they are passed without a search.
        if (Rows.empty() || TRealRow(Row) < Rows.front() || Rows.back() < TRealRow(Row)) return std::nullopt;
        const auto at = std::lower_bound(Rows.begin(), Rows.end(), TRealRow(Row));
        if (at == Rows.end() || *at != TRealRow(Row)) return std::nullopt;
        return kept[static_cast<size_t>(at - Rows.begin())].Id;
    };
    for (int i = 0; i < items_.Count(); ++i) {
        TUndoRedoEntry& entry = items_.Entry(i);
        if (entry.IsMarker() || entry.Row() < 0) continue;
        if (const auto id = idOf(entry.Row())) entry.MoveTo({entry.Cell().Col, TRealRow(KeptRowOf(*id))});
    }
    return kept;
}

void TExtGridUndoRedo::NameKeptRows(const std::vector<int>& Ids, const std::vector<TRealRow>& Rows)
{
    std::vector<std::pair<int, TRealRow>> named;
    for (size_t k = 0; k < Ids.size(); ++k) named.emplace_back(Ids[k], Rows[k]);
    std::sort(named.begin(), named.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    const auto rowOf = [&](int Id) -> std::optional<TRealRow> {
        const auto at = std::lower_bound(named.begin(), named.end(), Id,
                                         [](const auto& A, int B) { return A.first < B; });
        if (at == named.end() || at->first != Id) return std::nullopt;
        return at->second;
    };
    for (int i = 0; i < items_.Count(); ++i) {
        TUndoRedoEntry& entry = items_.Entry(i);
        if (entry.IsMarker()) continue;
        const std::optional<TRealRow> row = IsKeptRow(entry.Row()) ? rowOf(KeptIdOf(entry.Row())) : std::nullopt;
        // A row the step brought back is in again.
        if (entry.IsRowRemoval())
            if (const auto own = rowOf(entry.KeptId())) {
                entry = TUndoRedoEntry::RowInserted(*own);
                Reaches(ReachOf(entry));
                continue;
            }
        if (!row) continue;
        entry.MoveTo({entry.Cell().Col, *row});
        Reaches(ReachOf(entry));
    }
}

void TExtGridUndoRedo::Undo()
{
    // Typing in an open editor is the newest change, undone first even with nothing else to undo.
    if (!grid_ || !grid_->EndEditForHistory() || level_ == 0 || level_ > items_.Count()) return;
    while (level_ > 0 && items_.Entry(level_ - 1).IsMarker() && !IsSequenceStop(level_ - 1))
        --level_;
    if (level_ == 0) return;
    const int top = level_ - 1;
    if (IsSequenceStop(top)) {
        const int start = MatchingStart(top);
        // Where the step stands now: renumbering the rows it brought or took may have
        // dropped entries before it.
        if (ApplyStep(top - 1, top - 1 - start, -1, true)) level_ = stepLow_ - 1;
        grid_->RepaintGrid();
    } else {
        const TRealRow row(items_.Entry(top).Row());
        if (ApplyStep(top, 1, -1, true)) level_ = stepLow_;
        if (row >= TRealRow(0) && grid_->IsRowShown(row)) grid_->RepaintCell(grid_->Col(), grid_->ShownRowOf(row).Index());
    }
    stepLow_ = stepCount_ = 0;
    grid_->StepEnded();
}

void TExtGridUndoRedo::Redo()
{
    if (!grid_ || level_ >= items_.Count() || !grid_->EndEditForHistory()) return;
    while (level_ < items_.Count() && items_.Entry(level_).IsMarker() && !IsSequenceStart(level_))
        ++level_;
    if (level_ >= items_.Count()) return;
    if (IsSequenceStart(level_)) {
        const int stop = MatchingStop(level_);
        if (ApplyStep(level_ + 1, stop - level_ - 1, 1, false)) level_ = stepLow_ + stepCount_ + 1;
        grid_->RepaintGrid();
    } else if (ApplyStep(level_, 1, 1, false)) {
        level_ = stepLow_ + stepCount_;
    }
    stepLow_ = stepCount_ = 0;
    grid_->StepEnded();
}

void TExtGridUndoRedo::Reset()
{
    items_.Clear();
    level_ = 0;
    reach_ = Unreached();
    columnAside_ = false;
    nextKeptId_ = 0;
    trimWaitsForStep_ = false;
}

TUndoStep::TUndoStep(TExtGridUndoRedo* History) : history_(History)
{
    if (history_) history_->OpenStep();
}

TUndoStep::~TUndoStep()
{
    if (history_) history_->CloseStep();
}
