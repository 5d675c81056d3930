#include "app_harness.h"
#include "input_grab.h"
#include "message_boxes.h"
#include "modal_box_watch.h"
#include "quiz_fixture.h"
#include "quiz_window.h"
#include "recording_message_boxes.h"
#include "waits.h"

#include <QAccessible>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

const Question four_options{"Which one?", {"A. one", "B. two", "C. three", "D. four"}, "C", "R"};

} // namespace

class TestQuizKeyboard : public QObject {
    Q_OBJECT

    std::unique_ptr<QuizFixture> quiz;

    QuizWindow* open_active(const Question& question) {
        QuizWindow* window = quiz->open(question);
        if (!QTest::qWaitForWindowActive(window, wait_milliseconds))
            qFatal("the quiz window did not become active");
        return window;
    }

    // Waits until the window takes keys.
    QuizWindow* open_ready(const Question& question) {
        QuizWindow* window = open_active(question);
        QTest::qWait(QuizWindow::key_delay_milliseconds + 50);
        return window;
    }

    QString chosen(QuizWindow* window) { return window->var.value(); }

private slots:
    void init() { quiz = std::make_unique<QuizFixture>(); }
    void cleanup() { quiz.reset(); }

    void first_option_has_the_focus_and_nothing_is_chosen() {
        QuizWindow* window = open_active(four_options);
        QCOMPARE(QApplication::focusWidget(), option_buttons(*window).first());
        QCOMPARE(chosen(window), "");
    }

    void keys_in_the_first_half_second_are_dropped_but_clicks_are_not() {
        QuizWindow* window = open_active(four_options);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
        QCOMPARE(chosen(window), "");

        click(option_buttons(*window).at(3));
        QCOMPARE(chosen(window), "D");

        QTest::qWait(QuizWindow::key_delay_milliseconds + 50);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
        QCOMPARE(chosen(window), "B");
    }

    void keys_are_dropped_for_half_a_second_and_no_longer() {
        constexpr int half_a_second = 500;
        QElapsedTimer before_showing;
        before_showing.start();
        QuizWindow* window = open_active(four_options);
        QElapsedTimer after_showing;
        after_showing.start();
        QTest::qWait(300);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
        // The window has been shown for less than `before_showing` and more than
        // `after_showing` tells.
        if (before_showing.elapsed() >= half_a_second)
            QSKIP("the key could not be pressed within half a second on this busy machine");
        QCOMPARE(chosen(window), "");

        QTest::qWait(half_a_second + 100 - int(after_showing.elapsed()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
        QCOMPARE(chosen(window), "C");
    }

    void keys_choose_options_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("space on the focused option") << QList<int>{Qt::Key_Space} << "A";
        QTest::newRow("down arrow") << QList<int>{Qt::Key_Down} << "B";
        QTest::newRow("down, down, up")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << "B";
        QTest::newRow("right arrow") << QList<int>{Qt::Key_Right} << "B";
        QTest::newRow("right, right, left")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << "B";
        QTest::newRow("digit") << QList<int>{Qt::Key_3} << "C";
        QTest::newRow("digit of the last option") << QList<int>{Qt::Key_4} << "D";
        QTest::newRow("digit past the last option") << QList<int>{Qt::Key_5} << "";
        QTest::newRow("letter of a value") << QList<int>{Qt::Key_D} << "D";
        QTest::newRow("letter of no value") << QList<int>{Qt::Key_X} << "";
        QTest::newRow("digit, then letter") << QList<int>{Qt::Key_1, Qt::Key_B} << "B";
    }

    void keys_choose_options() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, chosen);
        QuizWindow* window = open_ready(four_options);
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(this->chosen(window), chosen);
        QVERIFY(quiz->boxes.boxes.isEmpty());
    }

    void enter_submits_only_from_the_submit_button() {
        QuizWindow* window = open_ready(four_options);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QVERIFY(quiz->boxes.boxes.isEmpty());
        QVERIFY(quiz->results.isEmpty());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), submit_button(*window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        QCOMPARE(quiz->results, QStringList{"correct"});
    }

    void verdict_box_closes_from_the_keyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void verdict_box_closes_from_the_keyboard() {
        QFETCH(int, key);
        QtMessageBoxes real_boxes;
        QuizWindow* window = quiz->open(four_options, &real_boxes);
        QVERIFY2(QTest::qWaitForWindowActive(window, wait_milliseconds),
                 "the window did not become active");
        QTest::qWait(QuizWindow::key_delay_milliseconds + 50);
        const ModalBoxWatch watch([&](QMessageBox& box) { QTest::keyClick(&box, Qt::Key(key)); },
                                  "its key");

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), submit_button(*window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

        QVERIFY2(watch.failure().isEmpty(), qPrintable(watch.failure()));
        QCOMPARE(quiz->results, QStringList{"correct"});
    }

    void every_control_has_an_accessible_name() {
        QuizWindow* window = open_active({"Is a < b?", {"A. a && b", "B. no"}, "A", "R"});
        const auto name = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        const QList<QAbstractButton*> options = option_buttons(*window);
        QCOMPARE(name(options.at(0)), "A. a && b");
        QCOMPARE(name(options.at(1)), "B. no");
        QCOMPARE(name(window->findChild<QWidget*>("question_label")), "Is a < b?");
        QCOMPARE(name(submit_button(*window)), "Submit Answer");
    }

    void main_window_works_from_the_keyboard() {
        AppHarness harness;
        harness.start();
        QVERIFY2(QTest::qWaitForWindowActive(&harness.master, wait_milliseconds),
                 "the window did not become active");
        App& app = *harness.app;
        app.topic_menu->setFocus();

        QTest::keyClick(app.topic_menu, Qt::Key_Down);
        QCOMPARE(app.selected_topic.value(), "Python");
        QCOMPARE(QAccessible::queryAccessibleInterface(app.topic_menu)->text(QAccessible::Name),
                 "Python");
        QTest::keyClick(app.topic_menu, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), app.start_button);
        QTest::keyClick(app.start_button, Qt::Key_Return);

        QCOMPARE(open_quiz_windows(harness.master).size(), 1);
        QCOMPARE(harness.bell.rings, 1);
    }
};

QTEST_MAIN(TestQuizKeyboard)
#include "tst_quiz_keyboard.moc"
