/*
 * Builds a drop-down whose popup holds a string grid, and maps between its values, the items and
 * the grid rows. The owned helpers (columns, bands, mouse actions, navigation, search footer) are
 * made in the constructor. Items are made lazily through the virtual CreateItems, and the popup
 * grid FExtColGrid through EnsureDropDownForm. FItemIndex is a value index: an item index in item
 * mode, and in grid mode a data-row index that SetItemIndex shows from grid row Value + 1.
 * LookupText does the prefix search, and the style setters take their colours from the list look
 * tables.
 */
#include "grid/dropdown/ExtGridDropDown.h"

#include <algorithm>

#include "grid/dropdown/DropDownForm.h"
#include "grid/dropdown/DropDownStringGrid.h"
#include "grid/dropdown/ListDropDownLooks.h"
#include "grid/foundation/model/Bands.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/SearchFooter.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ImgList.h"

TCustomExtGridDropDown::TCustomExtGridDropDown(TComponent* AOwner)
    : TExtCustomDropDown(AOwner), FColumns(std::make_unique<TDropDownColumns>()), FBands(std::make_unique<TBands>()),
      FMouseActions(std::make_unique<TMouseActions>(this)), FNavigation(std::make_unique<TNavigation>(this)),
      FSearchFooter(std::make_unique<TSearchFooter>(this, false))
{
    SetDropDownColor(clWhite);
    SetDropDownHeight(200);
    SetAutoSelect(true);
    // Home and End move to the first and last row of the list.
    FNavigation->HomeEndKey = heFirstLastRow;
    // The base dressed itself before the list's colours existed.
    TCustomExtGridDropDown::SetComponentStyle(GetComponentStyle());
}

TCustomExtGridDropDown::~TCustomExtGridDropDown() = default;

std::unique_ptr<TDropDownItems> TCustomExtGridDropDown::CreateItems() { return std::make_unique<TDropDownItems>(); }

TDropDownItems* TCustomExtGridDropDown::Items() const
{
    // Items is const but its creation is not, so the const is cast away; FItems is mutable for the
    // same reason.
    if (!FItems) FItems = const_cast<TCustomExtGridDropDown*>(this)->CreateItems();
    return FItems.get();
}

TExtStringGrid* TCustomExtGridDropDown::GetGrid() const
{
    // Asking for the grid makes the popup form first, so the grid can be filled before the first
    // opening.
    const_cast<TCustomExtGridDropDown*>(this)->EnsureDropDownForm();
    return FExtColGrid;
}

void TCustomExtGridDropDown::SetStyle(TDropDownStyle Value)
{
    FStyle = Value;
    // Only dsDropDown lets the user type; dsDropDownList is pick-only.
    SetEditorEnabled(Value == dsDropDown);
}

void TCustomExtGridDropDown::SetGridImages(TCustomImageList* Value)
{
    // The free notification makes Notification clear FGridImages when the image list is destroyed.
    if (FGridImages) FGridImages->RemoveFreeNotification(this);
    FGridImages = Value;
    if (FGridImages) FGridImages->FreeNotification(this);
}

void TCustomExtGridDropDown::Notification(TComponent* AComponent, TOperation Operation)
{
    TExtCustomDropDown::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == static_cast<TComponent*>(FGridImages)) FGridImages = nullptr;
}

void TCustomExtGridDropDown::Loaded()
{
    TExtCustomDropDown::Loaded();
    // The lookup list is built once the streamed items exist, then the grid is filled from them.
    UpdateLookupItems();
    if (FExtColGrid) FExtColGrid->FillFromItems();
}

// ---- values ----

TDisplRow TCustomExtGridDropDown::FirstDataRow() const
{
    // Without a grid one fixed row is assumed.
    return TDisplRow(FExtColGrid ? FExtColGrid->FixedRows() : 1);
}

int TCustomExtGridDropDown::RowCount() const
{
    if (UseItems) return Items()->Count();
    return FExtColGrid ? FExtColGrid->RowCount() - FExtColGrid->FixedRows() : 0;
}

void TCustomExtGridDropDown::SetItemIndex(int Value)
{
    // In item mode any index below the count is taken, a negative one showing empty text. For
    // example, LookupColumn 1 and Value 2 show item 2's column-1 text; ShowLookupText keeps the
    // shown text from being completed again.
    if (UseItems) {
        if (Value < Items()->Count()) {
            FItemIndex = Value;
            const std::string* Text = Value >= 0 && LookupColumn >= 0 ? Items()->Items(Value)->TextOf(LookupColumn) : nullptr;
            ShowLookupText(Text ? *Text : std::string());
        }
    } else if (!FExtColGrid) {
        FItemIndex = Value;
    } else if (Value != FItemIndex && Value + 1 < FExtColGrid->RowCount()) {
        FItemIndex = Value;
        ShowLookupText(Value < 0 ? std::string() : FExtColGrid->Cells(LookupColumn, Value + 1));
    }
}

void TCustomExtGridDropDown::Step(TListValueStep Where)
{
    // ListValueStepTarget gives a negative target when there is no step to take, which leaves the
    // value unchanged.
    const int Target = ListValueStepTarget(Where, FItemIndex, RowCount());
    if (Target >= 0) SetItemIndex(Target);
}

void TCustomExtGridDropDown::UpdateLookupItems()
{
    // With no lookup column or no items, the old lookup list is kept. Items without a text in the
    // column add an empty string so that list positions stay equal to item indexes.
    if (LookupColumn < 0 || Items()->Count() == 0) return;
    FLookupItems.Clear();
    for (int I = 0; I < Items()->Count(); ++I) {
        const std::string* Text = Items()->Items(I)->TextOf(LookupColumn);
        FLookupItems.Add(Text ? *Text : std::string());
    }
}

bool TCustomExtGridDropDown::LookupText(const std::string& Text, std::string& Found, int& Row) const
{
    Found.clear();
    Row = -1;
    // An empty text matches nothing. Unless CaseSensitive, both sides are upper-cased, and rfind
    // at 0 tests for a prefix; for example, "ap" matches "Apple". The first match wins.
    if (Text.empty()) return false;
    const auto Fold = [this](const std::string& S) { return CaseSensitive ? S : AnsiUpperCase(S); };
    const std::string Key = Fold(Text);
    const auto Match = [&](const std::string& Candidate, int Index) {
        if (Fold(Candidate).rfind(Key, 0) != 0) return false;
        Found = Candidate;
        Row = Index;
        return true;
    };
    if (UseItems) {
        for (int I = 0; I < Items()->Count(); ++I) {
            const std::string* Candidate = LookupColumn >= 0 ? Items()->Items(I)->TextOf(LookupColumn) : nullptr;
            if (Match(Candidate ? *Candidate : std::string(), I)) return true;
        }
    } else if (FExtColGrid) {
        for (int R = FExtColGrid->FixedRows(); R < FExtColGrid->RowCount(); ++R)
            if (Match(FExtColGrid->Cells(LookupColumn, R), R)) return true;
    }
    return false;
}

int TCustomExtGridDropDown::RowOfItemIndex(int Index) const
{
    // A sort can move item rows, so the grid row is found through each row's item index;
    // FItemIndex is returned when there is no grid, the index is negative or no row has it.
    if (!FExtColGrid || Index < 0) return FItemIndex;
    for (int R = FExtColGrid->FixedRows(); R < FExtColGrid->RowCount(); ++R)
        if (FExtColGrid->ItemIndexOfCell(R) == Index) return R;
    return FItemIndex;
}

int TCustomExtGridDropDown::ItemIndexOfRow(TDisplRow ADisplRow) const
{
    const int Row = ADisplRow.Index();
    // Rows past the grid's end, or any row without a grid, are returned as the index itself.
    return FExtColGrid && Row < FExtColGrid->RowCount() ? FExtColGrid->ItemIndexOfCell(Row) : Row;
}

// ---- looks ----

void TCustomExtGridDropDown::SetSelectionColorStyle(TSelectionColorStyle Style)
{
    // The list's line colours are set from the style before the base applies its selection
    // colours.
    ListLineColorsOf(Style, LineColor, FixedLineColor);
    TExtCustomDropDown::SetSelectionColorStyle(Style);
}

void TCustomExtGridDropDown::SetComponentStyle(TSuiteStyle AStyle)
{
    TExtCustomDropDown::SetComponentStyle(AStyle);
    // Nothing changes until the header font exists or when the style has no list look; clNone in
    // the look leaves that colour as it is.
    const TListDropDownLook* Look = FHeaderFont ? FindListDropDownLook(AStyle, false) : nullptr;
    if (!Look) return;
    HeaderColor = Look->HeaderColor;
    HeaderColorTo = Look->HeaderColorTo;
    SetSelectionColorStyle(Look->Selection);
    if (Look->FontColor != clNone) FHeaderFont->SetColor(Look->FontColor);
    SelectionTextColor = Look->SelectionTextColor;
    LineColor = Look->LineColor;
    FixedLineColor = Look->FixedLineColor;
    if (Look->SelectionColor != clNone) {
        SetSelectionColor(Look->SelectionColor);
        SetSelectionColorTo(Look->SelectionColor);
    }
}
