#pragma once
#include <functional>
#include <optional>
#include <string>

class TObject;
class TExtStringGrid;

// The text a paste into a cell editor puts in: the clipboard's text, which the grid's
// OnClipboardPaste and OnClipboardBeforePasteCell (Sender the editor) may refuse or change,
// without a line break at its very end. None when the events stopped it, when it is longer
// than LengthLimit (when above 0), or when it would break the line of an editor that takes no
// line break (EditorTakesLineBreaks, EditorMultiLine the editor's lines), by any line-break
// character; that last refusal beeps.
std::optional<std::string> TakenPaste(TObject& Editor, TExtStringGrid& Grid, int LengthLimit, bool EditorMultiLine);

// An editor's text with its selection replaced by a pasted text (or the text inserted at the
// caret), and the selection after it: the pasted text when it replaced one, else the caret
// after it.
struct TPastedText {
    std::string Text;
    int SelStart;
    int SelLength;
};
TPastedText ReplaceSelection(const std::string& Text, int SelStart, int SelLength, const std::string& Pasted);

// Whether the editor takes the text a paste makes: within LengthLimit (when above 0) and
// accepted by Accept (when given), which may change it.
bool TakesPastedText(std::string& Text, int LengthLimit, const std::function<bool(std::string&)>& Accept);

// The cell of an editor whose typing it follows shows the editor's text after a paste,
// changed or not; the cells of the others wait for the value their editor ends with.
void ShowPasteInCell(TExtStringGrid& Grid, const std::string& EditorText);

// A paste into a cell editor, any control with a text and a selection in characters: the
// text TakenPaste gives replaces the editor's selection when the editor takes the result
// (TakesPastedText). False when TakenPaste gave none.
template <class TEditor>
bool PasteIntoCellEditor(TEditor& Editor, TExtStringGrid& Grid, int LengthLimit, bool EditorMultiLine,
                         const std::function<bool(std::string&)>& Accept)
{
    const std::optional<std::string> pasted = TakenPaste(Editor, Grid, LengthLimit, EditorMultiLine);
    if (!pasted) return false;
    TPastedText result = ReplaceSelection(Editor.Text(), Editor.SelStart(), Editor.SelLength(), *pasted);
    if (TakesPastedText(result.Text, LengthLimit, Accept)) Editor.SetText(result.Text);
    ShowPasteInCell(Grid, Editor.Text());
    Editor.SetSelStart(result.SelStart);
    Editor.SetSelLength(result.SelLength);
    return true;
}

// Whether the character starts a new line of a text as Unicode reads it: CR and LF, the
// vertical tab and the form feed, the next-line character, and the line and paragraph
// separators. An editor that takes no line break takes none of them.
bool IsLineBreakChar(char32_t Ch);

// Whether a cell editor lets a line break into its cell: where Ctrl+Enter types one
// (Navigation.AllowCtrlEnter) into an editor of several lines, which the cell's word wrap (its
// own, else the grid's) or the grid's multi-line cells give it. Ctrl+Enter and a paste obey
// it alike.
bool EditorTakesLineBreaks(const TExtStringGrid& Grid, bool EditorMultiLine);
