/*
 * DragEnter reads the offered formats once and decides whether a drop is possible, keeping both in
 * FDropFormats and FCanDrop for DragOver and Drop. Drop records the effect and the
 * move-leaves-text mark before Deliver calls the hooks. Hooks can therefore read DropMoves and
 * MoveLeavesTextBehind, and a call to RefuseDrop changes the effect handed back.
 */
#include "grid/foundation/dragdrop/ESGDropTarget.h"

#include "grid/foundation/dragdrop/EnumFormats.h"

TDropFormats TESGDropTarget::OfferedFormats(TEnumFormats& formats)
{
    TDropFormats offered;
    if (formats.HasText()) offered += dfText;
    if (formats.HasFile()) offered += dfFile;
    if (formats.HasCol()) offered += dfCol;
    if (formats.HasRTF()) offered += dfRTF;
    if (formats.HasURL()) offered += dfURL;
    if (formats.HasGridCells()) offered += dfGridCells;
    return offered;
}

bool TESGDropTarget::Accepts(TDropFormats offered) const
{
    // Grid cells are accepted whatever the flags say, while rich text needs both the switch on and
    // AcceptText.
    return (offered.Contains(dfText) && AcceptText) || (offered.Contains(dfFile) && AcceptFiles) ||
           (offered.Contains(dfRTF) && DragDropActive() && AcceptText) ||
           (offered.Contains(dfCol) && AcceptCols) || (offered.Contains(dfURL) && AcceptURLs) ||
           offered.Contains(dfGridCells);
}

HRESULT TESGDropTarget::DragEnter(IDataObject* data, DWORD keyState, TPoint, DWORD& effect)
{
    TEnumFormats formats(data);
    FDropFormats = OfferedFormats(formats);
    FCanDrop = Accepts(FDropFormats);
    effect = FCanDrop ? DropEffectFor(keyState, effect) : DROPEFFECT_NONE;
    DragMouseEnter();
    return S_OK;
}

HRESULT TESGDropTarget::DragOver(DWORD keyState, TPoint pt, DWORD& effect)
{
    effect = FCanDrop ? DropEffectFor(keyState, effect) : DROPEFFECT_NONE;
    // The hook may clear allow to refuse the drop at this point, and the effect then becomes none.
    bool allow = effect != DROPEFFECT_NONE;
    DragMouseMove(pt, allow, FDropFormats);
    if (!allow) effect = DROPEFFECT_NONE;
    return S_OK;
}

HRESULT TESGDropTarget::DragLeave()
{
    DragMouseLeave();
    return S_OK;
}

void TESGDropTarget::Deliver(TEnumFormats& formats, TPoint pt)
{
    // A column shuts out every other kind of data. Otherwise at most one of cells, rich text or
    // text is delivered, in that order of preference. Files and a URL follow independently, and
    // the URL hook gets the text that Text() reads.
    if (formats.HasCol()) {
        DropCol(pt, formats.Col());
        return;
    }
    if (formats.HasGridCells()) {
        if (std::unique_ptr<TMemoryStream> cells = formats.Stream()) DropStream(pt, *cells);
    } else if (DragDropActive() && formats.HasRTF()) {
        DropRTF(pt, formats.RTF());
    } else if (formats.HasText()) {
        DropText(pt, formats.Text());
    }
    if (formats.ReadFileNames()) DropFiles(pt, formats.FileNames());
    if (formats.HasURL()) DropURL(pt, formats.Text());
}

HRESULT TESGDropTarget::Drop(IDataObject* data, DWORD keyState, TPoint pt, DWORD& effect)
{
    if (!FCanDrop) {
        effect = DROPEFFECT_NONE;
        return S_OK;
    }
    TEnumFormats formats(data);
    FDropEffect = DropEffectFor(keyState, effect);
    FMoveLeavesTextBehind = formats.HasFormat(DragDropFormatIds().MoveLeavesText);
    Deliver(formats, pt);
    effect = FDropEffect;
    return S_OK;
}
