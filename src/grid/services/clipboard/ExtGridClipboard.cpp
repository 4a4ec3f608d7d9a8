// Copying and cutting cells: text, rich text, the grid's own cell format and HTML.
#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/control/GridRegistrations.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/foundation/model/UndoRedo.h"
#include "grid/foundation/text/CellText.h"
#include "grid/foundation/text/ClipboardHtml.h"
#include "grid/exchange/clipboard/ClipboardText.h"
#include "grid/exchange/html/HtmlFilter.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/RichTextFormat.h"

namespace {
// Batches the writes of one copy into one clipboard change.
struct TClipboardBatch {
    TClipboardBatch() { Clipboard()->Open(); }
    ~TClipboardBatch() { Clipboard()->Close(); }
};
// Cells picked one by one, with neither rows nor columns picked as well: a copy and a cut of
// the selection take those cells.
bool PicksCellsOnly(const TMouseActions& Mouse)
{
    return Mouse.DisjunctCellSelect() && !Mouse.DisjunctRowSelect() && !Mouse.DisjunctColSelect();
}

// The smallest area that holds every picked cell.
TRect PickedCellsBounds(const std::vector<TSelectedCell>& Cells)
{
    const auto [col, row] = Cells.front();
    TRect area{col.Index(), row.Index(), col.Index(), row.Index()};
    for (const TSelectedCell cell : Cells) {
        area.Left = std::min(area.Left, cell.Col.Index());
        area.Right = std::max(area.Right, cell.Col.Index());
        area.Top = std::min(area.Top, cell.Row.Index());
        area.Bottom = std::max(area.Bottom, cell.Row.Index());
    }
    return area;
}
} // namespace

TRect TExtStringGrid::SaveArea() const { return TRect{SaveStartCol(), SaveStartRow(), SaveEndCol(), SaveEndRow()}; }

bool TExtStringGrid::GetAllowFMTClipboard() const { return Navigation()->AllowFmtClipboard; }

// Without Filter a copy takes every cell of R; with it only the picked rows, the picked
// columns when columns are picked one by one, or the picked cells when cells are.
void TExtStringGrid::ForEachCopiedCellOfRow(const TRect& R, TDisplRow Row, bool Filter, const TShownCellVisit& Visit) const
{
    const TMouseActions& mouse = *MouseActions();
    if (Filter && mouse.DisjunctRowSelect() && !mouse.DisjunctColSelect() && !RowSelect(RowFlagIndex(Row)))
        return;
    const bool pickedCells = Filter && PicksCellsOnly(mouse);
    for (int c = R.Left; c <= R.Right; ++c) {
        if (pickedCells && !SelectedCells(c, Row.Index())) continue;
        if (!Filter || !mouse.DisjunctColSelect() || ColSelect(c)) Visit(ShownCellAt({TDisplCol(c), Row}));
    }
}

TExtStringGrid::TShownCellWalk TExtStringGrid::CopiedCells(const TRect& R, bool Filter) const
{
    return [this, R, Filter](const TShownCellVisit& Visit) {
        for (int r = R.Top; r <= R.Bottom; ++r) ForEachCopiedCellOfRow(R, TDisplRow(r), Filter, Visit);
    };
}

// Rich text goes out as the plain text of the cell itself: the one-line RTF that SaveWithRTF
// saves has lost the line breaks that end some of its control words.
std::string TExtStringGrid::ClipboardCellText(TShownCell Cell)
{
    std::string text;
    SaveCell(Cell.Col.Index(), Cell.Row.Index(), text);
    if (GetTextType(text, false) == ttWideEncoded) text = DecodeWideCellText(text);
    if (!Navigation()->CopyHTMLTagsToClipboard && text.find("</") != std::string::npos)
        text = StrippedCells(Cell.Col.Index(), Cell.Row.Index());
    else if (text.find("{\\") != std::string::npos)
        text = RtfPlainText(CellAt(Cell));
    // Quoted last, so that no text put in after it can break the row.
    return TClipboardTextFilter::QuoteField(text, ExcelClipboardFormat && Multilinecells);
}

// The cells a row leaves out leave no empty field behind, which a paste would write over
// the cell beside.
std::string TExtStringGrid::RectToText(const TRect& R, bool Filter)
{
    FClipOrigin = {R.Left, R.Top};
    ExportNotification(0, -1);
    std::string text;
    for (int r = R.Top; r <= R.Bottom; ++r) {
        ExportNotification(1, r);
        bool taken = false;
        ForEachCopiedCellOfRow(R, TDisplRow(r), Filter, [&](TShownCell Cell) {
            if (taken) text += '\t';
            taken = true;
            text += ClipboardCellText(Cell);
        });
        if (taken && R.Bottom > R.Top) text += "\r\n";
    }
    ExportNotification(2, -1);
    return text;
}

void TExtStringGrid::CopyRectToClipboard(const TRect& R, bool Filter)
{
    const TClipboardBatch batch;
    Clipboard()->SetAsText(RectToText(R, Filter));
    if (Navigation()->AllowRTFClipboard) CopyCellAsRTF(R.Left, R.Top);
    if (Navigation()->AllowFmtClipboard) CopyRectAsCells(R);
}

void TExtStringGrid::CopyCellAsRTF(int ACol, int ARow)
{
    const std::string text = TextAt({TDisplCol(ACol), TDisplRow(ARow)});
    if (text.find("{\\") == std::string::npos) return;
    Clipboard()->SetBuffer(RegisterClipboardFormat("Rich Text Format"), Utf8ToUtf16Le(text) + std::string(2, '\0'));
}

void TExtStringGrid::CopyRectAsCells(const TRect& R)
{
    TMemoryStream stream;
    SaveRectToBinStream(R, stream);
    Clipboard()->SetBuffer(GridRegistrations().CellsClipboardFormat, stream.Bytes());
}

void TExtStringGrid::CopyToClipBoard()
{
    CopyRectToClipboard(SaveArea(), false);
    FLastClipOperation = coCopy;
}

// Without the grid's own cell format, which carries a rectangle, picked rows or columns are
// copied as what is picked of the saved area.
TExtStringGrid::TCopiedArea TExtStringGrid::CopySelection()
{
    ExpandSelectionToMerges();
    const TMouseActions& mouse = *MouseActions();
    const bool formatted = Navigation()->AllowFmtClipboard;
    const TGridRect sel = Selection();
    TCopiedArea area{TRect{sel.Left, sel.Top, sel.Right, sel.Bottom}, false};
    if (mouse.DisjunctRowSelect() && !formatted)
        area = {TRect{FixedCols(), SaveStartRow(), ColCount() - FixedRightCols - 1, SaveEndRow()}, true};
    else if (mouse.DisjunctColSelect() && !formatted)
        area = {SaveArea(), true};
    else if (const std::vector<TSelectedCell> picked = ShownPickedCells(); PicksCellsOnly(mouse) && !picked.empty())
        area = {PickedCellsBounds(picked), true};
    CopyRectToClipboard(area.Rect, area.Filter);
    return area;
}

void TExtStringGrid::CopySelectionToClipboard()
{
    CopySelection();
    FLastClipOperation = coCopy;
}

// A fixed footer is no fixed cell to the editing rules, which never reach it (it takes no
// focus); the clipboard reaches it through areas and picked columns, so it asks here.
// AllowClipboardAlways lets the clipboard change cells the editing rules keep from the user,
// but not a locked one, which no user action writes.
bool TExtStringGrid::ClipboardMayWrite(TSelectedCell Place, bool AllowAlways)
{
    if (!IsNormalRow(Place.Row)) return false;
    if (AllowAlways && Navigation()->AllowClipboardAlways) return !UserWrites().Locked(ShownCellAt(Place));
    return IsEditable(Place.Col.Index(), Place.Row.Index());
}

// The history keeps the real column, which is where an undo writes the old text back. The
// cells of fixed rows are none of a cut's: Cells holds normal rows only.
void TExtStringGrid::ClearForCut(const TShownCellWalk& Cells, bool WithLook)
{
    const TUndoStep step(UndoRedo());
    std::vector<int> rows;
    Cells([&](TShownCell Cell) {
        const int row = Cell.Row.Index();
        if (rows.empty() || rows.back() != row) rows.push_back(row);
        if (ClipboardMayWrite({ToDisplCol(Cell.Col), Cell.Row}, true)) UserWrites().Empty(Cell, WithLook);
    });
    if (ShowModified()->Enabled)
        for (const int r : rows) SetRowModified(r, true);
}

void TExtStringGrid::CutToClipboard()
{
    const TRect area = SaveArea();
    CopyRectToClipboard(area, false);
    ClearForCut(InNormalRows(CopiedCells(area, false)), false);
    FLastClipOperation = coCut;
}

// A cut empties the cells its copy took and no other (a picked row keeps its fixed cells, a
// picked column its header and footers), and, as any cut, only those that may change.
void TExtStringGrid::CutSelectionToClipboard()
{
    const TCopiedArea area = CopySelection();
    // In the grid's own format the cut takes each cell it empties as a whole; a locked cell
    // keeps its text and its look, its lock among them.
    ClearForCut(InNormalRows(CopiedCells(area.Rect, area.Filter)), Navigation()->AllowFmtClipboard);
    FLastClipOperation = coCut;
    const TRect& r = area.Rect;
    DoCellsChanged(
        TRect{ToRealCol(TDisplCol(r.Left)).Index(), r.Top, ToRealCol(TDisplCol(r.Right)).Index(), r.Bottom});
}

void TExtStringGrid::CopyToClipBoardAsHTML(const std::string& ImageFolder)
{
    std::string folder = ImageFolder;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    // As in the HTML file, letters beyond ASCII go out as character references: the block
    // is stored one byte per character, and a code page would turn most letters into "?".
    std::string html = HtmlAsciiText(THtmlFilter(FExchangeCells, FExchangeCells, HtmlOptions()).Text(folder, !ImageFolder.empty()));
    BuildClipboardHtml(html);
    const TClipboardBatch batch;
    Clipboard()->SetBuffer(RegisterClipboardFormat("HTML Format"), html);
    // Other programs paste the cells' text, not the markup with its header.
    Clipboard()->SetAsText(RectToText(SaveArea(), false));
}

std::string TExtStringGrid::GetSelectionAsText()
{
    const TGridRect sel = Selection();
    return RectToText(TRect{sel.Left, sel.Top, sel.Right, sel.Bottom}, false);
}

// A selection set anew makes its far corner current: only a selection that grew is set, so
// that the current cell stays where the user put it.
void TExtStringGrid::ExpandSelectionToMerges()
{
    const TGridRect before = Selection();
    TGridRect sel = before;
    bool grown = true;
    while (grown) {
        grown = false;
        for (int r = sel.Top; r <= sel.Bottom && !grown; ++r)
            for (int c = sel.Left; c <= sel.Right && !grown; ++c) {
                const auto block = ShownMergedBlock({TDisplCol(c), TDisplRow(r)});
                if (!block || !block->IsMerged()) continue;
                const int left = block->First.Col.Index(), top = block->First.Row.Index();
                const TGridRect merged{left, top, left + block->SpanX, top + block->SpanY};
                const TGridRect wider{std::min(sel.Left, merged.Left), std::min(sel.Top, merged.Top),
                                      std::max(sel.Right, merged.Right), std::max(sel.Bottom, merged.Bottom)};
                if (wider.Left != sel.Left || wider.Top != sel.Top || wider.Right != sel.Right ||
                    wider.Bottom != sel.Bottom) {
                    sel = wider;
                    grown = true;
                }
            }
    }
    if (sel != before) SetSelection(sel);
}
