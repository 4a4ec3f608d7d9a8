/*
 * Gives the find its view of the grid by implementing TFindCells over a TExtStringGrid reference:
 * counts, index maps, cell texts, selection, scrolling and the search bar all pass through to the
 * grid. Most members call a grid method; a few read grid fields directly, such as the fixed right
 * columns and footers, the rows' and columns' hidden state and the renumbering notice. The search
 * bar members reach the grid's search panel, and the ones that read it answer empty or false when
 * the grid has none.
 */
#include "grid/control/find/GridFindCells.h"

#include "grid/control/ExtStringGrid.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/control/panels/SearchPanel.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/editors/ExtCheckBox.h"
#include "grid/foundation/editors/ExtGridButton.h"
#include "grid/foundation/model/MouseActions.h"

int TGridFindCells::RowCount() const { return FGrid.RowCount(); }
int TGridFindCells::ColCount() const { return FGrid.ColCount(); }
int TGridFindCells::FixedRows() const { return FGrid.FixedRows(); }
int TGridFindCells::FixedCols() const { return FGrid.FixedCols(); }
int TGridFindCells::FixedRightCols() const { return FGrid.FixedRightCols; }
int TGridFindCells::FixedFooters() const { return FGrid.FixedFooters; }
int TGridFindCells::NumHiddenRows() const { return FGrid.NumHiddenRows(); }
int TGridFindCells::NumHiddenColumns() const { return FGrid.NumHiddenColumns(); }

TRealCol TGridFindCells::ToRealCol(TDisplCol Col) const { return FGrid.ToRealCol(Col); }
TDisplCol TGridFindCells::ToDisplCol(TRealCol Col) const { return FGrid.ToDisplCol(Col); }
TRealRow TGridFindCells::ToRealRow(TDisplRow Row) const { return FGrid.DisplToRealRow(Row); }
TDisplRow TGridFindCells::ToDisplRow(TRealRow Row) const { return FGrid.RealToDisplRow(Row); }
bool TGridFindCells::IsColHidden(TRealCol Col) const { return FGrid.FColumns.IsHidden(Col); }
bool TGridFindCells::IsRowHidden(TRealRow Row) const { return FGrid.FRows.IsHidden(Row); }
bool TGridFindCells::IsIgnoredColumn(TRealCol Col) const { return FGrid.IsIgnoredColumn(Col.Index()); }

// Shown cells are read through CellAt, stored cells through StoredCellText; of the KeptText
// overloads, a stored cell reads AllGridCells and a shown cell GridCells, each by the cell's two
// indexes.
std::string TGridFindCells::ShownText(TShownCell Cell) const { return FGrid.CellAt(Cell); }
std::string TGridFindCells::StoredText(TStoredCell Cell) const { return FGrid.StoredCellText(Cell); }
std::string TGridFindCells::KeptText(TStoredCell Cell) const
{
    return FGrid.AllGridCells(Cell.Col.Index(), Cell.Row.Index());
}
std::string TGridFindCells::KeptText(TShownCell Cell) const { return FGrid.GridCells(Cell.Col.Index(), Cell.Row.Index()); }
void TGridFindCells::SetText(TShownCell Cell, const std::string& Value) { FGrid.SetCellAt(Cell, Value); }
bool TGridFindCells::IsMergedNonBaseCell(TShownCell Cell) const
{
    return FGrid.IsMergedNonBaseCell(Cell.Col.Index(), Cell.Row.Index());
}

bool TGridFindCells::WriteForUser(TStoredCell Cell, const std::string& Value)
{
    // A refused write returns false and sets no modified mark; a written row is marked only while
    // the modified display is enabled.
    if (!FGrid.UserWrites().Write(Cell, Value)) return false;
    if (FGrid.ShowModified()->Enabled) FGrid.MarkStoredRowModified(Cell.Row);
    return true;
}
TExtGridUndoRedo* TGridFindCells::UndoRedo() { return FGrid.UndoRedo(); }

TFindCellWalk TGridFindCells::CellsOfRange(const TGridRect& Range) const { return FGrid.CellsOfRange(Range); }

TSelectedRect TGridFindCells::SelectedRect() const { return FGrid.SelectedRect(); }
TSelectedCell TGridFindCells::FocusedPlace() const { return FGrid.FocusedPlace(); }
bool TGridFindCells::DisjunctRowSelect() const { return FGrid.MouseActions()->DisjunctRowSelect(); }
void TGridFindCells::SelectOnlyRow(TDisplRow Row)
{
    // The old row selection is cleared first, so the found row ends up the only one selected
    // before it becomes the current row.
    FGrid.ClearRowSelect();
    FGrid.SetRowSelect(Row.Index(), true);
    FGrid.SetRow(Row.Index());
}
void TGridFindCells::FocusCell(TSelectedCell Place) { FGrid.FocusCell(Place.Col.Index(), Place.Row.Index()); }
void TGridFindCells::ExpandNodeHoldingRow(TRealRow Row) { FGrid.ExpandNodeHoldingRow(Row); }
int TGridFindCells::Row() const { return FGrid.Row(); }
int TGridFindCells::TopRow() const { return FGrid.TopRow(); }
void TGridFindCells::SetTopRow(int Value) { FGrid.SetTopRow(Value); }
int TGridFindCells::VisibleRowCount() const { return FGrid.VisibleRowCount(); }
bool TGridFindCells::FloatingFooterVisible() const { return FGrid.FloatingFooter()->Visible(); }

void TGridFindCells::ExportNotification(int State, int Row) const { FGrid.ExportNotification(State, Row); }
TRenumberingNotice& TGridFindCells::Renumbering() { return FGrid.FRenumbering; }

TSearchFooter& TGridFindCells::SearchFooter() { return *FGrid.SearchFooter(); }
std::string TGridFindCells::SearchText() const
{
    // Empty when the grid has no search panel.
    return FGrid.FSearchPanel ? FGrid.FSearchPanel->EditControl()->Text() : std::string();
}
void TGridFindCells::SetSearchTextColor(TColor Color) { FGrid.FSearchPanel->EditControl()->SetColor(Color); }
bool TGridFindCells::HighlightDown() const { return FGrid.FSearchPanel && FGrid.FSearchPanel->HiliteButton()->Down(); }
bool TGridFindCells::MatchCaseChecked() const
{
    return FGrid.FSearchPanel && FGrid.FSearchPanel->MatchCase()->Checked();
}
void TGridFindCells::RepaintSearchBar() { FGrid.FSearchPanel->Invalidate(); }
bool TGridFindCells::SearchTextChanging(const std::string& Text)
{
    // The default search runs unless OnSearchEditChange clears the flag; with no handler the
    // answer is true.
    bool defaultSearch = true;
    if (FGrid.OnSearchEditChange) FGrid.OnSearchEditChange(&FGrid, Text, defaultSearch);
    return defaultSearch;
}
void TGridFindCells::SearchBarStepped(const std::string& Text, TPoint Cell, TSearchBarStep Step)
{
    // Step indexes this table directly, so its values must be 0 for the first match, 1 for the
    // previous and 2 for the next.
    static constexpr TSearchAction kActions[] = {saFindFirst, saFindPrevious, saFindNext};
    FGrid.DoSearchFooterAction(Text, Cell.X, Cell.Y, kActions[Step]);
}
