// Pasting: the grid's own cell format, rich text, or text split into fields.
#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/control/GridRegistrations.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/foundation/model/UndoRedo.h"
#include "grid/foundation/model/UpdateScope.h"
#include "grid/foundation/text/CellText.h"
#include "grid/exchange/stream/CellStreamFilter.h"
#include "grid/exchange/stream/CellStreamRecords.h"
#include "grid/foundation/model/ComponentStream.h"
#include "grid/exchange/clipboard/ClipboardText.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Clipboard.h"

namespace {
// The rectangle of the cells written so far, empty until the first; its columns are those
// of the cell address it adds.
template <class TCell> struct TWrittenRange {
    TRect R{INT_MAX, INT_MAX, -1, -1};
    void Add(TCell Cell)
    {
        const int col = Cell.Col.Index(), row = Cell.Row.Index();
        R = {std::min(R.Left, col), std::min(R.Top, row), std::max(R.Right, col), std::max(R.Bottom, row)};
    }
    bool Empty() const { return R.Right < 0; }
};

// The fields of the lines that land on merged cells, by those cells, line under line from
// At, as far as the grid reaches; the empty field after the last tab of the text is none.
// A paste of a million lines over a grid without a merge looks at each cell once, and keeps
// none of its texts.
std::vector<std::pair<TSelectedCell, std::string>> FieldsOnMergedCells(const TExtStringGrid& Grid, TSelectedCell At,
                                                                        const std::vector<TClipboardLine>& Lines)
{
    std::vector<std::pair<TSelectedCell, std::string>> fields;
    const int rows = std::min(static_cast<int>(Lines.size()), Grid.RowCount() - At.Row.Index());
    for (int i = 0; i < rows; ++i) {
        const TClipboardLine& line = Lines[static_cast<size_t>(i)];
        const int row = At.Row.Index() + i;
        const int cols = std::min(static_cast<int>(line.Fields.size()), Grid.ColCount() - At.Col.Index());
        for (int k = 0; k < cols; ++k) {
            const std::string& field = line.Fields[static_cast<size_t>(k)];
            if (k + 1 == static_cast<int>(line.Fields.size()) && !line.Ended && field.empty()) continue;
            const int col = At.Col.Index() + k;
            if (Grid.IsMergedCell(Grid.RealColIndex(col), row))
                fields.emplace_back(TSelectedCell{TDisplCol(col), TDisplRow(row)}, field);
        }
    }
    return fields;
}

// An empty row, as every row the paste opened is, takes room for the line's cells at once:
// cell by cell, its cells would grow by doubling, each time moved anew.
void ReserveLineCells(TExtStringGrid& Grid, TDisplRow ARow, TDisplCol From, size_t Fields)
{
    if (Fields == 0 || ARow.Index() >= Grid.RowCount() || Grid.KeptColCount(ARow.Index()) > 0) return;
    const int last = std::min(From.Index() + static_cast<int>(Fields), Grid.ColCount()) - 1;
    if (last >= From.Index()) Grid.ReserveRowCells(ARow.Index(), Grid.RealColIndex(last) + 1);
}

} // namespace

void TExtStringGrid::SetRowModifiedFlag(TPoint, const TRect& Target, TClipOperation)
{
    if (!ShowModified()->Enabled) return;
    for (int r = std::max(0, Target.Top); r <= Target.Bottom && r < RowCount(); ++r) SetRowModified(r, true);
}

// ACol is a place of the selection; the cell, and the history's entry, take its real column.
void TExtStringGrid::PasteCellText(int ACol, int ARow, const std::string& Text)
{
    const TShownCell cell = ShownCellAt({TDisplCol(ACol), TDisplRow(ARow)});
    if (UserWrites().WritePasted(cell, Text) && cell.Col.Index() != ACol) RepaintCell(ACol, ARow);
}

bool TExtStringGrid::PasteField(TSelectedCell Place, const std::string& Field)
{
    const int col = Place.Col.Index(), row = Place.Row.Index();
    // Only cells inside the grid take a field.
    if (col >= ColCount() || row >= RowCount()) return false;
    if (!ClipboardMayWrite(Place, true)) return false;
    bool allow = true;
    // The field is copied only where the paste codes it anew or an event may change it.
    std::optional<std::string> given;
    const bool wide = GetTextType(Field, false) == ttWideEncoded;
    if (wide) {
        std::string text = DecodeWideCellText(Field);
        if (OnClipboardBeforePasteWideCell) OnClipboardBeforePasteWideCell(this, col, row, text, allow);
        given = EncodeWideCellText(text);
    } else if (OnClipboardBeforePasteCell) {
        OnClipboardBeforePasteCell(this, col, row, given.emplace(Field), allow);
    }
    if (!allow) return false;
    const std::string& value = given ? *given : Field;
    PasteCellText(col, row, value);
    if (wide && OnClipboardAfterPasteWideCell)
        OnClipboardAfterPasteWideCell(this, col, row, DecodeWideCellText(value));
    if (!wide && OnClipboardAfterPasteCell) OnClipboardAfterPasteCell(this, col, row, value);
    return true;
}

void TExtStringGrid::OpenPastedRows(TDisplRow ARow, int Count)
{
    const TRealRow at = InsertedRowsPlace(ARow);
    InsertRows(ARow.Index(), Count);
    if (!UndoRedo()) return;
    std::vector<TRealRow> opened;
    for (int i = 0; i < Count; ++i) opened.push_back(at + i);
    UndoRedo()->RegisterRowsInserted(opened);
}

void TExtStringGrid::ClipboardTextSize(const std::string& Text, int& Cols, int& RowsLessOne) const
{
    TClipboardTextFilter::Size(Text, Cols, RowsLessOne);
}

int TExtStringGrid::PasteTextAt(int ACol, int ARow, int& Rows, int& Cols, const std::string& Text)
{
    return PasteLinesAt({TDisplCol(ACol), TDisplRow(ARow)}, Rows, Cols, TClipboardTextFilter::Split(Text));
}

// A read-only current cell switches goEditing off for the moment only (FEditDisable): the
// grid still edits, and the cells that may be edited take the paste.
bool TExtStringGrid::TakesPastes() const
{
    return Options().Contains(goEditing) || FEditDisable || Navigation()->AllowClipboardAlways ||
           MouseActions()->RangeSelectAndEdit;
}

int TExtStringGrid::PasteLinesAt(TSelectedCell At, int& Rows, int& Cols, const std::vector<TClipboardLine>& Lines)
{
    const int firstCol = At.Col.Index(), firstRow = At.Row.Index();
    Rows = Cols = 0;
    if (firstCol < 0 || firstRow < 0) return 0;
    if (!TakesPastes()) return 0;
    // New rows opened for the lines take them whatever rows stand around them. Over the rows
    // there, a text that would give a merged block two texts is refused whole, where the
    // documented paste writes each field through the block to its base cell, the last over
    // the others, which the user never sees go.
    if (Navigation()->ClipboardPasteAction != paInsert) {
        int cols = 0, rows = 0;
        TClipboardTextFilter::PastedSize(Lines, cols, rows);
        if (UserWrites().RefusesOverGroupHeader({firstCol, firstRow, firstCol + cols - 1, firstRow + rows - 1}) ||
            UserWrites().RefusesTwoTextsInABlock(FieldsOnMergedCells(*this, At, Lines)))
            return 0;
    }
    // A text that starts in the header rows carries the whole grid, its footers' lines last:
    // as the header's lines land on the header, those land on the footers, and neither takes
    // a paste nor grows the grid.
    const size_t textLines = TClipboardTextFilter::PastedLineCount(Lines);
    const size_t firstFooterLine = firstRow < FixedRows() ? textLines - std::min<size_t>(FixedFooters, textLines) : Lines.size();
    TWrittenRange<TSelectedCell> written;
    int pasted = 0, row = firstRow;
    // Each line that is not empty opens a row of its own at the row it is written to. From a
    // normal row, a run of such lines opens its rows at once: one at a time, each would move
    // every row below it. The grid grows below the last normal row only, which the run's
    // rows never reach, so the rows it ends with are those the lines one by one would open.
    size_t insertedUpTo = 0;
    std::optional<TUndoStep> step(std::in_place, UndoRedo());
    const auto moreTextAfter = [&](size_t Line) {
        return Lines[Line].Ended && !(Line + 2 == Lines.size() && TClipboardTextFilter::IsEmptyLine(Lines.back()));
    };
    const bool inserting = Navigation()->ClipboardPasteAction == paInsert;
    // The grid grows above its footers (the floating footer's row among them), which stay the
    // last rows: grown below them, a footer would end up among the data. It grows once, by
    // every row the lines run past its last normal row, as a step of the paste that an undo
    // takes out again: a row at a time, each would walk every row under a filter.
    if (Navigation()->AllowClipboardRowGrow) {
        int grown = 0, last = LastNormalRow();
        for (size_t i = 0, row = static_cast<size_t>(firstRow); i + 1 < Lines.size() && i + 1 < firstFooterLine; ++i) {
            if (inserting && !TClipboardTextFilter::IsEmptyLine(Lines[i])) ++last;
            if (!moreTextAfter(i)) break;
            if (static_cast<int>(++row) == last + 1) ++grown, ++last;
        }
        if (grown > 0) OpenPastedRows(TDisplRow(RowCount() - FixedFooters), grown);
    }
    // The cells written are repainted once, when the lines are in: cell by cell, each would
    // first be placed on the screen, though most of a large paste lands out of view.
    std::optional<TUpdateScope<TExtStringGrid>> painting;
    if (Lines.size() > 1) painting.emplace(*this);
    for (size_t i = 0; i < Lines.size(); ++i) {
        const TClipboardLine& line = Lines[i];
        ++Rows;
        ImportNotification(FPasteAll ? 1 : 3, row);
        if (!TClipboardTextFilter::IsEmptyLine(line) && inserting && i >= insertedUpTo) {
            insertedUpTo = i + 1;
            int count = 1;
            if (row >= FixedRows() && row <= LastNormalRow())
                while (insertedUpTo < firstFooterLine && insertedUpTo < Lines.size() &&
                       !TClipboardTextFilter::IsEmptyLine(Lines[insertedUpTo]) && Lines[insertedUpTo - 1].Ended)
                    ++insertedUpTo, ++count;
            OpenPastedRows(TDisplRow(row), count);
        }
        Cols = 1;
        int col = firstCol;
        ReserveLineCells(*this, TDisplRow(row), At.Col, line.Fields.size());
        for (size_t k = 0; k < line.Fields.size(); ++k) {
            const bool last = k + 1 == line.Fields.size();
            const TSelectedCell place{TDisplCol(col), TDisplRow(row)};
            // The empty field after the last tab of the text is no field to write.
            if ((!last || line.Ended || !line.Fields[k].empty()) && PasteField(place, line.Fields[k]))
                written.Add(place);
            ++pasted;
            if (last) break;
            ++Cols;
            if (col + 1 >= ColCount() && Navigation()->AllowClipboardColGrow) SetColCount(ColCount() + 1);
            ++col;
        }
        if (moreTextAfter(i) && i + 1 >= firstFooterLine)
            row = LastNormalRow() + 1 + static_cast<int>(i + 1 - firstFooterLine);
        else if (moreTextAfter(i))
            ++row;
    }
    painting.reset();
    step.reset();
    if (!written.Empty()) {
        SetRowModifiedFlag(FClipOrigin, written.R, FLastClipOperation);
        DoCellsChanged(TRect{RealColIndex(written.R.Left), written.R.Top, RealColIndex(written.R.Right),
                             written.R.Bottom});
    }
    return pasted;
}

// The program's write of a text into the selection, called by no key or menu of the grid: it
// writes locked cells too and records nothing, as the program's SetCells does. The user's
// paste of a text is PasteTextAt.
void TExtStringGrid::SetSelectionAsText(const std::string& Value)
{
    const TGridRect sel = Selection();
    TWrittenRange<TShownCell> written;
    int row = sel.Top;
    const std::vector<TClipboardLine> lines = TClipboardTextFilter::Split(Value);
    for (size_t i = 0; i < lines.size(); ++i) {
        int col = sel.Left;
        for (const std::string& field : lines[i].Fields) {
            if (col >= ColCount()) SetColCount(col + 1);
            if (IsNormalRow(TDisplRow(row))) {
                const TShownCell cell = ShownCellAt({TDisplCol(col), TDisplRow(row)});
                SetCellAt(cell, field);
                written.Add(cell);
            }
            ++col;
        }
        if (i + 1 < lines.size() && !(i + 2 == lines.size() && TClipboardTextFilter::IsEmptyLine(lines.back()))) {
            ++row;
            if (row == LastNormalRow() + 1) AddNormalRows(1);
        }
    }
    if (!written.Empty()) DoCellsChanged(written.R);
}

int TExtStringGrid::PasteFromClipboardAt(int ACol, int ARow, int& Rows, int& Cols)
{
    TClipboard& clipboard = *Clipboard();
    const TClipFormat cells = GridRegistrations().CellsClipboardFormat;
    const TClipFormat richText = RegisterClipboardFormat("Rich Text Format");
    if (GetAllowFMTClipboard() && clipboard.HasFormat(cells)) {
        const TUndoStep step(UndoRedo());
        BeginPaste();
        struct TEndPaste {
            TExtStringGrid& Grid;
            ~TEndPaste() { Grid.EndPaste(); }
        } endPaste{*this};
        TMemoryStream stream(clipboard.GetBuffer(cells));
        TGridPropIO header;
        {
            TComponentReader in(stream);
            header.Read(in);
        }
        stream.SetPosition(0);
        const TNavigation& nav = *Navigation();
        const bool inserting = nav.ClipboardPasteAction == paInsert;
        // The cells that land on a merged block, as the text paste gives them: the stream
        // writes each through the block to its base cell, the last over the others.
        std::vector<std::pair<TSelectedCell, std::string>> onMergedCells;
        if (!inserting)
            TCellStreamFilter(FExchangeCells, FExchangeCells, StreamID())
                .ForEachText({ACol, ARow}, stream, [&](TPoint Cell, const std::string& Text) {
                    if (Cell.X < ColCount() && Cell.Y < RowCount() && IsMergedCell(RealColIndex(Cell.X), Cell.Y))
                        onMergedCells.emplace_back(TSelectedCell{TDisplCol(Cell.X), TDisplRow(Cell.Y)}, Text);
                });
        if (!inserting && (UserWrites().RefusesOverGroupHeader(
                               {ACol, ARow, ACol + header.ColCount - 1, ARow + header.RowCount - 1}) ||
                           UserWrites().RefusesTwoTextsInABlock(onMergedCells))) {
            Rows = Cols = 0;
            return 0;
        }
        if (nav.AllowClipboardColGrow && ACol + header.ColCount >= ColCount()) SetColCount(ACol + header.ColCount);
        // As the text paste, the grid grows above its footers, and no cell lands in them. An
        // inserting paste opens a row for each row it brings, which is room enough: grown
        // too, the grid would keep empty rows below its last that the paste's undo leaves.
        const int grown = ARow + header.RowCount - (LastNormalRow() + 1);
        if (nav.AllowClipboardRowGrow && !inserting && grown > 0)
            OpenPastedRows(TDisplRow(RowCount() - FixedFooters), grown);
        Cols = ColCount();
        Rows = RowCount();
        if (inserting) OpenPastedRows(TDisplRow(ARow), header.RowCount);
        const TRect target{ACol, ARow, ACol + header.ColCount - 1, ARow + header.RowCount - 1};
        ReadBinStreamRecorded(TPoint{ACol, ARow}, stream, target);
        SetRowModifiedFlag(header.ID == StreamID() ? FClipOrigin : TPoint{-1, -1}, target, FLastClipOperation);
        return header.ColCount * header.RowCount;
    }
    if (Navigation()->AllowRTFClipboard && clipboard.HasFormat(richText)) {
        std::string text = Utf16LeToUtf8(clipboard.GetBuffer(richText));
        text = text.substr(0, text.find('\0'));
        if (UserWrites().RefusesOverGroupHeader({ACol, ARow, ACol, ARow})) {
            Cols = Rows = 0;
            return 0;
        }
        if (ClipboardMayWrite({TDisplCol(ACol), TDisplRow(ARow)}, false)) PasteCellText(ACol, ARow, text);
        Cols = Rows = 1;
        return 0;
    }
    if (clipboard.HasFormat(CF_UNICODETEXT) || clipboard.HasFormat(CF_TEXT))
        return PasteTextAt(ACol, ARow, Rows, Cols, clipboard.AsText());
    Rows = Cols = 0;
    return 0;
}

// The stream's records write the cells as they are read; the history learns of each cell
// that changed from its text before and after, as one step.
// The step holds the cells the paste writes, those of the normal rows: a footer's figure, which
// the cells written change, is the footer's own, and an undo that wrote it back would leave
// the figure of cells that are no more.
void TExtStringGrid::ReadBinStreamRecorded(TPoint At, TMemoryStream& Stream, const TRect& Target)
{
    const auto stored = [this](TShownCell Cell) { return GridCells(Cell.Col.Index(), Cell.Row.Index()); };
    std::vector<std::pair<TShownCell, std::string>> before;
    const TGridRect inGrid{std::max(Target.Left, 0), std::max(Target.Top, 0),
                           std::min(Target.Right, ColCount() - 1), std::min(Target.Bottom, RowCount() - 1)};
    if (UndoRedo() && inGrid.Left <= inGrid.Right && inGrid.Top <= inGrid.Bottom)
        ForEachShownCell(DisplayArea(inGrid), false, [&](TShownCell Cell) {
            if (IsNormalRow(Cell.Row) && !(HasFooterRow() && Cell.Row == FooterRow()))
                before.emplace_back(Cell, stored(Cell));
        });
    ReadBinStream(At, Stream, false, true);
    const TUndoStep step(UndoRedo());
    for (const auto& [cell, old] : before) UserWrites().Record(cell, old);
}

void TExtStringGrid::PasteFromClipboard()
{
    const TUndoStep step(UndoRedo());
    ImportNotification(0, -1);
    FPasteAll = true;
    int rows = 0, cols = 0;
    try {
        PasteFromClipboardAt(SaveStartCol(), SaveStartRow(), rows, cols);
    } catch (...) {
        FPasteAll = false;
        throw;
    }
    FPasteAll = false;
    ImportNotification(2, -1);
    ColumnsChanged();
}
