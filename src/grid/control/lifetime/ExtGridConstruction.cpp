/*
 * Builds and tears down the grid. The initializer list creates each owned setting and helper
 * object. The body then creates the sort, filter and grouping services over the shared row space,
 * renumbering and contents notices, and hooks change callbacks so that edited settings repaint or
 * re-lay-out the grid. Default bounds, row count and heights follow, and the owner form's resize
 * is chained last. The destructor unchains that resize and frees stored rows and cell properties;
 * Version() prints the packed number as dotted text.
 */
#include <cstdio>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/dragging/NoActiveForm.h"
#include "grid/control/find/HighlightRedraw.h"
#include "grid/control/rows/GridRowSpace.h"
#include "grid/control/settings/BackGround.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/control/settings/CellNode.h"
#include "grid/control/settings/ColumnSize.h"
#include "grid/control/settings/ControlLook.h"
#include "grid/control/settings/DragDropSettings.h"
#include "grid/control/settings/DragScrollOptions.h"
#include "grid/foundation/settings/Filter.h"
#include "grid/control/settings/FilterDropDown.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/settings/Grouping.h"
#include "grid/foundation/model/HTMLSettings.h"
#include "grid/control/settings/PrintSettings.h"
#include "grid/control/settings/ProgressAppearance.h"
#include "grid/foundation/settings/SortSettings.h"
#include "grid/control/sizing/ClassicScrollBar.h"
#include "grid/foundation/model/Bands.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/SearchFooter.h"
#include "grid/foundation/model/SyncGrid.h"
#include "grid/foundation/painting/FocusHelper.h"
#include "grid/rowservices/filter/RowFilter.h"
#include "grid/rowservices/find/GridFind.h"
#include "grid/rowservices/grouping/RowGrouping.h"
#include "grid/rowservices/sort/RowSort.h"
#include "platform/rtl/Classes.h"

namespace {

// Packed one byte per part, high byte first, as Version() reads it.
constexpr uint32_t kVersionNr = 0x06020103;
// Used for the default rows, the floating footer and the fixed rows alike.
constexpr int kDefaultRowHeight = 22;
constexpr int kDefaultRowCount = 10;
constexpr int kDefaultWidth = 400;
constexpr int kDefaultHeight = 250;
// The frame colour of themed desktops, which this platform always counts as.
constexpr TColor kThemedBorderColor = 0x00B99D7F;

} // namespace

// Members are initialized in the order the class declares them, not in list order. SearchCell,
// SearchCache, SearchCacheWide, FFindCol and FFindRow are initialized from FFind's fields, so
// FFind must be declared before them. The find helper shares FFindCells, FRenumbering and
// FContentsNotice, and redraws highlights through this grid.
TExtStringGrid::TExtStringGrid(TComponent* AOwner)
    : TBaseGrid(AOwner), FBorderColor(kThemedBorderColor), FScrollWidth(kClassicScrollBarThickness),
      FFixedFont(std::make_unique<TFont>()), FActiveCellFont(std::make_unique<TFont>()),
      FRowIndicator(std::make_unique<TBitmap>()), FColumnHeaders(std::make_unique<TStringList>()),
      FRowHeaders(std::make_unique<TStringList>()), FLookupItems(std::make_unique<TStringList>()),
      FFilterEntries(std::make_unique<TStringList>()), FNavigation(std::make_unique<TNavigation>(this)),
      FMouseActions(std::make_unique<TMouseActions>(this)),
      FSearchFooter(std::make_unique<TSearchFooter>(this, ComponentState().Contains(csDesigning))),
      FBands(std::make_unique<TBands>()), FSyncGrid(std::make_unique<TSyncGrid>(this)),
      FFocusHelper(std::make_unique<TFocusHelper>()), FCellNode(std::make_unique<TCellNode>()),
      FColumnSize(std::make_unique<TColumnSize>()), FSizeWhileTyping(std::make_unique<TSizeWhileTyping>()),
      FBalloon(std::make_unique<TBalloonSettings>()), FShowModified(std::make_unique<TShowModified>()),
      FDragScrollOptions(std::make_unique<TDragScrollOptions>()),
      FBackGround(std::make_unique<TBackGround>()), FControlLook(std::make_unique<TControlLook>()),
      FProgressAppearance(std::make_unique<TGridProgressAppearance>()),
      FFloatingFooter(std::make_unique<TFloatingFooter>(this)), FSortSettings(std::make_unique<TSortSettings>()),
      FFilter(std::make_unique<TFilter>()), FFilterDropDown(std::make_unique<TFilterDropDown>()),
      FGrouping(std::make_unique<TGrouping>()), FHTMLSettings(std::make_unique<THTMLSettings>()),
      FPrintSettings(std::make_unique<TPrintSettings>()),
      FDragDropSettings(std::make_unique<TDragDropSettings>()),
      FFind(std::make_unique<TGridFind>(FFindCells, FRenumbering, FContentsNotice, [this](const THighlightArea& Area) { RedrawHighlightArea(*this, Area); })),
      SearchCell(FFind->SearchCell), SearchCache(FFind->SearchCache), SearchCacheWide(FFind->SearchCacheWide), FFindCol(FFind->FindCol),
      FFindRow(FFind->FindRow)
{
    // Created in the body, once FRowSpace and FRenumbering exist; grouping also listens to
    // FContentsNotice and reads GroupColumn.
    FRowSort = std::make_unique<TRowSort>(FRowSpace);
    FRowFilter = std::make_unique<TRowFilter>(FRowSpace, FRenumbering);
    FRowGrouping = std::make_unique<TRowGrouping>(FRowSpace, FRenumbering, FContentsNotice, GroupColumn);
    // A renumbering or a contents change first ends an open edit.
    FEditSession.Hear(FRenumbering, FContentsNotice, [this] { EndEditBeforeLinesChange(); });
    const bool designing = ComponentState().Contains(csDesigning);
    // ColorToRGB turns the system button-face colour into a fixed RGB value.
    SuiteGradientTo = ColorToRGB(clBtnFace);

    FFixedFont->SetName("Tahoma");
    FFixedFont->SetStyle(TFontStyles{fsBold});
    // The active cell font gets its name only at design time, but it is always bold.
    if (designing) FActiveCellFont->SetName("Tahoma");
    FActiveCellFont->SetStyle(TFontStyles{fsBold});

    // Settings that change what is drawn repaint the grid.
    FFixedFont->OnChange = [this](TObject*) { Invalidate(); };
    FActiveCellFont->OnChange = [this](TObject*) { Invalidate(); };
    FCellNode->OnChange = [this](TObject*) { Invalidate(); };
    FBands->OnChange = [this](TObject*) { Invalidate(); };
    FBackGround->OnChange = [this](TObject*) { Invalidate(); };
    // The list ColumnHeaders() hands out may be edited in place; the headers follow it.
    FColumnHeaders->OnChange = [this] {
        // Ignored while FColumnHeadersChanging is set, so writes made in that window do not loop
        // back here; the setter gets a copy rather than the list that raised the event.
        if (!FColumnHeadersChanging) SetColumnHeaders(TStringList(*FColumnHeaders));
    };
    // The modification marks are drawn in the fixed column.
    FShowModified->OnChange = [this](TObject*) { RepaintCol(0); };
    FColumnSize->OnStretchChange = [this] {
        // Stretching waits until the grid has a parent.
        if (Parent()) StretchColumn(FColumnSize->StretchColumn);
    };
    MergedColumns.OnChange = [this](TObject*, int, int) { RemergeListedColumns(); };
    // Panels and drop lists are created before WireSettings hooks the remaining setting callbacks.
    CreateFooterPanel();
    CreateSearchPanel();
    CreateFilterDropLists();
    WireSettings();

    SetScrollBars(ssBoth);
    SetRowCount(kDefaultRowCount);
    // Qualified, so this class's SetBounds runs without virtual dispatch.
    TExtStringGrid::SetBounds(Left(), Top(), kDefaultWidth, kDefaultHeight);
    SetDefaultRowHeight(kDefaultRowHeight);
    FFloatingFooter->SetHeight(kDefaultRowHeight);
    SetFixedRowHeight(kDefaultRowHeight);
    // Records the form's size as the base for later resizes; it does nothing at design time or
    // when the owner is not a form.
    ChainOwnerFormResize(AOwner);
}

// Hidden rows hold the properties of their cells, freed the way the base grid frees its own.
TExtStringGrid::~TExtStringGrid()
{
    // Hands the form its earlier resize handler back, unless the form itself is being destroyed.
    UnchainOwnerFormResize();
    // Rows replaced out of the grid still own their cells' properties and are freed here.
    FreeStoredRows(FRows.Replaced());
    // Columns inserted before cells with properties moved them past every column the base
    // grid knows of; the hidden columns count here.
    FreeCellPropertiesRange({TRealCol(0), TDisplRow(0)},
                            {TRealCol(TExtStringGrid::TotalColCount() - 1), TDisplRow(RowCount() - 1)});
}

uint32_t TExtStringGrid::GetVersionNr() const { return kVersionNr; }

// Appends a fixed suffix to the dotted version number.
std::string TExtStringGrid::GetVersionString() const { return Version() + " Sep, 2012"; }

std::string TExtStringGrid::Version() const
{
    const uint32_t nr = GetVersionNr();
    char text[24];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", nr >> 24, (nr >> 16) & 0xFF, (nr >> 8) & 0xFF, nr & 0xFF);
    return text;
}
