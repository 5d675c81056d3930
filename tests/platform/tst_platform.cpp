/*
 * Runs QtMessageBoxes, QtRandomDraw and QtTimers for real: boxes are shown and closed, indexes
 * drawn, and timers measured with a clock. For the boxes, shown_box sets up a watch whose callback
 * notes what the box shows and clicks OK, and then calls the function that shows it. The timer
 * tests run the event loop until something has happened and then check what has not.
 */
#include "message_boxes.h"
#include "modal_box_watch.h"
#include "random_draw.h"
#include "timers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>

#include <functional>

namespace {

struct ShownBox {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QString failure; // empty once the box stood and its OK closed it
};

// Shows one real box through `show` and dismisses it once it stands; what it showed.
ShownBox shown_box(const std::function<void()>& show) {
    ShownBox seen;
    const ModalBoxWatch watch(
        [&](QMessageBox& box) {
            // Read before the click, which closes the box. This assignment also clears `failure`,
            // so the watch's own verdict is stored after show() has returned.
            seen = {box.icon(), box.windowTitle(), box.text(), {}};
            box.button(QMessageBox::Ok)->click();
        },
        "a click on OK");
    show();
    seen.failure = watch.failure();
    return seen;
}

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void each_kind_of_box_has_its_icon_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("icon");
        QTest::newRow("information") << "information" << int(QMessageBox::Information);
        QTest::newRow("warning") << "warning" << int(QMessageBox::Warning);
        QTest::newRow("error") << "error" << int(QMessageBox::Critical);
    }

    void each_kind_of_box_has_its_icon() {
        QFETCH(QString, kind);
        QFETCH(int, icon);
        QtMessageBoxes real_boxes;
        // Calls go through the base type, so the test covers the overrides that code holding a
        // MessageBoxes reference gets.
        MessageBoxes& boxes = real_boxes;
        const auto show = [&] {
            if (kind == "information")
                boxes.information("Title", "Text");
            else if (kind == "warning")
                boxes.warning("Title", "Text");
            else
                boxes.error("Title", "Text");
        };

        const ShownBox seen = shown_box(show);

        QVERIFY2(seen.failure.isEmpty(), qPrintable(seen.failure));
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(seen.title, "Title");
        QCOMPARE(seen.text, "Text");
    }

    void random_draw_reaches_every_index_and_no_other() {
        QtRandomDraw draw;
        QCOMPARE(draw.index_below(1), 0);
        // 2,000 draws miss one of three indexes with a chance of about 10^-352.
        QList<int> seen(3, 0);
        for (int i = 0; i < 2000; ++i) {
            const qsizetype index = draw.index_below(3);
            // Must come before the count, because the index is used to address `seen`, which has
            // three entries.
            QVERIFY(index >= 0 && index < 3);
            ++seen[index];
        }
        for (int index = 0; index < seen.size(); ++index)
            QVERIFY2(seen[index] > 0, qPrintable(QString("index %1 was never drawn").arg(index)));
    }

    void a_timer_runs_once_and_not_before_its_time() {
        QtTimers timers;
        QElapsedTimer clock;
        QList<qint64> ran_at;
        clock.start();
        timers.start_single_shot(200, [&] { ran_at.append(clock.elapsed()); });

        QVERIFY2(QTest::qWaitFor([&] { return !ran_at.isEmpty(); }, wait_milliseconds),
                 "the timer did not run");
        // Waits twice the interval more. A timer that repeated every 200 ms would run again within
        // this time and leave a second entry in the list.
        QTest::qWait(400);

        QCOMPARE(ran_at.size(), 1);
        // A coarse timer may run up to 5 % early (190 ms), and Qt's clock and this one each
        // count whole milliseconds, so 188 ms is still on time.
        QVERIFY2(ran_at.first() >= 188, qPrintable(QString::number(ran_at.first())));
    }

    void a_cancelled_timer_does_not_run() {
        QtTimers timers;
        bool cancelled_ran = false;
        bool other_ran = false;
        const TimerHandle cancelled = timers.start_single_shot(50, [&] { cancelled_ran = true; });
        timers.start_single_shot(100, [&] { other_ran = true; });

        // The other timer is due 50 ms later than this one, so once it has run, the cancelled
        // one's time has passed too and its silence means something.
        timers.cancel(cancelled);

        QVERIFY2(QTest::qWaitFor([&] { return other_ran; }, wait_milliseconds),
                 "the timer left running did not run");
        QVERIFY(!cancelled_ran);
        // Cancelling the same handle again, long after its time, must do no harm.
        timers.cancel(cancelled);
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
