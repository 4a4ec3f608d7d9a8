#pragma once
#include <functional>
#include <string>

class TCustomEdit;
class TExtStringGrid;

// A paste into a cell editor: the grid's OnClipboardPaste and OnClipboardBeforePasteCell
// (Sender the editor) may refuse it or change the text, a line break at its very end goes,
// and it replaces the editor's selection. A paste longer than LengthLimit (when above 0) is
// ignored, and so is a result longer than the limit or one that Accept refuses (Accept may
// change it); the editor's text, changed or not, then goes into the current cell. A paste
// that would break the line of an editor that takes no line break (EditorTakesLineBreaks,
// EditorMultiLine the editor's lines), by any line-break character, is refused with a beep. False when the events, the
// length or the lines of the paste stopped it before that.
bool PasteIntoCellEditor(TCustomEdit& Editor, TExtStringGrid& Grid, int LengthLimit, bool EditorMultiLine,
                         const std::function<bool(std::string&)>& Accept);

// Whether the character starts a new line of a text as Unicode reads it: CR and LF, the
// vertical tab and the form feed, the next-line character, and the line and paragraph
// separators. An editor that takes no line break takes none of them.
bool IsLineBreakChar(char32_t Ch);

// Whether a cell editor lets a line break into its cell: where Ctrl+Enter types one
// (Navigation.AllowCtrlEnter) into an editor of several lines, which the cell's word wrap (its
// own, else the grid's) or the grid's multi-line cells give it. Ctrl+Enter and a paste obey
// it alike.
bool EditorTakesLineBreaks(const TExtStringGrid& Grid, bool EditorMultiLine);
