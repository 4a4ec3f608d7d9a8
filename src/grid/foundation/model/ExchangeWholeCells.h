#pragma once

class TCellGraphic;
class TCellProperties;

// What the format that carries whole cells (the cell stream) needs of the grid beside
// TExchangeCells: a cell's properties and graphic besides its text, at a real column and a
// display row, and the extents of its column and row. Apart, so that the formats that carry
// texts only see none of it; the grid's adapter of TExchangeCells provides it too
// (control/exchange/).
class TExchangeWholeCells {
public:
    virtual ~TExchangeWholeCells() = default;

    // The cell's properties, nullptr when it has none (StoredCellProperties).
    virtual const TCellProperties* FindCellProperties(int ACol, int ARow) const = 0;
    // The cell's properties, made with the grid's defaults when missing (GetCellProperties).
    virtual TCellProperties* GetCellProperties(int ACol, int ARow) = 0;
    // The cell's graphic, made when missing (CreateCellGraphic), and taken away (RemoveCellGraphic).
    virtual TCellGraphic* CreateCellGraphic(int ACol, int ARow) = 0;
    virtual void RemoveCellGraphic(int ACol, int ARow) = 0;
    // How deep under nodes a row stands (0 outside every node), kept by the row rather than
    // by a cell: the stream carries it with the properties of the row's cell in column 0.
    virtual int NodeLevel(int ARow) const = 0;
    virtual void SetNodeLevel(int ARow, int Level) = 0;
    // Gives properties the values the grid gives a cell's new ones (FillDefaultCellProperties).
    virtual void FillDefaultCellProperties(TCellProperties& Props, int ACol, int ARow) = 0;
    // A row's height (RowHeights).
    virtual int RowHeights(int ARow) const = 0;
    virtual void SetRowHeights(int ARow, int Height) = 0;
    // The fixed columns at the right edge (FixedRightCols).
    virtual int FixedRightCols() const = 0;
    // Empties the cells of the rectangle as the grid's ClearRect does, its columns real ones
    // or shown ones.
    virtual void ClearRect(int ACol1, int ARow1, int ACol2, int ARow2, bool RealCols) = 0;
};
