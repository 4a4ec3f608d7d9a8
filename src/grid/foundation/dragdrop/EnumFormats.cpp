/*
 * Wraps a data object's format enumerator, and the constructor throws when there is none.
 * HasFormat rewinds and walks the enumerator, stopping on a match so that entry stays current for
 * Handle to fetch. Each accessor checks its format this way and decodes the bytes of the returned
 * global memory. The formats are registered first, so the identifiers compared are never the
 * initial zeros.
 */
#include "grid/foundation/dragdrop/EnumFormats.h"

#include <algorithm>

#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"

namespace {
// Four bytes read little-endian: 01 00 00 00 gives 1. The caller must ensure that offset + 4 does
// not exceed the size.
uint32_t UInt32At(const std::string& bytes, size_t offset)
{
    uint32_t v = 0;
    for (int k = 3; k >= 0; --k)
        v = (v << 8) | static_cast<unsigned char>(bytes[offset + k]);
    return v;
}

// The text from offset up to its terminating zero unit, or up to the end of the memory.
std::string Terminated(const std::string& bytes, size_t offset, size_t unit, bool* terminated = nullptr)
{
    const auto isZero = [&](size_t At) {
        return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(At),
                           bytes.begin() + static_cast<std::ptrdiff_t>(At + unit), [](char c) { return c == '\0'; });
    };
    size_t end = offset;
    // With unit 2, "A\0B\0\0\0" stops at 4, giving "A\0B\0" terminated. The 5 bytes "A\0B\0C" give
    // 4 bytes, unterminated, because the trailing partial unit is dropped.
    while (end + unit <= bytes.size() && !isZero(end))
        end += unit;
    if (terminated) *terminated = end + unit <= bytes.size();
    return bytes.substr(offset, std::min(end, bytes.size()) - offset);
}
} // namespace

TEnumFormats::TEnumFormats(IDataObject* DataObject) : FDataObject(DataObject)
{
    if (!FDataObject || FDataObject->EnumFormatEtc(DATADIR_GET, FEnumerator) != S_OK || !FEnumerator)
        throw EAssertionFailed("Cannot get the format enumerator");
    Reset();
    RegisterDragDropFormats();
}

bool TEnumFormats::Reset()
{
    FValid = false;
    FCount = 0;
    return FEnumerator->Reset() == S_OK;
}

bool TEnumFormats::Next()
{
    uint32_t fetched = 0;
    // An entry is current only when exactly one was fetched. FCount counts the entries stepped
    // through since the last Reset.
    FValid = FEnumerator->Next(1, &FFormatEtc, &fetched) == S_OK && fetched == 1;
    if (FValid) ++FCount;
    return FValid;
}

bool TEnumFormats::HasFormat(TClipFormat ClipFormat)
{
    Reset();
    while (Next())
        if (FFormatEtc.cfFormat == ClipFormat) return true;
    return false;
}

HGLOBAL TEnumFormats::Handle(DWORD Tymed)
{
    // Only fetches when the current entry advertises every bit of Tymed, and asks for just that
    // medium. Any other medium coming back yields null.
    if (!FValid || (FFormatEtc.tymed & Tymed) != Tymed) return nullptr;
    TFormatEtc wanted = FFormatEtc;
    wanted.tymed = Tymed;
    TStgMedium medium;
    if (FDataObject->GetData(wanted, medium) != S_OK || medium.tymed != TYMED_HGLOBAL) return nullptr;
    return medium.hGlobal;
}

HGLOBAL TEnumFormats::DataOf(TClipFormat ClipFormat)
{
    return HasFormat(ClipFormat) ? GlobalHandle() : nullptr;
}

std::string TEnumFormats::Text()
{
    // Wide text is preferred, and 8-bit text is read as Windows-1252.
    if (const HGLOBAL wide = DataOf(CF_UNICODETEXT)) return Utf16LeToUtf8(Terminated(*wide, 0, 2));
    if (const HGLOBAL narrow = DataOf(CF_TEXT)) return Win1252ToUtf8(Terminated(*narrow, 0, 1));
    return {};
}

std::string TEnumFormats::RTF()
{
    const HGLOBAL data = DataOf(DragDropFormatIds().RTF);
    return data ? Win1252ToUtf8(Terminated(*data, 0, 1)) : std::string();
}

int TEnumFormats::Col()
{
    const HGLOBAL data = DataOf(DragDropFormatIds().GridColumn);
    // Absent or short data gives -1. A stored FF FF FF FF also reads back as -1 through the signed
    // cast.
    if (!data || data->size() < 4) return -1;
    return static_cast<int32_t>(UInt32At(*data, 0));
}

std::unique_ptr<TMemoryStream> TEnumFormats::Stream()
{
    const HGLOBAL data = DataOf(DragDropFormatIds().GridCells);
    // The layout is a 4-byte length, four more bytes, then the stream. With 20 bytes and count 12
    // the stream is bytes 8 to 19, and a count of 13 gives null.
    if (!data || data->size() < 8) return nullptr;
    const uint32_t count = UInt32At(*data, 0);
    if (count > data->size() - 8) return nullptr;
    return std::make_unique<TMemoryStream>(data->substr(8, count));
}

bool TEnumFormats::ReadFileNames()
{
    FFileNames.Clear();
    const HGLOBAL data = DataOf(CF_HDROP);
    // The 20-byte header holds the offset of the names in its first four bytes and the wide flag
    // at byte 16. The names follow, each ended by a zero unit. An empty name ends the list, an
    // unterminated one stops the read, and the result says whether any name was read.
    if (!data || data->size() < 20) return false;
    const bool wide = UInt32At(*data, 16) != 0;
    const size_t unit = wide ? 2 : 1;
    size_t offset = UInt32At(*data, 0);
    while (offset < data->size()) {
        bool terminated = false;
        const std::string name = Terminated(*data, offset, unit, &terminated);
        if (name.empty() || !terminated) break;
        FFileNames.Add(wide ? Utf16LeToUtf8(name) : Win1252ToUtf8(name));
        offset += name.size() + unit;
    }
    return FFileNames.Count() > 0;
}
