/*
 * Connects controls to Qt widgets. TControlPrivate owns a control's widget and bridge, copies
 * geometry, font, cursor and scroll-bar layout onto the widget, and, for a control with a canvas,
 * keeps an off-screen buffer with a dirty region. TBridgeBase turns Qt events into control
 * messages sent through Perform; every handler returns false at once when Live fails. A canvas
 * draw asks for the surface, which schedules a zero-delay flush; the resulting paint event runs
 * PaintCycle, which repaints only dirty parts through WM_PAINT and then copies the buffer to the
 * screen. PerformWithNative and OnFocusIn install a TNativeCall, so the widget's own handling can
 * run from inside the control's message.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <cmath>
#include <cstring>

#include "platform/ui/Capture.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"
#include "platform/ui/QtControls.h"

namespace {

// The canvas of a self-painting control draws into the control's buffer.
class TControlCanvas : public TCanvas {
public:
    // The canvas does not own d; d owns the canvas (see CreateControlCanvas).
    explicit TControlCanvas(TControlPrivate* d) : d_(d) {}
    TCanvasSurface* Surface() const override
    {
        // Each request for the surface brings the buffer to the control's current size. Outside a
        // paint cycle it also schedules a flush, so drawing done at any time reaches the screen.
        d_->ResizeBuffer();
        if (!d_->painting) d_->ScheduleFlush();
        return &d_->surface;
    }

private:
    TControlPrivate* d_;
};

// A control without a window of its own; PaintCycle erases such a control to transparent.
bool IsGraphic(const TControl* control) { return dynamic_cast<const TWinControl*>(control) == nullptr; }

// Moves the pixels of `area` by (dx, dy) inside it, in place; those shifted out are lost.
void ShiftPixels(QImage& image, const QRect& area, int dx, int dy)
{
    // The pixels that stay inside area after the move. Example: area 0,0 100x50 with dy 10 gives
    // rows 0..39, which land on rows 10..49; rows 0..9 keep stale pixels until repainted.
    const QRect source = area.translated(-dx, -dy).intersected(area);
    if (source.isEmpty()) return;
    // Only 32-bit images reach here: ScrollBuffer checks the depth first.
    constexpr int bytesPerPixel = 4;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const size_t rowBytes = static_cast<size_t>(source.width()) * bytesPerPixel;
    const auto moveRow = [&](int y) {
        // memmove, not memcpy, because a horizontal shift overlaps the source and target within a
        // row.
        std::memmove(bits + (y + dy) * stride + (source.x() + dx) * bytesPerPixel,
                     bits + y * stride + source.x() * bytesPerPixel, rowBytes);
    };
    // Rows are copied away from the side they move to, so none is overwritten before it moved.
    if (dy > 0)
        for (int y = source.bottom(); y >= source.top(); --y)
            moveRow(y);
    else
        for (int y = source.top(); y <= source.bottom(); ++y)
            moveRow(y);
}

}  // namespace

// The painter on the buffer is ended before the buffer goes. The bridge is detached before its
// widget is deleted.
TControlPrivate::~TControlPrivate()
{
    if (canvas) EndCanvasPainter(*canvas);
    timers.clear();
    if (bridge) bridge->Detach();
    delete widget;
}

// The widget is created lazily. The Qt application must exist before any QWidget. A plain
// control's widget never takes the focus.
QWidget* TControlPrivate::Widget()
{
    if (!widget) {
        EnsureQtApplication();
        auto* w = new TBridge<QWidget>(control);
        w->setFocusPolicy(Qt::NoFocus);
        Attach(w, w);
    }
    return widget;
}

// Replaces any previous widget: its bridge is detached and it is deleted. The new widget goes
// under the parent's widget, which Widget() creates if needed, and then takes the control's state.
// Visibility is set here only for a non-window child.
void TControlPrivate::Attach(QWidget* w, TBridgeBase* b)
{
    if (bridge) bridge->Detach();
    delete widget;
    widget = w;
    bridge = b;
    if (TWinControl* parent = control->Parent()) widget->setParent(parent->Impl().Widget());
    ApplyGeometry();
    // A child still without its parent takes the parent's font when it gets one; resolving
    // the default font first would only cost a font look-up.
    if (control->Parent() || !control->ParentFont() || widget->isWindow()) ApplyFont();
    ApplyCursor();
    widget->setEnabled(control->Enabled());
    if (control->Parent() && !widget->isWindow()) widget->setVisible(control->Visible());
}

void TControlPrivate::ApplyGeometry()
{
    if (!widget) return;
    if (widget->isWindow()) {
        // A window is only resized, never moved here, and is kept at least 1x1; a child is clamped
        // to 0. A width of -5 gives 1 for a window and 0 for a child.
        widget->resize(std::max(1, control->Width()), std::max(1, control->Height()));
    } else {
        widget->setGeometry(control->Left(), control->Top(), std::max(0, control->Width()),
                            std::max(0, control->Height()));
    }
    LayoutScrollBars();
}

void TControlPrivate::MovedTo(int left, int top)
{
    // Writes the fields directly rather than through SetBounds, so the position the user gave is
    // not applied back to the widget.
    control->left_ = left;
    control->top_ = top;
}

void TControlPrivate::ApplyFont()
{
    // A control with a canvas draws with the canvas font, so its widget's font and palette are
    // left alone.
    if (!widget || canvas) return;
    // Most controls inherit the font their widget already has from its parent: setting it
    // again costs a font resolution and a cascade of change events per widget. A font of
    // the control's own is set all the same, so that Qt never passes the parent's on to it.
    const bool inherited = control->ParentFont();
    const QFont font = ToQFont(*control->Font());
    if (!inherited || widget->font() != font) widget->setFont(font);
    QPalette palette = widget->palette();
    const QColor color = ToQColor(control->Font()->Color());
    bool changed = false;
    // Only the Active and Inactive groups get the font colour; the Disabled group keeps the
    // style's.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            if (palette.color(group, role) != color) {
                palette.setColor(group, role, color);
                changed = true;
            }
    if (!inherited || changed) widget->setPalette(palette);
}

void TControlPrivate::ApplyCursor()
{
    if (!widget) return;
    // crDefault unsets the cursor, so the widget shows its parent's.
    if (control->VisibleCursor() == crDefault)
        widget->unsetCursor();
    else
        widget->setCursor(QtCursorOf(control->VisibleCursor()));
}

// The buffer has the widget's size in device pixels, so that a scaled desktop stays sharp;
// the canvas draws in the control's own pixels all the same.
void TControlPrivate::ResizeBuffer()
{
    // Never smaller than 1x1, so the image is never null. Example: 100x40 at ratio 1.5 gives a
    // 150x60 image whose device-independent size is 100x40.
    const QSize size(std::max(1, control->Width()), std::max(1, control->Height()));
    const qreal ratio = widget ? widget->devicePixelRatioF() : 1.0;
    // An unchanged size and ratio keeps both the pixels and the dirty region.
    if (buffer.deviceIndependentSize().toSize() == size && buffer.devicePixelRatio() == ratio) return;
    // The painter still open on the old image must end before that image is replaced.
    if (canvas) EndCanvasPainter(*canvas);
    buffer = QImage(size * ratio, QImage::Format_ARGB32_Premultiplied);
    buffer.setDevicePixelRatio(ratio);
    buffer.fill(Qt::transparent);
    surface.device = &buffer;
    surface.image = &buffer;
    // A new buffer holds nothing, so all of it must be painted.
    dirty = QRegion(QRect(QPoint(), size));
}

void TControlPrivate::ScheduleFlush()
{
    // The flag merges every request made before the timer fires into one update.
    if (flushPending || !widget) return;
    flushPending = true;
    // A weak reference, because the control may be destroyed before the zero-delay timer runs.
    TWeakRef<TControl> ref(control);
    QTimer::singleShot(0, [ref] {
        TControl* c = ref.Get();
        if (!c) return;
        TControlPrivate& d = c->Impl();
        d.flushPending = false;
        // Ending the painter commits what the canvas drew before the widget repaints from the
        // buffer.
        if (d.canvas) EndCanvasPainter(*d.canvas);
        if (d.widget) d.widget->update();
    });
}

void TControlPrivate::ScrollBuffer(const QRect& area, int dx, int dy)
{
    // The area is clipped to the control first; an empty area or a zero shift does nothing.
    const QRect r = area.intersected(QRect(0, 0, control->Width(), control->Height()));
    if (r.isEmpty() || (dx == 0 && dy == 0)) return;
    const qreal ratio = buffer.devicePixelRatio();
    // Pixels are moved in place only with a canvas, a 32-bit buffer, a whole-number ratio (so a
    // shift is whole device pixels), a buffer of the control's current size, and a shift smaller
    // than the area. Anything else just marks the area for a full repaint.
    const bool shiftable =
        canvas && buffer.depth() == 32 && ratio == std::floor(ratio) &&
        buffer.deviceIndependentSize().toSize() == QSize(control->Width(), control->Height()) &&
        std::abs(dx) < r.width() && std::abs(dy) < r.height();
    if (!shiftable) {
        dirty += r;
        if (widget) widget->update(r);
        return;
    }
    EndCanvasPainter(*canvas);
    const int scale = static_cast<int>(ratio);
    ShiftPixels(buffer, QRect(r.topLeft() * scale, r.size() * scale), dx * scale, dy * scale);
    // Dirty parts inside the area move with its content. The strip the shift uncovers is added,
    // and dirty parts outside the area stay. Example: area 0,0 100x50 with dy 10 uncovers rows
    // 0..9.
    const QRegion waiting = dirty.intersected(r).translated(dx, dy).intersected(r);
    const QRegion uncovered = QRegion(r).subtracted(r.translated(dx, dy));
    dirty = dirty.subtracted(r).united(waiting).united(uncovered);
    if (!widget) return;
    // Qt shifts what the screen shows as well, and asks to paint only the uncovered strip,
    // when the widget covers its whole area itself: a control whose background is erased.
    const TControlStyle style = control->ControlStyle();
    widget->setAttribute(Qt::WA_OpaquePaintEvent,
                         !style.Contains(csParentBackground) && !style.Contains(csOpaque));
    widget->scroll(dx, dy, r);
}

// region is in the control's pixels, and offset places it on the target. Only the dirty part of
// region is repainted; the rest is copied from the buffer as it stands.
void TControlPrivate::PaintCycle(const QRegion& region, QPainter& target, QPoint offset)
{
    ResizeBuffer();
    const QRegion toPaint = region.intersected(dirty);
    if (!toPaint.isEmpty()) {
        EndCanvasPainter(*canvas);
        {
            QPainter eraser(&buffer);
            // Source mode, so a transparent fill really clears pixels instead of blending over
            // them.
            eraser.setCompositionMode(QPainter::CompositionMode_Source);
            eraser.setClipRegion(toPaint);
            const TControlStyle style = control->ControlStyle();
            const QRect all(QPoint(), buffer.deviceIndependentSize().toSize());
            // Graphic controls and csParentBackground are cleared to transparent, so what lies
            // beneath shows. A csOpaque control keeps the old pixels, because it paints everything
            // itself. Others get their Color.
            if (IsGraphic(control) || style.Contains(csParentBackground))
                eraser.fillRect(all, Qt::transparent);
            else if (!style.Contains(csOpaque))
                eraser.fillRect(all, ToQColor(control->Color()));
        }
        // painting stops Surface from scheduling another flush from within WM_PAINT. The base clip
        // keeps drawing inside the dirty part.
        painting = true;
        SetCanvasBaseClip(*canvas, toPaint);
        GuardedCall([&] { control->Perform(WM_PAINT); });
        SetCanvasBaseClip(*canvas, std::nullopt);
        painting = false;
        // Only after WM_PAINT; a part invalidated during the paint but outside toPaint stays
        // dirty.
        dirty -= toPaint;
    }
    EndCanvasPainter(*canvas);
    // SourceOver, so transparent buffer pixels let the target's own content show.
    target.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const qreal ratio = buffer.devicePixelRatio();
    // The source rectangle is in device pixels. Example: r = 10,10 20x20 at ratio 2 reads 20,20
    // 40x40.
    for (const QRect& r : region)
        target.drawImage(QRectF(r.translated(offset)), buffer,
                         QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
}

void TControlPrivate::LayoutScrollBars()
{
    if (!widget) return;
    // A set barThickness overrides the style's extent.
    const int thickness =
        barThickness > 0 ? barThickness : QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool h = bars[SB_HORZ] && barShown[SB_HORZ];
    const bool v = bars[SB_VERT] && barShown[SB_VERT];
    const int w = control->Width(), hgt = control->Height();
    // When both bars show, each is shortened by the other's thickness. Example: 200x100 with
    // thickness 16 gives the horizontal bar 0,84 184x16, the vertical one 184,0 16x84, and the
    // corner 184,84 16x16.
    if (h) bars[SB_HORZ]->setGeometry(0, hgt - thickness, w - (v ? thickness : 0), thickness);
    if (v) bars[SB_VERT]->setGeometry(w - thickness, 0, thickness, hgt - (h ? thickness : 0));
    // The corner square is created only once both bars are shown, and is then hidden or shown as
    // they are.
    if (h && v && !barCorner) {
        barCorner = new QWidget(widget);
        barCorner->setAutoFillBackground(true);
        QPalette face = barCorner->palette();
        face.setColor(QPalette::Window, ToQColor(clBtnFace));
        barCorner->setPalette(face);
    }
    if (!barCorner) return;
    barCorner->setGeometry(w - thickness, hgt - thickness, thickness, thickness);
    barCorner->setVisible(h && v);
    // Raised so it stays above the bars and any child widgets.
    barCorner->raise();
}

bool TBridgeBase::Live() const
{
    // A control being destroyed takes no more events.
    return control_ && !control_->ComponentState().Contains(csDestroying);
}

// Runs msg with native as the widget's own handling. The outer call is restored even when msg
// throws, so calls can nest. It is restored only while the control still exists, since its private
// data goes with it.
LRESULT PerformWithNative(TControl* control, UINT msg, WPARAM wParam, LPARAM lParam,
                          const std::function<void()>& native)
{
    TControlPrivate::TNativeCall call{msg, native};
    TControlPrivate& d = control->Impl();
    TControlPrivate::TNativeCall* outer = d.native;
    d.native = &call;
    TWeakRef<TControl> ref(control);
    LRESULT result = 0;
    try {
        result = control->Perform(msg, wParam, lParam);
    } catch (...) {
        if (ref) d.native = outer;
        throw;
    }
    if (ref) d.native = outer;
    return result;
}

bool TBridgeBase::OnKey(QKeyEvent* event)
{
    if (!Live()) return false;
    event->accept();
    auto* own = dynamic_cast<TWinControl*>(control_);
    // Keys go to the focused control when it is in this control's form; otherwise to this control,
    // if it has a window.
    TWinControl* target = FocusedControl();
    if (!target || GetParentForm(target) != GetParentForm(control_)) target = own;
    if (!target) return true;
    const TShiftState shift = ShiftStateOf(event->modifiers());
    const Word key = VirtualKeyOf(event->key(), event->modifiers());
    GuardedCall([&] {
        if (event->type() == QEvent::KeyRelease) {
            // Auto-repeated releases are skipped, so each held key gives one KeyUp.
            if (!event->isAutoRepeat()) DeliverKeyUp(target, key, shift);
            return;
        }
        std::u32string chars;
        // The DEL character is dropped from the typed text.
        for (char32_t ch : event->text().toStdU32String())
            if (ch != 0x7F) chars += ch;
        if (key == VK_RETURN && shift.Contains(ssCtrl)) chars.assign(1, U'\n');  // a line feed, as on Windows
        DeliverKeyDown(target, key, shift, chars);
    });
    return true;
}

bool TBridgeBase::OnInputMethod(QInputMethodEvent* event, const std::function<void(QInputMethodEvent*)>& native)
{
    if (!Live()) return false;
    // While text is being composed, or when nothing is committed, the widget's own handling runs.
    if (!event->preeditString().isEmpty() || event->commitString().isEmpty()) {
        native(event);
        return true;
    }
    // A composed text arrives as typed characters; the composition shown so far is cleared.
    QInputMethodEvent clear;
    native(&clear);
    auto* target = dynamic_cast<TWinControl*>(control_);
    if (!target) return true;
    const std::u32string chars = event->commitString().toStdU32String();
    // The committed text arrives as one VK_PACKET key-down that carries all its characters.
    GuardedCall([&] { DeliverKeyDown(target, VK_PACKET, {}, chars); });
    return true;
}

bool TBridgeBase::OnMouse(QMouseEvent* event, const std::function<void()>& native)
{
    if (!Live()) return false;
    TControl* control = control_;
    const QPoint pos = event->position().toPoint();
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    const LPARAM where = MAKELPARAM(pos.x(), pos.y());
    const WPARAM keys = ShiftStateToMouseKeys(shift);
    UINT msg = WM_MOUSEMOVE;
    // Button index 0, 1 or 2 for left, right or middle; the Windows button messages lie 3 apart.
    // Example: a right release gives WM_LBUTTONUP + 3, which is WM_RBUTTONUP. Any other event type
    // stays WM_MOUSEMOVE.
    const int button = event->button() == Qt::RightButton ? 1 : event->button() == Qt::MiddleButton ? 2 : 0;
    switch (event->type()) {
    case QEvent::MouseButtonPress: msg = WM_LBUTTONDOWN + 3 * button; break;
    case QEvent::MouseButtonRelease: msg = WM_LBUTTONUP + 3 * button; break;
    case QEvent::MouseButtonDblClick: msg = WM_LBUTTONDBLCLK + 3 * button; break;
    default: break;
    }
    GuardedCall([&] { PerformWithNative(control, msg, keys, where, native); });
    // The message was this control's alone: a plain widget's own handling ignores the event,
    // and Qt would hand it on to the parent's window as a second press.
    event->accept();
    return true;
}

bool TBridgeBase::OnWheel(QWheelEvent* event, const std::function<void()>& native)
{
    if (!Live()) return false;
    const QPoint global = event->globalPosition().toPoint();
    // Only the vertical wheel is passed on.
    const int delta = event->angleDelta().y();
    // As in WM_MOUSEWHEEL: the signed delta sits in the high word, the mouse keys in the low word,
    // and the position is in screen coordinates. A delta of -120 becomes 0xFF88.
    const WPARAM w = (static_cast<WPARAM>(static_cast<Word>(delta)) << 16) |
                     ShiftStateToMouseKeys(ShiftStateOf(event->modifiers(), event->buttons()));
    TControl* control = control_;
    GuardedCall([&] { PerformWithNative(control, WM_MOUSEWHEEL, w, MAKELPARAM(global.x(), global.y()), native); });
    event->accept();
    return true;
}

bool TBridgeBase::OnCrossing(bool enter)
{
    if (!Live()) return false;
    TControl* control = control_;
    GuardedCall([&] { control->Perform(enter ? CM_MOUSEENTER : CM_MOUSELEAVE); });
    return true;
}

bool TBridgeBase::OnFocusIn(QFocusEvent* event, const std::function<void()>& native)
{
    if (!Live()) return false;
    auto* control = dynamic_cast<TWinControl*>(control_);
    // Focus given by a pop-up, or to the control that already has the focus, goes to Qt's own
    // handling.
    if (!control || event->reason() == Qt::PopupFocusReason || FocusedControl() == control) return false;
    TCustomForm* form = GetParentForm(control);
    if (event->reason() == Qt::ActiveWindowFocusReason) {
        // A window that takes no focus (a pop-up, a drag image) is never the active one, even
        // where a window system without WA_ShowWithoutActivating makes it so as it shows.
        if (control->Impl().Widget()->window()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
            return true;
        // A window the window system makes active gives the focus back to the control of its
        // own that held it, whatever widget Qt would choose: a press that activates the window
        // takes the focus from that control only where the press itself moves it.
        TWinControl* held = FocusedControl();
        if (held && form && GetParentForm(held) == form && held->CanFocus()) {
            held->Impl().Widget()->setFocus(Qt::ActiveWindowFocusReason);
            return true;
        }
    }
    // A control on a hidden form does not take the focus.
    if (form && !form->Visible()) return false;
    GuardedCall([&] {
        TControlPrivate& d = control->Impl();
        TControlPrivate::TNativeCall call{WM_SETFOCUS, native};
        d.native = &call;
        TWeakRef<TControl> ref(control);
        // native is reset to null, not restored, and only if the control survived
        // SetKeyboardFocus.
        SetKeyboardFocus(control);
        if (ref) d.native = nullptr;
        // If the control's handling never ran the widget's own, it runs afterwards, so Qt's focus
        // state stays in step.
        if (!call.done) native();
    });
    return true;
}

bool TBridgeBase::OnPaint(QWidget* widget, QPaintEvent* event, const std::function<void()>& native)
{
    if (!Live()) return false;
    TControlPrivate& d = control_->Impl();
    // A canvas control is painted from its buffer at the widget's origin; other controls handle
    // WM_PAINT with the widget's painting as native.
    if (d.canvas) {
        QPainter target(widget);
        d.PaintCycle(event->region(), target, QPoint());
        return true;
    }
    TControl* control = control_;
    GuardedCall([&] { PerformWithNative(control, WM_PAINT, 0, 0, native); });
    return true;
}

bool TBridgeBase::OnResize(QWidget* widget)
{
    if (!Live()) return false;
    TControl* control = control_;
    const QSize size = widget->size();
    TControlPrivate& d = control->Impl();
    // Bars are relaid on every resize, even when the control already has this size.
    d.LayoutScrollBars();
    // A size that already matches means the resize came from ApplyGeometry, so nothing is written
    // back.
    if (size.width() == control->Width() && size.height() == control->Height()) return true;
    GuardedCall([&] { control->SetBounds(control->Left(), control->Top(), size.width(), size.height()); });
    return true;
}

// The user moved a window: its position is kept without moving it again.
bool TBridgeBase::OnMove(QWidget* widget)
{
    // Only windows: a child's position always comes from the control.
    if (!Live() || !widget->isWindow()) return false;
    control_->Impl().MovedTo(widget->pos().x(), widget->pos().y());
    return true;
}

bool TBridgeBase::OnClose(QCloseEvent* event)
{
    if (!Live()) return false;
    // Qt never closes the window itself; the form's Close decides.
    event->ignore();
    if (auto* form = dynamic_cast<TCustomForm*>(control_)) GuardedCall([&] { form->Close(); });
    return true;
}

bool TBridgeBase::OnActivation(QWidget* widget)
{
    if (!Live()) return false;
    auto* form = dynamic_cast<TCustomForm*>(control_);
    // Activate runs only for a visible form whose window is the active one.
    if (form && widget->isActiveWindow() && form->Visible()) GuardedCall([&] { form->Activate(); });
    return true;
}

bool TBridgeBase::OnBlocked()
{
    if (!Live()) return false;
    TControl* control = control_;
    // When a modal window blocks this one, a mouse capture it held is cancelled.
    if (control->MouseCapture()) GuardedCall([&] { control->Perform(WM_CANCELMODE); });
    return true;
}

QCursor QtCursorOf(TCursor cursor)
{
    TPoint hotSpot;
    // An image registered with Screen for the cursor takes precedence over the built-in shapes.
    if (const TBitmap* image = Screen->CursorImage(cursor, hotSpot))
        return QCursor(QPixmap::fromImage(DrawnImage(*image)), hotSpot.X, hotSpot.Y);
    switch (cursor) {
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crDrag: return Qt::DragCopyCursor;
    case crNoDrop:
    case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    // crArrow and any unmapped cursor show the arrow.
    default: return Qt::ArrowCursor;
    }
}

TCanvas* TControl::ControlCanvas() const { return d_->canvas.get(); }

void TControl::CreateControlCanvas()
{
    // Created once; it keeps d's address, which stays valid while the control lives.
    if (!d_->canvas) d_->canvas = std::make_unique<TControlCanvas>(d_.get());
}
