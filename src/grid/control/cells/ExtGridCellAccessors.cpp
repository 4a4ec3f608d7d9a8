/*
 * Reads and writes per-cell settings held in TCellProperties, and answers questions about the
 * selection. The template readers go through StoredCellProperties and return a fixed default when
 * a cell has none, so reading creates nothing. Selection queries use the picked-cell set
 * FPickedCells when disjunct selection is on, and the selection rectangle otherwise. Row and
 * column counts of the rectangle widen when a merged cell at its corner reaches past it.
 */
#include <algorithm>
#include <optional>

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/text/CellText.h"

namespace {

// Writers make the cell's properties when it has none and repaint it where it is shown.
template <typename TSet> void WriteCellProperties(TExtStringGrid& Grid, TShownCell Cell, TSet Set)
{
    // Cell.Col is a real column; the repaint converts it to the shown column first.
    Set(*Grid.GetCellProperties(Cell.Col.Index(), Cell.Row.Index()));
    Grid.RepaintCell(Grid.DisplColIndex(Cell.Col.Index()), Cell.Row.Index());
}

template <typename T, typename TGet>
T ReadCellProperty(const TExtStringGrid& Grid, TShownCell Cell, T Default, TGet Get)
{
    const TCellProperties* props = Grid.StoredCellProperties(Cell.Col.Index(), Cell.Row.Index());
    return props ? Get(*props) : Default;
}

// Bounds may come in either order: Between(3, 5, 2) is true.
bool Between(int Value, int A, int B) { return Value >= std::min(A, B) && Value <= std::max(A, B); }

} // namespace

int TExtStringGrid::AllColWidths(int ACol) const
{
    // A hidden column has no shown index, so its kept width answers instead.
    if (IsHiddenColumn(ACol)) return FColumns.KeptWidth(TRealCol(ACol));
    return ColWidths(ToDisplCol(TRealCol(ACol)).Index());
}

void TExtStringGrid::SetAllColWidths(int ACol, int Value)
{
    if (ACol < 0) return;
    // The width is kept even for a hidden column, so it returns when the column is shown. Only a
    // shown column within ColCount is resized now, and a negative ACol is ignored.
    FColumns.SetKeptWidth(TRealCol(ACol), Value);
    const TDisplCol displ = ToDisplCol(TRealCol(ACol));
    if (!IsHiddenColumn(ACol) && displ < TDisplCol(ColCount())) SetColWidths(displ.Index(), Value);
}

std::string TExtStringGrid::WideCells(int ACol, int ARow) const
{
    return DecodeWideCellText(Cells(ACol, ARow));
}

bool TExtStringGrid::ReadOnly(int ACol, int ARow) const
{
    // A cell without properties reads as not read-only here.
    return ReadCellProperty(*this, {TRealCol(ACol), TDisplRow(ARow)}, false,
                            [](const TCellProperties& P) { return P.ReadOnly; });
}

void TExtStringGrid::SetReadOnly(int ACol, int ARow, bool Value)
{
    WriteCellProperties(*this, {TRealCol(ACol), TDisplRow(ARow)},
                        [&](TCellProperties& Props) { Props.ReadOnly = Value; });
}

TColor TExtStringGrid::Colors(int ACol, int ARow) const
{
    return ReadCellProperty(*this, {TRealCol(ACol), TDisplRow(ARow)}, clNone,
                            [](const TCellProperties& P) { return P.BrushColor(); });
}

void TExtStringGrid::SetColors(int ACol, int ARow, TColor Value)
{
    WriteCellProperties(*this, {TRealCol(ACol), TDisplRow(ARow)},
                        [&](TCellProperties& Props) { Props.SetBrushColor(Value); });
}

TColor TExtStringGrid::ColorsTo(int ACol, int ARow) const
{
    return ReadCellProperty(*this, {TRealCol(ACol), TDisplRow(ARow)}, clNone,
                            [](const TCellProperties& P) { return P.BrushColorTo(); });
}

void TExtStringGrid::SetColorsTo(int ACol, int ARow, TColor Value)
{
    WriteCellProperties(*this, {TRealCol(ACol), TDisplRow(ARow)},
                        [&](TCellProperties& Props) { Props.SetBrushColorTo(Value); });
}

TCellGradientDirection TExtStringGrid::Gradients(int ACol, int ARow) const
{
    return ReadCellProperty(*this, {TRealCol(ACol), TDisplRow(ARow)}, GradientVertical,
                            [](const TCellProperties& P) { return P.GradientDirection; });
}

void TExtStringGrid::SetGradients(int ACol, int ARow, TCellGradientDirection Value)
{
    WriteCellProperties(*this, {TRealCol(ACol), TDisplRow(ARow)},
                        [&](TCellProperties& Props) { Props.GradientDirection = Value; });
}

TColor TExtStringGrid::FontColors(int ACol, int ARow) const
{
    return ReadCellProperty(*this, {TRealCol(ACol), TDisplRow(ARow)}, clNone,
                            [](const TCellProperties& P) { return P.FontColor; });
}

void TExtStringGrid::SetFontColors(int ACol, int ARow, TColor Value)
{
    WriteCellProperties(*this, {TRealCol(ACol), TDisplRow(ARow)},
                        [&](TCellProperties& Props) { Props.FontColor = Value; });
}

TAlignment TExtStringGrid::Alignments(int ACol, int ARow) const
{
    return ReadCellProperty(*this, {TRealCol(ACol), TDisplRow(ARow)}, taLeftJustify,
                            [](const TCellProperties& P) { return P.Alignment; });
}

void TExtStringGrid::SetAlignments(int ACol, int ARow, TAlignment Value)
{
    WriteCellProperties(*this, {TRealCol(ACol), TDisplRow(ARow)},
                        [&](TCellProperties& Props) { Props.Alignment = Value; });
}

TFontStyles TExtStringGrid::FontStyles(int ACol, int ARow) const
{
    return ReadCellProperty(*this, {TRealCol(ACol), TDisplRow(ARow)}, TFontStyles{},
                            [](const TCellProperties& P) { return P.FontStyle; });
}

void TExtStringGrid::SetFontStyles(int ACol, int ARow, TFontStyles Value)
{
    WriteCellProperties(*this, {TRealCol(ACol), TDisplRow(ARow)},
                        [&](TCellProperties& Props) { Props.FontStyle = Value; });
}

int TExtStringGrid::FontSizes(int ACol, int ARow) const
{
    return ReadCellProperty(*this, {TRealCol(ACol), TDisplRow(ARow)}, 0,
                            [](const TCellProperties& P) { return P.FontSize; });
}

void TExtStringGrid::SetFontSizes(int ACol, int ARow, int Value)
{
    WriteCellProperties(*this, {TRealCol(ACol), TDisplRow(ARow)},
                        [&](TCellProperties& Props) { Props.FontSize = Value; });
}

std::string TExtStringGrid::FontNames(int ACol, int ARow) const
{
    return ReadCellProperty(*this, {TRealCol(ACol), TDisplRow(ARow)}, std::string(),
                            [](const TCellProperties& P) { return P.FontName; });
}

void TExtStringGrid::SetFontNames(int ACol, int ARow, const std::string& Value)
{
    WriteCellProperties(*this, {TRealCol(ACol), TDisplRow(ARow)},
                        [&](TCellProperties& Props) { Props.FontName = Value; });
}

const TFont* TExtStringGrid::Fonts(int ACol, int ARow) const
{
    // A cell without properties answers with the grid's own font.
    const TCellProperties* props = StoredCellProperties(ACol, ARow);
    if (!props) return Font();
    // FCellFont is one shared object, refilled on each call, so the returned pointer shows the
    // values of the last cell asked.
    FCellFont->SetName(props->FontName);
    FCellFont->SetSize(props->FontSize);
    FCellFont->SetStyle(props->FontStyle);
    FCellFont->SetColor(props->FontColor);
    return FCellFont.get();
}

void TExtStringGrid::SetFonts(int ACol, int ARow, const TFont& Value)
{
    TCellProperties* props = GetCellProperties(ACol, ARow);
    props->FontName = Value.Name();
    props->FontSize = Value.Size();
    props->FontStyle = Value.Style();
    props->FontColor = Value.Color();
    // Unlike the template writers, this repaint is skipped while LockUpdate holds.
    if (!LockUpdate()) RepaintCell(DisplColIndex(ACol), ARow);
}

// Though a reader, this goes through GetCellProperties, so asking a cell that has no properties
// gives it some.
bool TExtStringGrid::WordWraps(int ACol, int ARow) { return GetCellProperties(ACol, ARow)->WordWrap(); }

void TExtStringGrid::SetWordWraps(int ACol, int ARow, bool Value)
{
    WriteCellProperties(*this, {TRealCol(ACol), TDisplRow(ARow)},
                        [&](TCellProperties& Props) { Props.SetWordWrap(Value); });
}

// Taking a colour away never takes the cells' other settings with it: read-only flags,
// fonts and graphics stay.
void TExtStringGrid::SetRowColorField(TDisplRow ADisplRow, TColor Value,
                                      void (*Store)(TCellProperties& Props, TColor Value))
{
    const int row = ADisplRow.Index();
    // Runs over every column from the first non-fixed one to AllColCount, then repaints the row
    // once.
    for (int c = FixedCols(); c < AllColCount(); ++c) {
        // A colour creates properties where needed. clNone only clears cells that already have
        // them, so removing a colour never adds empty properties.
        if (Value != clNone)
            Store(*GetCellProperties(c, row), Value);
        else if (TCellProperties* props = StoredCellProperties(c, row))
            Store(*props, clNone);
    }
    RepaintRow(row);
}

void TExtStringGrid::SetRowColor(int ARow, TColor Value)
{
    SetRowColorField(TDisplRow(ARow), Value,
                     [](TCellProperties& Props, TColor Color) { Props.SetBrushColor(Color); });
}

void TExtStringGrid::SetRowColorTo(int ARow, TColor Value)
{
    SetRowColorField(TDisplRow(ARow), Value,
                     [](TCellProperties& Props, TColor Color) { Props.SetBrushColorTo(Color); });
}

void TExtStringGrid::SetRowFontColor(int ARow, TColor Value)
{
    SetRowColorField(TDisplRow(ARow), Value,
                     [](TCellProperties& Props, TColor Color) { Props.FontColor = Color; });
}

void TExtStringGrid::ClearModifiedRows()
{
    // Clears the modified flag of every row and repaints the whole grid.
    FRows.Flags().ClearModified();
    Invalidate();
}

bool TExtStringGrid::SelectedCells(int ACol, int ARow) const
{
    if (MouseActions()->DisjunctCellSelect()) {
        const std::optional<TStoredCell> cell = PickableCellAt({TDisplCol(ACol), TDisplRow(ARow)});
        // A place with no pickable cell is never selected.
        return cell && FPickedCells.Picked(*cell);
    }
    const TGridRect sel = Selection();
    // Tests the rectangle in both axes: with Left 5 and Right 2, column 3 is selected.
    return Between(ACol, sel.Left, sel.Right) && Between(ARow, sel.Top, sel.Bottom);
}

void TExtStringGrid::SetSelectedCells(int ACol, int ARow, bool Value)
{
    const std::optional<TStoredCell> cell = PickableCellAt({TDisplCol(ACol), TDisplRow(ARow)});
    // Repaints only when SetPicked reports a change.
    if (cell && FPickedCells.SetPicked(*cell, Value)) RepaintCell(ACol, ARow);
}

// Without disjunct cell selection the set is the selection rectangle, column by column.
int TExtStringGrid::SelectedCellsCount()
{
    if (!MouseActions()->DisjunctCellSelect()) {
        // Rebuilt from the rectangle on every call, so SelectedCell reads the same set this count
        // was taken from.
        FPickedCells.Clear();
        const auto pick = [this](int ACol, int ARow) {
            if (const std::optional<TStoredCell> cell = PickableCellAt({TDisplCol(ACol), TDisplRow(ARow)}))
                FPickedCells.SetPicked(*cell, true);
        };
        const TGridRect sel = Selection();
        if (sel.Left == sel.Right && sel.Top == sel.Bottom) {
            // A one-cell rectangle counts the current cell instead of the rectangle's corner.
            pick(Col(), Row());
        } else {
            for (int c = std::min(sel.Left, sel.Right); c <= std::max(sel.Left, sel.Right); ++c)
                for (int r = std::min(sel.Top, sel.Bottom); r <= std::max(sel.Top, sel.Bottom); ++r)
                    pick(c, r);
        }
    }
    // Counts the list SelectedCell indexes, not FPickedCells itself.
    return static_cast<int>(ShownPickedCells().size());
}

TGridCoord TExtStringGrid::SelectedCell(int Index) const
{
    // at() throws std::out_of_range for an Index outside 0 to SelectedCellsCount() - 1.
    const TSelectedCell cell = ShownPickedCells().at(static_cast<size_t>(Index));
    return {cell.Col.Index(), cell.Row.Index()};
}

void TExtStringGrid::ClearSelectedCells()
{
    // The rectangle collapses to the first non-fixed cell as well as the picked set emptying.
    SetSelection({FixedCols(), FixedRows(), FixedCols(), FixedRows()});
    FPickedCells.Clear();
    Invalidate();
}

int TExtStringGrid::SelectedRow(int Index) const
{
    // In disjunct mode the Index-th picked row is given, and -1 for any Index out of range.
    if (MouseActions()->DisjunctRowSelect())
        return Index >= 0 && Index < static_cast<int>(SelectedRows().size())
                   ? SelectedRows()[static_cast<size_t>(Index)]
                   : -1;
    const TGridRect sel = Selection();
    // With rows 4 to 6 selected, Index 2 gives 6; Index 3 or a negative Index gives -1.
    const int row = std::min(sel.Top, sel.Bottom) + Index;
    return Index >= 0 && row <= std::max(sel.Top, sel.Bottom) ? row : -1;
}

namespace {

// The lines First..Last of a selection, widened by the merged cell at its first corner
// when that reaches past Last (then its own extent counts), else by the one at its last
// corner reaching on beyond it.
int MergeWidenedCount(int First, int Last, int FirstCellExtent, int LastCellExtent)
{
    // A merged cell at First reaching past Last decides alone: First 2, Last 3, extent 3 gives 4.
    // Otherwise First 2, Last 5, with last extent 1, gives 4 + 1 = 5.
    if (First + FirstCellExtent > Last) return FirstCellExtent + 1;
    return Last - First + 1 + LastCellExtent;
}

} // namespace

int TExtStringGrid::SelectedRowCount() const
{
    if (MouseActions()->DisjunctRowSelect()) return static_cast<int>(SelectedRows().size());
    const TGridRect sel = Selection();
    const int top = std::min(sel.Top, sel.Bottom);
    // The bottom stops above the fixed footers: RowCount 20 with 2 footers caps it at row 17.
    const int bottom = std::min(std::max(sel.Top, sel.Bottom), RowCount() - FixedFooters - 1);
    const int left = std::min(sel.Left, sel.Right);
    // Merge extents are read in the rectangle's leftmost column.
    return MergeWidenedCount(top, bottom, ShownCellExt({TDisplCol(left), TDisplRow(top)}).Y,
                             ShownCellExt({TDisplCol(left), TDisplRow(bottom)}).Y);
}

int TExtStringGrid::SelectedColCount() const
{
    // Disjunct column selection keeps its own count.
    if (MouseActions()->DisjunctColSelect()) return ColSelectCount();
    const TGridRect sel = Selection();
    const int left = std::min(sel.Left, sel.Right);
    const int right = std::max(sel.Left, sel.Right);
    const int top = std::min(sel.Top, sel.Bottom);
    // Merge extents are read in the rectangle's top row.
    return MergeWidenedCount(left, right, ShownCellExt({TDisplCol(left), TDisplRow(top)}).X,
                             ShownCellExt({TDisplCol(right), TDisplRow(top)}).X);
}
