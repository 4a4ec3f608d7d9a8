/*
 * Registers, during static initialisation, a maker that gives each TExtStringGrid a
 * TDropDownCellEditors. That object holds one editor per drop-down kind and makes each one only
 * when it is first asked for and its field is still null. The grid's typed accessors cast the
 * grid's drop-down editing object back to this class. Show runs EditorOf, the styling,
 * GetEditorProp, Load and PresentEditor, then records the shown editor and its kind. Hide passes
 * the editor's value to Store, which writes it through StoreByKind and records the old text for
 * undo, and then clears the shown editor.
 */
#include <algorithm>
#include <iterator>

#include "grid/foundation/model/CellGraphic.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/dropdown/celleditors/DropDownCellEditors.h"
#include "grid/dropdown/celleditors/GridDropDownEditors.h"
#include "grid/control/settings/BarAppearance.h"
#include "grid/control/settings/ControlLook.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/rtl/SysUtils.h"

namespace {
IDropDownCellEditing* MakeDropDownCellEditors(TExtStringGrid& Grid) { return new TDropDownCellEditors(&Grid); }

// Every program that links the grid links this file too (the grid library's link options
// name this symbol), so the grid can show its drop-down kinds without knowing them.
const bool Registered = (SetDropDownCellEditingMaker(&MakeDropDownCellEditors), true);
} // namespace

// Reading Registered here ties the initialisation of this exported symbol to the maker's
// registration.
extern "C" const bool VantrelDropDownCellEditors = Registered;

TDropDownCellEditors& DropDownCellEditors(TExtStringGrid& Grid)
{
    // Precondition: the grid's drop-down editing object was made by MakeDropDownCellEditors. The
    // cast is unchecked, so any other object would be read as the wrong type.
    return static_cast<TDropDownCellEditors&>(*Grid.DropDownCellEditing());
}

// Each accessor makes its editor on the first call and returns the same one afterwards.
TGridTrackbarDropDown* TExtStringGrid::TrackbarDropDown() { return DropDownCellEditors(*this).TrackBar(); }
TGridMemoDropDown* TExtStringGrid::MemoDropDown() { return DropDownCellEditors(*this).Memo(); }
TGridCalculatorDropDown* TExtStringGrid::CalculatorDropDown() { return DropDownCellEditors(*this).Calculator(); }
TGridTimepickerDropDown* TExtStringGrid::TimePickerDropDown() { return DropDownCellEditors(*this).TimePicker(); }
TGridDetailPickerDropDown* TExtStringGrid::DetailPickerDropDown() { return DropDownCellEditors(*this).DetailPicker(); }
TGridGridDropDown* TExtStringGrid::GridDropDown() { return DropDownCellEditors(*this).GridPicker(); }
TGridColorDropDown* TExtStringGrid::ColorPickerDropDown() { return DropDownCellEditors(*this).ColorPicker(); }
TGridImageDropDown* TExtStringGrid::ImagePickerDropDown() { return DropDownCellEditors(*this).ImagePicker(); }
TGridExtGridDropDown* TExtStringGrid::ExtGridDropDown() { return DropDownCellEditors(*this).ExtGridPicker(); }

TDropDownCellEditors::TDropDownCellEditors(TExtStringGrid* AGrid) : TComponent(AGrid), FGrid(AGrid) {}

template <class TEditor> TEditor* TDropDownCellEditors::Editor(TEditor*& Field)
{
    // A new editor starts hidden and parented to the grid, with the grid's style and tones; a
    // later SetStyle changes only editors already made.
    if (!Field) {
        TExtStringGrid* Grid = FGrid;
        Field = new TEditor(Grid);
        Field->SetVisible(false);
        Field->SetParent(Grid);
        Field->SetComponentStyle(Grid->FComponentStyle);
        Field->SetColorTones(Grid->FTones);
        // The lambdas capture the grid pointer, not a cell, so a header or footer click reports
        // the grid's current Col and Row at the moment of the click.
        Field->OnDropDownHeaderButtonClick = [Grid](TObject*, int Index) {
            if (Grid->OnDropDownHeaderButtonClick) Grid->OnDropDownHeaderButtonClick(Grid, Grid->Col(), Grid->Row(), Index);
        };
        Field->OnDropDownFooterButtonClick = [Grid](TObject*, int Index) {
            if (Grid->OnDropDownFooterButtonClick) Grid->OnDropDownFooterButtonClick(Grid, Grid->Col(), Grid->Row(), Index);
        };
    }
    return Field;
}

TGridTrackbarDropDown* TDropDownCellEditors::TrackBar() { return Editor(FTrackBar); }
TGridMemoDropDown* TDropDownCellEditors::Memo() { return Editor(FMemo); }
TGridCalculatorDropDown* TDropDownCellEditors::Calculator() { return Editor(FCalculator); }
TGridTimepickerDropDown* TDropDownCellEditors::TimePicker() { return Editor(FTimePicker); }
TGridDetailPickerDropDown* TDropDownCellEditors::DetailPicker() { return Editor(FDetailPicker); }
TGridGridDropDown* TDropDownCellEditors::GridPicker() { return Editor(FGridPicker); }
TGridColorDropDown* TDropDownCellEditors::ColorPicker() { return Editor(FColorPicker); }
TGridImageDropDown* TDropDownCellEditors::ImagePicker() { return Editor(FImagePicker); }
TGridExtGridDropDown* TDropDownCellEditors::ExtGridPicker() { return Editor(FExtGridPicker); }

namespace {
// An image-list cell keeps its index in the cell graphic, and gives -1 when there is no graphic.
// Any other cell parses its text, so "3" gives 3 and a non-number gives -1.
int ImageIndexOfCell(const TExtStringGrid& Grid, TCellGraphic* Graphic, TCellType Type, TShownCell Cell)
{
    if (Type == ctImageList) return Graphic ? Graphic->CellIndex : -1;
    return StrToIntDef(Grid.Cells(Cell.Col.Index(), Cell.Row.Index()), -1);
}
} // namespace

// The editor of a drop-down kind, made on first use; nullptr for another kind.
IGridDropDownEditor* TDropDownCellEditors::EditorOf(TEditorType Kind)
{
    switch (Kind) {
    case edTrackbarDropDown: return TrackBar();
    case edMemoDropDown: return Memo();
    case edCalculatorDropDown: return Calculator();
    case edTimePickerDropDown: return TimePicker();
    case edDetailDropDown: return DetailPicker();
    case edGridDropDown: return GridPicker();
    case edColorPickerDropDown: return ColorPicker();
    case edImagePickerDropDown: return ImagePicker();
    case edExtGridDropDown: return ExtGridPicker();
    default: return nullptr;
    }
}

// The cell's value goes into the editor of its kind, after the application's props.
void TDropDownCellEditors::Load(TEditorType Kind, TShownCell Cell)
{
    // Load dereferences the editor fields directly, so the editor of Kind must already exist; Show
    // makes sure of this through EditorOf.
    TExtStringGrid& Grid = *FGrid;
    const int RealCol = Cell.Col.Index(), DisplRow = Cell.Row.Index();
    const std::string Text = Grid.GetEditText(Grid.Col(), DisplRow);
    switch (Kind) {
    case edTrackbarDropDown:
        // A text that is not a number puts the trackbar at 0.
        FTrackBar->SetPosition(StrToIntDef(Text, 0));
        break;
    case edMemoDropDown: {
        TStringList Lines;
        Lines.SetText(Text);
        FMemo->SetMemoText(Lines);
        break;
    }
    case edCalculatorDropDown:
        FCalculator->SetText(Text);
        // Abandoning the calculation after loading keeps an earlier session's pending operation
        // from being applied to this value.
        FCalculator->AbandonCalculation();
        break;
    case edTimePickerDropDown:
        FTimePicker->SetText(Text);
        break;
    case edDetailDropDown: {
        FDetailPicker->SetText(Text);
        // The item is selected only when the text matches an item exactly; otherwise the previous
        // selection stays.
        const int Index = FDetailPicker->Items()->IndexOf(FDetailPicker->Text());
        if (Index >= 0) FDetailPicker->SetItemIndex(Index);
        break;
    }
    case edGridDropDown:
        FGridPicker->BeginUpdate();
        FGridPicker->EndUpdate();
        // Empty text selects the first row; any other text selects the row that GetItemIndex finds
        // for it.
        FGridPicker->SetItemIndex(Text.empty() ? 0 : FGridPicker->GetItemIndex(Text));
        FGridPicker->SetText(Text);
        break;
    case edExtGridDropDown: {
        TGridExtGridDropDown& Editor = *FExtGridPicker;
        Editor.BeginUpdate();
        Editor.EndUpdate();
        // Rows are looked up only when UseItems is set; a failed lookup leaves the selection as it
        // was, while the text is set in every case.
        if (Editor.UseItems) {
            std::string Found;
            int Row = -1;
            if (Text.empty()) Editor.SetItemIndex(0);
            else if (Editor.LookupText(Text, Found, Row)) Editor.SetItemIndex(Row);
        }
        Editor.SetText(Text);
        break;
    }
    case edColorPickerDropDown:
        // A shape cell offers its shape colour; any other cell offers its cell colour.
        FColorPicker->SetSelectedColor(Grid.GetCellType(RealCol, DisplRow) == ctShape
                                           ? Grid.GetShapeColor(RealCol, DisplRow)
                                           : Grid.Colors(RealCol, DisplRow));
        break;
    case edImagePickerDropDown: {
        TGridImageDropDown& Editor = *FImagePicker;
        const TCellType Type = Grid.GetCellType(RealCol, DisplRow);
        // Only image-list and data-image cells set the images and the index. For other cell types
        // the editor keeps what it showed before.
        if (Type == ctImageList || Type == ctDataImage) {
            Editor.SetImages(Grid.GridImages());
            // Images are added only while the list is empty, so showing the editor again does not
            // duplicate them.
            if (Editor.Items()->Count() == 0) Editor.AddImagesFromImageList();
            Editor.SetImageIndex(ImageIndexOfCell(Grid, Grid.GetCellGraphic(RealCol, DisplRow), Type, Cell));
        }
        const int Index = Editor.ItemIndex();
        // The text is the caption of the selected image, or empty when nothing is selected.
        Editor.SetText(Index >= 0 ? Editor.Items()->Items(Index)->Caption : std::string());
        break;
    }
    default:
        break;
    }
}

bool TDropDownCellEditors::Show(TEditorType Kind, const TRect& Rect, int RealCol, int ARow)
{
    IGridDropDownEditor* Loaded = EditorOf(Kind);
    // A kind with no drop-down editor returns false and leaves the grid untouched.
    if (!Loaded) return false;
    TExtStringGrid& Grid = *FGrid;
    TExtCustomDropDown* Editor = Loaded->Control();
    // The header and footer are copied from the grid's ControlLook on every show, so changes to
    // the look reach editors that were made earlier.
    Editor->DropDownHeader()->Assign(*Grid.ControlLook()->DropDownHeader());
    Editor->DropDownFooter()->Assign(*Grid.ControlLook()->DropDownFooter());
    Editor->SetComponentStyle(Grid.FComponentStyle);
    // The kinds that take typing get it before the application's props, which may change it.
    const TEditorType Typed[] = {edTimePickerDropDown, edDetailDropDown, edGridDropDown, edExtGridDropDown};
    if (std::find(std::begin(Typed), std::end(Typed), Kind) != std::end(Typed)) Editor->SetEditorEnabled(true);
    if (Kind == edExtGridDropDown) FExtGridPicker->GetGrid()->FixedRowAlways = true;
    // The application's props run before Load, so items it adds are there for the lookups that
    // Load performs.
    Grid.GetEditorProp(RealCol, ARow, nullptr);
    Load(Kind, {TRealCol(RealCol), TDisplRow(ARow)});
    Editor->SetBorderStyle(bsNone);
    // These are set before PresentEditor, so from then on ReadBack, CellValue and Hide see this
    // editor.
    FShown = Loaded;
    FShownKind = Kind;
    Grid.PresentEditor(Editor, Rect);
    if (Kind == edMemoDropDown) {
        Editor->SetSelStart(0);
        Editor->SetSelLength(0);
    }
    // With DirectComboDrop set, the popup opens as soon as the editor appears.
    if (Grid.MouseActions()->DirectComboDrop) Editor->ShowDropDown();
    return true;
}

void TDropDownCellEditors::SetStyle(TSuiteStyle Style)
{
    TExtCustomDropDown* const made[] = {FTrackBar,  FMemo,        FCalculator, FTimePicker,  FDetailPicker,
                                        FGridPicker, FColorPicker, FImagePicker, FExtGridPicker};
    // Editors not yet made are skipped.
    for (TExtCustomDropDown* editor : made)
        if (editor) editor->SetComponentStyle(Style);
}

void TDropDownCellEditors::Hide(int RealCol, int ARow, bool Stores)
{
    IGridDropDownEditor* Shown = FShown;
    // Hide does nothing when no editor is shown or the grid is not in edit mode; EditMode is
    // cleared first.
    if (!Shown || !FGrid->EditMode) return;
    FGrid->EditMode = false;
    TExtCustomDropDown* Editor = Shown->Control();
    if (Editor->DroppedDown()) Editor->HideDropDown(!Stores);
    // The value is stored only when the caller asks for it and the grid reports that the editor
    // changes the cell.
    if (Stores && FGrid->EditorChangesCell()) Store(*Shown, {TRealCol(RealCol), TDisplRow(ARow)});
    FGrid->CloseEditor(Editor);
    // FShown is cleared only after the editor is closed, so ReadBack returns nullopt from then on.
    FShown = nullptr;
}

// A colour is given back with its text, since the cell takes both; an image by its index,
// whatever the cell shows.
std::optional<std::string> TDropDownCellEditors::ReadBack()
{
    if (!FShown) return std::nullopt;
    switch (FShownKind) {
    case edColorPickerDropDown:
        // The colour text and the colour number are joined by a line break; for example, text T
        // with value 42 gives "T\n42".
        return FColorPicker->SelectedColorText() + '\n' + std::to_string(FColorPicker->SelectedColor());
    case edImagePickerDropDown:
        return std::to_string(FImagePicker->ImageIndex());
    default:
        return FShown->CellValue();
    }
}

// Unlike ReadBack, this asks the shown editor itself for every kind.
std::optional<std::string> TDropDownCellEditors::CellValue()
{
    if (!FShown) return std::nullopt;
    return FShown->CellValue();
}

// Whatever text the editor leaves in the cell is recorded in the history, however it got
// there: a picked colour's name is no edited text, and the validation never saw it. A cell
// locked while its editor was open keeps what it had.
void TDropDownCellEditors::Store(IGridDropDownEditor& Shown, TShownCell Cell)
{
    TUserCellWrites Writes = FGrid->UserWrites();
    if (Writes.Locked(Cell)) return;
    // The old text must be read before StoreByKind writes, because Record stores it as the undo
    // value.
    const std::string Before = FGrid->GridCells(Cell.Col.Index(), Cell.Row.Index());
    StoreByKind(Shown, Cell);
    Writes.Record(Cell, Before);
}

void TDropDownCellEditors::StoreByKind(IGridDropDownEditor& Shown, TShownCell Cell)
{
    TExtStringGrid& Grid = *FGrid;
    const int RealCol = Cell.Col.Index(), DisplRow = Cell.Row.Index();
    switch (FShownKind) {
    case edColorPickerDropDown: {
        TColor Color = FColorPicker->SelectedColor();
        std::string Value = FColorPicker->SelectedColorText();
        // The application's event runs before the text and the colour are written to the cell.
        if (Grid.OnColorSelected) Grid.OnColorSelected(&Grid, RealCol, DisplRow, Color, Value);
        Grid.SetEditTextEx(RealCol, DisplRow, Value);
        if (Grid.GetCellType(RealCol, DisplRow) == ctShape) Grid.SetShapeColor(RealCol, DisplRow, Color);
        else Grid.SetColors(RealCol, DisplRow, Color);
        break;
    }
    case edImagePickerDropDown: {
        int Index = FImagePicker->ImageIndex();
        if (Grid.OnImageSelected) Grid.OnImageSelected(&Grid, RealCol, DisplRow, Index);
        const TCellType Type = Grid.GetCellType(RealCol, DisplRow);
        // An image-list cell changes only its graphic's index and is repainted at its displayed
        // column. A data-image cell takes the index as its text. Any other cell type is left
        // unwritten.
        if (Type == ctImageList) {
            if (TCellGraphic* Graphic = Grid.GetCellGraphic(RealCol, DisplRow)) Graphic->CellIndex = Index;
            Grid.InvalidateCell(Grid.DisplColIndex(RealCol), DisplRow);
        } else if (Type == ctDataImage) {
            Grid.SetCells(RealCol, DisplRow, std::to_string(Index));
        }
        break;
    }
    default:
        // An editor that returns no value, such as a calculator showing "Error", writes nothing.
        if (const std::optional<std::string> Value = Shown.CellValue()) Grid.SetEditTextEx(RealCol, DisplRow, *Value);
        break;
    }
}
