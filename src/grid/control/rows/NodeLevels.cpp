/*
 * Keeps node levels per stored row in a list trimmed of trailing zeros, so negative rows and rows
 * past the end read 0.
 */
#include "grid/control/rows/NodeLevels.h"

#include <algorithm>

int TNodeLevels::Level(TRealRow Row) const
{
    const auto at = static_cast<size_t>(Row.Index());
    return Row.Index() >= 0 && at < FLevels.size() ? FLevels[at] : 0;
}

void TNodeLevels::Change(TRealRow Row, int Delta) { Set(Row, Level(Row) + Delta); }

void TNodeLevels::Set(TRealRow Row, int Level)
{
    if (Row.Index() < 0) return;
    const auto at = static_cast<size_t>(Row.Index());
    const int level = std::max(Level, 0);
    if (at >= FLevels.size()) {
        // Setting 0 past the end would only add a trailing zero, so nothing grows.
        if (level == 0) return;
        FLevels.resize(at + 1, 0);
    }
    FLevels[at] = level;
    TrimEnd();
}

void TNodeLevels::Follow(const TRenumbering& Change)
{
    Change.FollowRowValues(FLevels, TRealCol(0));
    TrimEnd();
}

void TNodeLevels::TrimEnd()
{
    while (!FLevels.empty() && FLevels.back() == 0)
        FLevels.pop_back();
}
