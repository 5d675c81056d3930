#include "app_harness.h"
#include "hardening_support.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#ifndef SHIPPED_DATA_DIR
#error "SHIPPED_DATA_DIR: the folder of the shipped banks and logo"
#endif

namespace {

constexpr int cycles = 1000;
constexpr int measured_from_cycle = 50;
constexpr int countdown_seconds = 300;
// A leak of 1 KB a quiz adds up to 950 KB between the two measurements.
constexpr qsizetype allowed_growth = megabyte / 4;

QByteArray shipped_logo() {
    QFile logo(QStringLiteral(SHIPPED_DATA_DIR "/logo.jpg"));
    return logo.open(QIODevice::ReadOnly) ? logo.readAll() : QByteArray();
}

// The heap memory that the program holds: what it allocated and has not freed. Unlike the
// pages that the kernel counts as private or shared, this does not depend on which other
// processes map the same libraries.
qsizetype heap_in_use() {
    const struct mallinfo2 heap = mallinfo2();
    return qsizetype(heap.uordblks + heap.hblkhd);
}

// The heap in use once the next quiz window has been built ahead: until then, it may or may
// not be there yet.
qsizetype heap_in_use_at_rest(AppHarness& harness) {
    harness.wait_until_next_quiz_window_is_built();
    return heap_in_use();
}

qsizetype quiz_windows_alive() {
    qsizetype alive = 0;
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<QuizWindow*>(widget))
            ++alive;
    return alive;
}

} // namespace

// A long run in one process: quiz after quiz, each answered and its verdict dismissed.
class TestSoak : public QObject {
    Q_OBJECT

    AppHarness harness;

    App& app() { return *harness.app; }

    // Opens the next quiz: by Start on odd cycles, by a whole countdown on even ones.
    void open_quiz(int cycle) {
        if (cycle % 2 == 1) {
            click(app().start_button);
            return;
        }
        for (int tick = 0; tick < countdown_seconds; ++tick)
            QVERIFY(harness.timers.fire_next());
    }

    void run_cycle(int cycle) {
        open_quiz(cycle);
        const QList<QuizWindow*> open = open_quiz_windows(harness.master);
        QCOMPARE(open.size(), 1);
        QVERIFY2(!open.first()->bg_photo.isNull(), "the quiz window shows the logo");
        const bool right = cycle % 3 != 0;
        answer(open.first(), right ? 0 : 1);
        // What the program's event loop does between two user actions.
        QCoreApplication::processEvents();
        run_deferred_deletes();

        QCOMPARE(harness.boxes.boxes.size(), 1);
        QCOMPARE(harness.boxes.boxes.first().kind, right ? "information" : "error");
        harness.boxes.boxes.clear();
        harness.draw.counts.clear();
        QCOMPARE(app().countdown_label->text(), "Next quiz in: 05:00");
        QCOMPARE(harness.timers.pending_count(), 1);
    }

private slots:
    void initTestCase() {
        const QByteArray logo = shipped_logo();
        QVERIFY(!logo.isEmpty());
        harness.banks.write(QStringLiteral("logo.jpg"), logo);
        harness.start();
        QVERIFY2(!app().bg_photo.isNull(), "the main window shows the logo");
    }

    void a_thousand_quiz_cycles_leave_nothing_behind() {
        qsizetype memory_at_start = 0;
        for (int cycle = 1; cycle <= cycles; ++cycle) {
            run_cycle(cycle);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("in cycle %1").arg(cycle)));
            if (cycle == measured_from_cycle)
                memory_at_start = heap_in_use_at_rest(harness);
        }
        const qsizetype memory_at_end = heap_in_use_at_rest(harness);

        // Only the next one, built ahead and hidden.
        QCOMPARE(quiz_windows_alive(), 1);
        QVERIFY(app().work_ahead.quiz_window_ready());
        const int wrong = cycles / 3;
        QCOMPARE(app().score.correct_count, cycles - wrong);
        QCOMPARE(app().score.incorrect_count, wrong);
        QCOMPARE(app().correct_label->text(), QStringLiteral("Correct: %1").arg(cycles - wrong));
        QCOMPARE(app().incorrect_label->text(), QStringLiteral("Incorrect: %1").arg(wrong));
        QCOMPARE(harness.bell.rings, cycles);

        // The sanitizer's own allocator answers for the heap there, and its leak check covers
        // that build.
        if (built_with_address_sanitizer)
            return;
        const qsizetype growth = memory_at_end - memory_at_start;
        qInfo("heap in use: %lld KB after cycle %d, %lld KB after cycle %d, growth %lld KB",
              memory_at_start / 1024, measured_from_cycle, memory_at_end / 1024, cycles,
              growth / 1024);
        QVERIFY(memory_at_start > 0);
        QVERIFY(growth < allowed_growth);
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
