#include "grid/control/ExtStringGrid.h"
#include "grid/rowservices/filter/RowFilter.h"
#include "grid/foundation/model/CellGraphic.h"
#include "grid/control/settings/CellNode.h"
#include "grid/control/settings/ColumnSize.h"
#include "grid/control/settings/DragDropSettings.h"
#include "grid/control/settings/DragScrollOptions.h"
#include "grid/foundation/settings/Filter.h"
#include "grid/control/settings/FilterDropDown.h"
#include "grid/foundation/settings/Grouping.h"
#include "grid/foundation/model/HTMLSettings.h"
#include "grid/control/settings/PrintSettings.h"
#include "grid/control/settings/ProgressAppearance.h"
#include "grid/foundation/settings/SortSettings.h"
#include "grid/foundation/model/Bands.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/SearchFooter.h"
#include "grid/foundation/model/SyncGrid.h"
#include "grid/foundation/painting/FocusHelper.h"
#include "platform/rtl/Classes.h"

// Only another string grid is copied; anything else, the grid itself too, leaves the grid
// as it is. The counts come before the sizes, and the cells last, so that every cell has
// its place.
void TExtStringGrid::Assign(const TPersistent& Source)
{
    const auto* other = dynamic_cast<const TExtStringGrid*>(&Source);
    if (!other || other == this) return;
    SetFont(other->Font());
    ActiveCellColor = other->ActiveCellColor;
    ActiveCellColorTo = other->ActiveCellColorTo;
    FActiveCellFont->Assign(*other->FActiveCellFont);
    ActiveCellShow = other->ActiveCellShow;
    SetActiveRowShow(other->ActiveRowShow());
    SetAlign(other->Align());
    FFilterDropDown->Assign(*other->FFilterDropDown);
    AnchorHint = other->AnchorHint;
    AutoNumAlign = other->AutoNumAlign;
    AutoSize = other->AutoSize;
    FAutoThemeAdapt = other->FAutoThemeAdapt;
    AutoFilterUpdate = other->AutoFilterUpdate;
    FMouseActions->Assign(*other->FMouseActions);
    FNavigation->Assign(*other->FNavigation);
    FGrouping->Assign(*other->FGrouping);
    FSearchFooter->Assign(*other->FSearchFooter);
    FPrintSettings->Assign(*other->FPrintSettings);
    FFilter->Assign(*other->FFilter);
    FHTMLSettings->Assign(*other->FHTMLSettings);
    FBands->Assign(*other->FBands);
    FCellNode->Assign(*other->FCellNode);
    FSortSettings->Assign(*other->FSortSettings);
    FDragScrollOptions->Assign(*other->FDragScrollOptions);
    FDragDropSettings->Assign(*other->FDragDropSettings);
    FProgressAppearance->Assign(*other->FProgressAppearance);
    FColumnSize->Assign(*other->FColumnSize);
    FSyncGrid->Assign(*other->FSyncGrid);
    FFocusHelper->Assign(*other->FFocusHelper);
    FixedRowAlways = other->FixedRowAlways;

    // The copy replaces every row and column: none of this grid's rows out of the grid may
    // come back among the copied ones, and the columns are hidden as the source's are, so
    // that each copied real column is shown or hidden as it was there.
    const TRowsChange change(*this, false);
    FreeStoredRows(FRows.Replaced());
    FFilterLevel = 0;
    FRowFilter->Forget();
    FColumns.HideAs(other->FColumns);
    SetShownColCount(other->ColCount());
    SetRowCount(other->RowCount());
    SetFixedRows(other->FixedRows());
    SetFixedCols(other->FixedCols());
    SetDefaultColWidth(other->DefaultColWidth());
    SetDefaultRowHeight(other->DefaultRowHeight());
    SetFixedRowHeight(other->FixedRowHeight());
    SetFixedColWidth(other->FixedColWidth());
    InvalidEntryTitle = other->InvalidEntryTitle;
    InvalidEntryIcon = other->InvalidEntryIcon;
    InvalidEntryText = other->InvalidEntryText;
    SetOptions(other->Options());
    for (int c = 0; c < ColCount(); ++c)
        SetColWidths(c, other->ColWidths(c));
    SetColumnHeaders(*other->FColumnHeaders);
    for (int r = 0; r < RowCount(); ++r)
        SetRowHeights(r, other->RowHeights(r));
    FScrollProportional = other->FScrollProportional;
    ScrollSynch = other->ScrollSynch;
    FScrollWidth = other->FScrollWidth;
    ScrollHints = other->ScrollHints;
    ScrollBarAlways = other->ScrollBarAlways;
    SetScrollBars(other->ScrollBars());
    ScrollColor = other->ScrollColor;
    SetScrollType(other->ScrollType);
    AssignCells(*other);
}

namespace {
// The node a stored row's cell in column 0 holds, null for none.
const TCellGraphic* NodeOf(TObject* Column0)
{
    const auto* props = dynamic_cast<const TCellProperties*>(Column0);
    const auto* graphic = props ? dynamic_cast<const TCellGraphic*>(props->GraphicObject) : nullptr;
    return graphic && graphic->CellType == ctNode ? graphic : nullptr;
}
} // namespace

// Every stored row of the source replaces this grid's, with its texts over the real columns
// and its height, and each row the source keeps out of the grid (hidden, filtered out, or
// under a contracted node) is kept out here for the same reason, so that it comes back the
// way it would there: the filter's state and the nodes come along, since they say how those
// rows come back.
//
// The copy goes through the grid's text format, which carries no merged blocks, locks or
// check boxes, and the source's are not copied. This grid's own are not kept either, though
// the text format alone would leave them where they were: a block, a lock or a check box of
// the old cells would stand over copied cells it was never meant for, hiding their texts,
// refusing their edits or turning them into boxes. Every cell starts without properties.
void TExtStringGrid::AssignCells(const TPersistent& Source)
{
    const auto* other = dynamic_cast<const TExtStringGrid*>(&Source);
    if (!other || other == this) return;
    const TRowsChange change(*this, false);
    FreeStoredRows(FRows.Replaced());
    const THiddenRowStore& outOfGrid = other->FRows.Hidden();
    const int total = other->TotalRowCount();
    // Every stored row shown first, in real order, so that display rows are real rows here.
    SetRowCountShifted(total);
    FreeCellPropertiesRange({TRealCol(0), TDisplRow(0)}, {TRealCol(TotalColCount() - 1), TDisplRow(total - 1)});
    for (int r = 0; r < total; ++r) {
        const int position = outOfGrid.Find(TRealRow(r));
        const TGridItem* item = position >= 0 ? &outOfGrid.Item(position) : nullptr;
        const int shownAt = item ? -1 : other->RealToDisplRow(TRealRow(r)).Index();
        SetRowHeights(r, item ? item->Height : other->RowHeights(shownAt));
        for (int c = 0; c < other->TotalColCount(); ++c)
            SetGridCells(c, r, other->AllGridCells(c, r));
        // A node and the levels of the rows it holds belong to the rows: each row has the
        // source's, and no node or level of this grid's own is left on it.
        const TCellGraphic* node =
            NodeOf(item ? (item->Items.Count() > 0 ? item->Items.Objects[0] : nullptr) : other->GridObjects(0, shownAt));
        FRows.NodeLevels().Set(TRealRow(r), other->FRows.NodeLevels().Level(TRealRow(r)));
        if (node) {
            TCellGraphic* graphic = CreateCellGraphic(0, r);
            graphic->Assign(*node);
            graphic->CellVar = node->CellVar;
        }
    }
    FNumNodes = 0;
    for (int r = 0; r < total; ++r)
        if (IsNode(r)) ++FNumNodes;

    // Then the rows out of the grid there are taken out here, in the source's store order.
    std::vector<bool> taken(static_cast<size_t>(total), false);
    TGridItems items{BulkMemory()};
    items.reserve(static_cast<size_t>(outOfGrid.Count()));
    for (int i = 0; i < outOfGrid.Count(); ++i) {
        const TGridItem& from = outOfGrid.Item(i);
        TGridItem item = TakeRow(TDisplRow(from.Row.Index()));
        item.Row = from.Row;
        item.Reason = from.Reason;
        item.Level = from.Level;
        taken[static_cast<size_t>(from.Row.Index())] = true;
        items.push_back(std::move(item));
    }
    // Recorded out of the grid only now: until every row is taken, display rows are real rows.
    FRows.Hidden().Insert(0, std::move(items));
    CloseUpRows(taken);
    FRowFilter->TakeStateOf(*other->FRowFilter);
    FFilterLevel = other->FFilterLevel;
}
