#pragma once
#include <vector>

#include "grid/foundation/model/Renumbering.h"
#include "grid/foundation/model/RowIndex.h"

// How deep each stored row stands under nodes: its indent, its node's glyph and the search
// for its parent read it. A row's level is the row's own, shown or not, and moves with the
// row's cell in column 0, where its node's mark lives, through every change the row axis
// announces. The list ends with the last row under a node, so that a grid without nodes
// keeps nothing and its changes of rows move nothing here.
class TNodeLevels {
public:
    int Level(TRealRow Row) const;
    // No level falls below 0.
    void Change(TRealRow Row, int Delta);
    void Set(TRealRow Row, int Level);
    void Follow(const TRenumbering& Change);

private:
    // The rows at level 0 that end the list leave it.
    void TrimEnd();

    // By stored row; the rows past its end stand at level 0.
    std::vector<int> FLevels;
};
