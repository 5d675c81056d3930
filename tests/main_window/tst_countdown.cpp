/*
 * Checks the countdown by itself, without a window: its texts, its restart and its end. Timers
 * fired by hand replace the clock, and two callbacks collect the texts shown and count the
 * expiries.
 */
#include "countdown.h"
#include "manual_timers.h"

#include <QTest>

class TestCountdown : public QObject {
    Q_OBJECT

private slots:
    void text_is_minutes_and_seconds_zero_padded_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("five minutes") << 300 << "Next quiz in: 05:00";
        QTest::newRow("one tick in") << 299 << "Next quiz in: 04:59";
        QTest::newRow("mid count") << 133 << "Next quiz in: 02:13";
        QTest::newRow("a minute") << 60 << "Next quiz in: 01:00";
        QTest::newRow("seconds only") << 7 << "Next quiz in: 00:07";
    }

    void text_is_minutes_and_seconds_zero_padded() {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(countdown_text(seconds), text);
    }

    void restarting_cancels_the_pending_tick_and_keeps_the_handle_of_a_spent_one() {
        ManualTimers timers;
        QStringList shown;
        int expiries = 0;
        Countdown countdown(
            timers, [&](const QString& text) { shown.append(text); }, [&] { ++expiries; });
        QVERIFY(!countdown.timer_id);

        countdown.start_timed_quiz();
        const TimerHandle first = *countdown.timer_id;
        // The start shows 05:00 and takes off the first second at once, so 299 remain while the
        // first tick is pending.
        QCOMPARE(countdown.time_remaining, 299);
        countdown.start_timed_quiz();
        QCOMPARE(timers.pending_count(), 1);
        QVERIFY(*countdown.timer_id != first);

        // Five minutes are 300 ticks; a countdown that never stops fails here, not in a loop.
        int ticks = 0;
        while (ticks < 1000 && timers.fire_next())
            ++ticks;
        QVERIFY2(timers.pending_count() == 0, "the countdown still ticks after 1,000 ticks");
        QCOMPARE(expiries, 1);
        QCOMPARE(shown.last(), "Quiz time!");
        // The first start showed one text before it was cut short; the second showed 300, from
        // 05:00 to 00:01, and then the closing one: 1 + 300 + 1 = 302.
        QCOMPARE(shown.size(), 2 + 300);
        // The handle stays set after its timer has fired, and the restart below must cope with it.
        QVERIFY(countdown.timer_id);

        countdown.start_timed_quiz();
        QCOMPARE(timers.pending_count(), 1);
        QCOMPARE(shown.last(), "Next quiz in: 05:00");
    }
};

QTEST_GUILESS_MAIN(TestCountdown)
#include "tst_countdown.moc"
