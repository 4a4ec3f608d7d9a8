/*
 * Adapts a Qt combo box to the control's combo-box behaviour: where the list opens, owner-drawn
 * items, edit selection counted in characters, typed completion and open and close notices. The
 * constructor gives the box one shared proxy style and puts a watcher on the list's popup widget.
 * The watcher turns show and hide into CN_COMMAND messages, which WndProc passes through CNCommand
 * to DropDown and CloseUp. Owner-drawn rows go through a delegate that calls PaintItem, and
 * PaintItem points Canvas at a temporary bitmap while DrawItem runs. KeyPress folds the key's case
 * and, with completion on, picks the first item that starts with the typed text; a box without an
 * edit gathers its letters in filter_ instead.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"
#include "platform/ui/CustomComboBox.h"
#include "platform/ui/QtControls.h"
#include "platform/ui/QtSimpleComboList.h"
#include "platform/ui/WindowCanvas.h"

namespace {

// The list of a combo box drops below the box, as the desktop's does, also where the style
// would lay it over the box. A style sheet could ask the same, but it would take over the
// colours the box is given.
class TComboListBelowStyle : public QProxyStyle {
public:
    // Parented to the application object, so the style is deleted along with it; the QPointer in
    // ComboListBelowStyle then reads null.
    TComboListBelowStyle() { setParent(qApp); }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Zero for SH_ComboBox_Popup asks for a plain list below the box, not a popup placed over
        // the current item; every other hint comes from the base style.
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle* ComboListBelowStyle()
{
    // All boxes share this one style. If it has been deleted, the QPointer is null and a new style
    // is made.
    static QPointer<TComboListBelowStyle> style;
    if (!style) style = new TComboListBelowStyle;
    return style;
}

// Treats the control's widget as a QComboBox; a null widget gives a null pointer.
QComboBox* Combo(const TControl* control) { return static_cast<QComboBox*>(control->Impl().widget); }

// Turns a UTF-16 position into a count of code points. For "a😀b", position 3 gives 2, because the
// emoji takes two UTF-16 units.
int CharsBefore(const QString& s, int utf16)
{
    return static_cast<int>(s.left(utf16).toStdU32String().size());
}

// Reverses CharsBefore: the UTF-16 length of the first `chars` code points. For "a😀b", 2 gives 3;
// a negative count gives 0, and a count past the end gives the whole length.
int Utf16Of(const QString& s, int chars)
{
    return static_cast<int>(
        QString::fromStdU32String(s.toStdU32String().substr(0, std::max(0, chars))).size());
}

// TDateTime counts in days, so this is half a second.
constexpr TDateTime kFilterPause = 0.5 / 86400.0; // typed letters of a list box gather this long

// Owner-drawn items: each is painted by the control into an image of the item's size.
class TOwnerDrawDelegate : public QStyledItemDelegate {
public:
    // The delegate does not own combo_; Qt parents it to the combo widget.
    TOwnerDrawDelegate(TCustomComboBox* combo, QObject* parent) : QStyledItemDelegate(parent), combo_(combo)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Each row is painted into a new bitmap the size of the row, then copied onto the view at
        // the row's top-left corner.
        TBitmap item(option.rect.width(), option.rect.height());
        TOwnerDrawState state;
        // A selected row is passed to the control as both selected and focused.
        if (option.state & QStyle::State_Selected) state = state + odSelected + odFocused;
        if (!(option.state & QStyle::State_Enabled)) state = state + odDisabled;
        GuardedCall([&] { combo_->PaintItem(index.row(), item, state); });
        painter->drawImage(option.rect.topLeft(), item.Qt().image);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        int height = 0;
        GuardedCall([&] { height = combo_->MeasuredItemHeight(index.row()); });
        // The width comes from the base delegate and the height from the control. The height stays
        // 0 if the guarded call does not finish.
        return {QStyledItemDelegate::sizeHint(option, index).width(), height};
    }

private:
    TCustomComboBox* combo_;
};

} // namespace

// Tells the control when its list opens and closes.
struct TComboListWatch : QObject {
    explicit TComboListWatch(TCustomComboBox* combo) : combo(combo) {}

    // Show maps to CBN_DROPDOWN and Hide to CBN_CLOSEUP, with the code in the high word of WPARAM,
    // where CNCommand reads it with HIWORD. The event is never consumed.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            const Word code = event->type() == QEvent::Show ? CBN_DROPDOWN : CBN_CLOSEUP;
            GuardedCall([&] { combo->Perform(CN_COMMAND, static_cast<WPARAM>(code) << 16, 0); });
        }
        return QObject::eventFilter(watched, event);
    }

    TCustomComboBox* combo;
};

TCustomComboBox::TCustomComboBox(TComponent* owner)
    : TComboBox(owner), itemBitmap_(std::make_unique<TBitmap>(1, 1)),
      listWatch_(std::make_unique<TComboListWatch>(this))
{
    // The list drops below the box and shows DropDownCount items.
    Combo(this)->setStyle(ComboListBelowStyle());
    // The filter sits on the view's parent, the popup container that is shown and hidden, not on
    // the view itself.
    Combo(this)->view()->parentWidget()->installEventFilter(listWatch_.get());
}

TCustomComboBox::~TCustomComboBox()
{
    // The filter is removed only while the widget still exists.
    simpleList_.reset();
    if (QComboBox* w = Combo(this)) w->view()->parentWidget()->removeEventFilter(listWatch_.get());
}

void TCustomComboBox::SetStyle(TComboBoxStyle style)
{
    TComboBox::SetStyle(style);
    QComboBox* w = Combo(this);
    // Only this file's own delegate is swapped back to a plain one; any other delegate is left in
    // place.
    if (IsOwnerDrawn())
        w->setItemDelegate(new TOwnerDrawDelegate(this, w));
    else if (dynamic_cast<TOwnerDrawDelegate*>(w->itemDelegate()))
        w->setItemDelegate(new QStyledItemDelegate(w));
    // The stored limit is applied again so that a line edit present after the style change gets
    // it.
    SetMaxLength(maxLength_);
    // Only csSimple keeps a simple list; every other style drops it.
    if (style != csSimple)
        simpleList_.reset();
    else if (!simpleList_)
        simpleList_ = std::make_unique<TSimpleComboList>(this);
}

void TCustomComboBox::SetCharCase(TEditCharCase charCase)
{
    charCase_ = charCase;
    // The case is always stored, but existing text is converted only for an editable box. Going
    // back to ecNormal leaves the text as it is.
    if (charCase == ecNormal || !IsEditable()) return;
    SetText(charCase == ecUpperCase ? AnsiUpperCase(Text()) : AnsiLowerCase(Text()));
}

void TCustomComboBox::SetMaxLength(int length)
{
    // Negative values become 0. Zero means no limit and is given to Qt as 32767.
    maxLength_ = std::max(0, length);
    if (QLineEdit* edit = Combo(this)->lineEdit()) edit->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

void TCustomComboBox::SetItemHeight(int height)
{
    // Zero or negative heights are ignored.
    if (height <= 0) return;
    itemHeight_ = height;
    Invalidate();
}

int TCustomComboBox::SelStart() const
{
    const QLineEdit* edit = Combo(this)->lineEdit();
    if (!edit) return 0;
    // With a selection this is the selection's start, otherwise the cursor position, counted in
    // code points. It is 0 without a line edit.
    return CharsBefore(edit->text(),
                       edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition());
}

void TCustomComboBox::SetSelStart(int start)
{
    if (QLineEdit* edit = Combo(this)->lineEdit()) edit->setCursorPosition(Utf16Of(edit->text(), start));
}

int TCustomComboBox::SelLength() const
{
    const QLineEdit* edit = Combo(this)->lineEdit();
    if (!edit || !edit->hasSelectedText()) return 0;
    // The length in code points is the difference of the two ends, so a surrogate pair counts as
    // one.
    return CharsBefore(edit->text(), edit->selectionEnd()) -
           CharsBefore(edit->text(), edit->selectionStart());
}

void TCustomComboBox::SetSelLength(int length)
{
    QLineEdit* edit = Combo(this)->lineEdit();
    if (!edit) return;
    // The selection keeps its start and runs from there for `length` code points; a negative
    // length selects nothing.
    const int start = SelStart();
    const int from = Utf16Of(edit->text(), start);
    edit->setSelection(from, Utf16Of(edit->text(), start + std::max(0, length)) - from);
}

void TCustomComboBox::SelectAll()
{
    if (QLineEdit* edit = Combo(this)->lineEdit()) edit->selectAll();
}

int TCustomComboBox::CharAtPoint(TPoint clientPoint) const
{
    QLineEdit* edit = Combo(this)->lineEdit();
    if (!edit) return 0;
    // Maps a point in the combo's client coordinates into the line edit's coordinates before
    // finding the character under it.
    const QPoint inEdit = edit->mapFrom(Combo(this), QPoint(clientPoint.X, clientPoint.Y));
    return CharsBefore(edit->text(), edit->cursorPositionAt(inEdit));
}

// During PaintItem this is the item bitmap's canvas. At any other time it is the 1×1 bitmap's
// canvas, so a canvas is always available.
TCanvas* TCustomComboBox::Canvas() const { return paintCanvas_ ? paintCanvas_ : itemBitmap_->Canvas(); }

void TCustomComboBox::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case CN_COMMAND:
        CNCommand(message);
        return;
    case CB_SETDROPPEDWIDTH:
        droppedWidth_ = static_cast<int>(message.WParam);
        Combo(this)->view()->setMinimumWidth(droppedWidth_);
        // The result is the list's real width, never narrower than the box: with Width 120 and
        // WParam 80 it is 120.
        message.Result = std::max(Width(), droppedWidth_);
        return;
    case CB_GETDROPPEDWIDTH:
        message.Result = std::max(Width(), droppedWidth_);
        return;
    case WM_SETFOCUS:
        // The letters typed before the box last took the focus were meant for another
        // choice (a grid's list editor opens on one cell after the other): the search
        // starts afresh, however soon the first letter comes.
        filter_.clear();
        TComboBox::WndProc(message);
        return;
    // The base handler runs first; then a simple list picks the item under the click.
    case WM_LBUTTONDOWN: {
        TComboBox::WndProc(message);
        const TPoint at = LParamToPoint(message.LParam);
        if (simpleList_) simpleList_->PickAt(at.X, at.Y);
        return;
    }
    default:
        TComboBox::WndProc(message);
    }
}

void TCustomComboBox::CNCommand(TMessage& message)
{
    switch (HIWORD(message.WParam)) {
    case CBN_DROPDOWN:
        DropDown();
        break;
    case CBN_CLOSEUP:
        CloseUp();
        break;
    default:
        break;
    }
}

void TCustomComboBox::DropDown()
{
    // Quiet suppresses the handler.
    if (OnDropDown && !Quiet()) OnDropDown(this);
}

void TCustomComboBox::CloseUp()
{
    if (OnCloseUp && !Quiet()) OnCloseUp(this);
}

char32_t TCustomComboBox::FoldCase(char32_t key) const
{
    // Control keys below 32 pass unchanged. A key is encoded as UTF-8, case-converted and decoded,
    // and it is kept as it was if the conversion does not give exactly one code point.
    if (charCase_ == ecNormal || key < 32) return key;
    const std::string one = utf8::Encode(std::u32string(1, key));
    const std::u32string folded =
        utf8::Decode(charCase_ == ecUpperCase ? AnsiUpperCase(one) : AnsiLowerCase(one));
    return folded.size() == 1 ? folded[0] : key;
}

void TCustomComboBox::KeyPress(char32_t& key)
{
    TComboBox::KeyPress(key);
    // Folding happens after the base handler, so completion sees the folded key.
    key = FoldCase(key);
    if (!autoComplete_ || key < 32) return;
    std::string typed;
    if (IsEditable()) {
        // Completion applies to text typed at the end; typing inside the text is plain typing.
        const int length = Length(Text());
        // Returns when the selection ends before the end of the text.
        if (SelStart() + SelLength() < length) return;
        // The text before SelStart (Copy is 1-based) plus the new key, so the key replaces the
        // selection: "Ap" with the cursor at 2 and "p" typed gives "App".
        typed = Copy(Text(), 1, SelStart());
    } else {
        // Letters more than half a second apart start a new search.
        if (Now() - lastTyped_ >= kFilterPause) filter_.clear();
        lastTyped_ = Now();
        typed = filter_;
    }
    utf8::Append(typed, key);
    // A box without an edit always swallows the key. filter_ changes only on a match, so a letter
    // that matches nothing is dropped from the search.
    if (CompleteTo(typed) || !IsEditable()) key = 0;
}

bool TCustomComboBox::CompleteTo(const std::string& typed)
{
    const int length = Length(typed);
    int index = -1;
    // Compares case-insensitively on the first `length` characters, and the lowest index wins.
    for (int i = 0; i < Items()->Count() && index < 0; ++i)
        if (AnsiCompareText(Copy(Items()->Strings(i), 1, length), typed) == 0) index = i;
    if (index < 0) return false;
    // Computed before SetItemIndex, which would make it always false.
    const bool changed = index != ItemIndex();
    const std::string before = Text();
    SetItemIndex(index);
    if (IsEditable()) {
        // Keeps the letters as typed and adds the rest of the item. Typed "ap" and item "Apple"
        // give "apple" with "ple" selected, so the next key replaces the completion.
        const std::string completed = typed + Copy(Items()->Strings(index), length + 1, INT32_MAX);
        SetText(completed);
        SetSelStart(length);
        SetSelLength(Length(completed) - length);
    } else {
        filter_ = typed;
    }
    // Click and Select fire when the picked item changed; otherwise Change fires only if the text
    // differs.
    if (changed) {
        Click();
        Select();
    } else if (Text() != before) {
        Change();
    }
    return true;
}

void TCustomComboBox::PaintItem(int index, TBitmap& target, TOwnerDrawState state)
{
    TCanvas* canvas = target.Canvas();
    const bool selected = state.Contains(odSelected);
    canvas->Font()->Assign(*Font());
    // Selected items use the highlight colours; others use the control's font colour and colour.
    canvas->Font()->SetColor(selected ? clHighlightText : Font()->Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(selected ? clHighlight : Color());
    // Puts paintCanvas_ back on every exit, including an exception from DrawItem, which also keeps
    // nested painting correct.
    struct TRestore {
        TCanvas*& current;
        TCanvas* saved;
        ~TRestore() { current = saved; }
    } restore{paintCanvas_, paintCanvas_};
    paintCanvas_ = canvas;
    DrawItem(index, Rect(0, 0, target.Width(), target.Height()), state);
}

int TCustomComboBox::MeasuredItemHeight(int index)
{
    int height = itemHeight_;
    // Only csOwnerDrawVariable asks MeasureItem; every other style uses itemHeight_. The result is
    // at least 1.
    if (Style() == csOwnerDrawVariable) MeasureItem(index, height);
    return std::max(1, height);
}

void TCustomComboBox::DrawItem(int index, TRect rect, TOwnerDrawState state)
{
    // An OnDrawItem handler replaces the default drawing entirely.
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    Canvas()->FillRect(rect);
    // Index -1, with no item picked, gets only the fill.
    if (index >= 0 && index < Items()->Count())
        Canvas()->TextOut(rect.Left + 2, rect.Top, Items()->Strings(index));
}

void TCustomComboBox::MeasureItem(int index, int& height)
{
    if (OnMeasureItem) OnMeasureItem(this, index, height);
}

// A simple box has no list to open: its list is always there.
void TCustomComboBox::KeyDown(Word& key, TShiftState shift)
{
    TComboBox::KeyDown(key, shift);
    // F4, Alt+Up and Alt+Down would open a list, and a simple box has none to open.
    if (simpleList_ && (key == VK_F4 || (shift.Contains(ssAlt) && (key == VK_UP || key == VK_DOWN)))) key = 0;
}

void TCustomComboBox::WMPaint(TMessage& message)
{
    // The simple list is updated first, then default painting runs, and an owner-drawn box draws
    // its item over the edit field last.
    if (simpleList_) simpleList_->ShowCurrent();
    DefaultHandler(message);
    if (IsOwnerDrawn()) PaintOwnerDrawnEdit();
}

// The colour is the background of the typed text and of the list.
void TCustomComboBox::CMColorChanged(TMessage& message)
{
    TComboBox::CMColorChanged(message);
    QComboBox* w = Combo(this);
    QPalette palette = w->palette();
    // QPalette::Base is the background of both the typed text and the list.
    palette.setColor(QPalette::Base, ToQColor(Color()));
    w->setPalette(palette);
    if (QLineEdit* edit = w->lineEdit()) edit->setPalette(palette);
    if (simpleList_) simpleList_->FollowColor();
}

// The picked item stands in the box drawn the way the list draws it.
void TCustomComboBox::PaintOwnerDrawnEdit()
{
    QComboBox* w = Combo(this);
    QStyleOptionComboBox option;
    option.initFrom(w);
    // Asks for the field of a box without an edit, the area where the picked item is shown.
    option.editable = false;
    const QRect field =
        w->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, w);
    if (field.isEmpty()) return;
    TBitmap item(field.width(), field.height());
    // odComboBoxEdit marks drawing for the box rather than the list. ItemIndex may be -1.
    TOwnerDrawState state{odComboBoxEdit};
    if (Focused()) state = state + odSelected + odFocused;
    if (!Enabled()) state = state + odDisabled;
    PaintItem(ItemIndex(), item, state);
    TWindowCanvas canvas(this);
    canvas.Draw(field.x(), field.y(), &item);
}
