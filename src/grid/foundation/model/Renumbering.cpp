/*
 * Describes one renumbering of the stored rows or the real columns and applies it to lines, cells,
 * rows and per-row lists. The factory functions fill the axis, the kind and either the three
 * numbers or the line list. MapLine gives one old line's new place, or -1 when it is gone, and
 * Map, MapRow and PlaceOfRow build on it. FirstChangedLine lets Keeps and FollowRowValues skip any
 * holder whose lines all stand before the change. InColumns narrows a change of rows to a range of
 * columns, and works only on a temporary.
 */
#include "grid/foundation/model/Renumbering.h"

#include <algorithm>
#include <utility>

#include "grid/foundation/model/LineMove.h"

TRenumbering TRenumbering::Removed(const std::vector<TRealRow>& Rows)
{
    TRenumbering change(TAxis::Rows, TKind::Remove, 0, 0);
    for (const TRealRow row : Rows)
        change.FLines.push_back(row.Index());
    return change;
}

TRenumbering TRenumbering::Inserted(const std::vector<TRealRow>& Before)
{
    TRenumbering change(TAxis::Rows, TKind::InsertBefore, 0, 0);
    for (const TRealRow row : Before)
        change.FLines.push_back(row.Index());
    return change;
}

TRenumbering TRenumbering::Removed(TRealCol At, int Count)
{
    TRenumbering change(TAxis::Cols, TKind::Remove, 0, 0);
    for (int k = 0; k < Count; ++k)
        change.FLines.push_back(At.Index() + k);
    return change;
}

TRenumbering TRenumbering::Moved(TRealRow From, int Count, TRealRow To)
{
    return {TAxis::Rows, TKind::Move, From.Index(), Count, To.Index()};
}

TRenumbering TRenumbering::Moved(TRealCol From, TRealCol To) { return {TAxis::Cols, TKind::Move, From.Index(), 1, To.Index()}; }

TRenumbering TRenumbering::Reordered(std::vector<int> NewRowOfOld)
{
    TRenumbering change(TAxis::Rows, TKind::Reorder, 0, 0);
    change.FLines = std::move(NewRowOfOld);
    return change;
}

TRenumbering TRenumbering::InColumns(TRealCol First, TRealCol Last) &&
{
    // Map, Keeps and FollowRowValues test against this range; by default it spans every column.
    FFirstCol = First.Index();
    FLastCol = Last.Index();
    return std::move(*this);
}

int TRenumbering::MapLine(int Line) const
{
    switch (FKind) {
    case TKind::Insert: return Line >= FA ? Line + FB : Line;
    case TKind::InsertBefore:
        return Line + static_cast<int>(std::upper_bound(FLines.begin(), FLines.end(), Line) - FLines.begin());
    case TKind::Remove: {
        const auto at = std::lower_bound(FLines.begin(), FLines.end(), Line);
        if (at != FLines.end() && *at == Line) return -1;
        return Line - static_cast<int>(at - FLines.begin());
    }
    case TKind::Move: return TLineMove{FA, FB, FC}.Map(Line);
    case TKind::Swap: return Line == FA ? FB : Line == FB ? FA : Line;
    case TKind::Cut: return Line >= FA ? -1 : Line;
    case TKind::Reorder:
        // Lines past the list's end keep their place.
        return Line >= 0 && Line < static_cast<int>(FLines.size()) ? FLines[static_cast<size_t>(Line)] : Line;
    case TKind::Aside:
    case TKind::Back: break;
    }
    return Line;
}

int TRenumbering::FirstChangedLine() const
{
    switch (FKind) {
    case TKind::Insert:
    case TKind::Cut: return FA;
    case TKind::InsertBefore:
    // An empty list changes nothing, so INT_MAX keeps every line.
    case TKind::Remove: return FLines.empty() ? INT_MAX : FLines.front();
    case TKind::Move: return std::min(FA, FC);
    case TKind::Swap: return std::min(FA, FB);
    case TKind::Reorder: break;
    case TKind::Aside:
    case TKind::Back: return INT_MAX;
    }
    return 0;
}

bool TRenumbering::Keeps(TStoredCell Last) const
{
    // A cell in a column before the changed range stays put, whatever its row.
    if (FAxis == TAxis::Rows) return Last.Row.Index() < FirstChangedLine() || Last.Col.Index() < FFirstCol;
    return Last.Col.Index() < FirstChangedLine();
}

// Inserts and removals shift the list in place, walking it once, so that rows opened or
// removed one at a time cost what the cells' own rows cost, and take no new list.
void TRenumbering::FollowRowValues(std::vector<int>& Values, TRealCol Col) const
{
    const int size = static_cast<int>(Values.size());
    // A list that ends before the first changed line has nothing to move, since rows past its end
    // already read as 0.
    if (FAxis != TAxis::Rows || Col.Index() < FFirstCol || Col.Index() > FLastCol || size == 0 ||
        FirstChangedLine() >= size)
        return;
    const auto at = [&Values](int Line) -> int& { return Values[static_cast<size_t>(Line)]; };
    const auto reach = [&Values](int End) {
        if (End > static_cast<int>(Values.size())) Values.resize(static_cast<size_t>(End), 0);
    };
    switch (FKind) {
    case TKind::Insert:
        Values.insert(Values.begin() + FA, static_cast<size_t>(FB), 0);
        return;
    case TKind::InsertBefore: {
        // From the end: each row goes to its new place, and the rows opened before it go
        // just above it.
        const auto within = std::lower_bound(FLines.begin(), FLines.end(), size);
        auto opened = within;
        // The list grows by one slot for each row opened before a line it holds. With size 3 and
        // FLines {0,2}, the list becomes [0, v0, v1, 0, v2], which matches MapLine.
        reach(size + static_cast<int>(within - FLines.begin()));
        int write = static_cast<int>(Values.size());
        // The walk runs from the end, and write never falls below line, so no value is overwritten
        // before it is read.
        for (int line = size - 1; line >= 0; --line) {
            at(--write) = at(line);
            for (; opened != FLines.begin() && *(opened - 1) == line; --opened)
                at(--write) = 0;
        }
        return;
    }
    case TKind::Remove: {
        auto gone = FLines.begin();
        int write = 0;
        for (int line = 0; line < size; ++line) {
            if (gone != FLines.end() && *gone == line) {
                ++gone;
                continue;
            }
            // Here write never exceeds line, so copying forward only fills slots that were already
            // read.
            at(write++) = at(line);
        }
        Values.resize(static_cast<size_t>(write));
        return;
    }
    case TKind::Move: {
        reach(std::max(FA, FC) + FB);
        const auto place = [&Values](int Line) { return Values.begin() + Line; };
        if (FC < FA)
            std::rotate(place(FC), place(FA), place(FA + FB));
        else
            std::rotate(place(FA), place(FA + FB), place(FC + FB));
        return;
    }
    case TKind::Swap:
        reach(std::max(FA, FB) + 1);
        std::swap(at(FA), at(FB));
        return;
    case TKind::Cut:
        Values.resize(static_cast<size_t>(FA));
        return;
    case TKind::Reorder: {
        // A permutation cannot be done in place in one pass, so it goes to a new list. Zero values
        // are skipped because the new list already holds 0.
        std::vector<int> moved(std::max(Values.size(), FLines.size()), 0);
        for (int line = 0; line < size; ++line)
            if (at(line) != 0) moved[static_cast<size_t>(MapLine(line))] = at(line);
        Values = std::move(moved);
        return;
    }
    case TKind::Aside:
    case TKind::Back: return;
    }
}

std::optional<TStoredCell> TRenumbering::Map(TStoredCell Cell) const
{
    // Cells outside the changed columns keep their row.
    if (FAxis == TAxis::Rows && (Cell.Col.Index() < FFirstCol || Cell.Col.Index() > FLastCol)) return Cell;
    const int line = MapLine(FAxis == TAxis::Rows ? Cell.Row.Index() : Cell.Col.Index());
    if (line < 0) return std::nullopt;
    if (FAxis == TAxis::Rows) return TStoredCell{Cell.Col, TRealRow(line)};
    return TStoredCell{TRealCol(line), Cell.Row};
}

std::optional<TRealRow> TRenumbering::MapRow(TRealRow Row) const
{
    if (FAxis == TAxis::Cols) return Row;
    const int line = MapLine(Row.Index());
    if (line < 0) return std::nullopt;
    return TRealRow(line);
}

TRealRow TRenumbering::PlaceOfRow(TRealRow Row) const
{
    if (const auto row = MapRow(Row)) return *row;
    // Only a removal leaves a place to name; a row lost any other way has none.
    if (FKind != TKind::Remove) return TRealRow(-1);
    // The rows gone before it, itself included, no longer stand before the row after it.
    const auto gone = std::lower_bound(FLines.begin(), FLines.end(), Row.Index()) - FLines.begin();
    return TRealRow(Row.Index() - static_cast<int>(gone));
}
