#include <gtest/gtest.h>

#include <string>

#include "../../DropOnPoint.h"
#include "../../LockedCellCases.h"
#include "../../UndoKeys.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/Input.h"

// A block of cells moved by drag and drop within its grid loses no text: where a cell it
// would land on is locked, the whole move is refused and every cell stays as it was, with
// nothing in the history; where every cell takes it, the move is one step that one Ctrl+Z
// takes back. As text and as the grid's own cells alike, whatever the grid's shape.

namespace {

// How the dragged cells travel.
struct TCarrier {
    const char* carried;
    bool cellFormat;
};
const TCarrier kCarriers[] = {{"as text", false}, {"as the grid's own cells", true}};

class MoveDropOntoLockedCells : public LockedShapeTest {
protected:
    void SetUp() override
    {
        LockedShapeTest::SetUp();
        form.SetClientSize(700, 420);
        grid->SetBounds(0, 0, 680, 300);
        // A grid that drags its cells cannot be editing, so a drop pastes always.
        grid->SetOptions(grid->Options() + TGridOptions{goRangeSelect} - TGridOptions{goEditing});
        grid->Navigation()->AllowClipboardAlways = true;
        grid->DragDropSettings()->OleDropSource = true;
        grid->DragDropSettings()->SetOleDropTarget(true);
    }

    // Starts afresh, carrying the cells as text or in the grid's own format; false when the
    // shape shows no block of two by two cells at "2,5" with a column right of it.
    bool Prepare(bool CellFormat)
    {
        grid->SetParent(nullptr);
        SetUp();
        grid->Navigation()->AllowFmtClipboard = CellFormat;
        at = DisplayCellShowing(*grid, "2,5");
        return at.X >= 0 && at.Y + 1 <= grid->LastNormalRow() && at.X + 2 < grid->ColCount();
    }

    // Drags the block of two by two cells at "2,5" one column to the right, onto itself.
    void MoveBlockRight()
    {
        grid->SetSelection({at.X, at.Y, at.X + 1, at.Y + 1});
        drop.Drag(*grid, at, *grid, {at.X + 1, at.Y});
    }

    // A column grid edits always, and an editing grid drags none of its cells: a block of two
    // by two cells comes from a plain grid below it instead, onto the cell right of "2,5".
    TExtStringGrid* MoveBlockFromBelow()
    {
        auto* source = new TExtStringGrid(&form);
        source->SetParent(&form);
        source->SetBounds(0, 310, 400, 100);
        source->SetFixedRows(0);
        source->SetFixedCols(0);
        source->SetColCount(2);
        source->SetRowCount(2);
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 2; ++r)
                source->SetCells(c, r, "m" + std::to_string(c) + std::to_string(r));
        source->SetOptions(source->Options() + TGridOptions{goRangeSelect});
        source->Navigation()->AllowFmtClipboard = grid->Navigation()->AllowFmtClipboard;
        source->DragDropSettings()->OleDropSource = true;
        source->SetSelection({0, 0, 1, 1});
        drop.Drag(*source, {0, 0}, *grid, {at.X + 1, at.Y});
        return source;
    }

    // The stored cell shown at a display place.
    template <class TCells> auto& StoredAt(TCells& Cells, int DisplCol, int DisplRow) const
    {
        return Cells[static_cast<size_t>(grid->RealRowIndex(DisplRow))]
                    [static_cast<size_t>(grid->RealColIndex(DisplCol))];
    }

    TPoint at{-1, -1};
    TDropOnPoint drop;
};

TEST_P(MoveDropOntoLockedCells, AMoveOntoALockedCellIsRefusedWhole)
{
    for (const auto& carrier : kCarriers) {
        SCOPED_TRACE(carrier.carried);
        if (!Prepare(carrier.cellFormat)) GTEST_SKIP() << "the shape shows no block at 2,5";
        // The cell the block's bottom right cell would land on, outside the block, locked
        // where its lock is kept: at the base of a merged block it lies in.
        const TPoint locked = grid->BaseCell(grid->RealColIndex(at.X + 2), at.Y + 1);
        GetParam().Lock.Lock(*grid, locked.X, locked.Y);
        TExtGridUndoRedo* history = KeyedUndoHistory(form, *grid);
        const TStoredCells before = StoredCellsOf(*grid);
        if (GetParam().Lock.ColumnGrid) {
            TExtStringGrid* source = MoveBlockFromBelow();
            EXPECT_EQ(source->Cells(1, 1), "m11") << "the source keeps its cells";
            EXPECT_EQ(source->Cells(0, 0), "m00") << "the source keeps its cells";
        } else {
            MoveBlockRight();
        }
        ExpectStoredCellsAre(*grid, before, "after the refused move");
        EXPECT_FALSE(history->CanUndo()) << "a refused move is no step";
    }
}

// A move onto cells that all take it, and a copy (Ctrl held) onto a locked cell, lose nothing:
// every cell the block lands on takes its text but a locked one, which keeps its own; a move
// empties the cells it left, a copy leaves the block where it was. Either is one step.
TEST_P(MoveDropOntoLockedCells, WhatLandsIsOneStepThatOneUndoTakesBack)
{
    if (GetParam().Shape.Name.rfind("Block", 0) == 0) GTEST_SKIP() << "a merged block moves as its own";
    if (GetParam().Lock.ColumnGrid) GTEST_SKIP() << "a column grid drags none of its cells";
    const struct {
        const char* drop;
        DWORD keys;
        bool lockTarget;
    } drops[] = {
        {"a move onto cells that take it", 0, false},
        {"a copy onto a locked cell", MK_CONTROL, true},
    };
    for (const auto& d : drops)
        for (const auto& carrier : kCarriers) {
            SCOPED_TRACE(std::string(d.drop) + " " + carrier.carried);
            if (!Prepare(carrier.cellFormat)) GTEST_SKIP() << "the shape shows no block at 2,5";
            const TPoint locked{at.X + 2, at.Y + 1};
            if (d.lockTarget) GetParam().Lock.Lock(*grid, grid->RealColIndex(locked.X), locked.Y);
            TExtGridUndoRedo* history = KeyedUndoHistory(form, *grid);
            const TStoredCells before = StoredCellsOf(*grid);
            TStoredCells landed = before;
            for (int r = at.Y; r <= at.Y + 1; ++r) {
                if (d.keys != MK_CONTROL) StoredAt(landed, at.X, r) = "";
                for (int c = at.X; c <= at.X + 1; ++c)
                    if (!d.lockTarget || TPoint{c + 1, r} != locked)
                        StoredAt(landed, c + 1, r) = StoredAt(before, c, r);
            }
            drop.Keys = d.keys;
            MoveBlockRight();
            ExpectStoredCellsAre(*grid, landed, "the block landed one column right");
            SendKey('Z', TShiftState{ssCtrl});
            ExpectStoredCellsAre(*grid, before, "after one undo");
            EXPECT_FALSE(history->CanUndo()) << "the drop was one step";
        }
}

INSTANTIATE_TEST_SUITE_P(Locks, MoveDropOntoLockedCells, testing::ValuesIn(AllLockedShapes()),
                         LockedShapeParamName);

} // namespace
