#include "editors/frame/HeaderWidths.h"

#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/ColumnSize.h"

// The grid measures the headers itself, as it sizes a column to its content; the cells below
// them do not count, and the setting the user's own sizing goes by is left as it was.
void Fit_Columns_To_Headers(TExtStringGrid& Grid, const int* Widths)
{
    const TAutoSizeRows rows = Grid.ColumnSize()->Rows;
    const bool growOnly = Grid.SizeGrowOnly;
    Grid.ColumnSize()->Rows = arFixed;
    Grid.SizeGrowOnly = true;
    for (int c = 0; c < Grid.ColCount(); ++c) {
        Grid.SetColWidths(c, Widths[c]);
        Grid.AutoSizeCol(c);
    }
    Grid.ColumnSize()->Rows = rows;
    Grid.SizeGrowOnly = growOnly;
}
