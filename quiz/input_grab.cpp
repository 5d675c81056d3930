/*
 * Watches events application-wide and swallows user input on its way to widgets outside the holder
 * and outside dialogs. set() and release() change the guarded pointer that eventFilter() reads for
 * each event, so once the holder is destroyed everything passes again.
 */
#include "input_grab.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

namespace {

// Leave and HoverLeave are not counted, so a control highlighted before the grab can still lose
// its highlight.
bool is_user_input(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::Enter:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

InputGrab::InputGrab() {
    qApp->installEventFilter(this);
}

InputGrab::~InputGrab() {
    qApp->removeEventFilter(this);
}

void InputGrab::set(QWidget* window) {
    // A drop-down list left open in another window would otherwise stay clickable.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    grab_window = window;
}

void InputGrab::release(QWidget* window) {
    if (grab_window == window)
        grab_window = nullptr;
}

bool InputGrab::reaches_holder(const QWidget* target) const {
    const QWidget* window = target->window();
    return window == grab_window || grab_window->isAncestorOf(window) ||
           qobject_cast<const QDialog*>(window);
}

// Judged by its parent, since a popup is a window of its own; one without a parent is closed too.
void InputGrab::close_if_outside_holder(QWidget* popup) const {
    const QWidget* owner = popup->parentWidget();
    // Queued because the Show event is still being delivered; if the popup is destroyed first, the
    // call is dropped.
    if (popup->windowType() == Qt::Popup && !(owner && reaches_holder(owner)))
        QMetaObject::invokeMethod(popup, &QWidget::close, Qt::QueuedConnection);
}

bool InputGrab::eventFilter(QObject* watched, QEvent* event) {
    if (grab_window && event->type() == QEvent::Show && watched->isWidgetType())
        close_if_outside_holder(static_cast<QWidget*>(watched));
    // Native window objects are not widgets, so their events pass; the input is judged when Qt
    // hands it to a widget.
    if (!grab_window || !is_user_input(event->type()) || !watched->isWidgetType())
        return false;
    if (reaches_holder(static_cast<QWidget*>(watched)))
        return false;
    // Only a press brings the holder forward, not a move or release; the press itself is still
    // dropped.
    if (event->type() == QEvent::MouseButtonPress) {
        grab_window->raise();
        grab_window->activateWindow();
    }
    return true;
}
