/*
 * Holds the current cell and the anchor, the two opposite corners of the selection, and the
 * options that decide how they move. Moves go through MoveCurrent, which checks the index, asks
 * SelectCell, closes the editor, applies the range and row-select rules, scrolls and repaints the
 * old and new selections through SelectionMoved. GridRectPixels clips a block of cells to client
 * pixels so that only the visible part is invalidated. MoveLine reorders an axis and remaps the
 * current cell and the anchor with Shifted, then sends the moved and size notifications.
 */
#include <algorithm>

#include "platform/grids/Grids.h"

// The current cell, the selection, the options and the notifications around them.

TGridRect TCustomGrid::Selection() const
{
    // The corners are sorted apart: current (2, 5) with anchor (4, 1) gives the block from (2, 1)
    // to (4, 5).
    return {std::min(current_.X, anchor_.X), std::min(current_.Y, anchor_.Y), std::max(current_.X, anchor_.X),
            std::max(current_.Y, anchor_.Y)};
}

void TCustomGrid::SetSelection(const TGridRect& rect)
{
    const TGridRect old = Selection();
    const TGridCoord oldCurrent = current_;
    // The block's top-left becomes the anchor and its bottom-right the current cell, with no range
    // check and no SelectCell.
    anchor_ = rect.TopLeft();
    current_ = rect.BottomRight();
    SelectionMoved(old);
    if (current_ != oldCurrent) CurrentCellPlaced();
}

void TCustomGrid::SetCol(int col)
{
    // An unchanged column does nothing; FocusCell moves the anchor along with the current cell.
    if (col != current_.X) FocusCell(col, current_.Y, true);
}

void TCustomGrid::SetRow(int row)
{
    if (row != current_.Y) FocusCell(current_.X, row, true);
}

void TCustomGrid::SetOptions(TGridOptions options)
{
    OptionsChosen();
    ApplyOptions(options);
}

void TCustomGrid::ApplyOptions(TGridOptions options)
{
    if (options == options_) return;
    // An options set equal to the current one returns first. Row select drops goAlwaysShowEditor,
    // since the editor never shows in that mode.
    if (options.Contains(goRowSelect)) options -= goAlwaysShowEditor;
    options_ = options;
    // Without goEditing an open editor would keep taking text that nothing asked for.
    if (!options.Contains(goEditing) || options.Contains(goRowSelect))
        HideEditor();
    else if (options.Contains(goAlwaysShowEditor))
        ShowEditor();
    // Placing the current cell again gives it the row-select shape: the anchor goes to the last
    // column and current.X to fixedCols_.
    if (options.Contains(goRowSelect) && current_.X >= 0 && current_.Y >= 0 && current_.X < ColCount() &&
        current_.Y < RowCount())
        MoveCurrent(current_.X, current_.Y, true, false);
    Invalidate();
}

bool TCustomGrid::SelectCell(int, int) { return true; }

void TCustomGrid::FocusCell(int ACol, int ARow, bool MoveAnchor)
{
    MoveCurrent(ACol, ARow, MoveAnchor, true);
    UpdateEditor();
    Click();
}

void TCustomGrid::MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show)
{
    MoveCurrent(ACol, ARow, MoveAnchor, Show);
}

void TCustomGrid::MoveCurrent(int col, int row, bool moveAnchor, bool show)
{
    // An out-of-range index throws, and a veto from SelectCell leaves the current cell, the anchor
    // and the view unchanged.
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        throw EInvalidGridOperation("Grid index out of range");
    if (!SelectCell(col, row)) return;
    const TGridRect old = Selection();
    current_ = {col, row};
    if (!options_.Contains(goAlwaysShowEditor)) HideEditor();
    // The anchor stays only when goRangeSelect is set and moveAnchor is false, so the selection is
    // extended; otherwise it follows the current cell.
    if (moveAnchor || !options_.Contains(goRangeSelect)) {
        anchor_ = current_;
        if (options_.Contains(goRowSelect)) anchor_.X = ColCount() - 1;
    }
    if (options_.Contains(goRowSelect)) current_.X = fixedCols_;
    // Scrolling uses the requested column, not current_.X, which row select may have moved to the
    // first scrolling column.
    if (show) ScrollCellIntoView(col, row);
    SelectionMoved(old);
}

void TCustomGrid::MoveAnchor(TGridCoord anchor)
{
    // Without range select there is no separate anchor, so this becomes a plain move of the
    // current cell.
    if (!options_.Contains(goRangeSelect)) {
        MoveCurrent(anchor.X, anchor.Y, true, true);
        return;
    }
    const TGridRect old = Selection();
    anchor_ = anchor;
    if (options_.Contains(goRowSelect)) anchor_.X = ColCount() - 1;
    ScrollCellIntoView(anchor.X, anchor.Y);
    SelectionMoved(old);
}

// The client pixels of the visible part of a block of cells; empty when none shows.
TRect TCustomGrid::GridRectPixels(const TGridRect& rect) const
{
    const TRect client = ClientRect();
    int x0, x1, y0, y1;
    // The rows first: a paste or an undo asks for many cells below or above the view, and
    // those are known not to show before the columns cost anything.
    if (!ShownSpan(rows_, fixedRows_, topRow_, client.Height(), std::max(0, rect.Top), rect.Bottom, y0, y1) ||
        !ShownSpan(cols_, fixedCols_, leftCol_, client.Width(), std::max(0, rect.Left), rect.Right, x0, x1))
        return {};
    return MirrorRect(Rect(x0, y0, x1, y1));
}

bool TCustomGrid::ShownSpan(const TGridAxis& axis, int fixed, int first, int extent, int from, int to,
                            int& p0, int& p1) const
{
    // Scrolled-off scrolling cells are trimmed to `first`, and the end is cut to the last cell
    // that shows; p1 includes the grid line after the last cell.
    if (from >= fixed) from = std::max(from, first);
    to = std::min(to, axis.Count() - 1);
    if (from < 0 || from > to) return false;
    const int lastShown = axis.IndexAt(first, extent - axis.Span(0, fixed, gridLineWidth_), gridLineWidth_);
    to = std::min(to, lastShown);
    if (from > to) return false;
    p0 = AxisPos(axis, fixed, first, from);
    p1 = AxisPos(axis, fixed, first, to) + std::max(0, axis.Extent(to)) + gridLineWidth_;
    return true;
}

void TCustomGrid::SelectionMoved(const TGridRect& old)
{
    const TGridRect now = Selection();
    // An unchanged selection repaints nothing.
    if (old == now) return;
    InvalidateRect(GridRectPixels(old));
    InvalidateRect(GridRectPixels(now));
}

void TCustomGrid::InvalidateCell(int ACol, int ARow)
{
    // Nothing is invalidated while HoldsRepaintBack() is true.
    if (!HoldsRepaintBack()) InvalidateRect(GridRectPixels({ACol, ARow, ACol, ARow}));
}

void TCustomGrid::InvalidateRow(int ARow)
{
    if (!HoldsRepaintBack()) InvalidateRect(GridRectPixels({0, ARow, ColCount() - 1, ARow}));
}

void TCustomGrid::InvalidateCol(int ACol)
{
    if (!HoldsRepaintBack()) InvalidateRect(GridRectPixels({ACol, 0, ACol, RowCount() - 1}));
}

// --- notifications with their standard behaviour ------------------------------------

void TCustomGrid::SizeChanged(int, int) {}

void TCustomGrid::SizesChanged()
{
    // The origin is clamped first, so the scroll range and the editor's placement use a valid
    // origin.
    ClampTopLeft();
    UpdateScrollRange();
    UpdateEditor();
    Invalidate();
}

void TCustomGrid::ColWidthsChanged() { SizesChanged(); }
void TCustomGrid::RowHeightsChanged() { SizesChanged(); }

void TCustomGrid::TopLeftChanged()
{
    if (editorMode_ && inplaceEdit_) UpdateEditor();
}

void TCustomGrid::ColumnMoved(int, int) {}
void TCustomGrid::RowMoved(int, int) {}

namespace {

// Where an index goes when the item at `from` moves to `to`.
int Shifted(int index, int from, int to)
{
    // For from 2 and to 5: index 2 goes to 5, indexes 3 to 5 move down to 2 to 4, and 6 stays. For
    // from 5 and to 2: indexes 2 to 4 become 3 to 5.
    if (index == from) return to;
    if (from < to && index > from && index <= to) return index - 1;
    if (from > to && index >= to && index < from) return index + 1;
    return index;
}

} // namespace

void TCustomGrid::MoveColumn(int FromIndex, int ToIndex) { MoveLine(true, FromIndex, ToIndex); }
void TCustomGrid::MoveRow(int FromIndex, int ToIndex) { MoveLine(false, FromIndex, ToIndex); }

void TCustomGrid::MoveLine(bool column, int from, int to)
{
    if (from == to) return;
    TGridAxis& axis = column ? cols_ : rows_;
    if (from < 0 || to < 0 || from >= axis.Count() || to >= axis.Count())
        throw EInvalidGridOperation("Grid index out of range");
    // The editor closes before the axis moves, so its text is stored through SetEditText at the
    // cell's old index.
    HideEditor();
    axis.Move(from, to);
    int& current = column ? current_.X : current_.Y;
    int& anchor = column ? anchor_.X : anchor_.Y;
    current = Shifted(current, from, to);
    anchor = Shifted(anchor, from, to);
    if (column) {
        ColumnMoved(from, to);
        ColWidthsChanged();
    } else {
        RowMoved(from, to);
        RowHeightsChanged();
    }
}
