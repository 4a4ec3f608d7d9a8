/*
 * Tests where an in-place editor puts its caret, selection and painted text, and where its bounds
 * fall against CellRect, on a grid on a form. Each test drives the grid with SendClick, SendKey
 * and SendText, as a user would, then reads back SelStart, SelLength, the editor's bounds or its
 * pixels. For the painted-text test, InkOf screenshots the editor and returns the box its dark
 * pixels fill. Tests with several cases hide the editor or send Escape between them, so each case
 * opens a fresh editor.
 */
#include <gtest/gtest.h>

#include <string>

#include "../EditingGridOnForm.h"
#include "grid/control/editors/GridCombo.h"
#include "grid/control/settings/ColumnSize.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Input.h"
#include "platform/ui/StdCtrls.h"

namespace {

// Where an opened editor puts its caret and its text: at the click that opened it, over an
// edit mask, aligned as its cell, and over its cell again after typing grew the row.
class ExtGridEditorPlacementTest : public EditingGridOnForm {
protected:
    void SetUp() override
    {
        EditingGridOnForm::SetUp();
        // Column 1 is made 200 pixels wide so that click offsets up to 195 still land inside cell
        // (1, 1).
        grid->SetColWidths(1, 200);
    }
    // A click at a distance from the left of the current cell (1, 1), which opens its editor.
    void ClickIntoCell(int X)
    {
        // The click goes to the vertical middle of the cell, so only X decides where the caret
        // lands.
        const TRect r = grid->CellRect(1, 1);
        SendClick(grid, r.Left + X, r.Top + r.Height() / 2);
    }
};

TEST_F(ExtGridEditorPlacementTest, ClickOpeningTheTextEditorPutsTheCaretUnderThePointer)
{
    grid->SetCells(1, 1, "abcdefghijklmnop");
    // The length of the text just set; a click past its last letter should put the caret at 16.
    const int length = 16;
    // With CaretPositioning off, a click selects the whole text instead, as the test after the
    // next one checks.
    grid->MouseActions()->CaretPositioning = true;
    // x = 1 is before the first letter and 195 is past the last one, so both get exact positions;
    // 40 falls somewhere inside the text, so it only gets a range, since its index depends on how
    // wide the letters are drawn.
    const struct {
        int x;
        int minCaret, maxCaret;
    } cases[] = {
        {1, 0, 0},
        {40, 1, length - 1},
        {195, length, length},
    };
    // Each later click lies further right, so its caret must be strictly greater than the one
    // before.
    int previous = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        // Hiding the editor first makes every click open it anew instead of moving the caret of an
        // editor already open.
        grid->HideInplaceEdit();
        ClickIntoCell(c.x);
        TCustomEdit* editor = grid->InplaceEditor();
        ASSERT_TRUE(editor && editor->Visible());
        EXPECT_EQ(editor->SelLength(), 0);
        EXPECT_GE(editor->SelStart(), c.minCaret);
        EXPECT_LE(editor->SelStart(), c.maxCaret);
        EXPECT_GT(editor->SelStart(), previous);
        previous = editor->SelStart();
    }
}

// A click that only moved the current cell leaves no caret position behind: a character
// typed afterwards opens the editor as typing always does, replacing the selected text.
TEST_F(ExtGridEditorPlacementTest, KeyOpenedEditorIgnoresAnEarlierClick)
{
    grid->MouseActions()->CaretPositioning = true;
    grid->SetCells(2, 1, "abcdefghij");
    const TRect r = grid->CellRect(2, 1);
    // Cell (2, 1) is not current yet, so this click only moves the current cell; the asserts
    // confirm that no editor opened.
    SendClick(grid, r.Left + 20, r.Top + r.Height() / 2);
    ASSERT_EQ(grid->Col(), 2);
    ASSERT_FALSE(grid->EditorMode());
    // If the editor shows only Z, typing replaced the old text, rather than inserting Z at the
    // position clicked earlier.
    SendText("Z");
    ASSERT_TRUE(grid->EditorMode());
    EXPECT_EQ(grid->InplaceEditor()->Text(), "Z");
}

TEST_F(ExtGridEditorPlacementTest, WithoutCaretPositioningAClickOpensTheEditorAsF2Does)
{
    grid->SetCells(1, 1, "abcdefghijklmnop");
    ClickIntoCell(40);
    TCustomEdit* editor = grid->InplaceEditor();
    ASSERT_TRUE(editor && editor->Visible());
    EXPECT_EQ(editor->SelStart(), 0);
    // 16 is the full text length: the click selected everything, as F2 does.
    EXPECT_EQ(editor->SelLength(), 16);
}

TEST_F(ExtGridEditorPlacementTest, ClickOpeningAnEditableComboPutsTheCaretUnderThePointer)
{
    grid->MouseActions()->CaretPositioning = true;
    grid->SetCells(1, 1, "abcdefghijklmnop");
    // Every cell opens the editable combo, and EditCombo returns that control.
    grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edComboEdit; };
    ClickIntoCell(40);
    TGridCombo* combo = grid->EditCombo();
    ASSERT_TRUE(combo->Visible());
    // Strictly between 0 and 16, so the caret sits inside the text and not at either end.
    EXPECT_GT(combo->SelStart(), 0);
    EXPECT_LT(combo->SelStart(), 16);
    EXPECT_EQ(combo->SelLength(), 0);
}

// Typing over a mask begins at its first character, instead of replacing the whole text,
// unless a click placed the caret.
TEST_F(ExtGridEditorPlacementTest, ImproveMaskSelStartsTypingAtTheFirstCharacterOfAMask)
{
    // Every cell gets the same mask, and each case starts from 12-34 in cell (1, 1).
    grid->OnGetEditMask = [](TObject*, int, int, std::string& Value) { Value = "99-99;1;_"; };
    // With ImproveMaskSel on, typing overwrites from the first character: 5 gives 52-34 and 56
    // gives 56-34. With it off, the key replaces the selected text, leaving only 5 and the dash.
    const struct {
        bool improve;
        const char* typed;
        const char* want;
    } cases[] = {
        {true, "5", "52-34"},
        {true, "56", "56-34"},
        {false, "5", "5-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        grid->Navigation()->ImproveMaskSel = c.improve;
        grid->SetCells(1, 1, "12-34");
        SendText(c.typed);
        ASSERT_TRUE(grid->EditorMode());
        EXPECT_EQ(grid->InplaceEditor()->Text(), c.want);
        // Escape closes the editor, so the next case opens it again by typing.
        SendKey(VK_ESCAPE);
    }
    grid->Navigation()->ImproveMaskSel = true;
    grid->MouseActions()->CaretPositioning = true;
    // 195 is past the end of the five-character text, so with a click-placed caret SelStart is 5
    // with no selection, even though ImproveMaskSel is on.
    ClickIntoCell(195);
    TCustomEdit* editor = grid->InplaceEditor();
    ASSERT_TRUE(editor && editor->Visible());
    EXPECT_EQ(editor->SelStart(), 5);
    EXPECT_EQ(editor->SelLength(), 0);
}

// The rows and columns of dark pixels in a painted editor.
struct TInk {
    int top = -1, bottom = -1, left = -1, right = -1;
};

// Paints the editor into a bitmap of its own size and scans every pixel row by row. All four
// fields stay -1 when no pixel is dark, which callers detect through top.
TInk InkOf(TControl& Editor)
{
    TBitmap shot(Editor.Width(), Editor.Height());
    Editor.PaintTo(shot.Canvas(), 0, 0);
    TInk ink;
    for (int y = 0; y < Editor.Height(); ++y)
        for (int x = 0; x < Editor.Width(); ++x) {
            const TColor c = ColorToRGB(shot.Canvas()->Pixels(x, y));
            // Skips a pixel whose red, green and blue sum to more than 300; ink means an average
            // channel of 100 or less.
            if ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) > 3 * 100) continue;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
            // A later row may start further left than the first dark row, so left keeps the
            // minimum over all rows.
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    return ink;
}

TEST_F(ExtGridEditorPlacementTest, EditorTextSitsWhereItsCellPaintsIt)
{
    // A 90-pixel row leaves tens of pixels between top, centred and bottom text, so the cases can
    // be told apart.
    grid->SetRowHeights(1, 90);
    const struct {
        const char* text;
        bool multiLine;
        TAlignment horizontal;
        TVAlignment vertical;
    } cases[] = {
        {"Pump", false, taLeftJustify, vtaTop},
        {"Pump", false, taRightJustify, vtaCenter},
        {"Pump", false, taLeftJustify, vtaBottom},
        {"Pump\r\nValve", true, taLeftJustify, vtaCenter},
        {"Pump\r\nValve", true, taLeftJustify, vtaBottom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.horizontal << " " << c.vertical);
        grid->HideInplaceEdit();
        grid->Multilinecells = c.multiLine;
        // The lambda captures the current case by reference and is replaced in each pass, before
        // F2 reopens the editor.
        grid->OnGetAlignment = [&c](TObject*, int, int, TAlignment& HAlign, TVAlignment& VAlign) {
            HAlign = c.horizontal;
            VAlign = c.vertical;
        };
        grid->SetCells(1, 1, c.text);
        SendKey(VK_F2);
        TCustomEdit* editor = grid->InplaceEditor();
        ASSERT_TRUE(editor && editor->Visible());
        // Clearing the selection F2 made keeps its highlight out of the scan, so only the text's
        // own dark pixels are measured.
        editor->SetSelLength(0);
        const TInk ink = InkOf(*editor);
        ASSERT_GE(ink.top, 0);
        const int h = editor->Height(), w = editor->Width();
        switch (c.vertical) {
        case vtaTop:
            EXPECT_LT(ink.top, 10);
            break;
        case vtaCenter:
            // Centred ink has top plus bottom close to the height: for h = 80 and ink rows 34 to
            // 44, |78 - 80| = 2, below 12.
            EXPECT_LT(std::abs((ink.top + ink.bottom) - h), 12);
            break;
        case vtaBottom:
            EXPECT_GT(ink.bottom, h - 10);
            break;
        }
        // Right-justified text starts past the middle of the editor; any other alignment starts
        // within 10 pixels of its left edge.
        if (c.horizontal == taRightJustify)
            EXPECT_GT(ink.left, w / 2);
        else
            EXPECT_LT(ink.left, 10);
    }
}

// Every editor leaves its cell's right and bottom grid lines showing, and starts one pixel
// further right in a mirrored grid.
TEST_F(ExtGridEditorPlacementTest, EditorsCoverTheCellInsideItsGridLines)
{
    // Each editor opened on (1, 1) is measured against CellRect(1, 1) of this merged 2x2 block.
    grid->MergeCells(1, 1, 2, 2);
    const struct {
        TEditorType kind;
        bool mirrored;
    } cases[] = {{edNormal, false}, {edNormal, true}, {edEditBtn, false}, {edEditBtn, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.mirrored);
        grid->SetBiDiMode(c.mirrored ? bdRightToLeft : bdLeftToRight);
        grid->OnGetEditorType = [&c](TObject*, int, int, TEditorType& AEditor) { AEditor = c.kind; };
        SendKey(VK_F2);
        TControl* editor =
            c.kind == edNormal ? static_cast<TControl*>(grid->InplaceEditor()) : grid->ActiveEditControl();
        ASSERT_TRUE(editor && editor->Visible());
        const TRect cell = grid->CellRect(1, 1);
        // The editor stops one pixel short of the right and bottom edges, where the grid lines
        // run. Mirrored, it also starts one pixel in: a 100-pixel cell gives a 99-pixel editor, or
        // 98 pixels starting at Left + 1.
        const int shift = c.mirrored ? 1 : 0;
        EXPECT_EQ(editor->Left(), cell.Left + shift);
        EXPECT_EQ(editor->Top(), cell.Top);
        EXPECT_EQ(editor->Width(), cell.Width() - 1 - shift);
        EXPECT_EQ(editor->Height(), cell.Height() - 1);
        SendKey(VK_ESCAPE);
    }
}

// A row grown by typing that pushes the grid into scrolling keeps the editor over its cell,
// with the caret after the typed text.
TEST_F(ExtGridEditorPlacementTest, EditorStaysOverItsCellWhenTypingMakesTheGridScroll)
{
    // Eight rows and a 40-pixel wrapping column; the assert below checks that at first every
    // scrollable row is visible.
    grid->SetRowCount(8);
    grid->SetColWidths(1, 40);
    grid->SetWordWrap(true);
    // Each keystroke may raise the row to fit the wrapped text.
    grid->SizeWhileTyping()->Height = true;
    const int last = grid->RowCount() - 1;
    ASSERT_EQ(grid->VisibleRowCount(), grid->RowCount() - grid->FixedRows());
    grid->MoveCurrentCell(1, last);
    SendKey(VK_F2);
    // This much text wrapped into 40 pixels grows the last row until the rows no longer fit; the
    // next assert checks that the grid now scrolls.
    SendText("one two three four five six seven eight nine ten eleven twelve thirteen");
    ASSERT_LT(grid->VisibleRowCount(), grid->RowCount() - grid->FixedRows());
    TCustomEdit* editor = grid->InplaceEditor();
    ASSERT_TRUE(editor->Visible());
    // CellRect is taken after the scroll, so it gives where the last row now sits.
    const TRect cell = grid->CellRect(1, last);
    EXPECT_EQ(editor->Left(), cell.Left);
    EXPECT_EQ(editor->Top(), cell.Top);
    // The caret is at the end of all the typed text, with nothing selected.
    EXPECT_EQ(editor->SelStart(), Length(editor->Text()));
    EXPECT_EQ(editor->SelLength(), 0);
}

} // namespace
