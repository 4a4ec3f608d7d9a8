/*
 * Implements the base grid's cell model and its simplest painting. A cell's properties object
 * lives in the inherited object slot. GetCellProperties creates it on demand, NoteCellPropertiesAt
 * widens FPropsExtent so the destructor reaches every slot ever used, and the free routines delete
 * only slots that hold properties. Texts are read and written through the base cell of a merged
 * block, and reads of rows above FNormalRowCount pass the display-text hooks. The user object and
 * the graphic object are kept inside the properties, so setting either creates properties first.
 */
#include "grid/foundation/model/BaseGrid.h"

#include <algorithm>

#include "grid/foundation/text/CellText.h"

TBaseGrid::TBaseGrid(TComponent* AOwner) : TStringGrid(AOwner)
{
    // The inherited grid never draws cells itself; descendants read this grid's own flag instead.
    TStringGrid::SetDefaultDrawing(false);
    TBaseGrid::SetGridLineWidth(1);
}

// Properties made for cells beyond the counts, or left there when a count was lowered, are
// freed too.
TBaseGrid::~TBaseGrid()
{
    // Example: with 5 columns and properties once made up to column 8 (FPropsExtent.X is 8),
    // columns 0..7 are scanned.
    FreeCellPropertiesRange({TRealCol(0), TDisplRow(0)},
                            {TRealCol(std::max(ColCount(), FPropsExtent.X) - 1),
                             TDisplRow(std::max(RowCount(), FPropsExtent.Y) - 1)});
}

// A cell without an object has no properties, so no merge: it is its own base cell.
std::string TBaseGrid::Cells(int ACol, int ARow) const
{
    // A non-base cell of a merged block reads its block's base text, and the hooks then see the
    // base coordinates.
    const TPoint base = GridObjects(ACol, ARow) ? BaseCell(ACol, ARow) : TPoint{ACol, ARow};
    std::string value = GridCells(base.X, base.Y);
    // Rows at or past FNormalRowCount return the stored text without hooks; while FNormalRowCount
    // is 0, no row passes the hooks.
    if (base.Y >= FNormalRowCount) return value;
    GetDisplText(base.X, base.Y, value);
    // The wide hook runs after the plain hook, on the decoded text, and its result is encoded
    // back.
    if (OnGetDisplWideText) {
        std::string wide = DecodeWideCellText(value);
        GetDisplWideText(base.X, base.Y, wide);
        value = EncodeWideCellText(wide);
    }
    return value;
}

void TBaseGrid::SetCells(int ACol, int ARow, const std::string& Value)
{
    // Only a cell with properties can belong to a merge, so only then is the write moved to the
    // base cell, announced through CellTextChanged and repainted; the repaint needs a parent.
    if (StoredCellProperties(ACol, ARow)) {
        const TPoint base = BaseCell(ACol, ARow);
        SetGridCells(base.X, base.Y, Value);
        CellTextChanged(base.X, base.Y);
        if (Parent()) RepaintCell(ACol, ARow);
    } else {
        SetGridCells(ACol, ARow, Value);
    }
    // With a hidden footer row, a write to the last row is reported to descendants.
    if (FHideLastRow && ARow == RowCount() - 1) FooterRowChanged();
}

TCellProperties* TBaseGrid::StoredCellProperties(int ACol, int ARow) const
{
    // Columns are checked against TotalColCount and rows against RowCount; a slot that holds some
    // other object also gives nullptr.
    if (ACol < 0 || ARow < 0 || ACol >= TotalColCount() || ARow >= RowCount()) return nullptr;
    return dynamic_cast<TCellProperties*>(GridObjects(ACol, ARow));
}

TCellProperties* TBaseGrid::FindCellProperties(int ACol, int ARow) const
{
    TCellProperties* props = StoredCellProperties(ACol, ARow);
    // Unlike StoredCellProperties, a found object records through NodeLevel that it was asked at
    // this cell.
    if (props) props->NodeLevel.NoteAskedAt(ACol, ARow);
    return props;
}

TCellProperties* TBaseGrid::GetCellProperties(int ACol, int ARow)
{
    if (auto* existing = dynamic_cast<TCellProperties*>(GridObjects(ACol, ARow))) {
        existing->NodeLevel.NoteAskedAt(ACol, ARow);
        return existing;
    }
    auto* props = new TCellProperties(this, ACol, ARow);
    // Widening the extent lets the destructor free these properties even after the counts shrink.
    NoteCellPropertiesAt({TRealCol(ACol), TDisplRow(ARow)});
    props->SetWordWrap(FWordWrap);
    // Lets FreeCellPropertiesRange skip its scan while no properties were ever made.
    FHasCellProps = true;
    SetGridObjects(ACol, ARow, props);
    // Placed first: the default questions may ask about the cell again.
    FillDefaultCellProperties(*props, ACol, ARow);
    return props;
}

void TBaseGrid::FillDefaultCellProperties(TCellProperties& Props, int ACol, int ARow)
{
    TFont font;
    TBrush brush;
    TColor colorTo = clNone, colorMirror = clNone, colorMirrorTo = clNone;
    TAlignment hAlign = taLeftJustify;
    TVAlignment vAlign = vtaTop;
    bool wordWrap = FWordWrap;
    TCellGradientDirection direction = GradientVertical;
    // The locals are preset, so an override that leaves an output alone still yields these values.
    GetDefaultCellProperties(ACol, ARow, &font, &brush, colorTo, colorMirror, colorMirrorTo, hAlign, vAlign,
                             wordWrap, direction);
    Props.CalcType = acNONE;
    Props.Alignment = hAlign;
    Props.SetVAlignment(vAlign);
    Props.SetWordWrap(wordWrap);
    Props.FontName = font.Name();
    Props.FontSize = font.Size();
    Props.FontStyle = font.Style();
    Props.FontColor = font.Color();
    Props.SetBrushColor(brush.Color());
    Props.SetBrushColorTo(colorTo);
    Props.GradientDirection = direction;
}

void TBaseGrid::SetCellProperties(int ACol, int ARow, TCellProperties* Value)
{
    // The old object is deleted whatever its type, unlike FreeCellPropertiesRange, which deletes
    // only properties.
    delete GridObjects(ACol, ARow);
    SetGridObjects(ACol, ARow, Value);
    // Storing nullptr leaves the extent as it was.
    if (Value) NoteCellPropertiesAt({TRealCol(ACol), TDisplRow(ARow)});
}

void TBaseGrid::NoteCellPropertiesAt(TShownCell Cell)
{
    // The extent is one past the highest index: properties at column 3, row 9 turn an extent of
    // (0, 0) into (4, 10).
    FPropsExtent = {std::max(FPropsExtent.X, Cell.Col.Index() + 1),
                    std::max(FPropsExtent.Y, Cell.Row.Index() + 1)};
}

TObject* TBaseGrid::Objects(int ACol, int ARow) const
{
    const TCellProperties* props = StoredCellProperties(ACol, ARow);
    // CellObject holds the pointer as an integer; it is cast back here.
    return props ? reinterpret_cast<TObject*>(props->CellObject) : nullptr;
}

TObject* TBaseGrid::GraphicObjects(int ACol, int ARow) const
{
    return GraphicOfCellProperties(StoredCellProperties(ACol, ARow));
}

TObject* TBaseGrid::GraphicOfCellProperties(const TCellProperties* Props)
{
    return Props ? Props->GraphicObject : nullptr;
}

namespace {

// Gives an empty cell a blank text while its properties are made, so that the text hooks
// of descendants see a written cell, and empties it again afterwards.
template <typename TStore> void WithWrittenCell(TBaseGrid& Grid, TShownCell Cell, TStore Store)
{
    const int col = Cell.Col.Index(), row = Cell.Row.Index();
    // The test reads through Cells, so a display-text hook that fills an empty cell makes the cell
    // count as written.
    const bool empty = Grid.Cells(col, row).empty();
    if (empty) Grid.SetCells(col, row, " ");
    Store(Grid.GetCellProperties(col, row));
    if (empty) Grid.SetCells(col, row, "");
}

} // namespace

void TBaseGrid::SetObjects(int ACol, int ARow, TObject* Value)
{
    WithWrittenCell(*this, {TRealCol(ACol), TDisplRow(ARow)}, [Value](TCellProperties* props) {
        props->CellObject = reinterpret_cast<uintptr_t>(Value);
    });
}

void TBaseGrid::SetGraphicObjects(int ACol, int ARow, TObject* Value)
{
    // During destruction the call is ignored, so no properties are created while the grid is torn
    // down.
    if (ComponentState().Contains(csDestroying)) return;
    WithWrittenCell(*this, {TRealCol(ACol), TDisplRow(ARow)},
                    [Value](TCellProperties* props) { props->GraphicObject = Value; });
}

void TBaseGrid::ClearCell(TShownCell Cell)
{
    // The text is cleared while the properties are still in the slot, so a merged cell empties its
    // base cell and CellTextChanged runs. The slot is then emptied; its object is not deleted
    // here.
    SetCells(Cell.Col.Index(), Cell.Row.Index(), "");
    SetGridObjects(Cell.Col.Index(), Cell.Row.Index(), nullptr);
}

void TBaseGrid::ClearRowCells(TDisplRow ADisplRow)
{
    for (int c = 0; c < ColCount(); ++c) {
        // The slot is emptied first, so SetCells writes each cell's own text, without a redirect
        // to a base cell and without CellTextChanged.
        SetGridObjects(c, ADisplRow.Index(), nullptr);
        SetCells(c, ADisplRow.Index(), "");
    }
}

void TBaseGrid::ClearColumnCells(TRealCol ARealCol)
{
    for (int r = 0; r < RowCount(); ++r) {
        SetGridObjects(ARealCol.Index(), r, nullptr);
        SetCells(ARealCol.Index(), r, "");
    }
}

void TBaseGrid::FreeCellProperties(TShownCell Cell)
{
    SetCellProperties(Cell.Col.Index(), Cell.Row.Index(), nullptr);
}

void TBaseGrid::FreeCellPropertiesRange(TShownCell From, TShownCell To)
{
    // Nothing to scan until some properties were created.
    if (!FHasCellProps) return;
    for (int c = From.Col.Index(); c <= To.Col.Index(); ++c)
        for (int r = From.Row.Index(); r <= To.Row.Index(); ++r) {
            // Slots holding other objects are left as they are.
            if (!dynamic_cast<TCellProperties*>(GridObjects(c, r))) continue;
            FreeCellObject(GridObjects(c, r));
            SetGridObjects(c, r, nullptr);
        }
}

void TBaseGrid::FreeCellObject(TObject* Object)
{
    // The properties free their graphic themselves.
    delete dynamic_cast<TCellProperties*>(Object);
}

void TBaseGrid::FreeAllCellProperties()
{
    // Only the current counts are covered; slots beyond them are reached only by the destructor,
    // through FPropsExtent.
    FreeCellPropertiesRange({TRealCol(0), TDisplRow(0)},
                            {TRealCol(ColCount() - 1), TDisplRow(RowCount() - 1)});
}

void TBaseGrid::RepaintCell(int ACol, int ARow)
{
    // Without a window handle there is no rectangle to invalidate.
    if (HandleAllocated()) InvalidateRect(CellRect(ACol, ARow));
}

void TBaseGrid::Notification(TComponent* AComponent, TOperation Operation)
{
    // The linked undo history is being freed elsewhere, as FreeNotification asked, so the pointer
    // is dropped.
    if (Operation == opRemove && AComponent == FUndoRedo) FUndoRedo = nullptr;
    TStringGrid::Notification(AComponent, Operation);
}

void TBaseGrid::ContentsReplaced() { FContentsNotice.Send(); }

void TBaseGrid::SetUndoRedo(TExtGridUndoRedo* Value)
{
    // The old history stops reporting its destruction to this grid; nullptr only unlinks.
    if (FUndoRedo) FUndoRedo->RemoveFreeNotification(this);
    FUndoRedo = Value;
    if (!FUndoRedo) return;
    FUndoRedo->FreeNotification(this);
    FUndoRedo->SetGrid(this);
}

void TBaseGrid::ChangeColor(TColor& Field, TColor Value)
{
    // An equal value causes no repaint.
    if (Field == Value) return;
    Field = Value;
    Invalidate();
}

void TBaseGrid::SetActiveRowShow(bool Value)
{
    if (FActiveRowShow == Value) return;
    FActiveRowShow = Value;
    Invalidate();
}

void TBaseGrid::SetActiveRowColor(TColor Value) { ChangeColor(FActiveRowColor, Value); }
void TBaseGrid::SetActiveRowColorTo(TColor Value) { ChangeColor(FActiveRowColorTo, Value); }
void TBaseGrid::SetActiveRowMirrorColor(TColor Value) { ChangeColor(FActiveRowMirrorColor, Value); }
void TBaseGrid::SetActiveRowMirrorColorTo(TColor Value) { ChangeColor(FActiveRowMirrorColorTo, Value); }

void TBaseGrid::SetGridLineWidth(int Value)
{
    // Unlike ChangeColor, the line setters repaint even when the value is unchanged.
    FGridLineWidth = Value;
    // The inherited lines stay 0 wide, so cell rectangles never shift; the grid draws its own
    // lines FGridLineWidth wide.
    TStringGrid::SetGridLineWidth(0);
    Invalidate();
}

void TBaseGrid::SetGridLineColor(TColor Value)
{
    FGridLineColor = Value;
    Invalidate();
}

void TBaseGrid::SetGridFixedLineColor(TColor Value)
{
    FGridFixedLineColor = Value;
    Invalidate();
}

void TBaseGrid::SetSelectionStyle(TGridSelectionStyle Value)
{
    if (FSelectionStyle == Value) return;
    FSelectionStyle = Value;
    Invalidate();
}

// Hook defaults for descendants to override: no fixed cells, no node indent or nodes, no custom
// borders or styles, and no reaction to footer or text changes.
bool TBaseGrid::IsFixed(int, int) const { return false; }
int TBaseGrid::GetNodeIndent(int) const { return 0; }
bool TBaseGrid::HasNodes() const { return false; }
void TBaseGrid::FooterRowChanged() {}
void TBaseGrid::CellTextChanged(int, int) {}
bool TBaseGrid::HasCustomCellBorders() const { return false; }
bool TBaseGrid::UsesVclStyles() const { return false; }

void TBaseGrid::GetDisplText(int ACol, int ARow, std::string& Value) const
{
    // The event takes a non-const sender, so const is cast away.
    if (OnGetDisplText) OnGetDisplText(const_cast<TBaseGrid*>(this), ACol, ARow, Value);
}

void TBaseGrid::GetDisplWideText(int ACol, int ARow, std::string& Value) const
{
    if (OnGetDisplWideText) OnGetDisplWideText(const_cast<TBaseGrid*>(this), ACol, ARow, Value);
}

void TBaseGrid::GetDefaultCellProperties(int, int, TFont* AFont, TBrush* ABrush, TColor& ColorTo,
                                         TColor& ColorMirror, TColor& ColorMirrorTo, TAlignment& HAlign,
                                         TVAlignment& VAlign, bool& WordWrap,
                                         TCellGradientDirection& GradientDirection)
{
    // The grid's own font, colour and word wrap; the remaining outputs get their neutral values.
    AFont->Assign(*Font());
    ABrush->SetColor(Color());
    ColorTo = ColorMirror = ColorMirrorTo = clNone;
    HAlign = taLeftJustify;
    VAlign = vtaTop;
    WordWrap = FWordWrap;
    GradientDirection = GradientVertical;
}

void TBaseGrid::GetVisualProperties(int, int, TGridDrawState&, bool, bool, bool, TBrush*, TColor& ColorTo,
                                    TColor& ColorMirror, TColor& ColorMirrorTo, TFont*, TAlignment&,
                                    TVAlignment&, bool&, TCellGradientDirection& GradientDirection)
{
    // Only the gradient outputs are reset; every other output keeps the value the caller passed.
    ColorTo = ColorMirror = ColorMirrorTo = clNone;
    GradientDirection = GradientVertical;
}

void TBaseGrid::DrawCellContent(TCanvas* Canvas, int ACol, int ARow, const TRect& ARect, TGridDrawState)
{
    TRect r = ARect;
    // A clear brush keeps the background already painted; the text is one line, centred both ways,
    // and "&" is shown rather than taken as a prefix.
    Canvas->Brush()->SetStyle(bsClear);
    DrawText(Canvas, Cells(ACol, ARow), r, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
}

bool TBaseGrid::SelectCell(int ACol, int ARow)
{
    // Right-to-left reading repaints the whole grid instead of single cells.
    if (UseRightToLeftReading()) {
        const bool result = TStringGrid::SelectCell(ACol, ARow);
        Invalidate();
        return result;
    }
    // The old current cell is repainted before the move and the new one after it, so both show the
    // right focus look.
    RepaintCell(Col(), Row());
    // The active-row colours leave the old row and reach the new one.
    if (FActiveRowShow && ARow != Row()) InvalidateRow(Row());
    const bool result = TStringGrid::SelectCell(ACol, ARow);
    RepaintCell(ACol, ARow);
    if (FActiveRowShow && ARow != Row()) InvalidateRow(ARow);
    return result;
}

void TBaseGrid::Paint()
{
    TStringGrid::Paint();
    // Raised after the inherited paint has finished.
    ++FPaintID;
}

void TBaseGrid::GetEditLines(int ACol, int ARow, bool& MultiLine, bool& WordWrap)
{
    const TCellProperties* props = StoredCellProperties(ACol, ARow);
    // Cells without properties use the grid's word wrap; multi-line editing follows word wrap
    // exactly.
    WordWrap = props ? props->WordWrap() : FWordWrap;
    MultiLine = WordWrap;
}
