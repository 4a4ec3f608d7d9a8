/*
 * Keeps the format identifiers and the rich-text switch in function-local statics, so each is made
 * on first use and shared by every caller. Registering a name again gives back the same
 * identifier, so repeated registration leaves the identifiers unchanged.
 */
#include "grid/foundation/dragdrop/DragDropFormats.h"

namespace {
TDragDropFormatIds& Ids()
{
    static TDragDropFormatIds ids;
    return ids;
}

bool& RichTextSwitch()
{
    static bool on = false;
    return on;
}
} // namespace

const TDragDropFormatIds& DragDropFormatIds() { return Ids(); }

void RegisterDragDropFormats()
{
    TDragDropFormatIds& ids = Ids();
    ids.RTF = RegisterClipboardFormat("Rich Text Format");
    ids.GridColumn = RegisterClipboardFormat("Grid Column");
    ids.GridCells = RegisterClipboardFormat("TExtStringGrid Cells");
    ids.URL = RegisterClipboardFormat("UniformResourceLocator");
    ids.MoveLeavesText = RegisterClipboardFormat("TExtStringGrid Move Leaves Text");
}

void SetDragDropActive(bool Value) { RichTextSwitch() = Value; }

bool DragDropActive() { return RichTextSwitch(); }

DWORD DropEffectFor(DWORD KeyState, DWORD OKEffects)
{
    // Without Ctrl, a source allowing move and copy gets move, and one allowing only copy gets
    // copy.
    if (KeyState & MK_CONTROL) return DROPEFFECT_COPY;
    return (OKEffects & DROPEFFECT_MOVE) ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
}
