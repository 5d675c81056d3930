#pragma once

#include "timers.h"

#include <QList>

// Timers that run only when a test fires them, in the order they were started.
class ManualTimers final : public Timers {
public:
    TimerHandle start_single_shot(int milliseconds, std::function<void()> callback) override {
        pending.append({next_handle, milliseconds, std::move(callback)});
        return next_handle++;
    }
    void cancel(TimerHandle handle) override {
        pending.removeIf([&](const Pending& timer) { return timer.handle == handle; });
    }

    qsizetype pending_count() const { return pending.size(); }
    int next_delay() const { return pending.first().milliseconds; }

    // Runs the earliest pending timer; false when none is pending.
    bool fire_next() {
        if (pending.isEmpty())
            return false;
        const Pending timer = pending.takeFirst();
        timer.callback();
        return true;
    }

private:
    struct Pending {
        TimerHandle handle;
        int milliseconds;
        std::function<void()> callback;
    };
    QList<Pending> pending;
    TimerHandle next_handle = 1;
};
