/*
 * Keeps, for each file field, its real column, kGone or kAside. Two subscriptions made in the
 * constructor maintain it: renumberings rewrite the entries and a contents notice clears them.
 * Took replaces the whole record, and Columns and FieldOf only read it.
 */
#include "grid/exchange/ColumnsRead.h"

#include <algorithm>

TColumnsRead::TColumnsRead(TRenumberingNotice& Lines, TContentsNotice& Contents)
    : FFollowing(Lines.Listen([this](const TRenumbering& Change) { Follow(Change); })),
      FForgetting(Contents.Listen([this] { FFields.clear(); }))
{
}

void TColumnsRead::Took(const std::vector<std::optional<TRealCol>>& Columns)
{
    FFields.clear();
    for (const std::optional<TRealCol>& col : Columns)
        FFields.push_back(col ? col->Index() : kAside);
}

std::vector<TRealCol> TColumnsRead::Columns() const
{
    std::vector<TRealCol> columns;
    for (const int col : FFields)
        if (col >= 0) columns.emplace_back(col);
    return columns;
}

std::optional<int> TColumnsRead::FieldOf(std::optional<TRealCol> Col) const
{
    // Returns the first matching field; an empty Col searches for kAside.
    const auto at = std::find(FFields.begin(), FFields.end(), Col ? Col->Index() : kAside);
    if (at == FFields.end()) return std::nullopt;
    return static_cast<int>(at - FFields.begin());
}

// The column the grouping takes out comes back as the same field, though its removal and
// return renumber the columns as any other removal and insert do.
void TColumnsRead::Follow(const TRenumbering& Change)
{
    if (!Change.ChangesColumns()) return;
    if (const auto aside = Change.ColumnSetAside()) {
        // Every field on the aside column becomes kAside; a later put-back gives all of them the
        // returned index.
        std::replace(FFields.begin(), FFields.end(), aside->Index(), kAside);
        return;
    }
    if (const auto back = Change.ColumnPutBack()) {
        std::replace(FFields.begin(), FFields.end(), kAside, back->Index());
        return;
    }
    for (int& col : FFields) {
        // kGone and kAside fields are not mapped; a column the renumbering drops maps to nothing
        // and becomes kGone.
        if (col < 0) continue;
        const auto cell = Change.Map(TStoredCell{TRealCol(col), TRealRow(0)});
        col = cell ? cell->Col.Index() : kGone;
    }
}
