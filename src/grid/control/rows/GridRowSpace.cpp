/*
 * Gives the sort, the filter and the grouping their one way into the grid: nearly every member
 * forwards to FGrid, turning typed cells and rows into the grid's int indexes, and each event
 * member first checks that its handler is set. A TReorderFollow, made by FollowRowReorder before
 * rows are reordered, ends any open edit and notes the merged blocks as it is built; its Reordered
 * then tells the row store, the merged blocks, the focus and the current cell of the new order, in
 * that order. A few members compose several grid calls, such as RemoveGroupRows, FetchAhead and
 * the colouring helpers.
 */
#include "grid/control/rows/GridRowSpace.h"

#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/CellNode.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/settings/SortSettings.h"

// An open edit ends into its own cell before the rows move, as before any change of the rows:
// the editor stands at a display place, which the sort gives to another row. The merged
// blocks note where their cells stand before the rows move; the rows' own space, the blocks
// and the current cell hear of the new order once, after, and the focus follows the edited
// cell.
class TGridRowSpace::TReorderFollow final : public TRowReorderFollow {
public:
    // Members are built in declaration order, so FEditedCellFollowed is worked out, with its
    // notice and the end of the edit, before FMerges notes the blocks. While a rows change is
    // running (FRowsChanging not zero) the && skips LinesAhead altogether: no notice, no edit
    // ended, and the focus does not follow.
    explicit TReorderFollow(TExtStringGrid& Grid)
        : FGrid(Grid), FEditedCellFollowed(Grid.FRowsChanging == 0 && LinesAhead(Grid)),
          FMerges(Grid.FollowMergedRows(true))
    {
    }

    void Reordered(std::span<const int> Sources, TRealCol First, TRealCol Last) override
    {
        // First after Last means no column range, and the row store is then not told; the merged
        // blocks follow and the current cell is placed in every case.
        if (First <= Last) FGrid.FRows.Reordered(Sources, First, Last);
        FMerges.Follow();
        if (FGrid.MayHoldMergedBlocks()) FGrid.MergesChanged();
        if (FEditedCellFollowed) FGrid.FocusEditedCellPlace();
        FGrid.CurrentCellPlaced();
    }

private:
    // Told as any change of the shown rows is; true when the focus is to follow the edit.
    static bool LinesAhead(TExtStringGrid& Grid)
    {
        // The notice goes out before the edit ends, and only when this is called.
        Grid.FLinesAhead.Send();
        return Grid.EndEditBeforeRowsMove();
    }
    TExtStringGrid& FGrid;
    bool FEditedCellFollowed;
    TMergedRowsFollow FMerges;
};

// ---- the sort, and what the filter and the grouping share with it

int TGridRowSpace::RowCount() const { return FGrid.RowCount(); }
int TGridRowSpace::FixedRows() const { return FGrid.FixedRows(); }
// The header rows end where FHeldHeader ends, not at FixedRows().
int TGridRowSpace::HeaderRows() const { return FGrid.FHeldHeader.End(); }
int TGridRowSpace::FixedCols() const { return FGrid.FixedCols(); }
int TGridRowSpace::FixedFooters() const { return FGrid.FixedFooters; }
// Writes the grid's field directly.
void TGridRowSpace::RestoreFixedFooters(int Value) { FGrid.FixedFooters = Value; }
int TGridRowSpace::TotalColCount() const { return FGrid.TotalColCount(); }
int TGridRowSpace::RealRowIndex(int ARow) const { return FGrid.RealRowIndex(ARow); }
TSortSettings& TGridRowSpace::SortSettings() { return *FGrid.SortSettings(); }
TSortIndexList& TGridRowSpace::SortIndexes() { return FGrid.SortIndexes; }
bool TGridRowSpace::IsIgnoredColumn(int ACol) const { return FGrid.IsIgnoredColumn(ACol); }

void TGridRowSpace::ColumnFormat(TRealCol Col, TSortStyle& Style, std::string& Prefix, std::string& Suffix)
{
    FGrid.GetColFormat(Col.Index(), Style, Prefix, Suffix);
}

bool TGridRowSpace::TextsFollowEvents() const
{
    // True when any one of these five handlers is assigned.
    return FGrid.OnGetDisplText || FGrid.OnGetDisplWideText || FGrid.OnGetFormat || FGrid.OnCustomCompare ||
           FGrid.OnRawCompare;
}

// ShownText goes through CellAt with the typed cell, while StoredText and StrippedText read the
// grid's raw and stripped text at the cell's int indexes.
std::string TGridRowSpace::ShownText(TShownCell Cell) const { return FGrid.CellAt(Cell); }
std::string TGridRowSpace::StoredText(TShownCell Cell) const
{
    return FGrid.GridCells(Cell.Col.Index(), Cell.Row.Index());
}
std::string TGridRowSpace::StrippedText(TShownCell Cell) const
{
    return FGrid.StrippedCells(Cell.Col.Index(), Cell.Row.Index());
}
void TGridRowSpace::SetShownText(TShownCell Cell, const std::string& Text) { FGrid.SetCellAt(Cell, Text); }
TObject* TGridRowSpace::CellObject(TShownCell Cell) const
{
    return FGrid.GridObjects(Cell.Col.Index(), Cell.Row.Index());
}

void TGridRowSpace::SetStoredCell(TShownCell Cell, const std::string& Text, TObject* Object)
{
    // Text is written before the object, both at the same indexes.
    FGrid.SetGridCells(Cell.Col.Index(), Cell.Row.Index(), Text);
    FGrid.SetGridObjects(Cell.Col.Index(), Cell.Row.Index(), Object);
}

// A cell without an object has no properties, so neither a check box nor a merge.
bool TGridRowSpace::HasCheckBox(TShownCell Cell) const
{
    const int col = Cell.Col.Index(), row = Cell.Row.Index();
    return FGrid.GridObjects(col, row) &&
           FGrid.HasCellTypeIn(col, row, {ctCheckBox, ctDataCheckBox, ctVirtCheckBox, ctRowCheckBox});
}

bool TGridRowSpace::CheckBoxChecked(TShownCell Cell)
{
    // Starts false, so a cell whose state GetCheckBoxState does not set reads as unchecked.
    bool checked = false;
    FGrid.GetCheckBoxState(Cell.Col.Index(), Cell.Row.Index(), checked);
    return checked;
}

intptr_t TGridRowSpace::ImageKey(TShownCell Cell) const
{
    return FGrid.GetImageSortValue(Cell.Col.Index(), Cell.Row.Index());
}

bool TGridRowSpace::CustomCompare(const std::string& Text1, const std::string& Text2, int& Result)
{
    // Without a handler this returns false and leaves Result alone; true means the handler has run
    // and its Result stands, whatever it wrote.
    if (!FGrid.OnCustomCompare) return false;
    FGrid.OnCustomCompare(&FGrid, Text1, Text2, Result);
    return true;
}

bool TGridRowSpace::RawCompare(int ACol, int ARow1, int ARow2, int& Result)
{
    // Same pattern as CustomCompare: false without a handler, true once the handler has run.
    if (!FGrid.OnRawCompare) return false;
    FGrid.OnRawCompare(&FGrid, ACol, ARow1, ARow2, Result);
    return true;
}

const TGridCellStore& TGridRowSpace::CellStore() const { return FGrid.CellStore(); }
bool TGridRowSpace::HasNodes() const { return FGrid.HasNodes(); }
bool TGridRowSpace::IsNode(int ARow) const { return FGrid.IsNode(ARow); }
int TGridRowSpace::NodeLevel(int ARow) const { return FGrid.GetNodeLevel(ARow); }
bool TGridRowSpace::NodeContracted(int ARow) const { return FGrid.GetNodeState(ARow); }
// The grid's span end comes back as a display row and is handed on as its index.
int TGridRowSpace::NodeSpanEnd(int ARow) const { return FGrid.NodeSpanEnd(TDisplRow(ARow)).Index(); }
void TGridRowSpace::SwapSortedRows(int ARow1, int ARow2) { FGrid.SortSwapRows(ARow1, ARow2); }

// Each call makes a new follower, and building it already ends the edit and notes the merged
// blocks, so it has to be made before the rows move and its Reordered called after.
std::unique_ptr<TRowReorderFollow> TGridRowSpace::FollowRowReorder()
{
    return std::make_unique<TReorderFollow>(FGrid);
}

int TGridRowSpace::SortRow() const { return FGrid.SortRow; }
void TGridRowSpace::SetSortRow(int ARow) { FGrid.SortRow = ARow; }
void TGridRowSpace::BeginUpdate() { FGrid.BeginUpdate(); }
void TGridRowSpace::EndUpdate() { FGrid.EndUpdate(); }
int TGridRowSpace::TopRow() const { return FGrid.TopRow(); }
void TGridRowSpace::SetTopRow(int ARow) { FGrid.SetTopRow(ARow); }
int TGridRowSpace::Row() const { return FGrid.Row(); }
void TGridRowSpace::SetRow(int ARow) { FGrid.SetRow(ARow); }
bool TGridRowSpace::FooterShown() const { return FGrid.FloatingFooter()->Visible(); }
void TGridRowSpace::SetFooterShown(bool Value) { FGrid.FloatingFooter()->SetVisible(Value); }
TColumnCalcType TGridRowSpace::FooterCalc(TRealCol Col) const { return FGrid.FloatingFooter()->GetColumnCalc(Col.Index()); }
void TGridRowSpace::SetFooterCalc(TRealCol Col, TColumnCalcType Calc)
{
    FGrid.FloatingFooter()->SetColumnCalc(Col.Index(), Calc);
}
bool TGridRowSpace::KeepScrollOnSort() const { return FGrid.Navigation()->KeepScrollOnSort; }
bool TGridRowSpace::MoveRowOnSort() const { return FGrid.Navigation()->MoveRowOnSort; }
bool TGridRowSpace::DisjunctRowSelect() const { return FGrid.MouseActions()->DisjunctRowSelect(); }

void TGridRowSpace::CellControlsMoved()
{
    // Cell controls are updated only when the grid holds any.
    if (FGrid.FNumCellControls > 0) FGrid.CellControlsUpdate(true);
}

void TGridRowSpace::RowUpdated(int OldRow, int NewRow)
{
    if (FGrid.OnRowUpdate) FGrid.OnRowUpdate(&FGrid, OldRow, NewRow);
}

// ---- the filter and the grouping, besides what they share with the sort

int TGridRowSpace::ColCount() const { return FGrid.ColCount(); }
int TGridRowSpace::TotalRowCount() const { return FGrid.TotalRowCount(); }
void TGridRowSpace::SetFixedRows(int Rows) { FGrid.SetFixedRows(Rows); }
void TGridRowSpace::SetFixedCols(int Cols) { FGrid.SetFixedCols(Cols); }
TRealRow TGridRowSpace::ToRealRow(TDisplRow Row) const { return FGrid.DisplToRealRow(Row); }
TDisplRow TGridRowSpace::ToDisplRow(TRealRow Row) const { return FGrid.RealToDisplRow(Row); }
TRealCol TGridRowSpace::ToRealCol(TDisplCol Col) const { return FGrid.ToRealCol(Col); }

std::string TGridRowSpace::CellText(TShownCell Cell) const { return FGrid.CellAt(Cell); }
// The stored-cell overload reads AllGridCells, while the shown-cell overloads go through CellAt or
// GridCells.
std::string TGridRowSpace::StoredText(TStoredCell Cell) const
{
    return FGrid.AllGridCells(Cell.Col.Index(), Cell.Row.Index());
}
std::string TGridRowSpace::SavedText(TShownCell Cell)
{
    // Starts empty; the text is whatever GetSaveCellText writes into it.
    std::string text;
    FGrid.GetSaveCellText(Cell.Col.Index(), Cell.Row.Index(), text);
    return text;
}
void TGridRowSpace::SetCellText(TShownCell Cell, const std::string& Text) { FGrid.SetCellAt(Cell, Text); }
void TGridRowSpace::SetStoredText(TStoredCell Cell, const std::string& Text) { FGrid.SetStoredCellText(Cell, Text); }

void TGridRowSpace::Invalidate() { FGrid.Invalidate(); }
int TGridRowSpace::Col() const { return FGrid.Col(); }
void TGridRowSpace::SetCol(int ACol) { FGrid.SetCol(ACol); }
void TGridRowSpace::FocusCell(int ACol, int ARow) { FGrid.FocusCell(ACol, ARow); }

TFilter& TGridRowSpace::FilterSettings() { return *FGrid.Filter(); }
bool TGridRowSpace::FiltersNormalRowsOnly() const { return FGrid.FilterNormalCellsOnly; }
bool TGridRowSpace::MatchesFilter(int ARow) { return FGrid.MatchFilterRow(ARow); }
void TGridRowSpace::CustomFilter(int ARow, bool& Accept)
{
    if (FGrid.OnCustomFilter) FGrid.OnCustomFilter(&FGrid, ARow, Accept);
}
void TGridRowSpace::FilterProgress(int Percent)
{
    if (FGrid.OnFilterProgress) FGrid.OnFilterProgress(&FGrid, Percent);
}
int TGridRowSpace::FilterLevel() const { return FGrid.FilterLevel(); }
void TGridRowSpace::SetFilterLevel(int Level) { FGrid.SetFilterLevel(Level); }
// The filter's hidden rows go through HideRowList, which stores them under the current filter
// level and raises it; ShowNewestFilterLevel undoes the newest level through UnHideRowList.
void TGridRowSpace::HideFilteredRows(const std::vector<int>& Rows) { FGrid.HideRowList(Rows); }
void TGridRowSpace::ShowNewestFilterLevel() { FGrid.UnHideRowList(); }
void TGridRowSpace::ShowHiddenSelection()
{
    // Unhides the selection only when it is hidden.
    if (FGrid.SelectionHidden()) FGrid.UnHideSelection();
}
void TGridRowSpace::SelectionShownAfterFilter() { FGrid.FSelectionState.ShownElsewhere(); }
void TGridRowSpace::KeepFixedRowsShown() { FGrid.FixedRowAlways = true; }
void TGridRowSpace::FiguresChanged() { FGrid.CalcFooterCells(-1); }

TGrouping& TGridRowSpace::GroupingSettings() { return *FGrid.Grouping(); }
bool TGridRowSpace::SortsForGrouping() const { return FGrid.SortSettings()->AutoSortForGrouping; }
void TGridRowSpace::SortOn(int ACol)
{
    // The sort column setting stays changed after the sort.
    FGrid.SortSettings()->Column = ACol;
    FGrid.QSort();
}
void TGridRowSpace::UnGroup() { FGrid.UnGroup(); }
void TGridRowSpace::SubUnGroup(int ACol) { FGrid.SubUnGroup(ACol); }
bool TGridRowSpace::ExpandsOne() const { return FGrid.CellNode()->ExpandOne; }
void TGridRowSpace::SetExpandsOne(bool Value) { FGrid.CellNode()->ExpandOne = Value; }
TRealCol TGridRowSpace::GroupValueCol(TRealCol Besides) const { return FGrid.GroupValueCol(Besides); }
void TGridRowSpace::InsertRowsBefore(const std::vector<TRealRow>& Before) { FGrid.InsertRowsBefore(Before); }
void TGridRowSpace::InsertRowsAt(TRealRow At, int Count) { FGrid.InsertRowsAt(At, Count); }
// The child row is inserted with 0 as the grid call's second argument.
void TGridRowSpace::InsertChildRow(TRealRow Node) { FGrid.InsertChildRow(Node.Index(), 0); }
void TGridRowSpace::RemoveChildRow(TRealRow Node) { FGrid.RemoveChildRow(Node.Index()); }

// A row out of the grid comes back first, so that its node, its flags and its cells leave
// as a shown row's do. The rows that stay move once, however many go. A node goes with its
// row's properties; it is open, since UnGroup opened every node, and it stops counting.
void TGridRowSpace::RemoveGroupRows(const std::vector<TRealRow>& Rows, int Nodes)
{
    // Rows has to be in ascending order, since membership is tested by binary search.
    FGrid.RestoreItemsWhere(
        [&](const TGridItem& Item) { return std::binary_search(Rows.begin(), Rows.end(), Item.Row); });
    std::vector<TDisplRow> shown;
    shown.reserve(Rows.size());
    for (const TRealRow r : Rows)
        shown.push_back(FGrid.RealToDisplRow(r));
    // The node count drops by Nodes before the rows go.
    FGrid.FNumNodes -= Nodes;
    FGrid.RemoveShownRows(shown, TExtStringGrid::TRowRemoval::Free);
}

void TGridRowSpace::InsertCols(int ACol, int Count) { FGrid.InsertCols(ACol, Count); }
void TGridRowSpace::RemoveCols(int ACol, int Count) { FGrid.RemoveCols(ACol, Count); }
void TGridRowSpace::Announce(const TRenumbering& Change) { FGrid.FRenumbering.Send(Change); }
bool TGridRowSpace::IsHiddenColumn(int ACol) const { return FGrid.IsHiddenColumn(ACol); }
void TGridRowSpace::HideColumn(int ACol) { FGrid.HideColumn(ACol); }
// Widths are read and written through AllColWidths, not the shown column widths.
int TGridRowSpace::ColWidth(int ACol) const { return FGrid.AllColWidths(ACol); }
void TGridRowSpace::SetColWidth(int ACol, int Width) { FGrid.SetAllColWidths(ACol, Width); }

void TGridRowSpace::RemoveAllNodes() { FGrid.RemoveAllNodes(); }
bool TGridRowSpace::IsSummary(int ARow) const { return FGrid.IsSummary(ARow); }
void TGridRowSpace::AddNode(TRealRow Header, int Span) { FGrid.AddNode(Header.Index(), Span); }
void TGridRowSpace::RemoveNode(TRealRow Header) { FGrid.RemoveNode(Header.Index()); }
TCellGraphic* TGridRowSpace::NodeGraphic(TDisplRow Row) const { return FGrid.NodeGraphic(Row); }
TCellProperties* TGridRowSpace::StoredRowProperties(TRealRow Row) const
{
    // A row's properties are those of its cell in column 0.
    return FGrid.RealCellProperties({TRealCol(0), Row});
}
// Lowers the stored node level of the real row by one.
void TGridRowSpace::DecreaseNodeLevel(TRealRow Row) { FGrid.FRows.NodeLevels().Change(Row, -1); }
// Only a shown row's cells are in the cell store; a row out of the grid is read as it comes.
void TGridRowSpace::FetchAhead(TStoredCell Cell, bool WithObject) const
{
    if (Cell.Row.Index() >= FGrid.TotalRowCount() || !FGrid.IsRowShown(Cell.Row)) return;
    const int row = FGrid.RealToDisplRow(Cell.Row).Index(), col = Cell.Col.Index();
    const TGridCellStore& store = FGrid.CellStore();
    // Without WithObject the text of the single column col..col is prefetched; with it only the
    // object's memory is prefetched through the GCC/Clang builtin, and nothing when the cell has
    // no object.
    if (!WithObject)
        store.Prefetch(row, col, col);
    else if (const TObject* object = store.Object(col, row))
        __builtin_prefetch(object);
}
void TGridRowSpace::MarkSummaryRow(TRealRow Row) { FGrid.MarkSummaryRow(Row.Index()); }
void TGridRowSpace::UnmarkSummaryRow(TRealRow Row)
{
    // The summary graphic is removed from column 0 at the row's display place.
    FGrid.RemoveCellGraphicOfType(0, FGrid.DisplRowIndex(Row.Index()), ctSummary);
}
void TGridRowSpace::ExpandNode(TRealRow Header) { FGrid.ExpandNode(Header.Index()); }
void TGridRowSpace::ExpandAll() { FGrid.ExpandAll(); }

void TGridRowSpace::MergeCells(TShownCell From, int SpanX)
{
    // Merges SpanX columns, one row high, from the given cell.
    FGrid.MergeCells(From.Col.Index(), From.Row.Index(), SpanX, 1);
}
void TGridRowSpace::SplitCells(TShownCell Cell) { FGrid.SplitCells(Cell.Col.Index(), Cell.Row.Index()); }
bool TGridRowSpace::IsMergedCell(TShownCell Cell) const
{
    return FGrid.IsMergedCell(Cell.Col.Index(), Cell.Row.Index());
}
bool TGridRowSpace::IsMergedNonBaseCell(TShownCell Cell) const
{
    return FGrid.IsMergedNonBaseCell(Cell.Col.Index(), Cell.Row.Index());
}
void TGridRowSpace::ColorRow(TDisplRow Row, TColor Color, TColor ColorTo, TColor TextColor)
{
    const int row = Row.Index();
    // A clNone colour leaves that colour as it is; background, gradient end and text colour are
    // each applied on their own.
    if (Color != clNone) FGrid.SetRowColor(row, Color);
    if (ColorTo != clNone) FGrid.SetRowColorTo(row, ColorTo);
    if (TextColor != clNone) FGrid.SetRowFontColor(row, TextColor);
}
void TGridRowSpace::ColorCell(TShownCell Cell, TColor Color, TColor ColorTo, TColor TextColor)
{
    const int col = Cell.Col.Index(), row = Cell.Row.Index();
    if (Color != clNone) FGrid.SetColors(col, row, Color);
    if (ColorTo != clNone) FGrid.SetColorsTo(col, row, ColorTo);
    if (TextColor != clNone) FGrid.SetFontColors(col, row, TextColor);
}

bool TGridRowSpace::IsGroupValueCell(TShownCell Cell) const
{
    const int row = Cell.Row.Index();
    // A node row's cell counts when its merged base cell has the same column as the base cell of
    // the node's header value column, so any cell merged into the value cell counts too.
    return FGrid.IsNode(row) && FGrid.BaseCell(Cell.Col.Index(), row).X ==
                                    FGrid.BaseCell(FGrid.HeaderValueColOfNode(Cell.Row).Index(), row).X;
}

// A header row heads its group, whose rows take the group's value once ungrouped: it is the
// grouping's, not a row like the others.
bool TGridRowSpace::IsGroupHeaderRow(TDisplRow ADisplRow) const
{
    // Needs a group column (not -1) and a row within 0 to RowCount()-1 before IsNode is asked.
    return FGrid.GroupColumn != -1 && ADisplRow >= TDisplRow(0) && ADisplRow < TDisplRow(FGrid.RowCount()) &&
           FGrid.IsNode(ADisplRow.Index());
}
