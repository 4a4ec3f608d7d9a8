/*
 * Tests that THtmlFilter writes its HTML only from the cells, looks and options it is handed.
 * TPlainCells answers both interfaces from a fixed map of texts and fixed looks, and the test
 * passes that one object as both. The test writes the text once and then checks three things: the
 * style block, the markup of both rows, and the order of export notifications the filter sent
 * back.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "grid/exchange/html/HtmlFilter.h"
#include "grid/foundation/model/ExchangeCells.h"
#include "grid/foundation/model/ExchangeLooks.h"

namespace {

// Two rows of two cells with no grid behind them: what the filter is given is all it writes
// from. The first row's cells are one merged block; the second row's first cell is a node.
class TPlainCells final : public TExchangeCells, public TExchangeLooks {
public:
    // By row, then column.
    std::map<std::pair<int, int>, std::string> Texts{
        {{0, 0}, "merged"}, {{1, 0}, "node"}, {{1, 1}, "http://x.example/a"}};

    // The save range spans rows 0..1 and columns 0..1, so the row and column counts below are both
    // 2 and every saved position can be looked up in Texts.
    int SaveStartRow() const override { return 0; }
    int SaveEndRow() const override { return 1; }
    int SaveStartCol() const override { return 0; }
    int SaveEndCol() const override { return 1; }
    int SaveRowCount() const override { return 2; }
    int SaveColCount() const override { return 2; }
    bool SavesAllRows() const override { return true; }
    bool SavesAllCols() const override { return true; }
    // Saved columns map one to one onto real columns, matching the zero hidden columns reported
    // further down.
    int SavedRealCol(int ACol) const override { return ACol; }
    int SaveEndColWithHidden() const override { return 1; }
    int SavedColLimit() const override { return 2; }
    bool SaveFixedCells() const override { return false; }
    bool SaveHiddenCells() const override { return false; }
    bool SaveFixedCols() const override { return false; }
    bool SaveFixedRows() const override { return false; }
    void SetSaveAreaColCount(int) override {}
    void SetSaveAreaRowCount(int) override {}

    void SaveCell(int ACol, int ARow, std::string& Value) override { Value = Cells(ACol, ARow); }
    void LoadCell(int, int, const std::string&) override {}
    std::string SavedCellText(TShownCell Cell) override { return SavedCellTextOf(Cell); }
    // Texts is keyed by (row, column) while Cells takes (column, row), so the key is swapped; a
    // position with no entry, such as column 1 of row 0, reads as an empty string.
    std::string Cells(int ACol, int ARow) const override
    {
        const auto found = Texts.find({ARow, ACol});
        return found == Texts.end() ? std::string() : found->second;
    }
    void SetCells(int, int, const std::string&) override {}
    TShownCell ShownCellAt(TSelectedCell Place) const override
    {
        return {TRealCol(Place.Col.Index()), Place.Row};
    }
    // Only row 0 reports a merge block anchored at (0, 0); the expected markup shows it as one TD
    // with COLSPAN 2.
    std::optional<TShownMergeBlock> ShownMergedBlock(TSelectedCell Place) const override
    {
        if (Place.Row.Index() != 0) return std::nullopt;
        return TShownMergeBlock{{TDisplCol(0), TDisplRow(0)}, 1, 0};
    }

    int RowCount() const override { return 2; }
    int ColCount() const override { return 2; }
    int FixedRows() const override { return 0; }
    int FixedCols() const override { return 0; }
    int StoredRowCount() const override { return RowCount(); }
    TRealRow StoredRowAt(TDisplRow Row) const override { return TRealRow(Row.Index()); }
    std::string StoredCellText(TStoredCell Cell) const override { return Cells(Cell.Col.Index(), Cell.Row.Index()); }
    int TotalColCount() const override { return 2; }
    int RealColIndex(int ACol) const override { return ACol; }
    void SetRowCount(int) override {}
    void SetColCount(int) override {}
    void SetFixedRows(int) override {}
    void SetFixedCols(int) override {}
    void ReserveRows(int) override {}
    void ReserveRowCells(int, int) override {}
    int KeptRowCount() const override { return 2; }
    int KeptColCount(int) const override { return 2; }
    bool GridCellEmpty(TShownCell Cell) const override { return SavedCellTextOf(Cell).empty(); }
    void SetGridCells(int, int, const std::string&) override {}

    void GetCellAlignmentEx(int, int, TAlignment& HAlign, TVAlignment& VAlign) override
    {
        HAlign = taLeftJustify;
        VAlign = vtaTop;
    }
    int FixedFooters() const override { return 0; }
    int NumHiddenColumns() const override { return 0; }
    int ColWidths(int) const override { return 64; }
    void SetColWidths(int, int) override {}
    int AllColWidths(int) const override { return 64; }
    void SetAllColWidths(int, int) override {}
    int AddNormalRows(int) override { return 0; }
    void DoCellsChanged(const TRect&) override {}
    // Column 1 of row 0 is the covered part of that merge, so the first expected row holds a
    // single TD.
    bool IsMergedNonBaseCell(int ACol, int ARow) const override { return ARow == 0 && ACol == 1; }

    void ContentsReplaced() override {}
    void ColumnsChanged() override {}
    void BeginUpdate() override {}
    void EndUpdate() override {}

    // Records every notification in call order; Notified is mutable because this override is
    // const.
    void ExportNotification(int State, int Row) const override { Notified.push_back({State, Row}); }
    std::function<void(int16_t Percent)> FileProgressReport() override { return {}; }

    // The second column is right-aligned on a light orange; every cell wraps but the first.
    TCellLook CellLook(TSelectedCell Place, TFont& Font) const override
    {
        // Every cell gets black 10 pt Arial, which is why both style classes carry the same
        // colour, size and family.
        Font.SetName("Arial");
        Font.SetSize(10);
        Font.SetColor(0x000000);
        const bool second = Place.Col.Index() == 1;
        // The colours are stored with the red byte lowest, so 0x00CCEEFF comes out as #FFEECC in
        // the CSS. Wrapping is off only for column 0 of row 0, which the markup writes as nowrap.
        return {second ? TColor{0x00CCEEFF} : TColor{0x00FFFFFF}, second ? taRightJustify : taLeftJustify,
                vtaTop, Place.Row.Index() > 0 || second};
    }
    bool IsFixed(int, int) const override { return false; }
    TColor FixedColor() const override { return 0x00808080; }
    // The picture flag is set only for column 0 of row 1, the "node" cell, which the expected
    // markup writes as "+node".
    TCellPicture CellPicture(int ACol, int ARow) const override { return {ACol == 0 && ARow == 1, nullptr}; }

    mutable std::vector<std::pair<int, int>> Notified;

private:
    std::string SavedCellTextOf(TShownCell Cell) const { return Cells(Cell.Col.Index(), Cell.Row.Index()); }
};

TEST(HtmlFilter, WritesFromItsCellsLooksAndOptionsAlone)
{
    TPlainCells cells;
    THtmlOptions options;
    options.URLShow = true;
    const std::string html = THtmlFilter(cells, cells, options).Text("");

    // Left alignment adds no text-align entry, so only the orange class has one.
    const std::string white = "background-color: #FFFFFF;color: #000000;font-size:10pt;font-family: Arial;"
                              "vertical-align: top";
    const std::string orange = "background-color: #FFEECC;color: #000000;font-size:10pt;font-family: Arial;"
                               "text-align: right;vertical-align: top";
    EXPECT_NE(html.find("<style>\r\n.c0 {" + white + "}\r\n.c1 {" + orange + "}\r\n</style>\r\n"),
              std::string::npos)
        << html;
    // Cell (1, 0) wraps and (0, 0) does not, yet both use c0: wrapping goes into a nowrap
    // attribute, not into the class.
    EXPECT_NE(html.find("<TR>\r\n<TD class=\"c0\" COLSPAN=\"2\" nowrap>merged</td>\r\n</TR>\r\n"
                        "<TR>\r\n<TD class=\"c0\">+node</td>\r\n"
                        "<TD class=\"c1\"><a href=\"http://x.example/a\">x.example/a</a></td>\r\n</TR>\r\n"),
              std::string::npos)
        << html;
    // Pins the exact sequence: state 0 with row 0 first, one state 5 for each of rows 0 and 1,
    // then state 2 with row -1.
    const std::vector<std::pair<int, int>> notified{{0, 0}, {5, 0}, {5, 1}, {2, -1}};
    EXPECT_EQ(cells.Notified, notified);
}

} // namespace
