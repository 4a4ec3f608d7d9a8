/*
 * Implements the settings object of one cell and the proxy for its node level. TCellNodeLevel
 * reads and writes a row's level through the owning store when the store keeps one, and otherwise
 * uses its own FOwn. Assign copies settings and the merge encoding from another properties object
 * and tells the store when a merged cell arrives. The setters for brush colours, vertical
 * alignment and word wrap store the value and then ask the owner grid to repaint the owner cell,
 * or do nothing more without an owner.
 */
#include "grid/foundation/model/CellProperties.h"

TCellNodeLevel::operator int() const
{
    const TCellPropsStore* store = FProps.OwnerGrid();
    // A missing store, or a store that gives nullopt for these properties, leaves the level kept
    // in FOwn as the one read.
    const std::optional<int> rowLevel = store ? store->NodeLevelOfRowHolding(FProps) : std::nullopt;
    return rowLevel ? *rowLevel : FOwn;
}

TCellNodeLevel& TCellNodeLevel::operator=(int Level)
{
    TCellPropsStore* store = FProps.OwnerGrid();
    // FOwn is written only when there is no store or the store declines the write, so a level the
    // store accepts never reaches FOwn.
    if (!store || !store->SetNodeLevelOfRowHolding(FProps, Level)) FOwn = Level;
    return *this;
}

TCellProperties::TCellProperties(TCellPropsStore* AOwner, int ACol, int ARow)
    : NodeLevel(*this, ACol, ARow), FOwnerGrid(AOwner), FOwnerCol(ACol), FOwnerRow(ARow)
{
}

// The cell graphic dies with the cell's properties, however they go; graphics of other
// classes belong to whoever made them.
TCellProperties::~TCellProperties()
{
    if (GraphicObject && GraphicObject->ClassName() == "TCellGraphic") delete GraphicObject;
}

void TCellProperties::Assign(const TPersistent& Source)
{
    const auto* other = dynamic_cast<const TCellProperties*>(&Source);
    if (!other) return TPersistent::Assign(Source);
    IsBaseCell = other->IsBaseCell;
    CellSpanX = other->CellSpanX;
    CellSpanY = other->CellSpanY;
    // Spans of 0 or more mark a cell of a merged block, base or not, so the store learns it may
    // hold blocks; a single cell copies -1 and tells it nothing.
    if (FOwnerGrid && CellSpanX >= 0 && CellSpanY >= 0) FOwnerGrid->NoteMergedBlock();
    FOwnerRow = other->FOwnerRow;
    FOwnerCol = other->FOwnerCol;
    CellObject = other->CellObject;
    Alignment = other->Alignment;
    BorderColor = other->BorderColor;
    BorderWidth = other->BorderWidth;
    FBrushColor = other->FBrushColor;
    BrushStyle = other->BrushStyle;
    FontColor = other->FontColor;
    FontStyle = other->FontStyle;
    FontName = other->FontName;
    FontSize = other->FontSize;
    ReadOnly = other->ReadOnly;
    Editor = other->Editor;
    FVAlignment = other->FVAlignment;
    FWordWrap = other->FWordWrap;
    // Goes through the source's int conversion and this object's int assignment, so each side
    // reads or writes through its own store.
    NodeLevel = other->NodeLevel;
    Control = other->Control;
}

TPoint TCellProperties::BaseCell(int ACol, int ARow) const
{
    // A non-base merged cell holds its offset from the base: cell (5, 7) with spans 1 and 2 gives
    // base (4, 5); base and single cells give their own place.
    if (!IsBaseCell && CellSpanX != -1 && CellSpanY != -1) return {ACol - CellSpanX, ARow - CellSpanY};
    return {ACol, ARow};
}

void TCellProperties::Repaint()
{
    if (FOwnerGrid) FOwnerGrid->RepaintCell(FOwnerCol, FOwnerRow);
}

void TCellProperties::SetBrushColor(TColor Value)
{
    FBrushColor = Value;
    Repaint();
}

void TCellProperties::SetBrushColorTo(TColor Value)
{
    FBrushColorTo = Value;
    Repaint();
}

void TCellProperties::SetVAlignment(TVAlignment Value)
{
    FVAlignment = Value;
    Repaint();
}

void TCellProperties::SetWordWrap(bool Value)
{
    FWordWrap = Value;
    Repaint();
}
