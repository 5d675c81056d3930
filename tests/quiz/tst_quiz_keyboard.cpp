/*
 * Drives the quiz window and the main window with simulated key presses, then checks the chosen
 * option, the reported results, the focus ring and the accessible names. A fresh QuizFixture is
 * built before every test; windows are opened through it, and its results and boxes lists tell
 * what was reported. Quiz keys mostly go to whatever QApplication::focusWidget() returns at that
 * moment, so the window has to be active first. Where keys are meant to count, the opening delay
 * must have passed as well: open_active() sees to the first condition, open_ready() to both.
 */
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

// The values are the first characters A to D and the right one is C, so the key 3 leads to
// "correct" and 1, 2 or 4 to "incorrect".
const Question four_options{"Which one?", {"A. one", "B. two", "C. three", "D. four"}, "C", "R"};

// The pixels two deep along the middle of each of the widget's edges, as it is drawn now.
QList<QColor> edge_pixels(QWidget* widget) {
    // The widget draws itself into the picture, so other windows lying over it on the screen do
    // not change the pixels.
    const QImage image = widget->grab().toImage();
    // The edges are taken from the image and not from the widget, because on a scaled display the
    // image has more pixels than the widget has units. An image 100 wide has its right edge at 99,
    // and depth 1 reads 98.
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    const int middle_x = image.width() / 2;
    const int middle_y = image.height() / 2;
    QList<QColor> pixels;
    for (int depth = 0; depth < 2; ++depth)
        for (const QPoint point : {QPoint(middle_x, depth), QPoint(middle_x, bottom - depth),
                                   QPoint(depth, middle_y), QPoint(right - depth, middle_y)})
            pixels.append(image.pixelColor(point));
    return pixels;
}

// The keyboard focus shows as a white ring at least two pixels wide round the control, which
// has none while another control has the focus.
void verify_focus_ring(QWidget* control, QWidget* other_control) {
    // The focus is moved away first because the control may already have it, as the first option
    // does when a window opens. The two controls must therefore differ, and both must accept the
    // focus.
    other_control->setFocus();
    QVERIFY2(QTest::qWaitFor([&] { return other_control->hasFocus(); }, wait_milliseconds),
             "the other control did not take the focus");
    // With no white among the pixels now, white found after the focus arrives can only come from
    // the ring. A failed check returns from this helper alone; the calling test carries on.
    QVERIFY(!edge_pixels(control).contains(QColor(Qt::white)));
    control->setFocus();
    QVERIFY2(QTest::qWaitFor([&] { return control->hasFocus(); }, wait_milliseconds),
             "the control did not take the focus");
    for (const QColor& pixel : edge_pixels(control))
        QCOMPARE(pixel, QColor(Qt::white));
}

} // namespace

// Qt Test runs the private slots as tests, apart from init() and cleanup(), which it calls around
// them, and the _data() slots, whose rows each give one run of the test they are named after.
class TestQuizKeyboard : public QObject {
    Q_OBJECT

    std::unique_ptr<QuizFixture> quiz;

    // Key events sent to the focus widget need an active window, as there may be no focus widget
    // without one. The failure ends the whole program through qFatal(), since QVERIFY returns
    // without a value and so does not fit a function that returns a pointer.
    QuizWindow* open_active(const Question& question) {
        QuizWindow* window = quiz->open(question);
        if (!QTest::qWaitForWindowActive(window, wait_milliseconds))
            qFatal("the quiz window did not become active");
        return window;
    }

    // Waits until the window takes keys.
    QuizWindow* open_ready(const Question& question) {
        QuizWindow* window = open_active(question);
        // The extra 50 milliseconds keep the first key clear of the very end of the delay.
        QTest::qWait(QuizWindow::key_delay_milliseconds + 50);
        return window;
    }

    // Gives the value of the chosen option, which is its first character such as "B", or an empty
    // string while nothing is chosen.
    QString chosen(QuizWindow* window) { return window->var.value(); }

private slots:
    // Runs before every test and every data row, so results and boxes start out empty each time.
    void init() { quiz = std::make_unique<QuizFixture>(); }
    void cleanup() { quiz.reset(); }

    void first_option_has_the_focus_and_nothing_is_chosen() {
        QuizWindow* window = open_active(four_options);
        QCOMPARE(QApplication::focusWidget(), option_buttons(*window).first());
        QCOMPARE(chosen(window), "");
    }

    void keys_in_the_first_half_second_are_dropped_but_clicks_are_not() {
        QuizWindow* window = open_active(four_options);
        // Outside the delay, Space would choose the focused option A and 2 would choose B. An
        // empty value therefore shows that both keys were dropped.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
        QCOMPARE(chosen(window), "");

        // Index 3 is option D. Having it chosen also gives the next check its meaning: Return
        // would now submit if it were not still being dropped.
        click(option_buttons(*window).at(3));
        QCOMPARE(chosen(window), "D");

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(quiz->results.isEmpty());

        // The same keys work once the delay is over: 2 replaces D with B, and Return submits it. B
        // is not the right answer, so the result is "incorrect".
        QTest::qWait(QuizWindow::key_delay_milliseconds + 50);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
        QCOMPARE(chosen(window), "B");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(quiz->results, QStringList{"incorrect"});
    }

    void keys_are_dropped_for_half_a_second_and_no_longer() {
        // Written out as a number and not taken from key_delay_milliseconds, so that a change to
        // that constant shows up here.
        constexpr int half_a_second = 500;
        // The exact moment of showing is unknown, so two timers enclose it: this one starts before
        // the window opens, the other after it is active. If opening takes 120 milliseconds, the
        // first key comes at about 420 by this timer and the test goes on; if it takes 250, the
        // timer reads about 550 and the test is skipped.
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

        // Waits until at least 600 milliseconds have passed since the window became active. With
        // about 300 already gone, some 300 remain.
        QTest::qWait(half_a_second + 100 - int(after_showing.elapsed()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
        QCOMPARE(chosen(window), "C");
    }

    // Each row gives the keys to press in turn and the value that must be chosen afterwards; an
    // empty value means that the keys chose nothing.
    void keys_choose_options_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("space on the focused option") << QList<int>{Qt::Key_Space} << "A";
        QTest::newRow("down arrow") << QList<int>{Qt::Key_Down} << "B";
        // An arrow chooses as it moves: from A down to B, down to C and back up to B.
        QTest::newRow("down, down, up")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << "B";
        QTest::newRow("right arrow") << QList<int>{Qt::Key_Right} << "B";
        QTest::newRow("right, right, left")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << "B";
        QTest::newRow("digit") << QList<int>{Qt::Key_3} << "C";
        QTest::newRow("digit of the last option") << QList<int>{Qt::Key_4} << "D";
        // There are only four options, so 5 has no option to choose and is ignored.
        QTest::newRow("digit past the last option") << QList<int>{Qt::Key_5} << "";
        QTest::newRow("letter of a value") << QList<int>{Qt::Key_D} << "D";
        QTest::newRow("letter of no value") << QList<int>{Qt::Key_X} << "";
        // A later key replaces the earlier choice: 1 chooses A, then the letter B chooses option
        // B.
        QTest::newRow("digit, then letter") << QList<int>{Qt::Key_1, Qt::Key_B} << "B";
    }

    void keys_choose_options() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, chosen);
        QuizWindow* window = open_ready(four_options);
        // The focus widget is asked for again before each key, because the key before it may have
        // moved the focus to another option.
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // The fetched variable hides the method of the same name, hence the explicit this.
        QCOMPARE(this->chosen(window), chosen);
        QVERIFY(quiz->boxes.boxes.isEmpty());
    }

    void return_submits_once_an_option_is_chosen_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("results");
        // An empty list stands for a row in which nothing may be submitted and the window must
        // stay open.
        const QStringList none;
        QTest::newRow("Return, nothing chosen") << QList<int>{Qt::Key_Return} << none;
        QTest::newRow("Enter, nothing chosen") << QList<int>{Qt::Key_Enter} << none;
        QTest::newRow("digit, Return")
            << QList<int>{Qt::Key_3, Qt::Key_Return} << QStringList{"correct"};
        QTest::newRow("digit, Enter")
            << QList<int>{Qt::Key_2, Qt::Key_Enter} << QStringList{"incorrect"};
        QTest::newRow("arrow, Return")
            << QList<int>{Qt::Key_Down, Qt::Key_Return} << QStringList{"incorrect"};
        // Escape neither submits the chosen option nor closes the window; the test also checks
        // that the window still exists.
        QTest::newRow("digit, Escape") << QList<int>{Qt::Key_3, Qt::Key_Escape} << none;
        QTest::newRow("digit, Tab to Submit Answer, Return")
            << QList<int>{Qt::Key_4, Qt::Key_Tab, Qt::Key_Return} << QStringList{"incorrect"};
        // Four Tabs lead from option A over B, C and D to Submit Answer. Return on that button
        // submits even with nothing chosen and counts as incorrect, while Return on an option
        // without a choice does nothing, as the first row shows.
        QTest::newRow("nothing chosen, Tab to Submit Answer, Return")
            << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}
            << QStringList{"incorrect"};
    }

    void return_submits_once_an_option_is_chosen() {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, results);
        QPointer<QuizWindow> window = open_ready(four_options);
        // A key that submits stands last in its row, since the window is closed after it and would
        // no longer have the focus.
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // Submitting closes the window but leaves its deletion to the event loop. The QPointer
        // becomes null only once that deletion has run.
        run_deferred_deletes();
        QCOMPARE(quiz->results, results);
        QCOMPARE(quiz->boxes.boxes.size(), results.size());
        // The window must be gone exactly when a result was reported.
        QCOMPARE(window.isNull(), !results.isEmpty());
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
        // The real message boxes have to be handed over on opening, which open_ready() has no
        // parameter for, so its steps are repeated here.
        QuizWindow* window = quiz->open(four_options, &real_boxes);
        QVERIFY2(QTest::qWaitForWindowActive(window, wait_milliseconds),
                 "the window did not become active");
        QTest::qWait(QuizWindow::key_delay_milliseconds + 50);
        // The watch must be in place before the answer is submitted: the key press that submits
        // does not return until the verdict box is closed, so the box has to get its key from
        // within that call.
        const ModalBoxWatch watch([&](QMessageBox& box) { QTest::keyClick(&box, Qt::Key(key)); },
                                  "its key");

        // The digit moves the focus to option C as well as choosing it, so two Tabs, over D, reach
        // Submit Answer.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), submit_button(*window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

        QVERIFY2(watch.failure().isEmpty(), qPrintable(watch.failure()));
        QCOMPARE(quiz->results, QStringList{"correct"});
    }

    // The numbers index the list of controls built in the test: 0 to 3 are the four options and 4
    // is the submit button appended after them.
    void quiz_window_shows_the_keyboard_focus_data() {
        QTest::addColumn<int>("control");
        QTest::newRow("first option") << 0;
        QTest::newRow("last option") << 3;
        QTest::newRow("Submit Answer") << 4;
    }

    void quiz_window_shows_the_keyboard_focus() {
        QFETCH(int, control);
        QuizWindow* window = open_active(four_options);
        QList<QWidget*> controls;
        for (QAbstractButton* option : option_buttons(*window))
            controls.append(option);
        controls.append(submit_button(*window));
        // The second option serves as the other control; the third would take its place if the
        // second were the one under test, because the two must differ.
        verify_focus_ring(controls.at(control), controls.at(control == 1 ? 2 : 1));
    }

    void main_window_shows_the_keyboard_focus() {
        AppHarness harness;
        harness.start();
        QVERIFY2(QTest::qWaitForWindowActive(&harness.master, wait_milliseconds),
                 "the main window did not become active");
        App& app = *harness.app;
        // The two controls swap roles, so each is seen both with and without the focus.
        verify_focus_ring(app.start_button, app.topic_menu);
        verify_focus_ring(app.topic_menu, app.start_button);
    }

    void every_control_has_an_accessible_name() {
        // The texts contain '<' and "&&", which a label could take for markup and a button for a
        // shortcut mark. The names must still read exactly as the question was written.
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

        // One Down moves the menu to "Python" at once, with no further key to confirm it, and the
        // accessible name must follow the new topic.
        QTest::keyClick(app.topic_menu, Qt::Key_Down);
        QCOMPARE(app.selected_topic.value(), "Python");
        QCOMPARE(QAccessible::queryAccessibleInterface(app.topic_menu)->text(QAccessible::Name),
                 "Python");
        QTest::keyClick(app.topic_menu, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), app.start_button);
        // Return presses the focused start button, which must open exactly one quiz window and
        // ring the bell once.
        QTest::keyClick(app.start_button, Qt::Key_Return);

        QCOMPARE(open_quiz_windows(harness.master).size(), 1);
        QCOMPARE(harness.bell.rings, 1);
    }
};

// Defines main() with the application object and runs the tests. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestQuizKeyboard)
#include "tst_quiz_keyboard.moc"
