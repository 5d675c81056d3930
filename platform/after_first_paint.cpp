#include "after_first_paint.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the window until it is exposed: its native window exists once it is shown, and Qt
// paints it while the expose event is delivered, so a call queued from there runs after the
// paint. A window already exposed has been painted.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, QObject& receiver, std::function<void()> callback)
        : QObject(&window)
        , window(window)
        , receiver(&receiver)
        , callback(std::move(callback)) {
        QWindow* handle = window.windowHandle();
        if (window.isVisible() && handle && handle->isExposed())
            call_back();
        else if (window.isVisible() && handle)
            handle->installEventFilter(this);
        else
            window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window && event->type() == QEvent::Show && window.windowHandle()) {
            window.removeEventFilter(this);
            window.windowHandle()->installEventFilter(this);
        } else if (watched != &window && event->type() == QEvent::Expose &&
                   static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            call_back();
        }
        return false;
    }

private:
    void call_back() {
        if (receiver)
            QMetaObject::invokeMethod(receiver, callback, Qt::QueuedConnection);
        deleteLater();
    }

    QWidget& window;
    QPointer<QObject> receiver;
    std::function<void()> callback;
};

} // namespace

void call_after_first_paint(QWidget& window, QObject& receiver, std::function<void()> callback) {
    new FirstPaintWatch(window, receiver, std::move(callback));
}
