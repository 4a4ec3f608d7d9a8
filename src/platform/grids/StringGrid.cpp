/*
 * The draw grid passes each hook to its event, but only while Quiet() is false. The string grid
 * keeps a text and an object per cell in a TGridCellStore and keeps the store's row width in step
 * with ColCount through SizeChanged. Text typed in the inplace editor is written to the cell
 * before OnSetEditText runs. Column and row moves shift the stored cells before the move events
 * fire.
 */
#include "platform/grids/Grids.h"

// The draw grid's events and the string grid's cells.

bool TCustomDrawGrid::SelectCell(int ACol, int ARow)
{
    // Starts true, so with no handler, or while Quiet(), every cell can be selected.
    bool canSelect = true;
    if (OnSelectCell && !Quiet()) OnSelectCell(this, ACol, ARow, canSelect);
    return canSelect;
}

std::string TCustomDrawGrid::GetEditText(int ACol, int ARow)
{
    std::string value;
    if (OnGetEditText && !Quiet()) OnGetEditText(this, ACol, ARow, value);
    return value;
}

std::string TCustomDrawGrid::GetEditMask(int ACol, int ARow)
{
    // With no handler the mask stays empty, which gives the editor no mask.
    std::string value;
    if (OnGetEditMask && !Quiet()) OnGetEditMask(this, ACol, ARow, value);
    return value;
}

void TCustomDrawGrid::SetEditText(int ACol, int ARow, const std::string& Value)
{
    if (OnSetEditText && !Quiet()) OnSetEditText(this, ACol, ARow, Value);
}

void TCustomDrawGrid::ColumnMoved(int FromIndex, int ToIndex)
{
    if (OnColumnMoved && !Quiet()) OnColumnMoved(this, FromIndex, ToIndex);
}

void TCustomDrawGrid::RowMoved(int FromIndex, int ToIndex)
{
    if (OnRowMoved && !Quiet()) OnRowMoved(this, FromIndex, ToIndex);
}

void TCustomDrawGrid::TopLeftChanged()
{
    // The base grid reacts first, then the event reports the new top-left.
    TCustomGrid::TopLeftChanged();
    if (OnTopLeftChanged && !Quiet()) OnTopLeftChanged(this);
}

// The store's row width starts at the grid's first column count, and SizeChanged keeps it in step
// from then on.
TStringGrid::TStringGrid(TComponent* owner) : TDrawGrid(owner) { store_.SetRowColumns(ColCount()); }

void TStringGrid::SizeChanged(int OldColCount, int OldRowCount)
{
    // The store takes the new row width before the base grid reacts to the new counts.
    RowCellCountChanged();
    TDrawGrid::SizeChanged(OldColCount, OldRowCount);
}

std::string TStringGrid::Cells(int ACol, int ARow) const { return store_.Text(ACol, ARow); }

void TStringGrid::SetCells(int ACol, int ARow, const std::string& Value)
{
    // Writing the text a cell already holds changes nothing and repaints nothing.
    if (store_.Text(ACol, ARow) == Value) return;
    store_.SetText(ACol, ARow, Value);
    StoredCellChanged(ACol, ARow);
}

TObject* TStringGrid::Objects(int ACol, int ARow) const { return store_.Object(ACol, ARow); }

// Unlike SetCells, setting an object repaints nothing.
void TStringGrid::SetObjects(int ACol, int ARow, TObject* Value) { store_.SetObject(ACol, ARow, Value); }

// Rows and columns copy the stored cells as they are, objects included.
TGridStrings TStringGrid::Line(bool column, int index) const
{
    TGridStrings line;
    // A column holds RowCount cells and a row holds ColCount cells, so stored cells beyond the
    // count are left out. For example, Rows(2) in a grid of 5 columns copies cells (0,2) to (4,2).
    const int count = column ? RowCount() : ColCount();
    for (int i = 0; i < count; ++i) {
        const int c = column ? index : i, r = column ? i : index;
        line.Add(store_.Text(c, r), store_.Object(c, r));
    }
    return line;
}

void TStringGrid::SetLine(bool column, int index, const TGridStrings& value)
{
    // Only value.Count() cells are written, starting at index 0, even past ColCount or RowCount.
    // Later cells keep their contents, and a cell with no matching object gets nullptr.
    for (int i = 0; i < value.Count(); ++i) {
        const int c = column ? index : i, r = column ? i : index;
        store_.SetText(c, r, value.Strings[i]);
        store_.SetObject(c, r, i < static_cast<int>(value.Objects.size()) ? value.Objects[i] : nullptr);
    }
    // The whole line is repainted once instead of once per cell.
    if (column)
        InvalidateCol(index);
    else
        InvalidateRow(index);
}

TGridStrings TStringGrid::Rows(int ARow) const { return Line(false, ARow); }
void TStringGrid::SetRows(int ARow, const TGridStrings& Value) { SetLine(false, ARow, Value); }
TGridStrings TStringGrid::Cols(int ACol) const { return Line(true, ACol); }
void TStringGrid::SetCols(int ACol, const TGridStrings& Value) { SetLine(true, ACol, Value); }

std::string TStringGrid::GetEditText(int ACol, int ARow)
{
    // The handler sees the stored text and may replace it.
    std::string value = Cells(ACol, ARow);
    if (OnGetEditText && !Quiet()) OnGetEditText(this, ACol, ARow, value);
    return value;
}

void TStringGrid::SetEditText(int ACol, int ARow, const std::string& Value)
{
    // The cell already holds the new text when OnSetEditText runs.
    SetCells(ACol, ARow, Value);
    TDrawGrid::SetEditText(ACol, ARow, Value);
}

void TStringGrid::ColumnMoved(int FromIndex, int ToIndex)
{
    // The store moves its cells first so that the repaint and the event both find them in their
    // new places; every line between the two indexes shifts.
    store_.MoveColumn(FromIndex, ToIndex);
    Invalidate();
    TDrawGrid::ColumnMoved(FromIndex, ToIndex);
}

void TStringGrid::RowMoved(int FromIndex, int ToIndex)
{
    store_.MoveRow(FromIndex, ToIndex);
    Invalidate();
    TDrawGrid::RowMoved(FromIndex, ToIndex);
}
