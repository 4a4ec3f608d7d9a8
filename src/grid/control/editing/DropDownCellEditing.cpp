/*
 * Holds a single process-wide maker for the drop-down editing, which each grid calls lazily the
 * first time it asks.
 */
#include "grid/control/editing/DropDownCellEditing.h"

#include "grid/control/ExtStringGrid.h"

namespace {
TDropDownCellEditingMaker& Maker()
{
    static TDropDownCellEditingMaker maker = nullptr;
    return maker;
}
} // namespace

void SetDropDownCellEditingMaker(TDropDownCellEditingMaker AMaker) { Maker() = AMaker; }

TDropDownCellEditingMaker DropDownCellEditingMaker() { return Maker(); }

IDropDownCellEditing* TExtStringGrid::DropDownCellEditing()
{
    // With no maker set this returns null and tries again on the next call.
    if (!FDropDownCellEditing && Maker()) FDropDownCellEditing = Maker()(*this);
    return FDropDownCellEditing;
}
