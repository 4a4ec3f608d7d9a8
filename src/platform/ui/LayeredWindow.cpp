/*
 * Emulates desktop layered windows on Qt widgets. MakeOverlayWindow turns a control's top-level
 * widget into a frameless, always-on-top window that ignores input, and attaches a TLayeredPainter
 * to it as a direct child. UpdateLayeredWindow stores a picture taken from a bitmap in that
 * painter and sets the window's opacity, and the painter's event filter then draws that picture in
 * place of the control's own painting. SetLayeredWindowAttributes changes only the constant alpha,
 * while LayeredWindowPicture and LayeredWindowAlpha read the stored state back. Until
 * MakeOverlayWindow has run, the other calls return false, or 255 for the alpha.
 */
#include <QPainter>

#include <algorithm>

#include "platform/ui/BitmapBits.h"
#include "platform/ui/LayeredWindow.h"
#include "platform/ui/QtGraphics.h"
#include "platform/ui/QtControls.h"

namespace {

// Paints the window from its picture instead of its control's own painting.
class TLayeredPainter : public QObject {
public:
    // As a QObject child of the widget, the painter is destroyed with it, and PainterOf finds it
    // among the widget's direct children.
    explicit TLayeredPainter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

    QImage picture; // ARGB32 premultiplied
    BYTE alpha = 255;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // With no picture yet, the paint event passes on and the control paints itself as usual.
        if (event->type() != QEvent::Paint || picture.isNull()) return false;
        QPainter painter(static_cast<QWidget*>(watched));
        // Source mode replaces the pixels, alpha included, instead of blending over the
        // translucent background, so the picture's transparent parts stay transparent.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, picture);
        return true;
    }
};

TLayeredPainter* PainterOf(const TWinControl* window)
{
    QWidget* w = window ? window->Impl().widget : nullptr;
    // Only a top-level window can hold a layered painter; a null control, a missing widget or a
    // child widget gives null.
    if (!w || !w->isWindow()) return nullptr;
    return w->findChild<TLayeredPainter*>(QString(), Qt::FindDirectChildrenOnly);
}

// The picture's pixels as they are: premultiplied when they carry per-pixel alpha,
// otherwise opaque colours. A bitmap of opaque colours is shown as it is, its pixels shared
// until either side changes them: a copy would cost the picture's size in memory again.
QImage PictureOf(const TBitmap& source, bool perPixelAlpha)
{
    if (!perPixelAlpha && source.Qt().image.format() == QImage::Format_RGB32) {
        EndCanvasPainter(*const_cast<TBitmap&>(source).Canvas());
        return source.Qt().image;
    }
    QImage image(source.Width(), source.Height(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source.Height(); ++y) {
        const uint32_t* from = BitmapScanLine(source, y);
        auto* to = reinterpret_cast<uint32_t*>(image.scanLine(y));
        // Without per-pixel alpha the alpha byte is forced to 0xFF, so 0x00336699 becomes the
        // opaque 0xFF336699. With per-pixel alpha the pixels are copied as they are, so the source
        // must already be premultiplied.
        for (int x = 0; x < source.Width(); ++x)
            to[x] = perPixelAlpha ? from[x] : from[x] | 0xFF000000u;
    }
    return image;
}

} // namespace

void MakeOverlayWindow(TWinControl* control)
{
    QWidget* w = control->Impl().widget;
    // Read before setWindowFlags, because changing a widget's window flags in Qt hides it.
    const bool visible = control->Visible() && control->Parent();
    w->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                      Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    w->setAttribute(Qt::WA_TranslucentBackground);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A second call leaves the existing painter in place.
    if (!PainterOf(control)) new TLayeredPainter(w);
    w->setVisible(visible);
}

bool UpdateLayeredWindow(TWinControl* window, const TPoint* screenPos, const TSize* size,
                         const TBitmap* source, const TPoint* sourcePos, TColor, const TBlendFunction* blend,
                         DWORD flags)
{
    TLayeredPainter* painter = PainterOf(window);
    // Colour keys are not supported, so asking for one fails.
    if (!painter || (flags & ULW_COLORKEY)) return false;
    QWidget* w = window->Impl().widget;
    // SetBounds keeps the control's own bounds in step with the new size and leaves the position
    // unchanged.
    if (size) window->SetBounds(window->Left(), window->Top(), size->cx, size->cy);
    if (screenPos) w->move(screenPos->X, screenPos->Y);
    if (source) {
        const bool perPixel = (flags & ULW_ALPHA) && blend && (blend->AlphaFormat & AC_SRC_ALPHA);
        const TPoint from = sourcePos ? *sourcePos : TPoint{0, 0};
        QImage picture = PictureOf(*source, perPixel);
        // The part is the window's size, taken at sourcePos. For example, a 100x100 window with
        // sourcePos (50,0) on a 200x100 picture takes columns 50 to 149.
        const QRect part(from.X, from.Y, w->width(), w->height());
        // The whole picture is taken as it is; a copy of it would cost its size in memory again.
        painter->picture = part == picture.rect() ? std::move(picture) : picture.copy(part);
    }
    // The constant alpha becomes whole-window opacity, so 128 gives about 0.502.
    if ((flags & ULW_ALPHA) && blend) {
        painter->alpha = blend->SourceConstantAlpha;
        w->setWindowOpacity(painter->alpha / 255.0);
    }
    w->update();
    return true;
}

bool SetLayeredWindowAttributes(TWinControl* window, TColor, BYTE alpha, DWORD flags)
{
    TLayeredPainter* painter = PainterOf(window);
    if (!painter || (flags & LWA_COLORKEY)) return false;
    if (flags & LWA_ALPHA) {
        painter->alpha = alpha;
        window->Impl().widget->setWindowOpacity(alpha / 255.0);
    }
    return true;
}

bool LayeredWindowPicture(const TWinControl* window, TBitmap& picture)
{
    const TLayeredPainter* painter = PainterOf(window);
    if (!painter || painter->picture.isNull()) return false;
    // Copies the stored premultiplied pixels row by row into a 32-bit bitmap of the picture's
    // size.
    picture.SetPixelFormat(pf32bit);
    picture.SetSize(painter->picture.width(), painter->picture.height());
    for (int y = 0; y < picture.Height(); ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(painter->picture.constScanLine(y));
        std::copy(from, from + picture.Width(), BitmapScanLine(picture, y));
    }
    return true;
}

BYTE LayeredWindowAlpha(const TWinControl* window)
{
    const TLayeredPainter* painter = PainterOf(window);
    return painter ? painter->alpha : 255;
}
