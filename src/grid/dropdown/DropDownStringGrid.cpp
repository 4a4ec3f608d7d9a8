/*
 * The string grid shown in a grid drop-down's popup. SetupFromDropDown copies the drop-down's
 * columns, looks, sizes and option flags, and FillFromItems then writes item texts, item indexes
 * and images into the cells. The paint hooks consult the copied columns for colour, font,
 * alignment, wrapping and ellipsis. Sizing of columns and rows runs only once the grid sits on a
 * TDropDownForm. Key presses and left clicks mark the selection as confirmed and raise OnSelect,
 * while wheel messages go through WheelWithoutPicking with the two selection flags.
 */
#include "grid/dropdown/DropDownStringGrid.h"

#include <algorithm>
#include <cstdint>

#include "grid/dropdown/DropDownForm.h"
#include "grid/dropdown/ListWheel.h"
#include "grid/dropdown/ExtGridDropDown.h"
#include "platform/ui/ImgList.h"
#include "platform/ui/Messages.h"

TDropDownStringGrid::TDropDownStringGrid(TComponent* AOwner)
    : TExtStringGrid(AOwner), FColumns(std::make_unique<TDropDownColumns>())
{
    // One fixed header row and no fixed column; row select with horizontal lines and no range
    // selection make a row act as one list entry.
    FixedRowAlways = true;
    SetFixedRows(1);
    SetFixedCols(0);
    SetOptions((Options() - goRangeSelect) + goHorzLine + goRowSelect);
    SetBorderStyle(bsNone);
    // Starts the row baseline that MouseDown refreshes before every click.
    FOldRow = Row();
}

TDropDownStringGrid::~TDropDownStringGrid() = default;

TObject* TDropDownStringGrid::ItemIndexObject(int Index)
{
    // Packs the index into the pointer value itself; nothing is allocated, and -1 marks a header
    // cell.
    return reinterpret_cast<TObject*>(static_cast<intptr_t>(Index));
}

int TDropDownStringGrid::ItemIndexOfCell(int ARow) const
{
    // Only column 0 holds the index; FillFromItems writes it there for every data row.
    return static_cast<int>(reinterpret_cast<intptr_t>(Objects(0, ARow)));
}

bool TDropDownStringGrid::OnPopup() const { return dynamic_cast<TDropDownForm*>(Parent()) != nullptr; }

void TDropDownStringGrid::SetupFromDropDown(TCustomExtGridDropDown* DropDown)
{
    // A null drop-down leaves the grid as it was set up before.
    if (!DropDown) return;
    FExtDropDown = DropDown;
    FColumns->Assign(*DropDown->Columns());
    // The column count is only ever raised here, so surplus columns from an earlier setup remain.
    if (ColCount() < FColumns->Count()) SetColCount(FColumns->Count());
    // In item mode there is one row per item plus the header row.
    if (DropDown->UseItems) SetRowCount(DropDown->Items()->Count() + 1);
    for (int I = 0; I < FColumns->Count(); ++I)
        SetColWidths(I, FColumns->Items(I)->Width);
    TakeLook(*DropDown);
    SetDefaultRowHeight(DropDown->DropDownRowHeight());
    SetRowHeights(0, DropDown->HeaderHeight);
    TGridOptions Options = this->Options();
    Options = DropDown->ColumnSizing ? Options + goColSizing : Options - goColSizing;
    Options = DropDown->ColumnMoving ? Options + goColMoving : Options - goColMoving;
    Options = DropDown->RowSizing ? Options + goRowSizing : Options - goRowSizing;
    Options = DropDown->RowMoving ? Options + goRowMoving : Options - goRowMoving;
    SetOptions(Options);
    if (DropDown->AutoSizeColumns) {
        // Item mode sizes only the columns flagged AutoSize; other modes use the grid's general
        // sizing.
        if (DropDown->UseItems) AutoSizeAutoColumns();
        else TExtStringGrid::AutoSizeColumns(true, 4);
    }
    // Runs after the widths are final, because wrapped heights are measured against ColWidths.
    AutoSizeRows();
}

void TDropDownStringGrid::FillFromItems()
{
    if (!FExtDropDown) return;
    const TDropDownItems& Items = *FExtDropDown->Items();
    // At least one column stays even when the drop-down defines none.
    SetColCount(std::max(FColumns->Count(), 1));
    for (int I = 0; I < FColumns->Count(); ++I) {
        SetCells(I, 0, FColumns->Items(I)->Header);
        SetObjects(I, 0, ItemIndexObject(-1));
    }
    // With no items the row count is left as it was and only the header is rewritten.
    if (Items.Count() == 0) return;
    SetRowCount(FixedRows() + Items.Count());
    for (int K = 0; K < Items.Count(); ++K) {
        for (int C = 0; C < ColCount(); ++C) {
            const std::string* Text = Items.Items(K)->TextOf(C);
            // A column the item has no text for gets an empty cell.
            SetCells(C, K + 1, Text ? *Text : std::string());
        }
        SetObjects(0, K + 1, ItemIndexObject(K));
        for (int C = 0; C < FColumns->Count() && C < ColCount(); ++C)
            if (FColumns->Items(C)->ColumnType == ctImage)
                ShowItemImage({TRealCol(C), TDisplRow(K + 1)}, Items.Items(K)->ImageIndex);
    }
}

void TDropDownStringGrid::ShowItemImage(TShownCell Cell, int ImageIndex)
{
    const TCustomImageList* Images = FExtDropDown->Images();
    // An image list that is missing, or an index outside it, removes any bitmap left in the cell
    // from an earlier fill.
    if (!Images || ImageIndex < 0 || ImageIndex >= Images->Count()) {
        RemoveBitmap(Cell.Col.Index(), Cell.Row.Index());
        return;
    }
    // On the column's colour: the grid keys a transparent cell bitmap on its corner pixel,
    // which would take away an image's own colour.
    TBitmap* Image = CreateBitmap(Cell.Col.Index(), Cell.Row.Index(), false, haBeforeText, vaCenter);
    Image->SetSize(Images->Width(), Images->Height());
    // Example: with a 16 x 16 list the bitmap is 16 x 16, filled with the column colour before the
    // image is drawn over it.
    Image->Canvas()->Brush()->SetColor(FColumns->Items(Cell.Col.Index())->Color);
    Image->Canvas()->FillRect(TRect{0, 0, Images->Width(), Images->Height()});
    Images->Draw(Image->Canvas(), 0, 0, ImageIndex);
}

void TDropDownStringGrid::ShowListLook()
{
    // The mirror colours are cleared so the header gradient runs only between the two header
    // colours.
    SuiteGradientFrom = HeaderColor;
    SuiteGradientTo = HeaderColorTo;
    SuiteGradientMirrorFrom = clNone;
    SuiteGradientMirrorTo = clNone;
    SetFixedColor(HeaderColor);
    SetFixedFont(*FHeaderFont);
    SetGridLineColor(LineColor);
    SetGridFixedLineColor(FixedLineColor);
}

const TDropDownColumn* TDropDownStringGrid::DataColumn(TShownCell Cell) const
{
    // Header rows get no column, so they keep the fixed-row look.
    return Cell.Row < TDisplRow(FixedRows()) ? nullptr : ColumnOf(Cell.Col);
}

void TDropDownStringGrid::GetCellColor(int ACol, int ARow, TGridDrawState AState, TBrush* ABrush, TFont* AFont)
{
    if (const TDropDownColumn* Column = DataColumn({TRealCol(ACol), TDisplRow(ARow)})) {
        // The column's colour and font are set first so that the base call can still override
        // them, for example for the selected row.
        ABrush->SetColor(Column->Color);
        AFont->Assign(*Column->Font());
    }
    TExtStringGrid::GetCellColor(ACol, ARow, AState, ABrush, AFont);
}

void TDropDownStringGrid::GetCellAlignment(int ACol, int ARow, TAlignment& HAlign, TVAlignment& VAlign)
{
    if (const TDropDownColumn* Column = DataColumn({TRealCol(ACol), TDisplRow(ARow)}))
        HAlign = Column->Alignment;
    TExtStringGrid::GetCellAlignment(ACol, ARow, HAlign, VAlign);
}

const TDropDownColumn* TDropDownStringGrid::ColumnOf(TRealCol ARealCol) const
{
    const int Index = ARealCol.Index();
    return Index >= 0 && Index < FColumns->Count() ? FColumns->Items(Index) : nullptr;
}

void TDropDownStringGrid::GetCellWordWrap(int ACol, int ARow, bool& WordWrap)
{
    // Unlike DataColumn this applies to the header row as well.
    if (const TDropDownColumn* Column = ColumnOf(TRealCol(ACol))) WordWrap = Column->Wordwrap;
    TExtStringGrid::GetCellWordWrap(ACol, ARow, WordWrap);
}

bool TDropDownStringGrid::CellEndsInEllipsis(int ACol, int ARow) const
{
    const TDropDownColumn* Column = ColumnOf(TRealCol(ACol));
    return Column ? Column->Ellipsis : TExtStringGrid::CellEndsInEllipsis(ACol, ARow);
}

int TDropDownStringGrid::GetNeededWidth() const
{
    int Width = 0;
    for (int I = 0; I < ColCount(); ++I)
        Width += ColWidths(I);
    // Example: columns of 100 and 80 pixels with more rows than fit give 180 +
    // DropDownScrollBarWidth.
    return Width + (ShowsAllRows() ? 0 : DropDownScrollBarWidth);
}

void TDropDownStringGrid::AutoSizeAutoColumns()
{
    for (int I = 0; I < FColumns->Count(); ++I)
        if (FColumns->Items(I)->AutoSize) AutoSizeColumn(I);
}

std::string TDropDownStringGrid::ColumnText(TShownCell Cell) const
{
    // Without items the text comes from the cells; in item mode it is read from the items, so
    // measuring sees item texts before or without a fill.
    if (!FExtDropDown || !FExtDropDown->UseItems) return Cells(Cell.Col.Index(), Cell.Row.Index());
    const int Item = Cell.Row.Index() - 1;
    if (Item < 0 || Item >= FExtDropDown->Items()->Count()) return {};
    const std::string* Text = FExtDropDown->Items()->Items(Item)->TextOf(Cell.Col.Index());
    return Text ? *Text : std::string();
}

void TDropDownStringGrid::AutoSizeColumn(int Index)
{
    // A negative or unknown index, a column not flagged AutoSize, a grid not yet on the popup
    // form, or no drop-down leaves the width unchanged.
    if (Index < 0 || Index >= FColumns->Count() || !FColumns->Items(Index)->AutoSize || !OnPopup() || !FExtDropDown)
        return;
    TDropDownColumn& Column = *FColumns->Items(Index);
    TColumnCellMeasure Measure;
    int Widest = 0;
    const TCustomImageList* Images = FExtDropDown->Images();
    // Only data rows are measured, so the header text can be wider than the result.
    for (int Row = 1; Row < RowCount(); ++Row) {
        int Width = Measure.Width(Column, ColumnText({TRealCol(Index), TDisplRow(Row)}));
        const int Item = Row - 1;
        if (Column.ColumnType == ctImage && Images && Item < FExtDropDown->Items()->Count() &&
            FExtDropDown->Items()->Items(Item)->ImageIndex >= 0)
            Width += Images->Width() + 4;
        Widest = std::max(Widest, Width);
    }
    // Storing the width in the column too lets a later SetupFromDropDown or GetNeededWidth keep
    // it.
    Column.Width = Widest;
    SetColWidths(Index, Widest);
}

void TDropDownStringGrid::AutoSizeRows()
{
    if (!OnPopup() || !FExtDropDown) return;
    // Without any wrapping column the row heights set by SetupFromDropDown stay.
    if (!TColumnCellMeasure::AnyWraps(*FColumns)) return;
    TColumnCellMeasure Measure;
    const TCustomImageList* Images = FExtDropDown->Images();
    for (int Row = 1; Row < RowCount(); ++Row) {
        int Height = kMinWrappedRowHeight;
        for (int Col = 0; Col < FColumns->Count(); ++Col) {
            const TDropDownColumn& Column = *FColumns->Items(Col);
            if (!Column.Wordwrap) continue;
            const std::string Text = ColumnText({TRealCol(Col), TDisplRow(Row)});
            Height = std::max(Height, Measure.WrappedHeight(Column, Text, ColWidths(Col)));
            // Only image columns that also wrap raise the row to the image height plus 6.
            if (Column.ColumnType == ctImage && Images) Height = std::max(Height, Images->Height() + 6);
        }
        SetRowHeights(Row, Height);
    }
}

void TDropDownStringGrid::DoSelect()
{
    if (OnSelect) OnSelect(this);
}

void TDropDownStringGrid::KeyDown(Word& Key, TShiftState Shift)
{
    // Any key marks the current row as chosen by the user rather than by the wheel.
    FConfirmSelection = true;
    if (Shift.Contains(ssAlt) && (Key == VK_UP || Key == VK_DOWN) && FExtDropDown) {
        // Alt+Up and Alt+Down go to the drop-down itself, which opens or closes its popup.
        FExtDropDown->Perform(WM_KEYDOWN, Key, 0);
        return;
    }
    if (Key == VK_RETURN) {
        Word None = 0;
        // The base handler runs with a zero key, so it sees the event without moving the row; the
        // Return is then consumed and the current row is chosen.
        TExtStringGrid::KeyDown(None, Shift);
        Key = 0;
        DoSelect();
        return;
    }
    TExtStringGrid::KeyDown(Key, Shift);
}

void TDropDownStringGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    FConfirmSelection = true;
    // Records the row before the base handler moves it to the clicked one.
    FOldRow = Row();
    TExtStringGrid::MouseDown(Button, Shift, X, Y);
}

void TDropDownStringGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TExtStringGrid::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    int Col = -1, ARow = -1;
    MouseToCell(X, Y, Col, ARow);
    // Only a left click on a data cell chooses; a click on a check box cell only toggles the box.
    if (ARow >= FixedRows() && Col >= 0 && !HasCheckBox(RealColIndex(Col), ARow)) DoSelect();
}

void TDropDownStringGrid::WndProc(TMessage& Message)
{
    if (Message.Msg != WM_MOUSEWHEEL) {
        TExtStringGrid::WndProc(Message);
        return;
    }
    // The base wheel handling runs inside WheelWithoutPicking, which receives both selection
    // flags, so a row moved by the wheel is kept apart from one picked by key or click.
    WheelWithoutPicking(FMouseWheelSelection, FConfirmSelection, [&] {
        TExtStringGrid::WndProc(Message);
        return true;
    });
}
