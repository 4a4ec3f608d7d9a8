/*
 * Implements base control behaviour on top of a Qt widget held through d_. Property setters store
 * the value, push it to the widget and announce the change by sending a CM_ message to the control
 * itself. Every message goes through Perform, then WindowProc if set or else WndProc, then
 * Dispatch to a handler. Mouse handlers call DefaultHandler for native behaviour first and then
 * raise user events, which Quiet suppresses while loading or destroying. Font and colour can
 * follow the parent through CM_PARENT messages, the wheel bubbles up the parent chain, and anchor
 * references are re-recorded whenever bounds or parent change.
 */
#include "platform/rtl/Utf8.h"
#include "platform/ui/Capture.h"
#include "platform/ui/Forms.h"
#include "platform/ui/QtControls.h"

TControl::TControl(TComponent* owner)
    : TComponent(owner), d_(std::make_unique<TControlPrivate>(this)), font_(std::make_unique<TFont>())
{
    // Every change to the font, including an Assign from the parent, goes through FontChanged.
    font_->OnChange = [this](TObject*) { FontChanged(); };
}

TControl::~TControl()
{
    // The qualified call runs TControl's own Destroying, marking the component as destroying and
    // detaching the bridge before the control leaves its parent.
    TControl::Destroying();
    if (parent_) parent_->RemoveControl(this);
    // The private part is released here, before the remaining members are destroyed.
    d_.reset();
}

void TControl::Destroying()
{
    TComponent::Destroying();
    if (d_ && d_->bridge) d_->bridge->Detach();
}

bool TControl::Quiet() const
{
    const TComponentState state = ComponentState();
    // Every event raiser below checks this, so no user handler runs during loading or destruction.
    return state.Contains(csLoading) || state.Contains(csDestroying);
}

void TControl::Loaded()
{
    TComponent::Loaded();
    // UpdateAnchorRules returns early while csLoading is set, so the anchor reference is recorded
    // here once loading ends.
    UpdateAnchorRules();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // Negative sizes clamp to zero before the no-change test, so SetBounds(l, t, -5, h) on a
    // zero-width control at (l, t) with height h does nothing.
    width = std::max(0, width);
    height = std::max(0, height);
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    d_->ApplyGeometry();
    UpdateAnchorRules();
    // The paint buffer follows the size when it is next drawn on: windows built at start-up
    // and never shown cost no pixels.
    if (resized) {
        // Only a size change sends WM_SIZE, not a move; the LPARAM packs the client width and
        // height.
        Perform(WM_SIZE, 0, MAKELPARAM(ClientWidth(), ClientHeight()));
    }
    // An aligned control's position is settled by its parent, so the parent realigns after any
    // change.
    if (align_ != alNone) RealignParent();
}

void TControl::UpdateAnchorRules()
{
    // No reference is taken without a parent, while loading, or while the parent's aligning_ flag
    // is set.
    if (!parent_ || ComponentState().Contains(csLoading) || parent_->aligning_) return;
    d_->anchorParentSize = {parent_->ClientWidth(), parent_->ClientHeight()};
    d_->anchorBounds = BoundsRect();
    d_->anchorKnown = true;
}

void TControl::RealignParent()
{
    if (parent_) parent_->Realign();
}

TRect TControl::ClientRect() const { return Rect(0, 0, width_, height_); }

void TControl::SetClientSize(int width, int height)
{
    const TRect client = ClientRect();
    // The frame is whatever the full size exceeds the client size by. With a width of 100, a
    // client width of 96 and a request for 200, the new width is 204.
    SetBounds(left_, top_, width + width_ - client.Width(), height + height_ - client.Height());
}

TPoint TControl::ClientToScreen(TPoint p) const
{
    // Mapping goes through the Qt widget, so it covers every ancestor window up to the screen.
    const QPoint g = d_->Widget()->mapToGlobal(QPoint(p.X, p.Y));
    return {g.x(), g.y()};
}

TPoint TControl::ScreenToClient(TPoint p) const
{
    const QPoint l = d_->Widget()->mapFromGlobal(QPoint(p.X, p.Y));
    return {l.x(), l.y()};
}

void TControl::SetAlign(TAlign align)
{
    if (align == align_) return;
    align_ = align;
    RealignParent();
}

void TControl::SetAnchors(TAnchors anchors)
{
    anchors_ = anchors;
    UpdateAnchorRules();
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_) return;
    // Walking up from the new parent finds this control if the move would make it its own
    // ancestor.
    for (const TControl* p = parent; p; p = p->Parent())
        if (p == this) throw EInvalidOperation("A control cannot have itself as its parent");
    if (parent_) parent_->RemoveControl(this);
    if (parent) parent->InsertControl(this);
    QWidget* w = d_->Widget();
    // The control lists are updated before the Qt widget is reparented.
    w->setParent(parent ? parent->Impl().Widget() : nullptr);
    if (parent) {
        if (!dynamic_cast<TWinControl*>(this)) {
            // Windowless controls lie below the windowed ones of their parent.
            for (int i = 0; i < parent->ControlCount(); ++i)
                if (auto* sibling = dynamic_cast<TWinControl*>(parent->Controls(i))) {
                    // The widget goes under the first windowed sibling in Controls order.
                    w->stackUnder(sibling->Impl().Widget());
                    break;
                }
        }
        d_->ApplyGeometry();
        // Qt hides a widget when its parent changes, so visibility is applied again here.
        w->setVisible(visible_);
        if (parentFont_) Perform(CM_PARENTFONTCHANGED);
        if (parentColor_) Perform(CM_PARENTCOLORCHANGED);
        // A windowed child gets its handle at once when the parent already has one.
        if (auto* win = dynamic_cast<TWinControl*>(this); win && parent->HandleAllocated()) win->HandleNeeded();
    }
    UpdateAnchorRules();
    if (parent && align_ != alNone) parent->Realign();
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_) return;
    visible_ = visible;
    // WParam carries the new visibility.
    Perform(CM_VISIBLECHANGED, visible);
    RealignParent();
}

bool TControl::Showing() const
{
    if (!visible_) return false;
    if (parent_) return parent_->Showing();
    // A control shows only if it and every ancestor are visible and the top one is a form.
    return dynamic_cast<const TCustomForm*>(this) != nullptr;
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (d_->widget) d_->widget->setEnabled(enabled);
    Perform(CM_ENABLEDCHANGED);
}

void TControl::SetText(const std::string& text)
{
    if (text == text_) return;
    text_ = text;
    // Only a top-level widget displays the text, as its window title.
    if (d_->widget && d_->widget->isWindow()) d_->widget->setWindowTitle(QString::fromStdString(text));
    Perform(CM_TEXTCHANGED);
}

void TControl::SetHint(const std::string& hint) { hint_ = hint; }

// && binds tighter than ?:, so the parent's answer is used only when inheriting and a parent
// exists; the lookup recurses up the chain.
bool TControl::ShowHint() const { return parentShowHint_ && parent_ ? parent_->ShowHint() : showHint_; }

void TControl::SetShowHint(bool show)
{
    showHint_ = show;
    // Setting the value explicitly stops inheriting it from the parent.
    parentShowHint_ = false;
}

void TControl::SetParentShowHint(bool parent) { parentShowHint_ = parent; }

void TControl::FontChanged()
{
    // changingFontFromParent_ is set only by CMParentFontChanged, so any other font change ends
    // inheritance.
    if (!changingFontFromParent_) parentFont_ = false;
    d_->ApplyFont();
    Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool parent)
{
    parentFont_ = parent;
    if (parent && parent_) Perform(CM_PARENTFONTCHANGED);
}

void TControl::SetColor(TColor color)
{
    // Setting the colour already inherited still proceeds when parentColor_ is set, so an explicit
    // SetColor always breaks inheritance.
    if (color == color_ && !parentColor_) return;
    color_ = color;
    parentColor_ = false;
    Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool parent)
{
    parentColor_ = parent;
    if (parent && parent_) Perform(CM_PARENTCOLORCHANGED);
}

void TControl::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
    // cursor_ is the property; visibleCursor_ is what is shown, which ShowCursor can change alone
    // and which reaches Qt only when it differs.
    ShowCursor(cursor);
}

void TControl::ShowCursor(TCursor cursor)
{
    if (visibleCursor_ == cursor) return;
    visibleCursor_ = cursor;
    d_->ApplyCursor();
}

void TControl::Invalidate()
{
    // max(1, ...) keeps the region non-empty for a zero-size control, so Update still repaints it.
    if (d_->canvas) d_->dirty = QRegion(0, 0, std::max(1, width_), std::max(1, height_));
    if (d_->widget) d_->widget->update();
}

void TControl::InvalidateRect(const TRect& rect)
{
    // A grid asks for every cell it writes, most of them out of view.
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    const QRect r(rect.Left, rect.Top, rect.Width(), rect.Height());
    // Rectangles accumulate as a union until the next paint.
    if (d_->canvas) d_->dirty += r;
    if (d_->widget) d_->widget->update(r);
}

// A self-painted control paints just its invalid part: the rest of its buffer is on the
// screen already, and copying all of it again would cost a full repaint's blit.
void TControl::Update()
{
    // Native controls repaint fully; self-painted ones repaint only when something is dirty.
    if (!d_->widget || !d_->widget->isVisible()) return;
    if (!d_->canvas)
        d_->widget->repaint();
    else if (!d_->dirty.isEmpty())
        d_->widget->repaint(d_->dirty);
}

void TControl::PaintTo(TCanvas* canvas, int x, int y)
{
    // Marking everything dirty makes a self-painted control's next paint cover all of it.
    Invalidate();
    QPainter* p = BeginCanvasPainter(*canvas);
    if (!p) return;
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // An empty QRegion makes Qt render the whole widget, children included, blended over the
    // canvas.
    d_->Widget()->render(p, QPoint(x, y), QRegion(), QWidget::DrawChildren);
}

void TControl::PaintAreaTo(TCanvas* canvas, const TRect& area, int x, int y)
{
    // An empty area returns here, because an empty region would make render draw the whole widget.
    if (area.Width() <= 0 || area.Height() <= 0) return;
    QPainter* p = BeginCanvasPainter(*canvas);
    if (!p) return;
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    d_->Widget()->render(p, QPoint(x, y), QRegion(area.Left, area.Top, area.Width(), area.Height()),
                         QWidget::DrawChildren);
}

void TControl::BringToFront()
{
    d_->Widget()->raise();
    if (parent_) {
        auto& list = parent_->controls_;
        std::erase(list, this);
        // The end of the parent's list is the front, kept in step with Qt's stacking.
        list.push_back(this);
    }
}

void TControl::SendToBack()
{
    d_->Widget()->lower();
    if (parent_) {
        auto& list = parent_->controls_;
        std::erase(list, this);
        list.insert(list.begin(), this);
    }
}

// A press in progress counts as capture even without SetCapture.
bool TControl::MouseCapture() const { return d_->pressed || GetCapture() == this; }

void TControl::SetMouseCapture(bool capture)
{
    d_->pressed = capture;
    // Release only when this control holds the capture, so another control's capture is left
    // alone.
    if (capture)
        SetCapture(this);
    else if (GetCapture() == this)
        ReleaseCapture();
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Whether the pointer is inside, however the crossing came: the form ends it on hiding.
    if (msg == CM_MOUSEENTER) d_->mouseInside = true;
    // Set before dispatch, so the state is right even when WindowProc swallows the message.
    if (msg == CM_MOUSELEAVE) d_->mouseInside = false;
    TMessage message{msg, wParam, lParam, 0};
    const TEventScope event(this);
    if (WindowProc)
        WindowProc(message);
    else
        WndProc(message);
    return message.Result;
}

void TControl::WndProc(TMessage& message)
{
    // Without double clicks a second click is just another press.
    if (!controlStyle_.Contains(csDoubleClicks)) {
        // A control without csDoubleClicks gets a second down event instead of a double click.
        if (message.Msg == WM_LBUTTONDBLCLK) message.Msg = WM_LBUTTONDOWN;
        if (message.Msg == WM_RBUTTONDBLCLK) message.Msg = WM_RBUTTONDOWN;
        if (message.Msg == WM_MBUTTONDBLCLK) message.Msg = WM_MBUTTONDOWN;
    }
    Dispatch(message);
}

void TControl::Dispatch(TMessage& m)
{
    switch (m.Msg) {
    case WM_MOUSEMOVE: return WMMouseMove(m);
    case WM_LBUTTONDOWN: return WMLButtonDown(m);
    case WM_LBUTTONUP: return WMLButtonUp(m);
    case WM_LBUTTONDBLCLK: return WMLButtonDblClk(m);
    case WM_RBUTTONDOWN: return WMRButtonDown(m);
    case WM_RBUTTONUP: return WMRButtonUp(m);
    case WM_RBUTTONDBLCLK: return WMRButtonDblClk(m);
    case WM_MBUTTONDOWN:
    // The middle double click shares the down handler, which adds ssDouble.
    case WM_MBUTTONDBLCLK: return WMMButtonDown(m);
    case WM_MBUTTONUP: return WMMButtonUp(m);
    case WM_MOUSEWHEEL: return WMMouseWheel(m);
    case WM_PAINT: return WMPaint(m);
    case WM_SIZE: return WMSize(m);
    case CM_MOUSEENTER: return CMMouseEnter(m);
    case CM_MOUSELEAVE: return CMMouseLeave(m);
    case CM_ENABLEDCHANGED: return CMEnabledChanged(m);
    case CM_VISIBLECHANGED: return CMVisibleChanged(m);
    case CM_TEXTCHANGED: return CMTextChanged(m);
    case CM_FONTCHANGED: return CMFontChanged(m);
    case CM_COLORCHANGED: return CMColorChanged(m);
    case CM_PARENTFONTCHANGED: return CMParentFontChanged(m);
    case CM_PARENTCOLORCHANGED: return CMParentColorChanged(m);
    case CM_MOUSEWHEEL: return CMMouseWheel(m);
    case WM_CANCELMODE:
        // Drops both the press and the capture before the default handling runs.
        SetMouseCapture(false);
        return DefaultHandler(m);
    default: return DefaultHandler(m);
    }
}

void TControl::DefaultHandler(TMessage& message)
{
    TControlPrivate::TNativeCall* native = d_->native;
    if (native && native->msg == message.Msg && !native->done) {
        // done is set before the call, so a re-entrant DefaultHandler cannot run the pending
        // native call twice; it runs only for the message it belongs to.
        native->done = true;
        native->call();
        return;
    }
    if (d_->windowDefault) d_->windowDefault(message);
}

void TControl::DoMouseDown(TMessage& m, TMouseButton button, TShiftState extra)
{
    // csNoStdEvents suppresses the OnMouse events, though the press state and clicks above still
    // update.
    if (controlStyle_.Contains(csNoStdEvents)) return;
    const TPoint p = LParamToPoint(m.LParam);
    // Shift comes from the key state in WParam, plus extra such as ssDouble.
    MouseDown(button, MouseKeysToShiftState(m.WParam) + extra, p.X, p.Y);
}

void TControl::DoMouseUp(TMessage& m, TMouseButton button)
{
    if (controlStyle_.Contains(csNoStdEvents)) return;
    const TPoint p = LParamToPoint(m.LParam);
    MouseUp(button, MouseKeysToShiftState(m.WParam), p.X, p.Y);
}

void TControl::WMMouseMove(TMessage& m)
{
    // Native behaviour runs before the user events, here and in each mouse handler.
    DefaultHandler(m);
    if (controlStyle_.Contains(csNoStdEvents)) return;
    const TPoint p = LParamToPoint(m.LParam);
    MouseMove(MouseKeysToShiftState(m.WParam), p.X, p.Y);
}

void TControl::WMLButtonDown(TMessage& m)
{
    DefaultHandler(m);
    d_->pressed = true;
    // clicked_ marks a press that may become a Click on release.
    if (controlStyle_.Contains(csClickEvents)) clicked_ = true;
    DoMouseDown(m, mbLeft, {});
}

void TControl::WMLButtonUp(TMessage& m)
{
    DefaultHandler(m);
    d_->pressed = false;
    if (clicked_) {
        clicked_ = false;
        // Click fires only for a release inside the client area: a press at (5,5) dragged out to
        // (-3,10) and released gives no Click. Click runs before OnMouseUp.
        if (ClientRect().Contains(LParamToPoint(m.LParam))) Click();
    }
    DoMouseUp(m, mbLeft);
}

void TControl::WMLButtonDblClk(TMessage& m)
{
    DefaultHandler(m);
    // clicked_ is not set here, so the release after a double click raises no Click.
    d_->pressed = true;
    if (controlStyle_.Contains(csClickEvents)) DblClick();
    DoMouseDown(m, mbLeft, {ssDouble});
}

void TControl::WMRButtonDown(TMessage& m)
{
    DefaultHandler(m);
    DoMouseDown(m, mbRight, {});
}

void TControl::WMRButtonUp(TMessage& m)
{
    DefaultHandler(m);
    DoMouseUp(m, mbRight);
}

void TControl::WMRButtonDblClk(TMessage& m)
{
    DefaultHandler(m);
    DoMouseDown(m, mbRight, {ssDouble});
}

void TControl::WMMButtonDown(TMessage& m)
{
    DefaultHandler(m);
    DoMouseDown(m, mbMiddle, m.Msg == WM_MBUTTONDBLCLK ? TShiftState{ssDouble} : TShiftState{});
}

void TControl::WMMButtonUp(TMessage& m)
{
    DefaultHandler(m);
    DoMouseUp(m, mbMiddle);
}

// The wheel turns the control under the mouse first, then its parents, until one of them
// takes it; only then does the window scroll by itself.
void TControl::WMMouseWheel(TMessage& m)
{
    m.Result = Perform(CM_MOUSEWHEEL, m.WParam, m.LParam);
    // A non-zero result from the bubbling stops the default scrolling.
    if (m.Result == 0) DefaultHandler(m);
}

void TControl::CMMouseWheel(TMessage& m)
{
    // The high word is the signed delta: 0xFF88 gives -120.
    const int delta = static_cast<int16_t>(HIWORD(m.WParam));
    const TShiftState shift = MouseKeysToShiftState(LOWORD(m.WParam));
    m.Result = 0;
    if (DoMouseWheel(shift, delta, LParamToPoint(m.LParam)))
        m.Result = 1;
    else if (parent_)
        m.Result = parent_->Perform(CM_MOUSEWHEEL, m.WParam, m.LParam);
}

void TControl::WMPaint(TMessage& m)
{
    // Controls with a canvas paint themselves; others use native painting.
    if (d_->canvas)
        Paint();
    else
        DefaultHandler(m);
}

void TControl::WMSize(TMessage&)
{
    if (!ComponentState().Contains(csLoading)) Resize();
}

void TControl::CMMouseEnter(TMessage&)
{
    if (OnMouseEnter && !Quiet()) OnMouseEnter(this);
}

void TControl::CMMouseLeave(TMessage&)
{
    if (OnMouseLeave && !Quiet()) OnMouseLeave(this);
}

void TControl::CMEnabledChanged(TMessage&) { Invalidate(); }

void TControl::CMVisibleChanged(TMessage&)
{
    // Without a parent, the widget is left as it is here; SetParent applies visible_ when the
    // control is placed.
    if (d_->widget && parent_) d_->widget->setVisible(visible_);
}

void TControl::CMTextChanged(TMessage&) { Invalidate(); }

void TControl::CMFontChanged(TMessage&) { Invalidate(); }

void TControl::CMColorChanged(TMessage&) { Invalidate(); }

void TControl::CMParentFontChanged(TMessage&)
{
    if (!parentFont_ || !parent_) return;
    // The flag keeps FontChanged from clearing parentFont_ during the Assign.
    changingFontFromParent_ = true;
    font_->Assign(*parent_->Font());
    changingFontFromParent_ = false;
}

void TControl::CMParentColorChanged(TMessage&)
{
    if (!parentColor_ || !parent_) return;
    SetColor(parent_->Color());
    // SetColor clears parentColor_, so it is restored afterwards.
    parentColor_ = true;
}

void TControl::Click()
{
    if (OnClick && !Quiet()) OnClick(this);
}

void TControl::DblClick()
{
    if (OnDblClick && !Quiet()) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown && !Quiet()) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y)
{
    if (OnMouseMove && !Quiet()) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseUp && !Quiet()) OnMouseUp(this, button, shift, x, y);
}

bool TControl::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos)
{
    constexpr int WheelDelta = 120;
    bool handled = false;
    // When OnMouseWheel handles the turn, the accumulator is left untouched.
    if (OnMouseWheel && !Quiet()) OnMouseWheel(this, shift, wheelDelta, mousePos, handled);
    if (handled) return true;
    int& acc = d_->wheelAccumulator;
    acc += wheelDelta;
    // Each full step of 120 raises one up or down event. Two +60 deltas raise nothing and then one
    // up; -250 raises two downs and leaves -10. The returned result is that of the last step only.
    while (std::abs(acc) >= WheelDelta) {
        const bool down = acc < 0;
        acc += down ? WheelDelta : -WheelDelta;
        handled = down ? DoMouseWheelDown(shift, mousePos) : DoMouseWheelUp(shift, mousePos);
    }
    return handled;
}

bool TControl::DoMouseWheelDown(TShiftState shift, TPoint mousePos)
{
    bool handled = false;
    if (OnMouseWheelDown && !Quiet()) OnMouseWheelDown(this, shift, mousePos, handled);
    return handled;
}

bool TControl::DoMouseWheelUp(TShiftState shift, TPoint mousePos)
{
    bool handled = false;
    if (OnMouseWheelUp && !Quiet()) OnMouseWheelUp(this, shift, mousePos, handled);
    return handled;
}

void TControl::Resize()
{
    if (OnResize && !Quiet()) OnResize(this);
}

TCustomForm* GetParentForm(const TControl* control)
{
    if (!control) return nullptr;
    while (control->Parent()) control = control->Parent();
    // Returns null when the top-most ancestor is not a form.
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(control));
}

char32_t GetAccelChar(const std::string& caption)
{
    const std::u32string s = utf8::Decode(caption);
    // Stops one short of the end, so a trailing & is ignored. "&&" is a literal ampersand and is
    // skipped: "Save && &Exit" gives 'E', "&&File" gives 0.
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != U'&') continue;
        if (s[i + 1] == U'&') {
            ++i;
            continue;
        }
        const char32_t c = s[i + 1];
        // ASCII letters are upper-cased directly; other characters go through QChar::toUpper.
        return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : QChar::toUpper(c);
    }
    return 0;
}

bool IsAccel(char32_t key, const std::string& caption)
{
    const char32_t accel = GetAccelChar(caption);
    // A caption without an accelerator never matches; the key is upper-cased the same way the
    // caption's character was.
    return accel != 0 && QChar::toUpper(key) == accel;
}
