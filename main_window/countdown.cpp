/*
 * Counts down by single-shot timers that each schedule the next, and calls expired at zero.
 */
#include "countdown.h"

Countdown::Countdown(Timers& timers, std::function<void(const QString& text)> show_text,
                     std::function<void()> expired)
    : timers(timers)
    , show_text(std::move(show_text))
    , expired(std::move(expired)) {}

void Countdown::start_timed_quiz() {
    if (timer_id)
        timers.cancel(*timer_id);
    // Shows "05:00" at once and expires 300 ticks later.
    time_remaining = length_seconds;
    update_countdown();
}

void Countdown::update_countdown() {
    if (time_remaining > 0) {
        show_text(countdown_text(time_remaining));
        time_remaining -= 1;
        timer_id = timers.start_single_shot(tick_milliseconds, [this] { update_countdown(); });
    } else {
        show_text(QStringLiteral("Quiz time!"));
        // Called last, so that expired may itself restart the count.
        expired();
    }
}

QString countdown_text(int seconds) {
    // 65 seconds give "01:05".
    return QStringLiteral("Next quiz in: %1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
