#include "desktop_focus.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

Display* x11_display() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// The ICCCM urgency hint in WM_HINTS, which Qt does not set itself: QWindow::alert()
// asks the window manager for _NET_WM_STATE_DEMANDS_ATTENTION instead, and some window
// managers refuse that for a window in full view.
void set_urgency_hint(QWidget& window, bool urgent) {
    Display* display = x11_display();
    if (!display || !window.windowHandle())
        return;
    const auto id = static_cast<Window>(window.winId());
    XWMHints* hints = XGetWMHints(display, id);
    XWMHints fresh{};
    XWMHints* target = hints ? hints : &fresh;
    if (urgent)
        target->flags |= XUrgencyHint;
    else
        target->flags &= ~XUrgencyHint;
    XSetWMHints(display, id, target);
    if (hints)
        XFree(hints);
    XFlush(display);
}

// Takes the urgency hint off a window once it becomes active, then goes.
class ClearUrgencyOnActivation : public QObject {
public:
    explicit ClearUrgencyOnActivation(QWidget& window)
        : QObject(&window)
        , window(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            set_urgency_hint(window, false);
            window.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window;
};

} // namespace

bool QtDesktopFocus::program_has_keyboard() const {
    return QGuiApplication::focusWindow() != nullptr;
}

void QtDesktopFocus::ask_for_attention(QWidget& window) {
    if (window.isActiveWindow())
        return;
    QApplication::alert(&window);
    set_urgency_hint(window, true);
    new ClearUrgencyOnActivation(window);
}
