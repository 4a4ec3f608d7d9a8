#include "platform/ui/ScreenInput.h"
#include "platform/ui/ScreenKeys.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QWindow>

#include "platform/ui/QtControls.h"

// Qt's entry for input from the window system, exported for its own test library.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);

namespace {

QWindow* WindowReceiving(QPoint global)
{
    if (QWidget* grabber = QWidget::mouseGrabber()) return grabber->window()->windowHandle();
    return QGuiApplication::topLevelAt(global);
}

} // namespace

namespace {

// The time of the window system's last mouse event; Qt makes a double click of two presses
// close in time.
int lastMouseTime = 0;

void DeliverScreenMouse(TScreenMouseAction action, TPoint screenPoint, TMouseButton button, int sinceLast)
{
    EnsureQtApplication();
    static Qt::MouseButtons held;
    const QPoint global(screenPoint.X, screenPoint.Y);
    QWindow* window = WindowReceiving(global);
    const Qt::MouseButton qtButton = QtButtonOf(button);
    QEvent::Type type = QEvent::MouseMove;
    if (action == smPress) type = QEvent::MouseButtonPress, held |= qtButton;
    if (action == smRelease) type = QEvent::MouseButtonRelease, held &= ~qtButton;
    lastMouseTime += sinceLast;
    if (!window) return; // nothing of the program is there to hear it
    qt_handleMouseEvent(window, window->mapFromGlobal(QPointF(global)), QPointF(global), held,
                        action == smMove ? Qt::NoButton : qtButton, type, Qt::NoModifier, lastMouseTime);
    QCoreApplication::processEvents();
}

// Far apart in time, so that two clicks never make a double click.
constexpr int kApart = 10000;
// Close in time: the second press of a double click.
constexpr int kAtOnce = 1;

} // namespace

void ScreenMouse(TScreenMouseAction action, TPoint screenPoint, TMouseButton button)
{
    DeliverScreenMouse(action, screenPoint, button, kApart);
}

void ScreenClick(TPoint screenPoint, TMouseButton button)
{
    ScreenMouse(smPress, screenPoint, button);
    ScreenMouse(smRelease, screenPoint, button);
}

void ScreenDoubleClick(TPoint screenPoint)
{
    ScreenMouse(smPress, screenPoint);
    for (const TScreenMouseAction action : {smRelease, smPress, smRelease})
        DeliverScreenMouse(action, screenPoint, mbLeft, kAtOnce);
}

void ScreenKey(Word key, TShiftState shift)
{
    EnsureQtApplication();
    QWindow* window = QGuiApplication::focusWindow();
    if (!window) return; // no window of the program is active to hear it
    const char32_t ch = CharOfKey(key, shift);
    const QString text = ch ? QString::fromUcs4(&ch, 1) : QString();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        qt_handleKeyEvent(window, type, QtKeyOf(key), QtModifiersOf(shift), text, false, 1);
    QCoreApplication::processEvents();
}

void ActivateWindowOf(TControl* form)
{
    form->Impl().Widget()->window()->activateWindow();
    QCoreApplication::processEvents();
}

void RestMouseOver(TControl* control, TPoint clientPoint)
{
    QWidget* widget = control->Impl().Widget();
    const QPoint local(clientPoint.X, clientPoint.Y);
    QHelpEvent event(QEvent::ToolTip, local, widget->mapToGlobal(local));
    QCoreApplication::sendEvent(widget, &event);
}
