/*
 * Implements the windowed control: the parent that owns child controls, keeps their tab order,
 * lays them out by Align and Anchors, and carries the keyboard focus, scroll bars and timers. One
 * process-wide pointer holds the focused control, and SetKeyboardFocus is the only place shown
 * that moves it, sending WM_KILLFOCUS and WM_SETFOCUS around the change. Key messages go through
 * the CN_ step first, where the form may take Tab, arrows, Enter and Escape as dialog keys. They
 * then reach the WM_ handlers, where a KeyPreview form and the control's events may consume or
 * change the key, and finally DefaultHandler. Scroll bars are Qt bars that only report user
 * actions as WM_HSCROLL/WM_VSCROLL; the control itself moves them through SetScrollInfo.
 */
#include <QApplication>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

#include "platform/ui/FloatingWindow.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"
#include "platform/ui/QtControls.h"

namespace {

// The one control that has the keyboard focus across all windows, or null; reset when it or any
// ancestor is destroyed.
TWinControl* gFocused = nullptr;

// A floating window never takes the focus (a drop-down's keyboard stays with its edit), so
// a control inside one that asks for the focus, as a grid does on every press, keeps
// working without it.
bool InFloatingWindow(const TControl* control)
{
    while (control->Parent()) control = control->Parent();
    // Walks to the topmost parent first, so a control nested at any depth inside a floating window
    // counts.
    return dynamic_cast<const TFloatingWindow*>(control) != nullptr;
}

}  // namespace

TWinControl* FocusedControl() { return gFocused; }

void SetKeyboardFocus(TWinControl* control)
{
    // Setting the same control again sends no focus messages at all.
    if (gFocused == control) return;
    TWinControl* old = gFocused;
    gFocused = control;
    if (old) old->Perform(WM_KILLFOCUS, reinterpret_cast<WPARAM>(control));
    // The WM_KILLFOCUS handler may itself move the focus; when it did, that newer move wins and
    // this one stops here.
    if (!control || gFocused != control) return;
    QWidget* w = control->Impl().Widget();
    // The style marks the focus of some controls (check boxes, combo boxes, buttons) only in
    // a window where the focus was moved by keyboard, and ours moves it itself: so every
    // window shows it, and where typing goes is never hidden.
    w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    // Qt's focus change can re-enter the focus code, so the check below sends WM_SETFOCUS only if
    // the focus is still ours afterwards.
    if (!w->hasFocus()) w->setFocus(Qt::OtherFocusReason);
    if (gFocused == control) control->Perform(WM_SETFOCUS, reinterpret_cast<WPARAM>(old));
}

// Plays our key messages into the control's native Qt widget through its bridge, for controls
// whose widget does the typing itself; returns false only for messages that are not key messages,
// which the caller then handles.
bool NativeKeyDefault(TControlPrivate& d, TMessage& m, LRESULT dialogCode)
{
    const Qt::KeyboardModifiers modifiers = QtModifiersOf(KeyDataToShiftState(m.LParam));
    switch (m.Msg) {
    case WM_GETDLGCODE: m.Result = dialogCode; return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        // The keys that type a control character act through that character.
        const Word key = static_cast<Word>(m.WParam);
        // These keys arrive again as WM_CHAR (8, 9, 13, 27), so passing the key-down too would act
        // twice.
        if (key == VK_BACK || key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE || key == VK_PACKET) return true;
        QKeyEvent event(QEvent::KeyPress, QtKeyOf(key), modifiers);
        d.bridge->NativeKey(&event);
        return true;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        QKeyEvent event(QEvent::KeyRelease, QtKeyOf(static_cast<Word>(m.WParam)), modifiers);
        d.bridge->NativeKey(&event);
        return true;
    }
    case WM_CHAR: {
        const auto ch = static_cast<char32_t>(m.WParam);
        int key = Qt::Key_unknown;
        switch (ch) {
        case 8: key = Qt::Key_Backspace; break;
        case 9: key = Qt::Key_Tab; break;
        case 13: key = Qt::Key_Return; break;
        case 27: key = Qt::Key_Escape; break;
        default:
            // Any other control character (such as Ctrl+letter codes) has no Qt text key and is
            // dropped; printable characters go as text with Key_unknown.
            if (ch < 32) return true;
        }
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString::fromUcs4(&ch, 1));
        d.bridge->NativeKey(&event);
        return true;
    }
    default: return false;
    }
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl()
{
    // Marks this control and every descendant as being destroyed before any of them is deleted, so
    // their handlers can see it while the tree is torn down.
    TWinControl::Destroying();
    if (TCustomForm* form = GetParentForm(this); form && form != this) form->DefocusControl(this, true);
    // ContainsControl is true for this control itself as well as its descendants, so the global
    // focus never points at freed memory.
    if (ContainsControl(gFocused)) gFocused = nullptr;
    while (!controls_.empty()) delete controls_.back();
    // Leaves the parent's tab order while still a windowed control; TControl's destructor
    // no longer knows that it was one.
    if (Parent()) Parent()->RemoveControl(this);
}

// True when this control or any child is inside an event; windowed children extend the check down
// their own subtrees.
bool TWinControl::HandlingEvent() const
{
    return TControl::HandlingEvent() ||
           std::any_of(controls_.begin(), controls_.end(), [](const TControl* c) { return c->HandlingEvent(); });
}

void TWinControl::Destroying()
{
    TControl::Destroying();
    for (TControl* c : controls_) c->Destroying();
}

void TWinControl::InsertControl(TControl* control)
{
    // New windowed children go to the end of the tab order; graphic controls take no part in it.
    control->parent_ = this;
    controls_.push_back(control);
    if (auto* win = dynamic_cast<TWinControl*>(control)) tabList_.push_back(win);
}

void TWinControl::RemoveControl(TControl* control)
{
    if (auto* win = dynamic_cast<TWinControl*>(control)) {
        // Taking the focus away first keeps the form from holding an active control that is no
        // longer its child.
        if (TCustomForm* form = GetParentForm(this)) form->DefocusControl(win, true);
        std::erase(tabList_, win);
    }
    std::erase(controls_, control);
    control->parent_ = nullptr;
}

bool TWinControl::ContainsControl(const TControl* control) const
{
    // Walks up from the given control, so a control contains itself; null gives false.
    for (; control; control = control->Parent())
        if (control == this) return true;
    return false;
}

bool TWinControl::Focused() const { return gFocused == this; }

bool TWinControl::CanFocus() const
{
    // Every control from this one up to, but not including, the form must be visible and enabled;
    // a form itself passes when it is its own parent form.
    const TCustomForm* form = GetParentForm(this);
    if (!form) return false;
    for (const TControl* c = this; c != form; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

void TWinControl::SetFocus()
{
    TCustomForm* form = GetParentForm(this);
    // A control inside a floating window quietly stays without focus instead of throwing, since a
    // grid there asks for it on every press.
    if (!form && InFloatingWindow(this)) return;
    if (!form) throw EInvalidOperation("Control '" + Name() + "' has no parent window");
    form->FocusControl(this);
}

int TWinControl::TabOrder() const
{
    if (!Parent()) return -1;
    const auto& list = Parent()->tabList_;
    // The index in the parent's list of windowed children; -1 without a parent.
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int order)
{
    if (!Parent()) return;
    auto& list = Parent()->tabList_;
    std::erase(list, this);
    // Clamped after removal: with three other children, an order of 10 puts the control last, at
    // 3, and -2 puts it first.
    order = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + order, this);
}

// Depth first: each control is followed by all its windowed descendants before its next sibling,
// which is the order Tab walks through the whole form.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const
{
    for (TWinControl* c : tabList_) {
        list.push_back(c);
        c->GetTabOrderList(list);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                                          bool checkParent) const
{
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    if (list.empty()) return nullptr;
    const int count = static_cast<int>(list.size());
    int start = static_cast<int>(std::find(list.begin(), list.end(), current) - list.begin());
    // A current control not in the list (null included) starts the walk so that the first step
    // lands on the first entry going forward, or the last going back.
    if (start == count) start = goForward ? count - 1 : 0;
    int i = start;
    do {
        // Wraps around: with four entries and current at 1, forward checks 2, 3, 0 and then 1
        // itself, so the current control is returned when it is the only candidate.
        i = goForward ? (i + 1) % count : (i + count - 1) % count;
        TWinControl* c = list[i];
        if (c->CanFocus() && (!checkTabStop || c->TabStop()) && (!checkParent || c->Parent() == this)) return c;
    } while (i != start);
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop)
{
    // Without tab-stop checks the search keeps to direct children of this control, so ignoring
    // TabStop never jumps into nested containers.
    if (TWinControl* next = FindNextControl(current, goForward, checkTabStop, !checkTabStop)) next->SetFocus();
}

void TWinControl::SelectFirst()
{
    TCustomForm* form = GetParentForm(this);
    if (!form) return;
    TWinControl* first = FindNextControl(nullptr, true, true, false);
    // Prefers a control with TabStop; failing that, any control that can take the focus becomes
    // the form's active control.
    if (!first) first = FindNextControl(nullptr, true, false, false);
    if (first) form->SetActiveControl(first);
}

void TWinControl::Broadcast(TMessage& message)
{
    // Iterates over a copy, so a handler that adds or removes children does not break the loop;
    // the first child to set a nonzero Result ends the broadcast.
    for (TControl* c : std::vector<TControl*>(controls_)) {
        c->WndProc(message);
        if (message.Result != 0) return;
    }
}

void TWinControl::HandleNeeded()
{
    if (handleCreated_) return;
    Impl().Widget();
    // Marked before CreateWnd so that a call back into HandleNeeded from there returns at once
    // instead of creating twice.
    handleCreated_ = true;
    CreateWnd();
    // Children get their handles after the parent, in tab order, over a copy of the list in case
    // CreateWnd code changes it.
    for (TWinControl* c : std::vector<TWinControl*>(tabList_)) c->HandleNeeded();
}

void TWinControl::Realign()
{
    TRect r = ClientRect();
    AlignControls(r);
}

namespace {

// The sort key of an aligned control: nearest to its edge first.
int AlignOrder(const TControl* c)
{
    switch (c->Align()) {
    case alTop: return c->Top();
    // Negated so that the control lowest down sorts first: bottoms at 300 and 250 give keys -300
    // and -250, and the 300 one takes the bottom edge.
    case alBottom: return -(c->Top() + c->Height());
    case alLeft: return c->Left();
    case alRight: return -(c->Left() + c->Width());
    default: return 0;
    }
}

// One side of an anchored control: its start and length after the parent's size changed by `delta`.
void Anchor(bool nearSide, bool farSide, int delta, int& start, int& length)
{
    // Both sides anchored stretch; only the far side moves by the whole change; neither side moves
    // by half, keeping the control centred. With delta 40, right-only shifts by 40 and unanchored
    // shifts by 20; near-side-only stays put.
    if (farSide && nearSide)
        length += delta;
    else if (farSide)
        start += delta;
    else if (!nearSide)
        start += delta / 2;
}

}  // namespace

void TWinControl::AlignControls(TRect& rect)
{
    // Setting a child's bounds can call back into Realign; the flag makes those nested calls
    // return without redoing the layout.
    if (aligning_) return;
    aligning_ = true;
    // Top and bottom controls take the full width first, then left and right ones fill the height
    // that is left, and every alClient control gets the same remaining rectangle. The caller's
    // rect ends as that remaining space.
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        std::vector<TControl*> list;
        for (TControl* c : controls_)
            if (c->Align() == align && c->Visible()) list.push_back(c);
        // Stable, so controls at the same edge position keep their order in the child list.
        std::stable_sort(list.begin(), list.end(),
                         [](const TControl* a, const TControl* b) { return AlignOrder(a) < AlignOrder(b); });
        for (TControl* c : list) {
            const int w = c->Width(), h = c->Height();
            switch (align) {
            case alTop: c->SetBounds(rect.Left, rect.Top, rect.Width(), h), rect.Top += h; break;
            case alBottom: c->SetBounds(rect.Left, rect.Bottom - h, rect.Width(), h), rect.Bottom -= h; break;
            case alLeft: c->SetBounds(rect.Left, rect.Top, w, rect.Height()), rect.Left += w; break;
            case alRight: c->SetBounds(rect.Right - w, rect.Top, w, rect.Height()), rect.Right -= w; break;
            default: c->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height()); break;
            }
        }
    }
    const TRect client = ClientRect();
    for (TControl* c : controls_) {
        const TControlPrivate& d = c->Impl();
        const TAnchors a = c->Anchors();
        // Aligned controls, controls without a recorded anchor base, and the default left-and-top
        // anchors keep their bounds; the rest are recomputed from the recorded bounds and parent
        // size, not from their current ones, so rounding never accumulates.
        if (c->Align() != alNone || !d.anchorKnown || a == TAnchors{akLeft, akTop}) continue;
        TRect b = d.anchorBounds;
        int left = b.Left, width = b.Width(), top = b.Top, height = b.Height();
        Anchor(a.Contains(akLeft), a.Contains(akRight), client.Width() - d.anchorParentSize.cx, left, width);
        Anchor(a.Contains(akTop), a.Contains(akBottom), client.Height() - d.anchorParentSize.cy, top, height);
        c->SetBounds(left, top, width, height);
    }
    aligning_ = false;
}

TRect TWinControl::ClientRect() const
{
    const TControlPrivate& d = Impl();
    int w = Width(), h = Height();
    // Only bars both created and shown take room; a hidden bar leaves the full size.
    if (d.bars[SB_VERT] && d.barShown[SB_VERT]) w -= d.bars[SB_VERT]->width();
    if (d.bars[SB_HORZ] && d.barShown[SB_HORZ]) h -= d.bars[SB_HORZ]->height();
    // Clamped at zero, so a control narrower than its bar gives an empty rectangle rather than a
    // negative one.
    return Rect(0, 0, std::max(0, w), std::max(0, h));
}

namespace {

// Our scroll-bar model on a Qt bar: Windows positions run Min to Max - Page + 1.
void ApplyScrollInfo(QScrollBar* bar, const TScrollInfo& info)
{
    // Blocking the bar's signals keeps these programmatic changes from coming back to the control
    // as scroll messages.
    QSignalBlocker block(bar);
    // Qt's maximum is the last position the thumb can reach: Min 0, Max 99, Page 10 gives 0..90. A
    // Page of 0 uses Max itself, and the range never falls below Min.
    bar->setRange(info.Min, std::max(info.Min, info.Page > 0 ? info.Max - info.Page + 1 : info.Max));
    bar->setPageStep(std::max(1, info.Page));
    bar->setSingleStep(1);
    bar->setValue(info.Pos);
    bar->setSliderPosition(info.Pos);
}

}  // namespace

void TWinControl::SetScrollInfo(int bar, const TScrollInfo& info)
{
    TControlPrivate& d = Impl();
    if (bar != SB_HORZ && bar != SB_VERT) return;
    TScrollInfo s = info;
    const int last = s.Page > 0 ? s.Max - s.Page + 1 : s.Max;
    // Clamped the same way as the Qt range above, so the stored position is always one the bar can
    // show.
    s.Pos = std::clamp(s.Pos, s.Min, std::max(s.Min, last));
    // Stored even without a bar, so ShowScrollBar can apply it when it creates the bar later.
    d.scroll[bar] = s;
    if (d.bars[bar]) ApplyScrollInfo(d.bars[bar], s);
}

TScrollInfo TWinControl::GetScrollInfo(int bar) const
{
    const TControlPrivate& d = Impl();
    if (bar != SB_HORZ && bar != SB_VERT) return {};
    TScrollInfo s = d.scroll[bar];
    // The slider position differs from the value while the thumb is dragged, which is what
    // WM_..SCROLL thumb-track handlers read.
    s.TrackPos = d.bars[bar] ? d.bars[bar]->sliderPosition() : s.Pos;
    return s;
}

void TWinControl::ScrollWindow(int dx, int dy, const TRect& rect)
{
    Impl().ScrollBuffer(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), dx, dy);
}

int TWinControl::ScrollMessagePos(const TMessage& message) const
{
    const Word low = HIWORD(message.WParam);
    const int tracked = GetScrollInfo(message.Msg == WM_HSCROLL ? SB_HORZ : SB_VERT).TrackPos;
    // The message carries only 16 bits. When they match the tracked position, the full value is
    // used: tracked 70000 has low word 4464, so a word of 4464 returns 70000.
    if (static_cast<Word>(tracked) == low) return tracked;
    // A message sent without the bar (Perform) carries the whole position.
    return static_cast<int16_t>(low);
}

void ConnectScrollMessages(QScrollBar* b, const std::function<void(Word code, int pos)>& send)
{
    QObject::connect(b, &QAbstractSlider::actionTriggered, b, [b, send](int action) {
        // The bar moves only when the control sets its position.
        Word code = SB_ENDSCROLL;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
        case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
        case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
        case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
        case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
        case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
        default: return;
        }
        // Qt has already moved the slider for the action when it reports it; setting it back to
        // the value leaves the bar where it was, and the message carries the current position.
        b->setSliderPosition(b->value());
        send(code, b->value());
        send(SB_ENDSCROLL, b->value());
    });
    // Each drag step reports the thumb's position as SB_THUMBTRACK; only the release sends
    // SB_THUMBPOSITION and SB_ENDSCROLL.
    QObject::connect(b, &QAbstractSlider::sliderMoved, b, [send](int pos) { send(SB_THUMBTRACK, pos); });
    QObject::connect(b, &QAbstractSlider::sliderReleased, b, [b, send] {
        send(SB_THUMBPOSITION, b->sliderPosition());
        send(SB_ENDSCROLL, b->sliderPosition());
    });
}

void TWinControl::ShowScrollBar(int bar, bool show)
{
    TControlPrivate& d = Impl();
    if (bar != SB_HORZ && bar != SB_VERT) return;
    if (show && !d.bars[bar]) {
        // Created on first show only; hiding a bar that was never created does nothing.
        auto* b = new QScrollBar(bar == SB_HORZ ? Qt::Horizontal : Qt::Vertical, d.Widget());
        b->setFocusPolicy(Qt::NoFocus);
        b->setTracking(false);
        b->setStyleSheet(d.barStyleSheet);
        d.bars[bar] = b;
        ApplyScrollInfo(b, d.scroll[bar]);
        const UINT msg = bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
        // The weak reference lets a bar signal that arrives after the control is gone be dropped
        // instead of messaging freed memory.
        TWeakRef<TWinControl> ref(this);
        ConnectScrollMessages(b, [ref, msg](Word code, int pos) {
            if (TWinControl* c = ref.Get())
                GuardedCall([&] { c->Perform(msg, (static_cast<WPARAM>(static_cast<Word>(pos)) << 16) | code, 0); });
        });
    }
    if (!d.bars[bar] || d.barShown[bar] == show) return;
    d.barShown[bar] = show;
    d.bars[bar]->setVisible(show);
    // Showing or hiding a bar changes the client rectangle, so the bars are placed again and the
    // children realigned.
    d.LayoutScrollBars();
    Realign();
    Invalidate();
}

void TWinControl::SetScrollBarLook(TScrollBarLook look, TColor color, int width)
{
    TControlPrivate& d = Impl();
    if (look == sblStandard) {
        d.barStyleSheet.clear();
        d.barThickness = 0;
    } else {
        const QString track = ToQColor(color == clNone ? clWindow : color).name();
        const QString thumb = ToQColor(clBtnShadow).name();
        const QString lit = ToQColor(clHighlight).name();
        // Zero or negative widths become 1 pixel.
        d.barThickness = std::max(1, width);
        d.barStyleSheet = QStringLiteral("QScrollBar { background: %1; border: none; }"
                                         "QScrollBar:vertical { width: %2px; }"
                                         "QScrollBar:horizontal { height: %2px; }"
                                         "QScrollBar::handle { background: %3; min-width: 12px; min-height: 12px; }"
                                         "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }"
                                         "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
                              .arg(track)
                              .arg(d.barThickness)
                              .arg(thumb);
        // This look also lights the thumb with the highlight colour when the mouse is over it.
        if (look == sblEncarta) d.barStyleSheet += QStringLiteral("QScrollBar::handle:hover { background: %1; }").arg(lit);
    }
    // Applied to bars that already exist; bars created later pick up the stored sheet in
    // ShowScrollBar.
    for (QScrollBar* b : d.bars)
        if (b) b->setStyleSheet(d.barStyleSheet);
    d.LayoutScrollBars();
    Realign();
    Invalidate();
}

// Drags the thumb as a user would: moving it while held down sends SB_THUMBTRACK, and a release
// sends SB_THUMBPOSITION and SB_ENDSCROLL. Hidden or missing bars are ignored.
void DragThumb(TWinControl* control, int bar, int position, bool release)
{
    QScrollBar* b = (bar == SB_HORZ || bar == SB_VERT) ? control->Impl().bars[bar] : nullptr;
    if (!b || !b->isVisible()) return;
    b->setSliderDown(true);
    b->setSliderPosition(position);
    if (release) b->setSliderDown(false);
}

void TWinControl::EnableScrollBar(int bar, bool enable)
{
    TControlPrivate& d = Impl();
    if ((bar == SB_HORZ || bar == SB_VERT) && d.bars[bar]) d.bars[bar]->setEnabled(enable);
}

bool TWinControl::ScrollBarShown(int bar) const
{
    const TControlPrivate& d = Impl();
    return (bar == SB_HORZ || bar == SB_VERT) && d.bars[bar] && d.barShown[bar];
}

bool TWinControl::ScrollBarEnabled(int bar) const
{
    const TControlPrivate& d = Impl();
    return (bar == SB_HORZ || bar == SB_VERT) && d.bars[bar] && d.bars[bar]->isEnabled();
}

void TWinControl::SetTimer(int id, int milliseconds)
{
    TControlPrivate& d = Impl();
    EnsureQtApplication();
    // One timer per id: calling again with the same id restarts that timer with the new interval
    // instead of adding a second one.
    auto& timer = d.timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        TWeakRef<TWinControl> ref(this);
        QObject::connect(timer.get(), &QTimer::timeout, [ref, id] {
            if (TWinControl* c = ref.Get()) GuardedCall([&] { c->Perform(WM_TIMER, static_cast<WPARAM>(id), 0); });
        });
    }
    // Intervals of 0 or less become 1 millisecond.
    timer->start(std::max(1, milliseconds));
}

// Destroying the timer stops it; an id never set is ignored.
void TWinControl::KillTimer(int id) { Impl().timers.erase(id); }

void TWinControl::WndProc(TMessage& message)
{
    if (message.Msg == WM_SETFOCUS) {
        TCustomForm* form = GetParentForm(this);
        // A form that refuses this control as its focused control swallows the WM_SETFOCUS, so no
        // OnEnter-style handling runs below.
        if (form && !form->SetFocusedControl(this)) return;
    }
    TControl::WndProc(message);
}

void TWinControl::Dispatch(TMessage& m)
{
    switch (m.Msg) {
    case WM_SETFOCUS: return WMSetFocus(m);
    case WM_KILLFOCUS: return WMKillFocus(m);
    case WM_KEYDOWN: return WMKeyDown(m);
    case WM_KEYUP:
    case WM_SYSKEYUP: return WMKeyUp(m);
    case WM_CHAR: return WMChar(m);
    case WM_SYSKEYDOWN: return WMSysKeyDown(m);
    case WM_SYSCHAR: return WMSysChar(m);
    case WM_GETDLGCODE: return WMGetDlgCode(m);
    case WM_HSCROLL: return WMHScroll(m);
    case WM_VSCROLL: return WMVScroll(m);
    case WM_TIMER: return WMTimer(m);
    case CN_KEYDOWN:
    case CN_SYSKEYDOWN: return CNKeyDown(m);
    case CN_KEYUP: return CNKeyUp(m);
    case CN_CHAR: return CNChar(m);
    case CN_SYSCHAR: return CNSysChar(m);
    case CM_ENTER: return CMEnter(m);
    case CM_EXIT: return CMExit(m);
    case CM_DIALOGKEY: return CMDialogKey(m);
    case CM_DIALOGCHAR: return CMDialogChar(m);
    case CM_FOCUSCHANGED: return CMFocusChanged(m);
    default: return TControl::Dispatch(m);
    }
}

void TWinControl::DefaultHandler(TMessage& message) { TControl::DefaultHandler(message); }

// A key message goes first to a form with KeyPreview, then to the control's own handler;
// a handler that clears the key consumes it.
template <typename TKey>
bool TWinControl::PassKey(TMessage& m, bool (TWinControl::*formStep)(TMessage&),
                          const std::function<void(TKey&)>& handler)
{
    TCustomForm* form = GetParentForm(this);
    // The form gets the same step first, so a KeyPreview form's handlers run before the control's
    // own; a form never previews keys sent to itself.
    if (form && form != this && form->KeyPreview() && (static_cast<TWinControl*>(form)->*formStep)(m)) return true;
    if (ControlStyle().Contains(csNoStdEvents)) return false;
    auto key = static_cast<TKey>(m.WParam);
    handler(key);
    // The handler may change the key, and the changed key is what DefaultHandler then sees: an
    // OnKeyPress that turns 'a' into 'A' types 'A'. A key set to 0 is consumed.
    m.WParam = key;
    return key == 0;
}

bool TWinControl::DoKeyDown(TMessage& m)
{
    return PassKey<Word>(m, &TWinControl::DoKeyDown,
                         [&](Word& key) { KeyDown(key, KeyDataToShiftState(m.LParam)); });
}

bool TWinControl::DoKeyUp(TMessage& m)
{
    return PassKey<Word>(m, &TWinControl::DoKeyUp, [&](Word& key) { KeyUp(key, KeyDataToShiftState(m.LParam)); });
}

bool TWinControl::DoKeyPress(TMessage& m)
{
    return PassKey<char32_t>(m, &TWinControl::DoKeyPress, [&](char32_t& key) { KeyPress(key); });
}

void TWinControl::KeyDown(Word& key, TShiftState shift)
{
    if (OnKeyDown && !Quiet()) OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(Word& key, TShiftState shift)
{
    if (OnKeyUp && !Quiet()) OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char32_t& key)
{
    if (OnKeyPress && !Quiet()) OnKeyPress(this, key);
}

void TWinControl::DoEnter()
{
    if (OnEnter && !Quiet()) OnEnter(this);
}

void TWinControl::DoExit()
{
    if (OnExit && !Quiet()) OnExit(this);
}

void TWinControl::WMSetFocus(TMessage& m) { DefaultHandler(m); }
void TWinControl::WMKillFocus(TMessage& m) { DefaultHandler(m); }

void TWinControl::WMKeyDown(TMessage& m)
{
    if (!DoKeyDown(m)) DefaultHandler(m);
}

void TWinControl::WMKeyUp(TMessage& m)
{
    if (!DoKeyUp(m)) DefaultHandler(m);
}

void TWinControl::WMChar(TMessage& m)
{
    if (!DoKeyPress(m)) DefaultHandler(m);
}

void TWinControl::WMSysKeyDown(TMessage& m)
{
    if (!DoKeyDown(m)) DefaultHandler(m);
}

void TWinControl::WMSysChar(TMessage& m) { DefaultHandler(m); }
void TWinControl::WMGetDlgCode(TMessage& m) { DefaultHandler(m); }
void TWinControl::WMHScroll(TMessage& m) { DefaultHandler(m); }
void TWinControl::WMVScroll(TMessage& m) { DefaultHandler(m); }
void TWinControl::WMTimer(TMessage& m) { DefaultHandler(m); }

// A key the control does not want goes to its form first, as a dialog key (Tab, the
// arrows, Enter, Escape).
void TWinControl::CNKeyDown(TMessage& m)
{
    // Assumes the form takes the key; only keys that reach the end are passed on to the control
    // with Result 0.
    m.Result = 1;
    const auto key = static_cast<Word>(m.WParam);
    LRESULT mask = 0;
    switch (key) {
    case VK_TAB: mask = DLGC_WANTTAB; break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: mask = DLGC_WANTARROWS; break;
    case VK_RETURN:
    case VK_EXECUTE:
    case VK_ESCAPE:
    case VK_CANCEL: mask = DLGC_WANTALLKEYS; break;
    default: break;
    }
    // A key is a dialog key only when the control neither asks for it through CM_WANTSPECIALKEY
    // nor claims its class in WM_GETDLGCODE; Tab in a control without DLGC_WANTTAB goes to the
    // form.
    if (mask && Perform(CM_WANTSPECIALKEY, key, m.LParam) == 0 && (Perform(WM_GETDLGCODE) & mask) == 0) {
        TCustomForm* form = GetParentForm(this);
        if (form && form->Perform(CM_DIALOGKEY, key, m.LParam) != 0) return;
    }
    m.Result = 0;
}

void TWinControl::CNKeyUp(TMessage& m) { m.Result = 0; }

void TWinControl::CNChar(TMessage& m)
{
    m.Result = 1;
    // A control that does not want characters lets the form try them as dialog characters, such as
    // accelerators, before they are typed.
    if ((Perform(WM_GETDLGCODE) & DLGC_WANTCHARS) == 0) {
        TCustomForm* form = GetParentForm(this);
        if (form && form->Perform(CM_DIALOGCHAR, m.WParam, m.LParam) != 0) return;
    }
    m.Result = 0;
}

void TWinControl::CNSysChar(TMessage& m)
{
    m.Result = 0;
    // Alt+Space is left unhandled; any other Alt character is offered to the form.
    if (m.WParam == ' ') return;
    if (TCustomForm* form = GetParentForm(this)) m.Result = form->Perform(CM_DIALOGCHAR, m.WParam, m.LParam);
}

void TWinControl::CMEnter(TMessage&) { DoEnter(); }
void TWinControl::CMExit(TMessage&) { DoExit(); }
// Each of these goes to the children in turn until one sets a nonzero Result.
void TWinControl::CMDialogKey(TMessage& m) { Broadcast(m); }
void TWinControl::CMDialogChar(TMessage& m) { Broadcast(m); }
void TWinControl::CMFocusChanged(TMessage& m) { Broadcast(m); }

void TWinControl::CMFontChanged(TMessage& m)
{
    TControl::CMFontChanged(m);
    TMessage notify{CM_PARENTFONTCHANGED};
    // Only direct children are told; one message object is passed to all of them.
    for (TControl* c : controls_) c->WndProc(notify);
}

void TWinControl::CMColorChanged(TMessage& m)
{
    TControl::CMColorChanged(m);
    TMessage notify{CM_PARENTCOLORCHANGED};
    for (TControl* c : controls_) c->WndProc(notify);
}

void TWinControl::WMSize(TMessage& m)
{
    // The bars are placed first so that Realign lays the children out in the client area that
    // remains.
    Impl().LayoutScrollBars();
    Realign();
    TControl::WMSize(m);
}

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) { CreateControlCanvas(); }

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) { CreateControlCanvas(); }
