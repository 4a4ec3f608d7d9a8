/*
 * Holds the grid's sort options and four glyph bitmaps, which the constructor creates and the
 * object owns. Show is set through StoreAndNotify with OnChange, and the header colours through
 * StoreChanged with OnHeaderChange. Assign writes every field directly rather than through these
 * setters. It copies glyph images into the existing bitmaps.
 */
#include "grid/foundation/settings/SortSettings.h"

#include "grid/foundation/model/SettingsNotify.h"

// Creating all four bitmaps here lets Assign dereference them without checks.
TSortSettings::TSortSettings()
    : FUpGlyph(std::make_unique<TBitmap>()), FDownGlyph(std::make_unique<TBitmap>()),
      FIndexUpGlyph(std::make_unique<TBitmap>()), FIndexDownGlyph(std::make_unique<TBitmap>())
{
}

TSortSettings::~TSortSettings() = default;

void TSortSettings::SetShow(bool Value) { StoreAndNotify(FShow, Value, OnChange, this); }

void TSortSettings::SetHeaderColor(TColor Value) { StoreChanged(FHeaderColor, Value, OnHeaderChange, this); }
void TSortSettings::SetHeaderColorTo(TColor Value)
{
    StoreChanged(FHeaderColorTo, Value, OnHeaderChange, this);
}
void TSortSettings::SetHeaderMirrorColor(TColor Value)
{
    StoreChanged(FHeaderMirrorColor, Value, OnHeaderChange, this);
}
void TSortSettings::SetHeaderMirrorColorTo(TColor Value)
{
    StoreChanged(FHeaderMirrorColorTo, Value, OnHeaderChange, this);
}

void TSortSettings::Assign(const TPersistent& Source)
{
    const auto* other = dynamic_cast<const TSortSettings*>(&Source);
    if (!other) return;
    AutoSortForGrouping = other->AutoSortForGrouping;
    AutoColumnMerge = other->AutoColumnMerge;
    Column = other->Column;
    IndexShow = other->IndexShow;
    IndexColor = other->IndexColor;
    IndexSortKey = other->IndexSortKey;
    Full = other->Full;
    SingleColumn = other->SingleColumn;
    IgnoreBlanks = other->IgnoreBlanks;
    BlankPos = other->BlankPos;
    AutoFormat = other->AutoFormat;
    Direction = other->Direction;
    IgnoreCase = other->IgnoreCase;
    InitSortDirection = other->InitSortDirection;
    FixedCols = other->FixedCols;
    NormalCellsOnly = other->NormalCellsOnly;
    UndoSort = other->UndoSort;
    SortOnVirtualCells = other->SortOnVirtualCells;
    FShow = other->FShow;
    FRow = other->FRow;
    FHeaderColor = other->FHeaderColor;
    FHeaderColorTo = other->FHeaderColorTo;
    FHeaderMirrorColor = other->FHeaderMirrorColor;
    FHeaderMirrorColorTo = other->FHeaderMirrorColorTo;
    // The images are copied into this object's own bitmaps, so each settings object keeps its own,
    // separate from the source's.
    FUpGlyph->Assign(*other->FUpGlyph);
    FDownGlyph->Assign(*other->FDownGlyph);
    FIndexUpGlyph->Assign(*other->FIndexUpGlyph);
    FIndexDownGlyph->Assign(*other->FIndexDownGlyph);
}
