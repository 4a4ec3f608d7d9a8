/*
 * Lets cells show pictures from the grid's one image list, each stored as a cell graphic made
 * through CreateCellGraphic. Every add is refused while no image list is set. A data image keeps
 * its index in the cell text, which DataImageIndex parses back. A multi-image keeps a TIntList of
 * indexes whose changes repaint the cell.
 */
#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/IntList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ImgList.h"

// Cells that show images of the grid's image list: one chosen image, the image whose index
// is the cell's number, or a row or column of several.

void TExtStringGrid::SetGridImages(TCustomImageList* Value)
{
    if (FGridImages == Value) return;
    // Free notifications follow the list, so the grid hears when the list it uses is destroyed and
    // stops listening to one it no longer uses.
    if (FGridImages) FGridImages->RemoveFreeNotification(this);
    FGridImages = Value;
    if (FGridImages) FGridImages->FreeNotification(this);
    Invalidate();
}

void TExtStringGrid::AddImageIdx(int ACol, int ARow, int Aidx, TCellHAlign hal, TCellVAlign val)
{
    if (!FGridImages) return;
    if (TCellGraphic* graphic = CreateCellGraphic(ACol, ARow)) graphic->SetImageIdx(Aidx, hal, val);
}

bool TExtStringGrid::GetImageIdx(int ACol, int ARow, int& idx) const
{
    if (!FGridImages) return false;
    const TCellGraphic* graphic = GraphicOfType({TRealCol(ACol), TDisplRow(ARow)}, ctImageList);
    // idx is left untouched when the cell holds no image-list graphic.
    if (!graphic) return false;
    idx = graphic->CellIndex;
    return true;
}

void TExtStringGrid::SetImageIdx(int ACol, int ARow, int Idx)
{
    if (!FGridImages) return;
    if (TCellGraphic* graphic = GraphicOfType({TRealCol(ACol), TDisplRow(ARow)}, ctImageList))
        graphic->CellIndex = Idx;
}

void TExtStringGrid::AddDataImage(int ACol, int ARow, int Aidx, TCellHAlign hal, TCellVAlign val)
{
    if (!FGridImages) return;
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    graphic->SetDataImage(Aidx, hal, val);
    // Text already in the cell wins. An empty cell gets the index as its number, which
    // DataImageIndex reads back.
    if (Cells(ACol, ARow).empty()) SetInts(ACol, ARow, Aidx);
}

void TExtStringGrid::RemoveDataImage(int ACol, int ARow)
{
    if (!IsStoredCell({TRealCol(ACol), TDisplRow(ARow)})) return;
    RemoveCellGraphicOfType(ACol, ARow, ctDataImage);
    // The text is cleared for any stored cell, even one whose graphic was of another type.
    SetCells(ACol, ARow, "");
}

int TExtStringGrid::DataImageIndex(TShownCell Cell) const
{
    int32_t index = -1;
    // Text "3" gives 3; empty or non-numeric text gives -1.
    return TryStrToInt(CellAt(Cell), index) ? index : -1;
}

void TExtStringGrid::AddMultiImage(int ACol, int ARow, int Dir, TCellHAlign hal, TCellVAlign val)
{
    if (!FGridImages) return;
    TCellGraphic* graphic = CreateCellGraphic(ACol, ARow);
    if (!graphic) return;
    auto* images = new TIntList(ACol, ARow);
    // Each change to the list repaints the cell the list was made for.
    images->OnChange = [this](TObject*, int Col, int Row) {
        RepaintGraphicCell({TRealCol(Col), TDisplRow(Row)});
    };
    graphic->SetMultiImage(images, Dir, hal, val);
}

TIntList* TExtStringGrid::GetCellImages(int ACol, int ARow) const
{
    const TCellGraphic* graphic = GraphicOfType({TRealCol(ACol), TDisplRow(ARow)}, ctImages);
    // The index list travels in the CellBitmap slot of the graphic.
    return graphic ? dynamic_cast<TIntList*>(graphic->CellBitmap) : nullptr;
}

TPoint TExtStringGrid::MultiImageSize(const TCellGraphic& G) const
{
    const auto* indexes = dynamic_cast<const TIntList*>(G.CellBitmap);
    if (!FGridImages || !indexes) return {0, 0};
    const int count = indexes->Count();
    // CellBoolean lays the images side by side: three 16x16 images give 48x16, otherwise 16x48.
    if (G.CellBoolean) return {count * FGridImages->Width(), FGridImages->Height()};
    return {FGridImages->Width(), count * FGridImages->Height()};
}
