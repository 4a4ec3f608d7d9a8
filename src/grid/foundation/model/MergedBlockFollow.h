#pragma once
#include <compare>
#include <vector>

class TCellProperties;

// The direction in which the lines of a change run: a change of columns moves the cells of
// a row along it, a change of rows the cells of a column.
enum class TMergeAxis { Cols, Rows };

// Where a cell stood on its line before a change: a place among the lines that were in the
// grid (Space 0), or among lines that came in from elsewhere, such as rows brought back
// into the grid, counted by their stored row (Space 1). Offsets are counted within a space
// only, so that a block never reaches from one into the other.
struct TLinePlace {
    int Space = 0;
    int Line = 0;
    auto operator<=>(const TLinePlace&) const = default;
};

// One cell of a block on the line being followed: where it stands now, where it stood, and
// its properties, which moved with it and still tell its place in the block from before.
struct TFollowedCell {
    int At = 0;
    TLinePlace Was;
    TCellProperties* Props = nullptr;
};

// Whether the properties put their cell in a block.
bool InMergedBlock(const TCellProperties* Props);
// Makes the cell a single cell, out of any block.
void MakeSingle(TCellProperties& Props);

// The merged blocks of one line (a row for a change of columns, a column for a change of
// rows) after the change moved its cells. A block follows its base cell, which holds its
// text: it keeps the base cell's new place and the lines of its own that follow it there
// without a gap, so that it never covers a cell that is not its own. A cell of the block
// that the change took elsewhere, or that lies beyond a line that came between, is a single
// cell again and shows the text it kept under the block; a block whose base line went is no
// block any more. Cells lists the line's cells that were in a block, by rising At.
void FollowMergedBlocks(TMergeAxis Along, const std::vector<TFollowedCell>& Cells);
