/*
 * Keeps a node row's check boxes and those of its child rows in agreement. For a node, CheckGroup
 * writes the state into every stored row of its span. Shown rows are set through the grid, and
 * hidden ones through SetHiddenCheckBoxState, which edits them in the hidden-row store. For a
 * child row, it recomputes the parent's box from all its siblings.
 */
#include "grid/foundation/model/CellGraphic.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/CellProperties.h"

void TExtStringGrid::CheckGroup(TShownCell Cell, bool State)
{
    const int col = Cell.Col.Index();
    // A node's span counts its stored rows, hidden ones too: a row out of the grid (a
    // contracted node's, a filtered one) follows its node through its real row.
    if (IsNode(Cell.Row.Index())) {
        const TRealRow last = NodeLastRealRow(Cell.Row);
        // Starts one past the node's own row, so the node's box itself is never written here.
        for (TRealRow r = DisplToRealRow(Cell.Row) + 1; r <= last; r = r + 1)
            if (IsRowShown(r))
                SetCheckBoxState(col, RealToDisplRow(r).Index(), State);
            else
                SetHiddenCheckBoxState({Cell.Col, r}, State);
        return;
    }
    const int parent = GetParentRow(Cell.Row.Index());
    if (parent < 0) return;
    const int end = NodeSpanEnd(TDisplRow(parent)).Index();
    // Children lie strictly between parent and end: parent 5 with end 6 has none, and the parent
    // is left alone.
    if (end - parent < 2) return;
    const bool first = IsChecked(col, parent + 1);
    bool same = true;
    for (int r = parent + 2; r < end && same; ++r)
        same = IsChecked(col, r) == first;
    // For example, children checked, checked, unchecked give the parent cbGrayed; all checked
    // gives checked.
    SetCheckBoxState(col, parent, same ? BoolToCheckBoxState(first) : cbGrayed);
}

void TExtStringGrid::SetHiddenCheckBoxState(TStoredCell Cell, bool State)
{
    const int position = FRows.Hidden().Find(Cell.Row);
    if (position < 0) return;
    TGridStrings& cells = FRows.Hidden().Item(position).Items;
    const int col = Cell.Col.Index();
    // A hidden row may hold fewer strings than the column index asks for.
    if (col >= cells.Count()) return;
    const auto* props = dynamic_cast<TCellProperties*>(cells.Objects[col]);
    auto* graphic = props ? dynamic_cast<TCellGraphic*>(props->GraphicObject) : nullptr;
    if (!graphic) return;
    // A plain check box keeps its state in the graphic; data and virtual check boxes keep it as
    // the cell text CheckTrue or CheckFalse.
    if (graphic->CellType == ctCheckBox)
        graphic->CellBoolean = State;
    else if (graphic->CellType == ctDataCheckBox || graphic->CellType == ctVirtCheckBox)
        cells.Strings[col] = State ? CheckTrue : CheckFalse;
}
