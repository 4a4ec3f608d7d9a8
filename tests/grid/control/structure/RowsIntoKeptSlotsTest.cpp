#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TwoPlainGridsOnForm.h"
#include "grid/control/settings/DragDropSettings.h"
#include "support/TestFiles.h"

// A load of fewer lines than the grid has rows lowers the row count, and the slots of the
// rows it cut keep their cells, as any lowered count does. Rows that come back into those
// slots later, filtered rows shown again after rows came in above them, must come whole:
// nothing of the old rows may show through past the cells a row brings, which would bring
// text back that the load replaced.

namespace {

constexpr int kFileCols = 6, kFileLines = 8;
std::string FileText(int Col, int Line) { return "L" + std::to_string(Col) + "r" + std::to_string(Line); }

// The loaded grid on the left, in the shape of the parameter; the other grid on the right,
// plain, gives whole rows to it by the mouse.
class RowsIntoKeptSlotsTest : public TwoPlainGridsOnForm, public testing::WithParamInterface<TGridShape> {
protected:
    void SetUp() override
    {
        TwoPlainGridsOnForm::SetUp();
        FillInShape(*grid, GetParam());
        DragWholeRows(false);
        std::string csv;
        for (int r = 0; r < kFileLines; ++r)
            for (int c = 0; c < kFileCols; ++c)
                csv += (c > 0 ? "," : "") + FileText(c, r) + (c == kFileCols - 1 ? "\r\n" : "");
        WriteTestFile(file, csv);
    }
    // A filter on column 1 that keeps the file's odd lines, in place of whatever filter stood:
    // one switched on already takes its new condition when applied again.
    void KeepOddLines()
    {
        grid->Filter()->Clear();
        const bool active = grid->FilterActive();
        KeepOddRows(*grid, 1);
        if (active) grid->ApplyFilter();
    }
    // The file's line as the loaded grid stores it once its last column went and came back empty.
    static std::vector<std::string> LoadedLine(int Line)
    {
        std::vector<std::string> cells;
        for (int c = 0; c < kFileCols - 1; ++c)
            cells.push_back(FileText(c, Line));
        cells.emplace_back();
        return cells;
    }
    static std::vector<std::string> PlainRow(int Row)
    {
        std::vector<std::string> cells;
        for (int c = 0; c < ShapedGridCols; ++c)
            cells.push_back(ShapedCellText(c, Row));
        return cells;
    }

    TempDir dir;
    const std::string file = dir.File("table.csv");
};

// The file loaded by the program, a filter on, the last column removed, the file's first line
// inserted, which brings the column back; then two rows of the other grid dragged in above the
// filtered ones, and the filter off: every stored row is the file's, the inserted line's or a
// dragged one's, and the other grid has given up its two rows.
TEST_P(RowsIntoKeptSlotsTest, FilteredRowsBackBelowDroppedRowsBringNothingTheLoadReplaced)
{
    grid->LoadFromCSV(file, 0);
    KeepOddLines();
    grid->RemoveCols(kFileCols - 1, 1);
    grid->InsertFromCSV(file, 1);

    const TRect strip = grid->CellRect(0, 1);
    target->SetSelection({target->FixedCols(), 5, target->ColCount() - 1, 6});
    drop.DragTo(*target, {target->FixedCols(), 5}, *grid,
                {(strip.Left + strip.Right) / 2, (strip.Top + strip.Bottom) / 2});
    grid->SetFilterActive(false);

    // The footer, the file's last line, stays last: the inserted line stands above it.
    const bool footer = GetParam() == TGridShape::FixedFooter;
    std::vector<std::string> inserted;
    for (int c = 0; c < kFileCols; ++c)
        inserted.push_back(FileText(c, 0));
    TStoredCells expected{LoadedLine(0), PlainRow(5), PlainRow(6)};
    for (int line = 1; line < kFileLines - (footer ? 1 : 0); ++line)
        expected.push_back(LoadedLine(line));
    expected.push_back(inserted);
    if (footer) expected.push_back(LoadedLine(kFileLines - 1));
    ExpectStoredCellsAre(*grid, expected, "the loaded grid");

    TStoredCells rest;
    for (int r = 0; r < ShapedGridRows; ++r)
        if (r != 5 && r != 6) rest.push_back(PlainRow(r));
    ExpectStoredCellsAre(*target, rest, "the grid the rows left");
}

// A hidden column takes no field of a load, and leaves the filter on it nothing to keep.
const TGridShape kLoadedShapes[] = {TGridShape::Plain, TGridShape::HiddenRowsAbove, TGridShape::FilterActive,
                                    TGridShape::ContractedNode, TGridShape::FixedFooter};
INSTANTIATE_TEST_SUITE_P(Shapes, RowsIntoKeptSlotsTest, testing::ValuesIn(kLoadedShapes), GridShapeParamName);

} // namespace
