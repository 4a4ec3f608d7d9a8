#pragma once
#include <cstddef>
#include <cstdint>

// What a sheet's cells will take in the grid that loads them, priced before it loads them.
// The grid keeps a row's cells up to its last written one, so a row costs its last column
// whatever it holds: one value in column XFD takes 16,384 cells, and a small file of such
// rows would take gigabytes. The bound is far above an ordinary sheet of a million cells.
class TSheetGridCost {
public:
    static constexpr uint64_t kMaxBytes = uint64_t{320} << 20;

    // A row kept up to Cells cells.
    void AddRow(int Cells);
    // Cells more in the row priced last, which its later cells widen.
    void AddCells(int Count);
    // A text of that many bytes in a cell.
    void AddText(size_t Bytes);
    uint64_t Bytes() const { return FBytes; }
    bool Fits() const { return FBytes <= kMaxBytes; }
    // Rows rows, each kept up to Cells cells.
    static TSheetGridCost OfArea(int Cells, int Rows);

private:
    uint64_t FBytes = 0;
};
