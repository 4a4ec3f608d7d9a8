/*
 * Serves a grid drag's data on demand. EnumFormatEtc lists the formats the object's state makes
 * possible, and QueryGetData decides per request whether a format is offered. GetData builds a
 * fresh byte copy through Content only after that check passes. Text goes out as zero-terminated
 * Windows-1252 and UTF-16LE, the column and the mark as four little-endian bytes, and the cells
 * behind an 8-byte header whose first four bytes give their length, as TEnumFormats reads them.
 */
#include "grid/foundation/dragdrop/SourceDataObject.h"

#include "platform/rtl/CodePage.h"

namespace {
// Little-endian: 1 gives 01 00 00 00, and column -1 gives FF FF FF FF.
std::string UInt32Bytes(uint32_t v)
{
    std::string out;
    for (int k = 0; k < 4; ++k)
        out += static_cast<char>((v >> (8 * k)) & 0xFF);
    return out;
}

std::vector<TFormatEtc> SourceFormats(bool HasCol, bool HasCells, bool LeavesText)
{
    // Registered before the identifiers are read, so the list holds no zero identifiers.
    RegisterDragDropFormats();
    const TDragDropFormatIds& ids = DragDropFormatIds();
    // Both text forms and rich text are always listed, even when QueryGetData would refuse them
    // for empty text or with the switch off.
    std::vector<TClipFormat> list{CF_TEXT, CF_UNICODETEXT, ids.RTF};
    if (HasCol) list.push_back(ids.GridColumn);
    if (HasCells) list.push_back(ids.GridCells);
    if (LeavesText) list.push_back(ids.MoveLeavesText);
    std::vector<TFormatEtc> formats;
    for (TClipFormat f : list) {
        TFormatEtc entry;
        entry.cfFormat = f;
        formats.push_back(entry);
    }
    return formats;
}
} // namespace

TSourceEnumFormatEtc::TSourceEnumFormatEtc(bool HasCol, bool HasCells, bool LeavesText)
    : TFormatEtcEnumerator(SourceFormats(HasCol, HasCells, LeavesText))
{
}

TSourceDataObject::TSourceDataObject(std::string Text, std::string RTF, int Col, const TMemoryStream* Cells)
    : FText(std::move(Text)), FRTF(std::move(RTF)), FCol(Col), FCells(Cells)
{
    RegisterDragDropFormats();
}

HRESULT TSourceDataObject::QueryGetData(const TFormatEtc& format)
{
    // Only the content aspect in global memory is served.
    if (format.dwAspect != DVASPECT_CONTENT || format.tymed != TYMED_HGLOBAL) return DV_E_FORMATETC;
    const TDragDropFormatIds& ids = DragDropFormatIds();
    const TClipFormat f = format.cfFormat;
    // Rich text is handed out only when the drag carries some: an empty one would be read
    // by the target as a rich text to drop.
    const bool offered = ((f == CF_TEXT || f == CF_UNICODETEXT) && !FText.empty()) ||
                         (f == ids.RTF && !FText.empty() && !FRTF.empty() && DragDropActive()) ||
                         (f == ids.GridCells && FCells) || (f == ids.GridColumn && FCol != -1) ||
                         (f == ids.MoveLeavesText && MoveLeavesTextBehind);
    return offered ? S_OK : DV_E_FORMATETC;
}

std::string TSourceDataObject::Content(TClipFormat format) const
{
    const TDragDropFormatIds& ids = DragDropFormatIds();
    if (format == CF_TEXT) return Utf8ToWin1252(FText) + '\0';
    if (format == CF_UNICODETEXT) return Utf8ToUtf16Le(FText) + std::string(2, '\0');
    if (format == ids.RTF) return Utf8ToWin1252(FRTF) + '\0';
    if (format == ids.GridColumn) return UInt32Bytes(static_cast<uint32_t>(FCol));
    if (format == ids.MoveLeavesText) return UInt32Bytes(1);
    // Only grid cells reach this point. Every other format that QueryGetData accepts returns
    // earlier, and cells pass that check only with FCells non-null.
    const std::string& cells = FCells->Bytes();
    // A 3-byte stream gives 03 00 00 00, then 00 00 00 00, then its 3 bytes: 11 bytes in all.
    return UInt32Bytes(static_cast<uint32_t>(cells.size())) + std::string(4, '\0') + cells;
}

HRESULT TSourceDataObject::GetData(const TFormatEtc& format, TStgMedium& medium)
{
    // Cleared first so that a refused request hands back no old handle.
    medium = {};
    const HRESULT query = QueryGetData(format);
    if (query != S_OK) return query;
    medium.tymed = TYMED_HGLOBAL;
    // Each call makes a new copy, held by the shared pointer for as long as the target keeps the
    // medium.
    medium.hGlobal = std::make_shared<const std::string>(Content(format.cfFormat));
    return S_OK;
}

HRESULT TSourceDataObject::GetDataHere(const TFormatEtc&, TStgMedium&) { return DV_E_FORMATETC; }

HRESULT TSourceDataObject::SetData(const TFormatEtc&, const TStgMedium&) { return DV_E_FORMATETC; }

HRESULT TSourceDataObject::GetCanonicalFormatEtc(const TFormatEtc&, TFormatEtc& canonical)
{
    canonical.ptd = nullptr;
    return E_NOTIMPL;
}

HRESULT TSourceDataObject::EnumFormatEtc(DWORD direction, std::shared_ptr<IEnumFORMATETC>& enumerator)
{
    if (direction != DATADIR_GET) return E_NOTIMPL;
    // Built from the current state on each call, so setting MoveLeavesTextBehind after
    // construction still adds the mark.
    enumerator = std::make_shared<TSourceEnumFormatEtc>(FCol != -1, FCells != nullptr, MoveLeavesTextBehind);
    return S_OK;
}
