/*
 * Translates between the desktop's clipboard and drag data objects and Qt's QMimeData, in both
 * directions. TDataObjectMime presents an IDataObject as QMimeData: its constructor records the
 * formats that can be fetched, and retrieveData fetches their bytes and converts text.
 * TMimeDataObject does the reverse, building a format list from a QMimeData and producing each
 * format's bytes on GetData. Plain text maps to text/plain, the registered RTF format to text/rtf,
 * and any other named format to Qt's private windows-mime type under its name. The free functions
 * at the end translate drop actions, effects and mouse and key states between the two sides.
 */
#include "platform/ui/QtMime.h"

#include <QUrl>

#include <algorithm>

#include "platform/rtl/CodePage.h"

namespace {
const QString kTextMime = QStringLiteral("text/plain");
const QString kRtfMime = QStringLiteral("text/rtf");
// A private type carries the format's name in quotes, as in
// application/x-qt-windows-mime;value="Name".
const QString kPrivatePrefix = QStringLiteral("application/x-qt-windows-mime;value=\"");
const char* const kRtfName = "Rich Text Format";
const char* const kUrlName = "UniformResourceLocator";

// The private MIME type of a registered format: the name Qt gives the format on Windows.
QString PrivateMime(const std::string& name) { return kPrivatePrefix + QString::fromStdString(name) + "\""; }

// CF_TEXT and CF_UNICODETEXT share one MIME type. A format with no name gives an empty string and
// cannot travel.
QString MimeOf(TClipFormat format)
{
    if (format == CF_TEXT || format == CF_UNICODETEXT) return kTextMime;
    const std::string name = ClipboardFormatName(format);
    if (name.empty()) return {};
    if (format == RegisterClipboardFormat(kRtfName)) return kRtfMime;
    return PrivateMime(name);
}

// Cuts the bytes at the first all-zero unit that starts at a multiple of `unit`. For example,
// "ab\0c" with unit 1 gives "ab", and bytes with no zero unit are returned whole.
std::string WithoutTerminator(std::string bytes, size_t unit)
{
    for (size_t i = 0; i + unit <= bytes.size(); i += unit)
        if (std::all_of(bytes.begin() + i, bytes.begin() + i + unit, [](char c) { return c == '\0'; }))
            return bytes.substr(0, i);
    return bytes;
}

// A text travels as the desktop's wide text, two bytes a unit, low byte first, ended by a zero
// unit. A QString holds those units already: each side converts them in one pass, where a
// way through UTF-8 would copy a large drag's text several times over.
std::string WideBytesOf(const QString& text)
{
    // Holds one unit more than the text, and that unit stays zero as the terminator, so "Hi" gives
    // the six bytes 'H',0,'i',0,0,0.
    std::string bytes((static_cast<size_t>(text.size()) + 1) * 2, '\0');
    const QChar* units = text.constData();
    for (size_t i = 0; i < static_cast<size_t>(text.size()); ++i) {
        bytes[2 * i] = static_cast<char>(units[i].unicode() & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(units[i].unicode() >> 8);
    }
    return bytes;
}

QString TextOfWideBytes(const std::string& bytes)
{
    const auto unitAt = [&](size_t i) {
        return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    };
    size_t count = 0;
    while (count < bytes.size() / 2 && unitAt(count) != 0) ++count;
    QString text(static_cast<qsizetype>(count), Qt::Uninitialized);
    QChar* out = text.data();
    for (size_t i = 0; i < count; ++i) out[i] = QChar(unitAt(i));
    return text;
}

// Low byte first, so 20 gives the bytes 14 00 00 00.
void AppendUInt32(std::string& out, uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        out += static_cast<char>((v >> (8 * k)) & 0xFF);
}

// The desktop's dropped-file structure with wide names.
std::string DropFiles(const QList<QUrl>& files)
{
    // Lays out a 20-byte header of five 32-bit fields, with the names starting right after it.
    // Each name is UTF-16LE followed by a zero unit, and one more zero unit ends the list.
    std::string out;
    AppendUInt32(out, 20); // offset of the names
    AppendUInt32(out, 0);  // drop point
    AppendUInt32(out, 0);
    AppendUInt32(out, 0); // not in the non-client area
    AppendUInt32(out, 1); // wide names
    for (const QUrl& url : files)
        out += Utf8ToUtf16Le(url.toLocalFile().toStdString()) + std::string(2, '\0');
    return out + std::string(2, '\0');
}
} // namespace

TDataObjectMime::TDataObjectMime(IDataObject& data) : data_(data)
{
    std::shared_ptr<IEnumFORMATETC> formats;
    // When the source cannot list its formats, nothing is offered.
    if (data_.EnumFormatEtc(DATADIR_GET, formats) != S_OK || !formats) return;
    TFormatEtc entry;
    uint32_t fetched = 0;
    // Only what can really be fetched travels: the desktop cannot ask the source later.
    while (formats->Next(1, &entry, &fetched) == S_OK && fetched == 1)
        if (data_.QueryGetData(entry) == S_OK && !MimeOf(entry.cfFormat).isEmpty())
            offered_.push_back(entry.cfFormat);
}

QStringList TDataObjectMime::formats() const
{
    QStringList list;
    // The list keeps the order in which formats were offered and drops repeats, so text appears
    // once even when both text formats are offered.
    for (TClipFormat format : offered_)
        if (!list.contains(MimeOf(format))) list << MimeOf(format);
    return list;
}

bool TDataObjectMime::hasFormat(const QString& mimeType) const { return formats().contains(mimeType); }

std::string TDataObjectMime::Fetch(TClipFormat format) const
{
    TFormatEtc entry;
    entry.cfFormat = format;
    TStgMedium medium;
    // A failed fetch, or one with no global data, gives empty bytes.
    if (data_.GetData(entry, medium) != S_OK || !medium.hGlobal) return {};
    return *medium.hGlobal;
}

QVariant TDataObjectMime::retrieveData(const QString& mimeType, QMetaType) const
{
    const auto offers = [this](TClipFormat f) {
        return std::find(offered_.begin(), offered_.end(), f) != offered_.end();
    };
    if (mimeType == kTextMime) {
        // Wide text is preferred. Narrow text is Windows-1252, and its terminator is cut off
        // before conversion.
        if (offers(CF_UNICODETEXT)) return TextOfWideBytes(Fetch(CF_UNICODETEXT));
        if (offers(CF_TEXT))
            return QString::fromStdString(Win1252ToUtf8(WithoutTerminator(Fetch(CF_TEXT), 1)));
        return {};
    }
    // The first offered format that maps to the type wins. RTF loses its terminator here, and
    // TMimeDataObject::Bytes adds one back going the other way.
    for (TClipFormat format : offered_) {
        if (MimeOf(format) != mimeType) continue;
        std::string bytes = Fetch(format);
        if (mimeType == kRtfMime) bytes = WithoutTerminator(bytes, 1);
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    return {};
}

TMimeDataObject::TMimeDataObject(const QMimeData& mime) : mime_(mime)
{
    const auto add = [this](TClipFormat f) {
        TFormatEtc entry;
        entry.cfFormat = f;
        formats_.push_back(entry);
    };
    bool files = false, links = false;
    for (const QUrl& url : mime.urls())
        (url.isLocalFile() ? files : links) = true;
    // Links are offered as text because Bytes falls back to the first link's URL when there is no
    // text.
    if (mime.hasText() || links) {
        add(CF_TEXT);
        add(CF_UNICODETEXT);
    }
    if (files) add(CF_HDROP);
    if (links) add(RegisterClipboardFormat(kUrlName));
    if (mime.hasFormat(kRtfMime)) add(RegisterClipboardFormat(kRtfName));
    // Qt's private types travel back under their own names. A name that is already listed, for
    // example the RTF format, is not added twice.
    for (const QString& type : mime.formats()) {
        if (!type.startsWith(kPrivatePrefix) || !type.endsWith('"')) continue;
        const std::string name = type.mid(kPrivatePrefix.size()).chopped(1).toStdString();
        const TClipFormat format = RegisterClipboardFormat(name);
        if (std::none_of(formats_.begin(), formats_.end(),
                         [&](const TFormatEtc& e) { return e.cfFormat == format; }))
            add(format);
    }
}

std::string TMimeDataObject::Bytes(TClipFormat format) const
{
    QString text = mime_.text();
    if (!mime_.hasText())
        for (const QUrl& url : mime_.urls())
            if (!url.isLocalFile()) {
                text = url.toString();
                break;
            }
    if (format == CF_UNICODETEXT) return WideBytesOf(text);
    // Narrow text is converted to Windows-1252 and ended by one zero byte.
    if (format == CF_TEXT) return Utf8ToWin1252(text.toStdString()) + '\0';
    if (format == CF_HDROP) {
        QList<QUrl> files;
        for (const QUrl& url : mime_.urls())
            if (url.isLocalFile()) files << url;
        return DropFiles(files);
    }
    if (format == RegisterClipboardFormat(kUrlName)) return {};
    const std::string name = ClipboardFormatName(format);
    // RTF bytes get a zero terminator. Any other format is read from its private MIME type by
    // name, and data that is absent gives empty bytes.
    const QByteArray bytes = format == RegisterClipboardFormat(kRtfName) && mime_.hasFormat(kRtfMime)
                                 ? mime_.data(kRtfMime) + QByteArray(1, '\0')
                                 : mime_.data(PrivateMime(name));
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

HRESULT TMimeDataObject::QueryGetData(const TFormatEtc& format)
{
    // Only the content aspect on an HGLOBAL medium is served.
    if (format.dwAspect != DVASPECT_CONTENT || !(format.tymed & TYMED_HGLOBAL)) return DV_E_FORMATETC;
    for (const TFormatEtc& e : formats_)
        if (e.cfFormat == format.cfFormat) return S_OK;
    return DV_E_FORMATETC;
}

HRESULT TMimeDataObject::GetData(const TFormatEtc& format, TStgMedium& medium)
{
    // The medium is cleared first, so a refused query leaves no earlier data in it.
    medium = {};
    const HRESULT query = QueryGetData(format);
    if (query != S_OK) return query;
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = std::make_shared<const std::string>(Bytes(format.cfFormat));
    return S_OK;
}

HRESULT TMimeDataObject::GetDataHere(const TFormatEtc&, TStgMedium&) { return DV_E_FORMATETC; }

HRESULT TMimeDataObject::GetCanonicalFormatEtc(const TFormatEtc&, TFormatEtc& canonical)
{
    canonical.ptd = nullptr;
    return E_NOTIMPL;
}

HRESULT TMimeDataObject::SetData(const TFormatEtc&, const TStgMedium&) { return E_NOTIMPL; }

HRESULT TMimeDataObject::EnumFormatEtc(DWORD direction, std::shared_ptr<IEnumFORMATETC>& enumerator)
{
    if (direction != DATADIR_GET) return E_NOTIMPL;
    // The enumerator lists the formats in the order the constructor added them.
    enumerator = std::make_shared<TFormatEtcEnumerator>(formats_);
    return S_OK;
}

Qt::DropActions QtDropActionsOf(DWORD effects)
{
    Qt::DropActions actions;
    if (effects & DROPEFFECT_COPY) actions |= Qt::CopyAction;
    if (effects & DROPEFFECT_MOVE) actions |= Qt::MoveAction;
    if (effects & DROPEFFECT_LINK) actions |= Qt::LinkAction;
    return actions;
}

DWORD EffectsOf(Qt::DropActions actions)
{
    DWORD effects = DROPEFFECT_NONE;
    if (actions & Qt::CopyAction) effects |= DROPEFFECT_COPY;
    if (actions & Qt::MoveAction) effects |= DROPEFFECT_MOVE;
    if (actions & Qt::LinkAction) effects |= DROPEFFECT_LINK;
    return effects;
}

DWORD EffectOf(Qt::DropAction action) { return EffectsOf(Qt::DropActions(action)); }

// Only the left, right and middle buttons and Shift, Control and Alt are translated; anything else
// is dropped.
DWORD KeyStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    DWORD state = 0;
    if (buttons & Qt::LeftButton) state |= MK_LBUTTON;
    if (buttons & Qt::RightButton) state |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) state |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) state |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) state |= MK_CONTROL;
    if (modifiers & Qt::AltModifier) state |= MK_ALT;
    return state;
}
