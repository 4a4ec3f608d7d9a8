/*
 * Provides edit controls on top of Qt widgets. TCustomEdit keeps no text of its own: every
 * property goes to a TEditWindow in window_, which is either the QLineEdit-based window built here
 * or one from NewMultiLineWindow. Public positions count code points, while the window counts
 * UTF-16 units, so ToUtf16 and ToChars convert at each crossing. SetMultiLine replaces the window,
 * copies the old window's state into the new one and reattaches the bridge. Messages the control
 * leaves unhandled reach WindowDefault, which filters characters, turns clipboard keys into
 * messages and passes the rest to the window and then to native key handling.
 */
#include <algorithm>

#include <QApplication>
#include <QLineEdit>
#include <QVariant>

#include "platform/ui/QtControls.h"
#include "platform/ui/QtEditWindow.h"
#include "platform/ui/StdCtrls.h"

namespace {

// Positions in characters (code points) and in the UTF-16 units of a QString.
int ToUtf16(const QString& s, int chars)
{
    // A surrogate pair counts as one character. For "a😀b" (units a, high, low, b), chars=2 walks i
    // 0→1→3 and returns 3. A count past the end stops at s.size().
    int i = 0;
    for (; i < s.size() && chars > 0; --chars) i += (s[i].isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
    return i;
}

int ToChars(const QString& s, int utf16)
{
    // An offset inside a pair rounds up: in "a😀b", utf16=2 steps i 0→1→3 and returns 2.
    int chars = 0;
    for (int i = 0; i < utf16 && i < s.size(); ++chars) i += (s[i].isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
    return chars;
}

// Every position this window takes or returns is in UTF-16 units of the QLineEdit's text.
class TSingleLineWindow : public TEditWindow {
public:
    TSingleLineWindow(TControl* control, std::function<void()> onEdited) : w_(new TBridge<QLineEdit>(control))
    {
        w_->setFocusPolicy(Qt::StrongFocus);
        // 32767 is the value TCustomEdit::MaxLength reports as 0, meaning no limit.
        w_->setMaxLength(32767);
        // textEdited fires only on edits made in the widget, not on setText. TCustomEdit::SetText
        // therefore calls Change itself.
        QObject::connect(w_, &QLineEdit::textEdited, w_, std::move(onEdited));
    }

    QWidget* Widget() const override { return w_; }
    bool IsMultiLine() const override { return false; }
    QString Text() const override { return w_->text(); }
    void SetText(const QString& text) override { w_->setText(text); }
    int MaxLength() const override { return w_->maxLength(); }
    void SetMaxLength(int length) override { w_->setMaxLength(length); }
    bool ReadOnly() const override { return w_->isReadOnly(); }
    void SetReadOnly(bool readOnly) override { w_->setReadOnly(readOnly); }
    void SetPassword(bool password) override
    {
        w_->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    }
    void SetFrame(bool frame) override { w_->setFrame(frame); }
    // The line edit keeps a margin of 2 pixels beside its text and 1 above and below it.
    void SetTextPlacement(const QPoint& origin, Qt::Alignment alignment) override
    {
        Qt::Alignment vertical = alignment & Qt::AlignVertical_Mask;
        // An origin of (0,0) with top alignment centres the text vertically.
        if (origin.isNull() && vertical == Qt::AlignTop) vertical = Qt::AlignVCenter;
        const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
        w_->setAlignment(horizontal | vertical);
        // The built-in margins are subtracted so that origin counts from the widget's edge. Origin
        // (5,4) with AlignLeft|AlignTop gives margins (3,3,0,0). The right and bottom margins are
        // used only for right or bottom alignment.
        const int x = std::max(0, origin.x() - 2), y = std::max(0, origin.y() - 1);
        w_->setTextMargins(x, vertical == Qt::AlignTop ? y : 0, horizontal == Qt::AlignRight ? x : 0,
                           vertical == Qt::AlignBottom ? y : 0);
    }
    // The result is in UTF-16 units; CharAtPoint converts it.
    int CharAt(const QPoint& point) const override { return w_->cursorPositionAt(point); }
    // The line edit tells only where its caret is: the character's place is measured back
    // from there.
    QPoint CharPos(int offset) const override
    {
        const QRect caret = w_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QString text = w_->displayText();
        const int cursor = w_->cursorPosition();
        // With the caret at 5 and offset 2, the point lies left of the caret by the width of units
        // 2..5. displayText is measured, so a password field measures its mask characters.
        const int from = std::min(offset, cursor), to = std::max(offset, cursor);
        const int advance = w_->fontMetrics().horizontalAdvance(text.mid(from, to - from));
        return {caret.left() + (offset < cursor ? -advance : advance), caret.top()};
    }
    bool Modified() const override { return w_->isModified(); }
    void SetModified(bool modified) override { w_->setModified(modified); }
    int SelectionStart() const override
    {
        // With nothing selected, start and end both equal the cursor, so the selection length
        // reads as 0.
        return w_->hasSelectedText() ? w_->selectionStart() : w_->cursorPosition();
    }
    int SelectionEnd() const override
    {
        return w_->hasSelectedText() ? w_->selectionEnd() : w_->cursorPosition();
    }
    void Select(int from, int to) override
    {
        // An empty range only moves the caret; otherwise the selection starts at from and spans to
        // - from units.
        if (from == to)
            w_->setCursorPosition(from);
        else
            w_->setSelection(from, to - from);
    }
    QString SelectedText() const override { return w_->selectedText(); }
    void Insert(const QString& text) override { w_->insert(text); }
    void SelectAll() override { w_->selectAll(); }
    // The command is handed to EditCommand with a callback that deletes through QLineEdit::del.
    bool Command(UINT msg) override { return EditCommand(w_, msg, [this] { w_->del(); }); }

private:
    QLineEdit* w_;
};

}  // namespace

UINT ClipboardMessageOfKey(Word key, TShiftState shift)
{
    // Each shift state must match one modifier exactly, so Ctrl+Shift+V returns 0. Shift+Insert
    // pastes, Ctrl+Insert copies and Shift+Delete cuts.
    const bool ctrl = shift == TShiftState{ssCtrl}, shifted = shift == TShiftState{ssShift};
    if ((ctrl && key == 'V') || (shifted && key == VK_INSERT)) return WM_PASTE;
    if ((ctrl && key == 'C') || (ctrl && key == VK_INSERT)) return WM_COPY;
    if ((ctrl && key == 'X') || (shifted && key == VK_DELETE)) return WM_CUT;
    return 0;
}

std::unique_ptr<TEditWindow> NewSingleLineWindow(TControl* control, std::function<void()> onEdited)
{
    return std::make_unique<TSingleLineWindow>(control, std::move(onEdited));
}

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner)
{
    // A Qt application has to exist before the first widget is created.
    EnsureQtApplication();
    window_ = NewSingleLineWindow(this, EditedHandler());
    // This attachment is tied to the current widget, so SetMultiLine repeats it after replacing
    // the window.
    Impl().Attach(window_->Widget(), dynamic_cast<TBridgeBase*>(window_->Widget()));
    // Messages the control leaves unhandled fall through to WindowDefault.
    Impl().windowDefault = [this](TMessage& m) { return WindowDefault(m); };
    SetControlStyle({csClickEvents, csSetCaption, csDoubleClicks});
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
}

TCustomEdit::~TCustomEdit() = default;

std::function<void()> TCustomEdit::EditedHandler()
{
    // Each edit made in the widget reaches Change and so OnChange.
    return [this] { GuardedCall([this] { Change(); }); };
}

bool TCustomEdit::MultiLine() const { return window_->IsMultiLine(); }

void TCustomEdit::SetMultiLine(bool multiLine, bool wordWrap)
{
    // wordWrap matters only for a multi-line window. Changing it while single-line returns here
    // without storing it.
    if (multiLine == MultiLine() && (!multiLine || wordWrap == wordWrap_)) return;
    wordWrap_ = wordWrap;
    // The new window takes over everything the old one showed.
    const QString text = window_->Text();
    // These are UTF-16 offsets, the same units the new window's Select takes.
    const int from = window_->SelectionStart(), to = window_->SelectionEnd();
    const bool hadFocus = window_->Widget()->hasFocus();
    // old stays alive until the function returns so that its limits, read-only state and modified
    // flag can be copied.
    std::unique_ptr<TEditWindow> old = std::move(window_);
    window_ = multiLine ? NewMultiLineWindow(this, wordWrap, EditedHandler())
                        : NewSingleLineWindow(this, EditedHandler());
    window_->SetMaxLength(old->MaxLength());
    window_->SetReadOnly(old->ReadOnly());
    // Password and frame state come from the stored fields, since the window offers no getter for
    // them.
    window_->SetPassword(passwordChar_ != 0);
    window_->SetFrame(borderStyle_ != bsNone);
    ApplyTextPlacement();
    window_->SetModified(old->Modified());
    window_->SetText(text);
    window_->Select(from, to);
    Impl().Attach(window_->Widget(), dynamic_cast<TBridgeBase*>(window_->Widget()));
    // The new widget starts with its own palette, so the control's colour is applied again.
    ApplyBaseColor();
    if (hadFocus) window_->Widget()->setFocus();
}

void TCustomEdit::SetTextPlacement(TPoint origin, TAlignment horizontal, TTextLayout vertical)
{
    textOrigin_ = origin;
    textAlignment_ = horizontal;
    textLayout_ = vertical;
    ApplyTextPlacement();
}

void TCustomEdit::ApplyTextPlacement()
{
    // These arrays are indexed by textAlignment_ and textLayout_, so their entry order must follow
    // the order of those enums.
    static constexpr Qt::Alignment across[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    static constexpr Qt::Alignment upDown[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    window_->SetTextPlacement(QPoint(textOrigin_.X, textOrigin_.Y),
                              across[textAlignment_] | upDown[textLayout_]);
}

void TCustomEdit::SetWindowScrollBars(bool horizontal, bool vertical) { window_->SetScrollBars(horizontal, vertical); }

TMemo::TMemo(TComponent* owner) : TCustomEdit(owner)
{
    // A memo starts multi-line with word wrap at its default size of 185×89, keeping its position.
    SetMultiLine(true, true);
    SetBounds(Left(), Top(), 185, 89);
}

void TMemo::SetScrollBars(TScrollStyle style)
{
    scrollBars_ = style;
    // ssBoth turns on both scroll bars.
    SetWindowScrollBars(style == ssHorizontal || style == ssBoth, style == ssVertical || style == ssBoth);
}

// Enter breaks the line here instead of reaching the form's default button.
void TMemo::WMGetDlgCode(TMessage& m)
{
    TCustomEdit::WMGetDlgCode(m);
    // Asking for all keys keeps Enter in the memo instead of letting the dialog take it.
    if (wantReturns_) m.Result |= DLGC_WANTALLKEYS;
}

void TMemo::WMChar(TMessage& m)
{
    // A carriage return inserts CRLF and fires OnChange. On a read-only memo it is swallowed
    // without an edit.
    if (static_cast<char32_t>(m.WParam) == 13 && wantReturns_) {
        if (!ReadOnly()) {
            SetSelText("\r\n");
            Change();
        }
        return;
    }
    TCustomEdit::WMChar(m);
}

bool TCustomEdit::WindowDefault(TMessage& m)
{
    switch (m.Msg) {
    case WM_CHAR: {
        const auto ch = static_cast<char32_t>(m.WParam);
        // Control characters below 32, such as backspace, pass. Any other non-digit, such as '-',
        // beeps and is consumed.
        if (numbersOnly_ && ch >= 32 && (ch < '0' || ch > '9')) {
            QApplication::beep();
            return true;
        }
        // Ctrl+Enter types a line feed, which breaks the line of a multi-line window.
        if (ch == 10 && MultiLine()) {
            if (!window_->ReadOnly()) {
                SetSelText("\r\n");
                Change();
            }
            return true;
        }
        break;
    }
    case WM_KEYDOWN:
        // A clipboard key is sent as WM_PASTE, WM_COPY or WM_CUT, so keystrokes and messages take
        // one path.
        if (const UINT command = ClipboardMessageOfKey(static_cast<Word>(m.WParam), KeyDataToShiftState(m.LParam))) {
            Perform(command);
            return true;
        }
        break;
    default:
        // Messages the window does not handle go to native key handling with the edit's dialog
        // codes.
        if (window_->Command(m.Msg)) return true;
        break;
    }
    return NativeKeyDefault(Impl(), m, DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL);
}

std::string TCustomEdit::Text() const { return window_->Text().toStdString(); }

void TCustomEdit::SetText(const std::string& text)
{
    // Setting the same text sends no CM_TEXTCHANGED and fires no OnChange.
    if (text == Text()) return;
    window_->SetText(QString::fromStdString(text));
    Perform(CM_TEXTCHANGED);
    Change();
}

int TCustomEdit::MaxLength() const
{
    const int max = window_->MaxLength();
    // Together with SetMaxLength, 0 maps to no limit both ways: SetMaxLength(0) stores 32767,
    // which reads back as 0.
    return max >= 32767 ? 0 : max;
}

void TCustomEdit::SetMaxLength(int length) { window_->SetMaxLength(length <= 0 ? 32767 : length); }

bool TCustomEdit::ReadOnly() const { return window_->ReadOnly(); }

void TCustomEdit::SetReadOnly(bool readOnly) { window_->SetReadOnly(readOnly); }

void TCustomEdit::SetPasswordChar(char32_t ch)
{
    passwordChar_ = ch;
    window_->SetPassword(ch != 0);
}

void TCustomEdit::SetBorderStyle(TFormBorderStyle style)
{
    borderStyle_ = style;
    window_->SetFrame(style != bsNone);
}

bool TCustomEdit::Modified() const { return window_->Modified(); }

void TCustomEdit::SetModified(bool modified) { window_->SetModified(modified); }

int TCustomEdit::CharAtPoint(TPoint clientPoint) const
{
    // The point gives a UTF-16 offset, which is converted to a character index.
    return ToChars(window_->Text(), window_->CharAt(QPoint(clientPoint.X, clientPoint.Y)));
}

TPoint TCustomEdit::PosFromChar(int index) const
{
    const QPoint at = window_->CharPos(ToUtf16(window_->Text(), index));
    return {at.x(), at.y()};
}

int TCustomEdit::SelStart() const { return ToChars(window_->Text(), window_->SelectionStart()); }

void TCustomEdit::SetSelStart(int start)
{
    const int at = ToUtf16(window_->Text(), start);
    window_->Select(at, at);
}

int TCustomEdit::SelLength() const
{
    const QString text = window_->Text();
    // The length is measured in characters. Selecting all of "a😀b" spans units 0..4, which gives
    // 3.
    return ToChars(text, window_->SelectionEnd()) - ToChars(text, window_->SelectionStart());
}

void TCustomEdit::SetSelLength(int length)
{
    const QString text = window_->Text();
    const int start = SelStart();
    // A negative length is treated as 0 and leaves an empty selection at the start.
    window_->Select(ToUtf16(text, start), ToUtf16(text, start + std::max(0, length)));
}

std::string TCustomEdit::SelText() const { return window_->SelectedText().toStdString(); }

void TCustomEdit::SetSelText(const std::string& text) { window_->Insert(QString::fromStdString(text)); }

void TCustomEdit::SelectAll() { window_->SelectAll(); }

void TCustomEdit::ClearSelection() { window_->Command(WM_CLEAR); }

void TCustomEdit::Change()
{
    // While Quiet() holds, changes raise no OnChange.
    if (OnChange && !Quiet()) OnChange(this);
}

void TCustomEdit::DoEnter()
{
    // Focus gained by a left click leaves the caret where the click puts it instead of selecting
    // everything.
    if (autoSelect_ && !(QApplication::mouseButtons() & Qt::LeftButton)) SelectAll();
    TWinControl::DoEnter();
}

void TCustomEdit::CMColorChanged(TMessage& message)
{
    TWinControl::CMColorChanged(message);
    ApplyBaseColor();
}

void TCustomEdit::ApplyBaseColor()
{
    QWidget* w = window_->Widget();
    QPalette p = w->palette();
    // QPalette::Base is the background behind the text, so the control's Color shows there.
    p.setColor(QPalette::Base, ToQColor(Color()));
    w->setPalette(p);
}
