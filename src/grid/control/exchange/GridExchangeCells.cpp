/*
 * Adapts the grid to the exchange interfaces the file filters use. Most members forward to the
 * grid's member of the same or a close name, while row counts, replaced contents and change
 * notices add steps of their own. The adapter keeps three records across calls (sheet line places,
 * text file last read, CSV line widths) and the footer captions taken when a load replaces the
 * contents. A load runs in order: ContentsReplaced clears the old contents and takes the footer
 * captions; row counts then move those captions with the footers; finally ColumnsChanged or
 * DoCellsChanged settles them before the grid is told.
 */
#include "grid/control/exchange/GridExchangeCells.h"

#include <algorithm>
#include <utility>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/exchange/LoadedFooters.h"
#include "grid/foundation/model/CellGraphic.h"
#include "grid/rowservices/grouping/RowGrouping.h"

// Each of the three records is built on the same pair of the grid's notices, Lines and Contents.
TGridExchangeCells::TGridExchangeCells(TExtStringGrid& Grid)
    : FGrid(Grid), FSheetLinePlaces(Grid.ContentsNotices().Lines, Grid.ContentsNotices().Contents),
      FTextFileRead(Grid.ContentsNotices().Lines, Grid.ContentsNotices().Contents),
      FCsvLineWidths(Grid.ContentsNotices().Lines, Grid.ContentsNotices().Contents)
{
}

// The save-area queries read the grid's current range on every call, and nothing is cached here.
int TGridExchangeCells::SaveStartRow() const { return FGrid.SaveStartRow(); }
int TGridExchangeCells::SaveEndRow() const { return FGrid.SaveEndRow(); }
int TGridExchangeCells::SaveStartCol() const { return FGrid.SaveStartCol(); }
int TGridExchangeCells::SaveEndCol() const { return FGrid.SaveEndCol(); }
int TGridExchangeCells::SaveRowCount() const { return FGrid.SaveRowCount(); }
int TGridExchangeCells::SaveColCount() const { return FGrid.SaveColCount(); }
bool TGridExchangeCells::SavesAllRows() const { return FGrid.SavesAllRows(); }
bool TGridExchangeCells::SavesAllCols() const { return FGrid.SavesAllCols(); }
int TGridExchangeCells::SavedRealCol(int ACol) const { return FGrid.SavedRealCol(ACol); }
int TGridExchangeCells::SaveEndColWithHidden() const { return FGrid.SaveEndColWithHidden(); }
int TGridExchangeCells::SavedColLimit() const { return FGrid.SavedColLimit(); }
// These four read the grid's public flags directly.
bool TGridExchangeCells::SaveFixedCells() const { return FGrid.SaveFixedCells; }
bool TGridExchangeCells::SaveHiddenCells() const { return FGrid.SaveHiddenCells; }
bool TGridExchangeCells::SaveFixedCols() const { return FGrid.SaveFixedCols; }
bool TGridExchangeCells::SaveFixedRows() const { return FGrid.SaveFixedRows; }
void TGridExchangeCells::SetSaveAreaColCount(int Cols) { FGrid.SetSaveAreaColCount(Cols); }
void TGridExchangeCells::SetSaveAreaRowCount(int Rows)
{
    // The row count is set inside CountedWithoutKeptRows, nested within TLoadedFooters' counting,
    // so the footers' lines are kept around the new count.
    TLoadedFooters(FGrid, FFooterCaptions.From, FFooterCaptions.Texts).CountKeepingLines(*this, Rows, [&] {
        CountedWithoutKeptRows([&] { FGrid.SetSaveAreaRowCount(Rows); });
    });
    // The captions taken at ContentsReplaced then follow the footers to their new rows. They live
    // in FFooterCaptions between calls, since each TLoadedFooters is only a temporary view of
    // them.
    MoveFooterCaptions();
}

// The cells a lowered count kept past the last row are no contents of a file: the rows a
// reader's count adds come empty, for the file's cells alone, and the rows it cuts leave
// nothing that a count raised later would bring back among the file's rows.
void TGridExchangeCells::CountedWithoutKeptRows(const std::function<void()>& SetCount)
{
    // Empties the slots between the shown count and the kept count before counting, so that a
    // raised count does not bring back old cells.
    FGrid.EmptyRowSlots(TDisplRow(FGrid.RowCount()), TDisplRow(FGrid.KeptRowCount()));
    SetCount();
    // Empties them again after counting, because a lowered count leaves the cut rows past the end.
    FGrid.EmptyRowSlots(TDisplRow(FGrid.RowCount()), TDisplRow(FGrid.KeptRowCount()));
}

void TGridExchangeCells::SaveCell(int ACol, int ARow, std::string& Value) { FGrid.SaveCell(ACol, ARow, Value); }
void TGridExchangeCells::LoadCell(int ACol, int ARow, const std::string& Value) { FGrid.LoadCell(ACol, ARow, Value); }
std::string TGridExchangeCells::SavedCellText(TShownCell Cell) { return FGrid.SavedCellText(Cell); }
std::string TGridExchangeCells::Cells(int ACol, int ARow) const { return FGrid.Cells(ACol, ARow); }
void TGridExchangeCells::SetCells(int ACol, int ARow, const std::string& Value) { FGrid.SetCells(ACol, ARow, Value); }
void TGridExchangeCells::GetCellAlignmentEx(int ACol, int ARow, TAlignment& HAlign, TVAlignment& VAlign)
{
    FGrid.GetCellAlignmentEx(ACol, ARow, HAlign, VAlign);
}
TShownCell TGridExchangeCells::ShownCellAt(TSelectedCell Place) const { return FGrid.ShownCellAt(Place); }
std::optional<TShownMergeBlock> TGridExchangeCells::ShownMergedBlock(TSelectedCell Place) const
{
    return FGrid.ShownMergedBlock(Place);
}

int TGridExchangeCells::RowCount() const { return FGrid.RowCount(); }
int TGridExchangeCells::ColCount() const { return FGrid.ColCount(); }
int TGridExchangeCells::FixedRows() const { return FGrid.FixedRows(); }
int TGridExchangeCells::FixedCols() const { return FGrid.FixedCols(); }
int TGridExchangeCells::StoredRowCount() const { return FGrid.TotalRowCount(); }
TRealRow TGridExchangeCells::StoredRowAt(TDisplRow Row) const { return FGrid.StoredRowAt(Row); }
std::string TGridExchangeCells::StoredCellText(TStoredCell Cell) const { return FGrid.StoredCellText(Cell); }
std::optional<TExchangeCells::TColumnAside> TGridExchangeCells::ColumnAside() const
{
    // Without a column aside the result is empty; otherwise the column comes with its texts and
    // width.
    const std::optional<TRealCol> col = FGrid.FRowGrouping->ColumnAside();
    if (!col) return std::nullopt;
    return TColumnAside{*col, FGrid.FRowGrouping->ColumnAsideTexts(), FGrid.FRowGrouping->ColumnAsideWidth()};
}
std::vector<std::string> TGridExchangeCells::SubGroupedTexts(TRealCol Col) const
{
    return FGrid.FRowGrouping->SubGroupedTexts(Col);
}
bool TGridExchangeCells::IsGroupRow(TDisplRow Row) const
{
    // A row counts as a group row if it is a group header row, or if it is a summary row while
    // GroupColumn is not -1.
    return FGrid.FRowSpace.IsGroupHeaderRow(Row) || (FGrid.GroupColumn != -1 && FGrid.IsSummary(Row.Index()));
}
bool TGridExchangeCells::IsHeldHeaderRow(TDisplRow Row) const
{
    return FGrid.FHeldHeader.HeldAsNormal(Row.Index());
}
int TGridExchangeCells::TotalColCount() const { return FGrid.TotalColCount(); }
int TGridExchangeCells::RealColIndex(int ACol) const { return FGrid.RealColIndex(ACol); }
void TGridExchangeCells::SetRowCount(int Rows)
{
    // Rows a reader adds start empty, but unlike SetSaveAreaRowCount this moves no footer
    // captions.
    CountedWithoutKeptRows([&] { FGrid.SetRowCount(Rows); });
}
void TGridExchangeCells::SetColCount(int Cols) { FGrid.SetColCount(Cols); }
void TGridExchangeCells::SetFixedRows(int Rows) { FGrid.SetFixedRows(Rows); }
void TGridExchangeCells::SetFixedCols(int Cols) { FGrid.SetFixedCols(Cols); }
int TGridExchangeCells::FixedFooters() const { return FGrid.FixedFooters; }
int TGridExchangeCells::NumHiddenColumns() const { return FGrid.NumHiddenColumns(); }
int TGridExchangeCells::ColWidths(int ACol) const { return FGrid.ColWidths(ACol); }
void TGridExchangeCells::SetColWidths(int ACol, int Width) { FGrid.SetColWidths(ACol, Width); }
int TGridExchangeCells::AllColWidths(int ACol) const { return FGrid.AllColWidths(ACol); }
void TGridExchangeCells::SetAllColWidths(int ACol, int Width) { FGrid.SetAllColWidths(ACol, Width); }
void TGridExchangeCells::ReserveRows(int Rows) { FGrid.ReserveRows(Rows); }
void TGridExchangeCells::ReserveRowCells(int ARow, int Cols) { FGrid.ReserveRowCells(ARow, Cols); }
int TGridExchangeCells::KeptRowCount() const { return FGrid.KeptRowCount(); }
int TGridExchangeCells::KeptColCount(int ARow) const { return FGrid.KeptColCount(ARow); }
bool TGridExchangeCells::GridCellEmpty(TShownCell Cell) const { return FGrid.GridCellEmpty(Cell); }
void TGridExchangeCells::SetGridCells(int ACol, int ARow, const std::string& Value)
{
    FGrid.SetGridCells(ACol, ARow, Value);
}
int TGridExchangeCells::AddNormalRows(int Count) { return FGrid.AddNormalRows(Count); }

void TGridExchangeCells::ContentsReplaced()
{
    // ContentsReplacedByLoad clears normal rows only up to RowCount minus FixedFooters, so the
    // footer texts are still present for TakeFooterCaptions to take afterwards.
    FGrid.ContentsReplacedByLoad();
    TakeFooterCaptions();
}

void TGridExchangeCells::TakeFooterCaptions()
{
    // This records the first footer row and each column's texts into FFooterCaptions.
    TLoadedFooters(FGrid, FFooterCaptions.From, FFooterCaptions.Texts).Take();
}

void TGridExchangeCells::MoveFooterCaptions()
{
    TLoadedFooters(FGrid, FFooterCaptions.From, FFooterCaptions.Texts).FollowCount();
}

void TGridExchangeCells::ColumnsChanged()
{
    // A reader tells of its cells once they stand in place: its last lines are records or the
    // grid's footer then, before the footer computes its figures over them.
    TLoadedFooters(FGrid, FFooterCaptions.From, FFooterCaptions.Texts).Settle(*this);
    FGrid.ColumnsChanged();
}

void TGridExchangeCells::DoCellsChanged(const TRect& R)
{
    // The captions are settled as in ColumnsChanged, before the grid hears of the changed cells.
    TLoadedFooters(FGrid, FFooterCaptions.From, FFooterCaptions.Texts).Settle(*this);
    FGrid.DoCellsChanged(R);
}
void TGridExchangeCells::BeginUpdate() { FGrid.BeginUpdate(); }
void TGridExchangeCells::EndUpdate() { FGrid.EndUpdate(); }

void TGridExchangeCells::ExportNotification(int State, int Row) const { FGrid.ExportNotification(State, Row); }

std::function<void(int16_t Percent)> TGridExchangeCells::FileProgressReport()
{
    // With no handler set, the result is an empty function, which callers can test before
    // reporting.
    if (!FGrid.OnFileProgress) return {};
    // The report may outlive this adapter, not the grid.
    return [Grid = &FGrid](int16_t Percent) { Grid->OnFileProgress(Grid, Percent); };
}

bool TGridExchangeCells::IsMergedNonBaseCell(int ACol, int ARow) const { return FGrid.IsMergedNonBaseCell(ACol, ARow); }
const TCellProperties* TGridExchangeCells::FindCellProperties(int ACol, int ARow) const
{
    return FGrid.StoredCellProperties(ACol, ARow);
}
TCellProperties* TGridExchangeCells::GetCellProperties(int ACol, int ARow) { return FGrid.GetCellProperties(ACol, ARow); }
TCellGraphic* TGridExchangeCells::CreateCellGraphic(int ACol, int ARow) { return FGrid.CreateCellGraphic(ACol, ARow); }
void TGridExchangeCells::RemoveCellGraphic(int ACol, int ARow) { FGrid.RemoveCellGraphic(ACol, ARow); }
// Levels are read by display row here, and SetNodeLevel stores them by real row through
// DisplToRealRow.
int TGridExchangeCells::NodeLevel(int ARow) const { return FGrid.RowNodeLevel(TDisplRow(ARow)); }
void TGridExchangeCells::SetNodeLevel(int ARow, int Level)
{
    FGrid.FRows.NodeLevels().Set(FGrid.DisplToRealRow(TDisplRow(ARow)), Level);
}
void TGridExchangeCells::FillDefaultCellProperties(TCellProperties& Props, int ACol, int ARow)
{
    FGrid.FillDefaultCellProperties(Props, ACol, ARow);
}
int TGridExchangeCells::RowHeights(int ARow) const { return FGrid.RowHeights(ARow); }
void TGridExchangeCells::SetRowHeights(int ARow, int Height) { FGrid.SetRowHeights(ARow, Height); }
int TGridExchangeCells::FixedRightCols() const { return FGrid.FixedRightCols; }

void TGridExchangeCells::ClearRect(int ACol1, int ARow1, int ACol2, int ARow2, bool RealCols)
{
    // RealCols is passed negated, because the grid's flag reads the opposite way.
    FGrid.ClearArea(TGridRect{ACol1, ARow1, ACol2, ARow2}, !RealCols);
}

// The grid's font, colour and word wrap are where the cell's own settings and events start.
TExchangeLooks::TCellLook TGridExchangeCells::CellLook(TSelectedCell Place, TFont& Font) const
{
    // The font starts as the grid's and the brush as the grid's colour. GetVisualProperties may
    // then change the font, brush, alignments and word wrap for this cell.
    Font.Assign(*FGrid.Font());
    TBrush brush;
    brush.SetColor(FGrid.Color());
    // These defaults (left, top, the grid's word wrap) stand if GetVisualProperties sets nothing.
    TCellLook look{clNone, taLeftJustify, vtaTop, FGrid.WordWrap()};
    TColor colorTo = clNone, mirror = clNone, mirrorTo = clNone;
    TCellGradientDirection direction{};
    TGridDrawState state;
    FGrid.GetVisualProperties(Place.Col.Index(), Place.Row.Index(), state, false, false, true, &brush,
                              colorTo, mirror, mirrorTo, &Font, look.HAlign, look.VAlign, look.WordWrap,
                              direction);
    // Only the brush colour becomes the background; the gradient and mirror colours that were
    // filled are dropped.
    look.Background = brush.Color();
    return look;
}

bool TGridExchangeCells::IsFixed(int ACol, int ARow) const { return FGrid.IsFixed(ACol, ARow); }
TColor TGridExchangeCells::FixedColor() const { return FGrid.FixedColor(); }

TExchangeLooks::TCellPicture TGridExchangeCells::CellPicture(int ACol, int ARow) const
{
    const TCellGraphic* graphic = FGrid.GetCellGraphic(ACol, ARow);
    // A cell with no graphic gives no picture.
    if (!graphic) return {false, nullptr};
    // A node cell reports true, with no graphic.
    if (graphic->CellType == ctNode) return {true, nullptr};
    // The dynamic_cast yields null if CellBitmap is not a TGraphic.
    if (graphic->CellType == ctBitmap) return {false, dynamic_cast<const TGraphic*>(graphic->CellBitmap)};
    if (graphic->CellType == ctPicture)
        if (const auto* picture = dynamic_cast<const TPicture*>(graphic->CellBitmap))
            return {false, picture->Graphic()};
    // Other cell types, or a picture cell whose CellBitmap is not a TPicture, give no picture.
    return {false, nullptr};
}
