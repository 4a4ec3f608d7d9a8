/*
 * Implements one column's settings. The constructor creates the owned pens, fonts and string lists
 * and takes the grid's colour and font. Writers store a value, then either repaint the grid or
 * report a change to the collection, whose Update resizes the grid and rebuilds its headers.
 * CopyFrom serves both Assign and AssignVisuals. Width and the typed cell accessors reach the grid
 * through the owning collection.
 */
#include "grid/control/columngrid/GridColumnItem.h"

#include "grid/control/ExtColumnGrid.h"
#include "grid/control/columngrid/GridColumnCollection.h"
#include "grid/control/editors/EditLink.h"
#include "platform/ui/Menus.h"

TGridColumnItem::TGridColumnItem(TCollection* Collection)
    : TCollectionItem(Collection), FBorderPen(std::make_unique<TPen>()),
      FPrintBorderPen(std::make_unique<TPen>()), FFont(std::make_unique<TFont>()),
      FHeaderFont(std::make_unique<TFont>()), FPrintFont(std::make_unique<TFont>()),
      FComboItems(std::make_unique<TStringList>()), FFilter(std::make_unique<TStringList>())
{
    // Set before the grid check, so an item outside any collection also gets the silver border.
    FBorderPen->SetColor(clSilver);
    TExtColumnGrid* grid = Grid();
    // Without a grid, as in a save slot, the item keeps colour 0 and default fonts, and no change
    // handlers are hooked.
    if (!grid) return;
    FColor = grid->Color();
    for (TFont* font : {FFont.get(), FHeaderFont.get(), FPrintFont.get()})
        font->Assign(*grid->Font());
    // A change to the column font, header font or border pen reports to the collection as a writer
    // would; the print font and print border pen get no handler.
    const TNotifyEvent update = [this](TObject*) { UpdateCollection(); };
    FFont->OnChange = update;
    FHeaderFont->OnChange = update;
    FBorderPen->OnChange = update;
}

TGridColumnItem::~TGridColumnItem() = default;

TGridColumnCollection* TGridColumnItem::OwnerCollection() const
{
    return static_cast<TGridColumnCollection*>(Collection());
}

TExtColumnGrid* TGridColumnItem::Grid() const
{
    return OwnerCollection() ? OwnerCollection()->GetOwner() : nullptr;
}

TExtColumnGrid& TGridColumnItem::CellGrid() const
{
    TExtColumnGrid* grid = Grid();
    // Typed cell access on an item without a grid throws here rather than dereference nullptr.
    if (!grid) throw EListError("The column belongs to no grid");
    return *grid;
}

void TGridColumnItem::Repaint() const
{
    if (TExtColumnGrid* grid = Grid()) grid->Invalidate();
}

void TGridColumnItem::Assign(const TPersistent& Source)
{
    if (const auto* source = dynamic_cast<const TGridColumnItem*>(&Source)) CopyFrom(*source, false);
}

void TGridColumnItem::AssignVisuals(const TPersistent& Source)
{
    if (const auto* source = dynamic_cast<const TGridColumnItem*>(&Source)) CopyFrom(*source, true);
}

// Fields are copied directly, so that no writer writes row 0 or rebuilds the headers;
// only the owned objects tell of their change as they always do.
void TGridColumnItem::CopyFrom(const TGridColumnItem& Source, bool VisualsOnly)
{
    if (&Source == this) return;
    // Snapshot taken before the bulk copy, so the visuals-only path can restore the name,
    // drop-down count and tag afterwards.
    const TGridColumnSettings kept = *this;
    // Copies every plain setting at once, DefIdx included.
    static_cast<TGridColumnSettings&>(*this) = Source;
    FAlignment = Source.FAlignment;
    FHeaderAlignment = Source.FHeaderAlignment;
    FBorders = Source.FBorders;
    FEditorType = Source.FEditorType;
    FFixed = Source.FFixed;
    FFloatFormat = Source.FFloatFormat;
    FPassword = Source.FPassword;
    FShowBands = Source.FShowBands;
    FColumnPopup = Source.FColumnPopup;
    FEditLink = Source.FEditLink;
    FBorderPen->Assign(*Source.FBorderPen);
    FPrintBorderPen->Assign(*Source.FPrintBorderPen);
    FPrintFont->Assign(*Source.FPrintFont);
    *FFilter = *Source.FFilter;
    // The repaint comes before the full-copy fields below; those get no repaint of their own here.
    Repaint();
    TExtColumnGrid* grid = Grid();
    if (!VisualsOnly) {
        FColor = Source.FColor;
        FColumnHeader = Source.FColumnHeader;
        FFont->Assign(*Source.FFont);
        FHeaderFont->Assign(*Source.FHeaderFont);
        *FComboItems = *Source.FComboItems;
        return;
    }
    // In the visuals-only copy, the header, combo items and header font are not touched and keep
    // the target's own values.
    Name = kept.Name;
    DropDownCount = kept.DropDownCount;
    Tag = kept.Tag;
    // The grid's colour, or 0 when the item has no grid.
    FColor = grid ? grid->Color() : 0;
    if (grid) FFont->Assign(*grid->Font());
}

std::string TGridColumnItem::GetDisplayName() const
{
    const std::string index = std::to_string(Index());
    // Index 3 named "Addr" gives "Col 3: Addr"; unnamed it gives "Column 3".
    return Name.empty() ? "Column " + index : "Col " + index + ": " + Name;
}

void TGridColumnItem::SetAlignment(TAlignment Value) { StoreAndRepaint(FAlignment, Value); }

void TGridColumnItem::SetHeaderAlignment(TAlignment Value) { StoreAndRepaint(FHeaderAlignment, Value); }

void TGridColumnItem::SetBorders(TCellBorders Value) { StoreAndUpdate(FBorders, Value); }

void TGridColumnItem::SetColor(TColor Value) { StoreAndUpdate(FColor, Value); }

void TGridColumnItem::SetEditor(TEditorType Value)
{
    if (Value == FEditorType) return;
    // Only a switch to or from edDataCheckBox repaints; other editor changes only store the value.
    const bool checkBoxChanges = Value == edDataCheckBox || FEditorType == edDataCheckBox;
    FEditorType = Value;
    if (checkBoxChanges) Repaint();
}

TPopupMenu* TGridColumnItem::ColumnPopup() const { return FColumnPopup.Get(); }

// Held weakly: ColumnPopup returns null once the menu is freed.
void TGridColumnItem::SetColumnPopup(TPopupMenu* Value) { FColumnPopup = Value; }

TEditLink* TGridColumnItem::EditLink() const { return FEditLink.Get(); }

void TGridColumnItem::SetEditLink(TEditLink* Value) { FEditLink = Value; }

void TGridColumnItem::SetFixed(bool Value) { StoreAndUpdate(FFixed, Value); }

void TGridColumnItem::SetFloatFormat(const std::string& Value) { StoreAndRepaint(FFloatFormat, Value); }

void TGridColumnItem::SetPassword(bool Value) { StoreAndUpdate(FPassword, Value); }

void TGridColumnItem::SetShowBands(bool Value) { StoreAndUpdate(FShowBands, Value); }

void TGridColumnItem::SetHeader(const std::string& Value)
{
    // Stored even without a grid, so a save slot keeps its header.
    FColumnHeader = Value;
    TExtColumnGrid* grid = Grid();
    if (!grid) return;
    // Row 0 is written only with at least one fixed row and while no column is moving; the header
    // list below is rebuilt for any grid.
    if (grid->FixedRows() > 0 && !grid->ColMoving()) {
        grid->SetCells(Index(), 0, Value);
        UpdateCollection();
    }
    TStringList headers;
    // One line per item, hidden columns included, in item order.
    for (int i = 0; i < OwnerCollection()->Count(); ++i)
        headers.Add(OwnerCollection()->Items(i)->Header());
    grid->SetColumnHeaders(headers);
}

int TGridColumnItem::Width() const
{
    const TExtColumnGrid* grid = Grid();
    // Indexed by the item's index, which counts hidden columns, like AllColWidths.
    return grid ? grid->AllColWidths(Index()) : 0;
}

void TGridColumnItem::SetWidth(int Value)
{
    if (TExtColumnGrid* grid = Grid()) grid->SetAllColWidths(Index(), Value);
}

void TGridColumnItem::SetBorderPen(const TPen& Value)
{
    FBorderPen->Assign(Value);
    UpdateCollection();
}

void TGridColumnItem::SetFont(const TFont& Value)
{
    FFont->Assign(Value);
    UpdateCollection();
}

void TGridColumnItem::SetHeaderFont(const TFont& Value)
{
    // Only repaints, whereas SetFont reports to the collection.
    FHeaderFont->Assign(Value);
    Repaint();
}

void TGridColumnItem::SetFilter(const TStringList& Value)
{
    *FFilter = Value;
    Repaint();
}

// Each typed accessor uses the item's index as the column and throws through CellGrid when there
// is no grid.
std::string TGridColumnItem::GetRows(int ARow) const { return CellGrid().Cells(Index(), ARow); }

void TGridColumnItem::SetRows(int ARow, const std::string& Value)
{
    CellGrid().SetCells(Index(), ARow, Value);
}

int TGridColumnItem::GetInts(int ARow) const { return CellGrid().Ints(Index(), ARow); }

void TGridColumnItem::SetInts(int ARow, int Value) { CellGrid().SetInts(Index(), ARow, Value); }

double TGridColumnItem::GetFloats(int ARow) const { return CellGrid().Floats(Index(), ARow); }

void TGridColumnItem::SetFloats(int ARow, double Value) { CellGrid().SetFloats(Index(), ARow, Value); }

TDateTime TGridColumnItem::GetDates(int ARow) const { return CellGrid().Dates(Index(), ARow); }

void TGridColumnItem::SetDates(int ARow, TDateTime Value) { CellGrid().SetDates(Index(), ARow, Value); }

TDateTime TGridColumnItem::GetTimes(int ARow) const { return CellGrid().Times(Index(), ARow); }

void TGridColumnItem::SetTimes(int ARow, TDateTime Value) { CellGrid().SetTimes(Index(), ARow, Value); }
