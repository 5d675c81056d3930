// The real desktop focus on an X server of the test's own: who has the keyboard, and the
// urgency hint that asks for attention, as another X client moves the keyboard about.
#include "desktop_focus.h"
#include "waits.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <functional>
#include <memory>

namespace {

// Another client of the X server, on a connection of its own, with a bare window that can
// take the keyboard from the program.
class OtherClient {
public:
    OtherClient()
        : display(XOpenDisplay(nullptr)) {
        if (!display)
            qFatal("cannot connect to the X server");
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 100, 100, 0, 0, 0);
        XMapWindow(display, window);
        XSync(display, False);
    }
    ~OtherClient() {
        XDestroyWindow(display, window);
        XCloseDisplay(display);
    }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    void take_keyboard() { give_keyboard_to(window); }
    void give_keyboard_to(Window target) {
        XSetInputFocus(display, target, RevertToPointerRoot, CurrentTime);
        XSync(display, False);
    }

    // Whether the WM_HINTS of `target`, as the X server has them now, carry the urgency hint.
    bool sees_urgency_hint(Window target) {
        XWMHints* hints = XGetWMHints(display, target);
        const bool urgent = hints && (hints->flags & XUrgencyHint);
        if (hints)
            XFree(hints);
        return urgent;
    }

private:
    Display* display;
    Window window;
};

// Waits until the X server has handled every request the program has sent it.
void sync_program_with_server() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    XSync(x11->display(), False);
}

} // namespace

class TestDesktopFocus : public QObject {
    Q_OBJECT

    QtDesktopFocus focus;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<OtherClient> other;

    Window window_id() const { return static_cast<Window>(window->winId()); }

    // Whether `condition` comes true within `wait_milliseconds`.
    static bool comes_true(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, wait_milliseconds);
    }

    // Whether the program gets the keyboard once the other client hands it to its window.
    bool program_gets_the_keyboard() {
        other->give_keyboard_to(window_id());
        return comes_true([&] { return focus.program_has_keyboard() && window->isActiveWindow(); });
    }

private slots:
    void init() {
        other = std::make_unique<OtherClient>();
        window = std::make_unique<QWidget>();
        window->resize(200, 100);
        window->show();
        QVERIFY2(QTest::qWaitForWindowExposed(window.get(), wait_milliseconds),
                 "the program's window was not shown");
    }

    void cleanup() {
        window.reset();
        other.reset();
    }

    void the_program_has_the_keyboard_only_while_its_window_does() {
        QVERIFY2(program_gets_the_keyboard(), "the program did not get the keyboard");

        other->take_keyboard();
        QVERIFY2(comes_true([&] { return !focus.program_has_keyboard(); }),
                 "the program still says it has the keyboard after another client took it");

        QVERIFY2(program_gets_the_keyboard(), "the program did not get the keyboard back");
    }

    void asking_for_attention_marks_the_window_until_it_gets_the_keyboard() {
        QVERIFY2(program_gets_the_keyboard(), "the program did not get the keyboard");
        other->take_keyboard();
        QVERIFY2(comes_true([&] { return !window->isActiveWindow(); }),
                 "the program's window stayed active after another client took the keyboard");

        focus.ask_for_attention(*window);
        QVERIFY2(comes_true([&] { return other->sees_urgency_hint(window_id()); }),
                 "asking for attention set no urgency hint");
        // Events other than the activation, such as a repaint, leave the hint alone.
        window->update();
        QTest::qWait(200);
        QVERIFY2(other->sees_urgency_hint(window_id()),
                 "the urgency hint went while another client had the keyboard");

        QVERIFY2(program_gets_the_keyboard(), "the program did not get the keyboard back");
        QVERIFY2(comes_true([&] { return !other->sees_urgency_hint(window_id()); }),
                 "the urgency hint stayed once the window had the keyboard");
    }

    void a_window_with_the_keyboard_is_not_marked() {
        QVERIFY2(program_gets_the_keyboard(), "the program did not get the keyboard");

        focus.ask_for_attention(*window);
        sync_program_with_server();

        QVERIFY2(!other->sees_urgency_hint(window_id()),
                 "a window that has the keyboard got the urgency hint");
    }
};

QTEST_MAIN(TestDesktopFocus)
#include "tst_desktop_focus.moc"
