/*
 * Writes the footer's settings, each reporting through OnChange, and reads or sets column
 * calculations in the cell properties of the grid's last row; without a grid a read gives acNONE
 * and a write does nothing.
 */
#include "grid/control/settings/FloatingFooter.h"

#include <utility>

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/CellProperties.h"

void TFloatingFooter::SetBorderColor(TColor Value)
{
    // Unlike the other writers, an unchanged colour stores nothing and reports no change.
    if (FBorderColor != Value) Store(FBorderColor, Value, ffcLook);
}

void TFloatingFooter::Assign(const TPersistent& Source)
{
    const auto* other = dynamic_cast<const TFloatingFooter*>(&Source);
    if (!other) return;
    CalculateHiddenRows = other->CalculateHiddenRows;
    FColor = other->FColor;
    FColumn = other->FColumn;
    FCustomTemplate = other->FCustomTemplate;
    FFooterStyle = other->FFooterStyle;
    SetVisible(other->FVisible);
    FShowHint = other->FShowHint;
}

TColumnCalcType TFloatingFooter::GetColumnCalc(int Col) const
{
    const TCellProperties* props = FGrid ? FGrid->StoredCellProperties(Col, FGrid->RowCount() - 1) : nullptr;
    return props ? props->CalcType : acNONE;
}

void TFloatingFooter::SetColumnCalc(int Col, TColumnCalcType Calc)
{
    if (!FGrid) return;
    FGrid->GetCellProperties(Col, FGrid->RowCount() - 1)->CalcType = Calc;
    FGrid->CellsLoaded(Col, FGrid->RowCount() - 1);
}

void TFloatingFooter::FollowCells(const TContentsNotices& Notices, std::function<void()> Recalculate)
{
    // A second call replaces the figures, dropping the earlier watch.
    FFigures = std::make_unique<TFooterFigures>(Notices, std::move(Recalculate));
}
