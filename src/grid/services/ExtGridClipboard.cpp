// Copying and cutting cells: text, rich text, the grid's own cell format and HTML.
#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/control/GridRegistrations.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/foundation/model/UndoRedo.h"
#include "grid/foundation/text/CellText.h"
#include "grid/foundation/text/ClipboardHtml.h"
#include "grid/services/ClipboardText.h"
#include "grid/services/HtmlExport.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Clipboard.h"

namespace {
// Batches the writes of one copy into one clipboard change.
struct TClipboardBatch {
    // One open covers all the writes a copy makes, and the destructor closes the clipboard when
    // the batch leaves scope.
    TClipboardBatch() { Clipboard()->Open(); }
    ~TClipboardBatch() { Clipboard()->Close(); }
};
} // namespace

// The area that whole-grid copies and cuts take, built from the grid's save bounds rather than the
// selection.
TRect TExtStringGrid::SaveArea() const { return TRect{SaveStartCol(), SaveStartRow(), SaveEndCol(), SaveEndRow()}; }

bool TExtStringGrid::GetAllowFMTClipboard() const { return Navigation()->AllowFmtClipboard; }

std::string TExtStringGrid::RectToText(const TRect& R, bool Filter)
{
    const TMouseActions& mouse = *MouseActions();
    // ExportNotification is called with 0 before the rows, with 1 and the row index for each row,
    // and with 2 after the rows.
    FClipOrigin = {R.Left, R.Top};
    ExportNotification(0, -1);
    std::string text;
    for (int r = R.Top; r <= R.Bottom; ++r) {
        ExportNotification(1, r);
        // With persistent row selection, the row's selection is looked up by its real index;
        // otherwise the shown index is used.
        const int selRow = mouse.RowSelectPersistent ? RealRowIndex(r) : r;
        // When filtering under a disjunct row selection without a disjunct column selection, an
        // unselected row is skipped whole, together with its line break.
        if (mouse.DisjunctRowSelect() && !RowSelect(selRow) && Filter && !mouse.DisjunctColSelect()) continue;
        for (int c = R.Left; c <= R.Right; ++c) {
            // The continue also skips the tab that would follow the cell.
            if (mouse.DisjunctColSelect() && !ColSelect(c) && Filter) continue;
            std::string cell;
            SaveCell(RealColIndex(c), r, cell);
            // Cells stored in the wide encoding are decoded before any test reads their text.
            if (GetTextType(cell, false) == ttWideEncoded) cell = DecodeWideCellText(cell);
            // A cell whose text holds a closing tag is replaced by its stripped text, unless HTML
            // tags are to be copied.
            if (!Navigation()->CopyHTMLTagsToClipboard && cell.find("</") != std::string::npos)
                cell = StrippedCells(RealColIndex(c), r);
            // Quoted last, so that no text put in after it can break the row.
            cell = QuoteClipboardField(cell, ExcelClipboardFormat && Multilinecells);
            text += cell;
            if (c != R.Right) text += '\t';
        }
        // An area of one row gets no line break, so it copies as a plain line; with more rows,
        // each row ends in CR LF, as in rows 3 to 4 giving "a\tb\r\nc\td\r\n".
        if (R.Bottom > R.Top) text += "\r\n";
    }
    ExportNotification(2, -1);
    return text;
}

void TExtStringGrid::CopyRectToClipboard(const TRect& R, bool Filter)
{
    const TClipboardBatch batch;
    Clipboard()->SetAsText(RectToText(R, Filter));
    // Only the area's top-left cell is offered as rich text.
    if (Navigation()->AllowRTFClipboard) CopyCellAsRTF(R.Left, R.Top);
    if (Navigation()->AllowFmtClipboard) CopyRectAsCells(R);
}

void TExtStringGrid::CopyCellAsRTF(int ACol, int ARow)
{
    const std::string text = TextAt({TDisplCol(ACol), TDisplRow(ARow)});
    // The cell goes out as rich text only when its text holds a group start; it is written as
    // UTF-16LE with a two-byte terminating zero.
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

void TExtStringGrid::CopySelectionToClipboard()
{
    // Growing the selection first means a merged cell is never copied in part.
    ExpandSelectionToMerges();
    const TMouseActions& mouse = *MouseActions();
    const bool formatted = Navigation()->AllowFmtClipboard;
    const TGridRect sel = Selection();
    // With the grid's format off, a disjunct row selection copies every non-fixed column of the
    // save rows, filtered to the selected rows. A disjunct column selection copies the save area,
    // filtered to the selected columns. Otherwise the grown selection is copied whole.
    if (mouse.DisjunctRowSelect() && !formatted)
        CopyRectToClipboard(TRect{FixedCols(), SaveStartRow(), ColCount() - FixedRightCols - 1, SaveEndRow()}, true);
    else if (mouse.DisjunctColSelect() && !formatted)
        CopyRectToClipboard(SaveArea(), true);
    else
        CopyRectToClipboard(TRect{sel.Left, sel.Top, sel.Right, sel.Bottom}, false);
    FLastClipOperation = coCopy;
}

// The history keeps the real column, which is where an undo writes the old text back.
void TExtStringGrid::ClearForCut(const TShownCellWalk& Cells)
{
    // With AllowClipboardAlways set, cells are cleared even when they are not editable.
    const bool always = Navigation()->AllowClipboardAlways;
    // All changes go into one undo sequence, so one undo brings back the whole cut.
    if (UndoRedo()) UndoRedo()->StartSequence();
    std::vector<int> rows;
    Cells([&](TShownCell Cell) {
        const int row = Cell.Row.Index();
        // A row is added only when it differs from the last one, which records each row once when
        // the walk visits the cells row by row.
        if (rows.empty() || rows.back() != row) rows.push_back(row);
        // Editability is checked at the display column, while the history entry and the write use
        // the real column.
        if (!always && !IsEditable(ToDisplCol(Cell.Col).Index(), row)) return;
        if (UndoRedo()) UndoRedo()->RegisterChange(Cell.Col.Index(), row, CellAt(Cell), "");
        SetCellAt(Cell, "");
    });
    if (UndoRedo()) UndoRedo()->StopSequence();
    if (ShowModified()->Enabled)
        for (const int r : rows) SetRowModified(r, true);
}

void TExtStringGrid::CutToClipboard()
{
    // The copy comes before the clear, so the clipboard holds the old texts.
    CopyRectToClipboard(SaveArea(), false);
    const TRect area = SaveArea();
    ClearForCut(CellsOfShownArea(TGridRect{area.Left, area.Top, area.Right, area.Bottom}));
    FLastClipOperation = coCut;
}

void TExtStringGrid::CutSelectionToClipboard()
{
    CopySelectionToClipboard();
    const TMouseActions& mouse = *MouseActions();
    const TGridRect sel = Selection();
    // A disjunct selection is cleared cell by cell without undo history. Only a contiguous
    // selection goes through ClearForCut and its undo sequence.
    if (mouse.DisjunctRowSelect() || mouse.DisjunctColSelect()) {
        const bool markRows = mouse.DisjunctRowSelect() && ShowModified()->Enabled;
        ForEachSelectedCell(TDisplCol(0), TDisplCol(ColCount() - 1), false, [&](TShownCell Cell) {
            SetCellAt(Cell, "");
            if (markRows) SetRowModified(Cell.Row.Index(), true);
        });
    } else {
        const TShownCellWalk cells = [this](const TShownCellVisit& Visit) {
            ForEachShownCell(SelectedRect(), false, Visit);
        };
        ClearForCut(cells);
        // When the grid's own format is on, the cleared cells also lose their properties, which
        // the copy before has already put on the clipboard.
        if (Navigation()->AllowFmtClipboard)
            cells([this](TShownCell Cell) { FreeCellProperties(Cell.Col.Index(), Cell.Row.Index()); });
    }
    FLastClipOperation = coCut;
    // The change notice turns the selection's left and right into real column indexes.
    DoCellsChanged(TRect{DisplToRealCol(sel.Left), sel.Top, DisplToRealCol(sel.Right), sel.Bottom});
}

void TExtStringGrid::CopyToClipBoardAsHTML(const std::string& ImageFolder)
{
    std::string folder = ImageFolder;
    // A trailing slash is added so that file names can follow the folder. An empty folder stays
    // empty, and the export then gets false as its third argument.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    // As in the HTML file, letters beyond ASCII go out as character references: the block
    // is stored one byte per character, and a code page would turn most letters into "?".
    std::string html = HtmlAsciiText(THtmlExport(*this, folder, !ImageFolder.empty()).Text());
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

void TExtStringGrid::ExpandSelectionToMerges()
{
    TGridRect sel = Selection();
    bool grown = true;
    // Repeats until a whole pass adds nothing, since growing over one merged cell can bring in
    // another that reaches further. For example, with base (1,5) and span (2,1), a selection
    // {2,5,2,5} grows to {1,5,3,6}. Each growth restarts the scan.
    while (grown) {
        grown = false;
        for (int r = sel.Top; r <= sel.Bottom && !grown; ++r)
            for (int c = sel.Left; c <= sel.Right && !grown; ++c) {
                if (!IsMergedCell(c, r)) continue;
                const TPoint base = BaseCell(c, r);
                const TPoint span = CellSpan(base.X, base.Y);
                const TGridRect merged{base.X, base.Y, base.X + span.X, base.Y + span.Y};
                const TGridRect wider{std::min(sel.Left, merged.Left), std::min(sel.Top, merged.Top),
                                      std::max(sel.Right, merged.Right), std::max(sel.Bottom, merged.Bottom)};
                if (wider.Left != sel.Left || wider.Top != sel.Top || wider.Right != sel.Right ||
                    wider.Bottom != sel.Bottom) {
                    sel = wider;
                    grown = true;
                }
            }
    }
    SetSelection(sel);
}
