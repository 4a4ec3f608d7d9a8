/*
 * Rich-text cells are drawn through a hidden rich edit created on first use, and they are edited
 * in place through a second rich edit that the grid also creates lazily. CellToRich loads a cell's
 * RTF into either editor, and RichToString reads it back out. A resize request from the drawing
 * editor only records the size it wants, while one from the in-place editor may grow the current
 * row as the user types.
 */
#include "grid/control/editors/ExtRichEdit.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/ColumnSize.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/ui/CanvasResolution.h"

// Rich-text cells hold their document as 7-bit RTF: what the rich edit writes is what it
// reads back, whatever characters the text has.

TExtRichEdit* TExtStringGrid::RichEdit()
{
    // The drawing editor is created once, kept hidden and zero-sized, and used only to lay out and
    // draw cell text.
    if (!FRichEdit) {
        FRichEdit = new TExtRichEdit(this);
        FRichEdit->SetVisible(false);
        FRichEdit->SetBorderStyle(bsNone);
        FRichEdit->SetParent(this);
        FRichEdit->SetBounds(0, 0, 0, 0);
    }
    return FRichEdit;
}

TExtRichEdit* TExtStringGrid::InplaceRichEdit()
{
    // The in-place editor is kept apart from the drawing one, so painting other cells during an
    // edit does not overwrite the text being edited.
    if (!FEditors.InplaceRich) {
        FEditors.InplaceRich = new TExtRichEdit(this);
        FEditors.InplaceRich->SetVisible(false);
        FEditors.InplaceRich->SetParent(this);
        FEditors.InplaceRich->OnSelectionChange = [this](TObject* Sender) {
            if (OnRichEditSelectionChange) OnRichEditSelectionChange(Sender);
        };
    }
    return FEditors.InplaceRich;
}

void TExtStringGrid::CellToRich(int ACol, int ARow, TRichEdit* Richeditor) const
{
    // An empty cell clears the editor instead of loading an empty RTF string.
    const std::string text = Cells(ACol, ARow);
    if (text.empty())
        Richeditor->Clear();
    else
        Richeditor->SetRtfText(text);
}

void TExtStringGrid::RichToCell(int ACol, int ARow, const TRichEdit* Richeditor)
{
    SetCells(ACol, ARow, RichToString(Richeditor));
}

std::string TExtStringGrid::RichToString(const TRichEdit* Richeditor) const
{
    // While the grid is being destroyed, an empty string is returned and the editor is not read.
    if (ComponentState().Contains(csDestroying)) return {};
    return Richeditor->RtfText();
}

void TExtStringGrid::DrawRichTextCell(int ACol, int ARow, const TRect& ARect, TCanvas* Canvas)
{
    if (ComponentState().Contains(csDesigning)) return;
    TExtRichEdit* edit = RichEdit();
    CellToRich(ACol, ARow, edit);
    // Text without a format of its own takes the cell's font and colour.
    edit->SetFont(Canvas->Font());
    const int displayCol = ToDisplCol(TRealCol(ACol)).Index();
    const bool focusedCell = displayCol == Col() && ARow == Row() && Focused() && !Options().Contains(goDrawFocusSelected);
    // Selected cells other than the focused one get SelectionTextColor over all their text;
    // printing leaves the colours alone.
    if (!FPrintState.Printing && IsSelected(displayCol, ARow) && !focusedCell && SelectionTextColor != clNone) {
        edit->SelectAll();
        edit->SelAttributes().SetColor(SelectionTextColor);
    }
    // The text margins are screen pixels; a page's pixels are finer.
    const TPoint dpi = CanvasPixelsPerInch(*Canvas);
    // Example: an offset of 2 on a 600 dpi page gives 2*600/96 = 12 pixels, and at 96 dpi it stays
    // 2.
    const int dx = XYOffset.X * dpi.X / 96, dy = XYOffset.Y * dpi.Y / 96;
    // On a page the text's own sizes follow the fit-to-page scale, as the cell font does.
    edit->DrawTo(*Canvas, {ARect.Left + dx, ARect.Top + dy, ARect.Right - dx, ARect.Bottom - dy},
                 {FPrintState.FontScale, 0});
}

void TExtStringGrid::ShowRichEditor(const TRect& Rect, TShownCell Cell)
{
    TExtRichEdit* editor = InplaceRichEdit();
    // Resize requests are locked out while the editor is rebuilt and filled, so that setting it up
    // does not grow the row; UnlockResize comes last.
    editor->LockResize();
    editor->ReCreate();
    editor->SetBorderStyle(bsNone);
    editor->SetHideSelection(false);
    editor->SetWordWrap(WordWrap() || Multilinecells);
    GetEditorProp(Cell.Col.Index(), Cell.Row.Index(), nullptr);
    CellToRich(Cell.Col.Index(), Cell.Row.Index(), editor);
    if (Navigation()->EditSelectAll) editor->SelectAll();
    PresentEditor(editor, Rect);
    // The formatting rectangle is set after PresentEditor and keeps a margin of 2 pixels inside
    // the cell's rectangle.
    editor->SetFormattingRect({2, 2, Rect.Width() - 2, Rect.Height() - 2});
    editor->UnlockResize();
}

void TExtStringGrid::RichEditResizeRequest(TExtRichEdit* Sender, const TRect& Rect)
{
    // The drawing editor only records its requested size in FReqWidth and FReqHeight.
    if (Sender == FRichEdit) {
        Sender->FReqWidth = Rect.Width();
        Sender->FReqHeight = Rect.Height();
        return;
    }
    if (Sender != FEditors.InplaceRich || !SizeWhileTyping()->Height || Sender->Locked() || !EditMode) return;
    const int h = Rect.Height();
    // The row grows only when it is shorter than the text plus 5 and the grown cell still ends
    // inside the grid; e.g. text 40 high in a row 30 high sets the row to 50 and the editor to 49.
    if (RowHeights(Row()) < h + 5 && CellRect(Col(), Row()).Top + h + 5 < Height()) {
        Sender->SetHeight(h + 9);
        SetRowHeights(Row(), h + 10);
        if (OnEndRowSize) OnEndRowSize(this, Row());
    }
}
