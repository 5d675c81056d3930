/*
 * An event filter on the application object writes one name into two properties of each top-level
 * window when Qt reports its native surface created. The public function starts the filter only if
 * Qt runs on X11, and the application object owns it from then on.
 */
#include "x11_desktop_file.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

void set_utf8_property(Display* display, Window window, const char* name, const QByteArray& value) {
    const Atom property = XInternAtom(display, name, False);
    const Atom utf8_string = XInternAtom(display, "UTF8_STRING", False);
    // Format 8 marks the data as single bytes, so the length is a byte count: "é" counts as 2.
    // PropModeReplace drops any earlier value.
    XChangeProperty(display, window, property, utf8_string, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(value.constData()),
                    static_cast<int>(value.size()));
}

// Sets the hints on each top-level window once its X11 window exists, before it is mapped,
// so that the window manager has them when it first manages the window.
class DesktopFileHints : public QObject {
public:
    DesktopFileHints(Display* display, const QString& desktop_file_name)
        : QObject(qGuiApp)
        , display(display)
        , name(desktop_file_name.toUtf8()) {
        qGuiApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter sees the events of all the application's objects, so the type is tested
        // before the cast. A window whose native surface is created anew passes here again and
        // gets its properties back.
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated)
            if (auto* window = qobject_cast<QWindow*>(watched); window && window->isTopLevel())
                name_on(static_cast<Window>(window->winId()));
        // The event is only observed; returning true would keep it from its window.
        return false;
    }

private:
    void name_on(Window window) {
        set_utf8_property(display, window, "_KDE_NET_WM_DESKTOP_FILE", name);
        set_utf8_property(display, window, "_GTK_APPLICATION_ID", name);
    }

    Display* display;
    QByteArray name;
};

} // namespace

void name_desktop_file_on_x11_windows(const QString& desktop_file_name) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->display())
        new DesktopFileHints(x11->display(), desktop_file_name);
}
