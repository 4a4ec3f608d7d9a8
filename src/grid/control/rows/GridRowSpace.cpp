#include "grid/control/rows/GridRowSpace.h"

#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"

// The merged blocks note where their cells stand before the rows move; the rows' own space,
// the blocks and the current cell hear of the new order once, after.
class TGridRowSpace::TReorderFollow final : public TRowReorderFollow {
public:
    explicit TReorderFollow(TExtStringGrid& Grid) : FGrid(Grid), FMerges(Grid.FollowMergedRows(true)) {}

    void Reordered(std::span<const int> Sources, TRealCol First, TRealCol Last) override
    {
        if (First <= Last) FGrid.FRows.Reordered(Sources, First, Last);
        FMerges.Follow();
        FGrid.CurrentCellPlaced();
    }

private:
    TExtStringGrid& FGrid;
    TMergedRowsFollow FMerges;
};

// ---- the sort

int TGridRowSpace::RowCount() const { return FGrid.RowCount(); }
int TGridRowSpace::FixedRows() const { return FGrid.FixedRows(); }
int TGridRowSpace::FixedCols() const { return FGrid.FixedCols(); }
int TGridRowSpace::FixedFooters() const { return FGrid.FixedFooters; }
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
    return FGrid.OnGetDisplText || FGrid.OnGetDisplWideText || FGrid.OnGetFormat || FGrid.OnCustomCompare ||
           FGrid.OnRawCompare;
}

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
    if (!FGrid.OnCustomCompare) return false;
    FGrid.OnCustomCompare(&FGrid, Text1, Text2, Result);
    return true;
}

bool TGridRowSpace::RawCompare(int ACol, int ARow1, int ARow2, int& Result)
{
    if (!FGrid.OnRawCompare) return false;
    FGrid.OnRawCompare(&FGrid, ACol, ARow1, ARow2, Result);
    return true;
}

const TGridCellStore& TGridRowSpace::CellStore() const { return FGrid.CellStore(); }
bool TGridRowSpace::HasNodes() const { return FGrid.HasNodes(); }
bool TGridRowSpace::IsNode(int ARow) const { return FGrid.IsNode(ARow); }
int TGridRowSpace::NodeLevel(int ARow) const { return FGrid.GetNodeLevel(ARow); }
bool TGridRowSpace::NodeContracted(int ARow) const { return FGrid.GetNodeState(ARow); }
int TGridRowSpace::NodeSpanEnd(int ARow) const { return FGrid.NodeSpanEnd(TDisplRow(ARow)).Index(); }
void TGridRowSpace::SwapSortedRows(int ARow1, int ARow2) { FGrid.SortSwapRows(ARow1, ARow2); }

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
bool TGridRowSpace::KeepScrollOnSort() const { return FGrid.Navigation()->KeepScrollOnSort; }
bool TGridRowSpace::MoveRowOnSort() const { return FGrid.Navigation()->MoveRowOnSort; }
bool TGridRowSpace::DisjunctRowSelect() const { return FGrid.MouseActions()->DisjunctRowSelect(); }

void TGridRowSpace::CellControlsMoved()
{
    if (FGrid.FNumCellControls > 0) FGrid.CellControlsUpdate(true);
}

void TGridRowSpace::RowUpdated(int OldRow, int NewRow)
{
    if (FGrid.OnRowUpdate) FGrid.OnRowUpdate(&FGrid, OldRow, NewRow);
}
