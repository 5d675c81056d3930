#pragma once

#include <QHash>
#include <QObject>

#include <cstdint>
#include <functional>

class QTimer;

using TimerHandle = std::uint64_t;

// One-shot timers of the event loop. Cancelling a timer that already ran, or was
// cancelled before, does nothing.
class Timers {
public:
    virtual ~Timers() = default;
    virtual TimerHandle start_single_shot(int milliseconds, std::function<void()> callback) = 0;
    virtual void cancel(TimerHandle handle) = 0;
};

class QtTimers final : public Timers {
public:
    TimerHandle start_single_shot(int milliseconds, std::function<void()> callback) override;
    void cancel(TimerHandle handle) override;

private:
    void fire(TimerHandle handle, const std::function<void()>& callback);

    QObject timer_parent; // owns every timer, spent ones included, so none outlives this object
    QHash<TimerHandle, QTimer*> pending;
    TimerHandle next_handle = 1;
};
