/*
 * Builds the data object for a cell or column drag and runs the drag loop with the given source. A
 * drag whose last feedback granted no effect is reported as a cancel.
 */
#include "grid/foundation/dragdrop/OleDragDrop.h"

#include "grid/foundation/dragdrop/SourceDataObject.h"

namespace {
HRESULT RunDrag(std::shared_ptr<TESGDropSource> DropSource, std::shared_ptr<TSourceDataObject> Data,
                DWORD OKEffects, DWORD& Effect)
{
    const HRESULT result = DoDragDrop(Data, DropSource, OKEffects, Effect);
    return DropSource->LastEffectNone() ? DRAGDROP_S_CANCEL : result;
}
} // namespace

HRESULT BeginTextDragDrop(std::shared_ptr<TESGDropSource> DropSource, const std::string& Text,
                          const std::string& RTF, const TMemoryStream* Stream, DWORD OKEffects, DWORD& Effect,
                          bool MoveLeavesTextBehind)
{
    auto data = std::make_shared<TSourceDataObject>(Text, RTF, -1, Stream);
    // Set before the drag starts, because each EnumFormatEtc call reads it when building the
    // format list.
    data->MoveLeavesTextBehind = MoveLeavesTextBehind;
    return RunDrag(DropSource, data, OKEffects, Effect);
}

HRESULT BeginColumnDragDrop(std::shared_ptr<TESGDropSource> DropSource, int Column, DWORD OKEffects,
                            DWORD& Effect)
{
    // With empty text, QueryGetData refuses both text forms and rich text, so only the column
    // format is served.
    return RunDrag(DropSource, std::make_shared<TSourceDataObject>("", "", Column, nullptr), OKEffects,
                   Effect);
}
