/*
 * Keeps each waiting timer in a table under its handle. Cancelling and firing both take the entry
 * out, so whichever comes first wins and the other finds nothing.
 */
#include "timers.h"

#include <QTimer>

TimerHandle QtTimers::start_single_shot(int milliseconds, std::function<void()> callback) {
    const TimerHandle handle = next_handle++;
    auto* timer = new QTimer(&timer_parent);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::CoarseTimer);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [this, handle, callback = std::move(callback)] { fire(handle, callback); });
    pending.insert(handle, timer);
    timer->start(milliseconds);
    return handle;
}

void QtTimers::cancel(TimerHandle handle) {
    if (QTimer* timer = pending.take(handle))
        timer->deleteLater();
}

void QtTimers::fire(TimerHandle handle, const std::function<void()>& callback) {
    // A cancelled timer lives until its deferred deletion; should it still time out, the missing
    // entry stops the callback.
    QTimer* timer = pending.take(handle);
    if (!timer)
        return;
    // The callback may schedule the next tick; the spent timer goes once control returns.
    timer->deleteLater();
    callback();
}
