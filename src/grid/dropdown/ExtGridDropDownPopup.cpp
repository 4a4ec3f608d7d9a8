/*
 * Builds, fills, sizes and closes the popup grid of TCustomExtGridDropDown, and turns row choices
 * in it into the drop-down's item index. CreateDropDownForm makes the grid once. BeforeDropDown
 * copies the control's settings into it, wires its events, and either refills it from the items or
 * moves to the row whose lookup text matches the edit. DoDropDown then sizes the columns and
 * scrolls the current row into view. FPreparing keeps GridSelectCell from picking while the grid
 * is set up, and FOldItemIndex holds the value at opening so that a cancelled close can restore
 * it.
 */
#include <algorithm>

#include "grid/dropdown/DropDownForm.h"
#include "grid/dropdown/DropDownStringGrid.h"
#include "grid/dropdown/ExtGridDropDown.h"
#include "grid/foundation/model/Bands.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/SearchFooter.h"
#include "grid/foundation/settings/SortSettings.h"

// Opening, sizing and closing the popup grid, and picking rows in it.

void TCustomExtGridDropDown::CreateDropDownForm()
{
    TExtCustomDropDown::CreateDropDownForm();
    // Each opening reaches this, but the grid is made only on the first call.
    if (FExtColGrid) return;
    // The wheel over the open popup scrolls its list and picks nothing: a click or Enter
    // picks. The popup's own wheel handling would step the value as the list scrolls.
    DropDownForm()->OnMouseWheelDown = nullptr;
    DropDownForm()->OnMouseWheelUp = nullptr;
    FExtColGrid = new TDropDownStringGrid(this);
    FExtColGrid->SetParent(DropDownForm());
    FExtColGrid->SetDropDown(this);
    // The grid keeps its own width and starts 180 high; the popup's sizing methods change both
    // later.
    FExtColGrid->SetBounds(0, 0, FExtColGrid->Width(), 180);
    FExtColGrid->SetColor(DropDownColor());
    FExtColGrid->Navigation()->HomeEndKey = heFirstLastRow;
}

void TCustomExtGridDropDown::PlaceControl()
{
    if (FExtColGrid) SetDropDownControl(FExtColGrid);
    TExtCustomDropDown::PlaceControl();
}

void TCustomExtGridDropDown::BeforeDropDown()
{
    DropDownForm()->CancelOnDeActivate = false;
    TDropDownStringGrid& Grid = *FExtColGrid;
    // Row moves made by SetRow below reach GridSelectCell, which picks nothing while this is set.
    FPreparing = true;
    Grid.SetupFromDropDown(this);
    Grid.SetColor(DropDownColor());
    TSortSettings& Sort = *Grid.SortSettings();
    Sort.SetShow(Sorting != gsNone);
    Sort.IndexShow = Sorting == gsMultiColumn;
    Grid.OnSelectCell = [this](TObject*, int, int ARow, bool&) { GridSelectCell(TDisplRow(ARow)); };
    Grid.OnSelect = [this](TObject*) { GridSelect(); };
    // The item index is saved before a sort reorders the rows, so that GridClickSort can find that
    // item's row again afterwards.
    Grid.OnCanSort = [this](TObject*, int, bool&) { FTempItemIndex = FItemIndex; };
    Grid.OnClickSort = [this](TObject*, int) { GridClickSort(); };
    ConnectGridEvents(Grid, this);
    Grid.SearchFooter()->Assign(*FSearchFooter);
    Grid.MouseActions()->Assign(*FMouseActions);
    Grid.Navigation()->Assign(*FNavigation);
    Grid.Bands()->Assign(*FBands);
    // Thumb tracking is always added, while row select and editing follow the control's own
    // properties.
    TGridOptions Options = Grid.Options() + goThumbTracking;
    Options = RowSelect ? Options + goRowSelect : Options - goRowSelect;
    Options = GridEditable ? Options + goEditing : Options - goEditing;
    Grid.SetOptions(Options);
    Grid.SetComponentStyle(GetComponentStyle());
    Grid.ShowListLook();
    if (UseItems) {
        // Rows narrowed away before this opening would otherwise come back later as copies
        // inside the refilled grid.
        NarrowPopupRows("");
        TExtCustomDropDown::BeforeDropDown();
        const int Picked = FItemIndex;
        // One fixed header row stands above the items: 5 items give 6 rows, with the items in rows
        // 1 to 5.
        Grid.SetRowCount(Items()->Count() + 1);
        Grid.SetFixedRows(1);
        Grid.FillFromItems();
        const int Row = RowOfItemIndex(Picked);
        // A row outside the data rows leaves the grid's row as it is.
        if (Row >= Grid.FixedRows() && Row < Grid.RowCount()) Grid.SetRow(Row);
    } else {
        std::string Found;
        int Row = -1;
        // Without items the grid keeps its rows and moves to the row found for the edit's text, or
        // to the first data row when none matches.
        if (Grid.RowCount() > Grid.FixedRows())
            Grid.SetRow(LookupText(Text(), Found, Row) ? Row : Grid.FixedRows());
        TExtCustomDropDown::BeforeDropDown();
    }
    if (Sort.Column >= 0 && Sort.Show()) Grid.QSort();
    FPreparing = false;
    // DoDropUp restores this value when the popup is closed with a cancel.
    FOldItemIndex = FItemIndex;
}

// The grid shows whole rows under its header.
void TCustomExtGridDropDown::AdjustDropDownHeight(int& Height)
{
    const int Bars = DropDownForm() ? DropDownForm()->BarsHeight() : 0;
    // The integer division drops any partial row. For example, Height 200, no bars, header 20 and
    // rows of 18 give (200-0-20-2)/18 = 9 rows and a new Height of 20+162+6 = 188.
    const int Rows = (Height - Bars - HeaderHeight - 2) / DropDownRowHeight();
    Height = Bars + HeaderHeight + Rows * DropDownRowHeight() + 6;
}

void TCustomExtGridDropDown::UpdateDropDownSize()
{
    TExtCustomDropDown::UpdateDropDownSize();
    TDropDownForm* Form = DropDownForm();
    if (!DropDownAutoWidth || !Form || !FExtColGrid) return;
    const int Width = FExtColGrid->GetNeededWidth();
    FExtColGrid->SetWidth(Width);
    // The form is the grid's width plus a border on each side, and the grid is then placed again
    // inside it.
    Form->SetWidth(Width + 2 * DropDownBorderWidth());
    TExtCustomDropDown::PlaceControl();
}

void TCustomExtGridDropDown::DoDropDown()
{
    TExtCustomDropDown::DoDropDown();
    if (!FExtColGrid || !DroppedDown()) return;
    TDropDownStringGrid& Grid = *FExtColGrid;
    // The column list only grows here, so that every grid column has an entry for
    // SizeColumnsToDropDown.
    if (!UseItems)
        while (FColumns->Count() < Grid.ColCount())
            FColumns->Add();
    SizeColumnsToDropDown();
    if (!Grid.ShowsAllRows()) {
        const int Visible = Grid.VisibleRowCount();
        // A current row above the top row, or far enough below it, becomes the new top row, though
        // never above the fixed rows.
        if (Grid.Row() > Grid.TopRow() + Visible || Grid.Row() < Grid.TopRow())
            Grid.SetTopRow(std::max(Grid.Row(), Grid.FixedRows()));
    }
    // DoDropUp picks this row when the selection is confirmed.
    FSelRow = TDisplRow(Grid.Row());
}

void TCustomExtGridDropDown::SizeColumnsToDropDown()
{
    if (!ColumnSizeWithDropDown || !FExtColGrid || !DropDownForm()) return;
    TDropDownStringGrid& Grid = *FExtColGrid;
    Grid.SetScrollBars(ssVertical);
    if (FColumns->Count() == 0) return;
    int Room = DropDownForm()->Width();
    // The vertical scroll bar takes room only when not all rows fit.
    if (!Grid.ShowsAllRows()) Room -= DropDownScrollBarWidth;
    const std::vector<int> Widths = FittedColumnWidths(*FColumns, Grid.ColCount(), Room);
    for (int I = 0; I < static_cast<int>(Widths.size()); ++I)
        Grid.SetColWidths(I, Widths[I]);
}

void TCustomExtGridDropDown::GridSelectCell(TDisplRow ADisplRow)
{
    FSelRow = ADisplRow;
    // The row is recorded in every case, but the value changes only for moves made neither during
    // setup nor by the wheel.
    if (FPreparing || FExtColGrid->MouseWheelSelection()) return;
    if (UseItems) {
        SetItemIndex(ItemIndexOfRow(ADisplRow));
    } else {
        SetText(FExtColGrid->Cells(LookupColumn, ADisplRow.Index()));
        // The item index is the row minus the fixed rows: with one header row, row 3 gives index
        // 2.
        SetItemIndex(ADisplRow.Index() - FExtColGrid->FixedRows());
    }
}

void TCustomExtGridDropDown::GridSelect()
{
    TDropDownStringGrid& Grid = *FExtColGrid;
    // The row is taken only when the selection is confirmed; the popup then closes unless the grid
    // is editable.
    if (Grid.ConfirmSelection()) PickRow(TDisplRow(Grid.Row()));
    if (!GridEditable && DroppedDown()) DoDropUp(false);
    if (OnSelect) OnSelect(this);
}

void TCustomExtGridDropDown::GridClickSort()
{
    const int Row = RowOfItemIndex(FTempItemIndex);
    if (Row >= FExtColGrid->FixedRows() && Row < FExtColGrid->RowCount()) FExtColGrid->SetRow(Row);
}

// A list without a row there has nothing to pick: the value stays.
void TCustomExtGridDropDown::PickRow(TDisplRow ADisplRow)
{
    const TDisplRow First(FExtColGrid->FixedRows());
    // Rows in the header or past the end are ignored.
    if (ADisplRow < First || ADisplRow >= TDisplRow(FExtColGrid->RowCount())) return;
    const int Index = UseItems ? ItemIndexOfRow(ADisplRow) : ADisplRow - First;
    if (Index >= 0) SetItemIndex(Index);
}

void TCustomExtGridDropDown::DoDropUp(bool Cancelled)
{
    // The value is restored or picked only while the popup is visible; otherwise only the base
    // close runs.
    if (DropDownForm() && DropDownForm()->Visible() && FExtColGrid) {
        TDropDownStringGrid& Grid = *FExtColGrid;
        // A cancelled close picks nothing: the value the list opened on comes back whole
        // (PopupClosed), whether or not the list holds it.
        if (Cancelled)
            FItemIndex = FOldItemIndex;
        else if (Grid.ConfirmSelection())
            PickRow(FSelRow);
        FOldItemIndex = FItemIndex;
        // The flag is cleared so that the next close picks nothing unless something sets it again.
        Grid.SetConfirmSelection(false);
    }
    TExtCustomDropDown::DoDropUp(Cancelled);
}
