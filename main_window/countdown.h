#pragma once

#include "timers.h"

#include <QString>

#include <functional>
#include <optional>

// The count of one-second ticks from five minutes down to the next quiz. Each tick is
// scheduled when the previous one has run, so at most one is ever pending.
class Countdown {
public:
    static constexpr int length_seconds = 300;
    static constexpr int tick_milliseconds = 1000;

    Countdown(Timers& timers, std::function<void(const QString& text)> show_text,
              std::function<void()> expired);

    // (Re)starts the count at five minutes, cancelling the pending tick.
    void start_timed_quiz();
    // One tick: shows the time left and schedules the next tick, or at zero shows
    // "Quiz time!" and reports the expiry.
    void update_countdown();

    int time_remaining = 0;
    // The most recently scheduled tick; kept after it has run.
    std::optional<TimerHandle> timer_id;

private:
    Timers& timers;
    std::function<void(const QString&)> show_text;
    std::function<void()> expired;
};

// "Next quiz in: MM:SS" for a positive number of seconds.
QString countdown_text(int seconds);
