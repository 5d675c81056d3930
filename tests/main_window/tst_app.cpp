/*
 * Drives the quiz program's main window through its buttons, menu, countdown and quiz windows, and
 * checks what the user would see and hear. A fresh harness stands in for the outside world of each
 * test: it keeps the question banks, fires timers on demand, and records message boxes, bell
 * rings, random draws and printed output. A test first adjusts the banks or the logo, then calls
 * start(), then clicks, answers or ticks, and last compares the recorded effects. Time passes by
 * firing pending timers, so a five-minute countdown takes 300 calls and no waiting.
 */
#include "app_harness.h"
#include "countdown.h"
#include "quit_on_close.h"
#include "waits.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace {

// The right answers differ, A then B, so a test can tell which question was drawn, and a helper
// that answers must look at the question first.
const QByteArray two_questions =
    R"([{"question": "First?", "options": ["A. yes", "B. no"], "answer": "A", "rationale": "R1"},)"
    R"( {"question": "Second?", "options": ["A. yes", "B. no"], "answer": "B", "rationale": "R2"}])";

// The colour of the face of a control, beside its text.
QColor face_colour(QWidget* widget) {
    // Two pixels in from the left edge at half height lies clear of the centred text, so the
    // sample is the background.
    return widget->grab().toImage().pixelColor(2, widget->height() / 2);
}

// Passes as soon as one pixel has exactly this colour. Smoothed letter edges blend with the
// background, so for a text colour the match comes from the solid core of a stroke.
bool shows_colour(QWidget* widget, const QColor& colour) {
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
    return false;
}

// One notch of the mouse wheel downwards over the middle of `widget`.
void scroll_down(QWidget* widget) {
    // The wheel event wants its position both in the widget's own coordinates and on the screen,
    // so the same centre is passed twice, the second time mapped.
    const QPointF centre = QRectF(widget->rect()).center();
    // An angle delta of 120 is one notch of a common wheel, and the minus sign turns it towards
    // the user, which moves a combo box to its next entry.
    QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Delivered at once and straight to the widget, so the caller can check the result on the next
    // line without running the event loop.
    QApplication::sendEvent(widget, &wheel);
}

} // namespace

// Holds one harness at a time, made in init() and dropped in cleanup(), so scores, recorded boxes
// and pending timers do not carry over from one test to the next.
class TestApp : public QObject {
    Q_OBJECT

    std::unique_ptr<AppHarness> harness;

    // Usable once harness->start() has run; the tests here call that first.
    App& app() { return *harness->app; }
    // The tests rely on the order: the first entry is the oldest open quiz and the last is the
    // newest. A window that is built but still hidden is not in the list.
    QList<QuizWindow*> quizzes() { return open_quiz_windows(harness->master); }
    QString countdown_text() { return app().countdown_label->text(); }

    // Answers the newest quiz window: option 0 is right for the first question.
    void answer_newest(bool right) {
        QuizWindow* window = quizzes().last();
        // Turns the answer letter into an option index: A gives 0, anything else gives 1. A wrong
        // answer is then 1 - correct, so for answer B the right index is 1 and the wrong one 0.
        const int correct = window->question_data.answer == "A" ? 0 : 1;
        answer(window, right ? correct : 1 - correct);
        // Closed windows are deleted later by the event loop, which does not run here by itself,
        // so the deletion is carried out before the caller looks at the windows again.
        run_deferred_deletes();
    }

    // Fires the pending timer the given number of times, one second of countdown each. It fails if
    // nothing is pending, so a countdown that stopped early is noticed. QVERIFY leaves this helper
    // alone; the calling test goes on to its next line, already marked as failed.
    void tick(int times = 1) {
        for (int i = 0; i < times; ++i)
            QVERIFY(harness->timers.fire_next());
    }

    // After a first answer: a quiz opened by hand, then one the countdown opens while the
    // first is still open.
    std::pair<QuizWindow*, QuizWindow*> open_manual_then_timed_quiz() {
        harness->start();
        click(app().start_button);
        // Opening a quiz does not start the countdown; answering one does. Without this first
        // answer there would be no timer for the 300 ticks below.
        answer_newest(true);
        click(app().start_button);
        // Fetched while it is the single open quiz, before the countdown adds the second. By the
        // end the bell has rung three times, one verdict box is recorded and the score is one
        // correct.
        QuizWindow* manual = quizzes().first();
        tick(300);
        return {manual, quizzes().last()};
    }

private slots:
    // Prepares the banks but does not start the program, so that a test can still remove a bank,
    // add a logo or set a callback that must be in place during start().
    void init() {
        harness = std::make_unique<AppHarness>();
        harness->banks.write("python_questions.json", two_questions);
        harness->banks.write("sql_questions.json", "[]");
    }

    void cleanup() { harness.reset(); }

    void main_window_has_its_title_size_and_controls() {
        harness->start();
        QWidget& master = harness->master;
        // Forces the layout to place the controls now; their geometry is read below.
        master.layout()->activate();

        QCOMPARE(master.windowTitle(), "Quiz Score & Selector");
        QCOMPARE(master.size(), QSize(500, 300));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(master.minimumSize(), master.maximumSize());
        QCOMPARE(master.palette().color(QPalette::Window), QColor("black"));

        // One row for each control: its text, which also names it in a failure message, its
        // vertical centre in pixels, its font and its text colour.
        struct Expected {
            QWidget* widget;
            QString text;
            int centre_y;
            int points;
            bool bold;
            bool italic;
            QColor text_colour;
        };
        const QList<Expected> controls{
            {app().topic_label, "Select a Topic:", 30, 14, false, false, QColor("white")},
            {app().topic_menu, "CompTIA A+", 70, 12, false, false, QColor("white")},
            {app().start_button, "Start Manual Quiz", 110, 12, true, false, QColor("white")},
            {app().correct_label, "Correct: 0", 160, 15, false, false, QColor("#2ecc71")},
            {app().incorrect_label, "Incorrect: 0", 200, 15, false, false, QColor("#e74c3c")},
            {app().countdown_label, "Click 'Start' to begin", 240, 14, false, true,
             QColor("#00E5FF")},
        };
        for (const Expected& control : controls) {
            const QRect geometry = control.widget->geometry();
            // 250 is the middle of the 500-pixel width. One pixel of tolerance absorbs the
            // rounding of QRect::center() for controls with an even width or height.
            QVERIFY2(qAbs(geometry.center().x() - 250) <= 1, qPrintable(control.text));
            QVERIFY2(qAbs(geometry.center().y() - control.centre_y) <= 1, qPrintable(control.text));
            const QFont font = control.widget->font();
            // QFontInfo tells which font is really used after matching, whereas QFont would repeat
            // the requested name even if that font were not available.
            QCOMPARE(QFontInfo(font).family(), "Inter");
            QCOMPARE(font.pointSize(), control.points);
            QCOMPARE(font.bold(), control.bold);
            QCOMPARE(font.italic(), control.italic);
            QVERIFY2(shows_colour(control.widget, control.text_colour), qPrintable(control.text));
        }
        QCOMPARE(app().topic_label->text(), "Select a Topic:");
        QCOMPARE(app().topic_menu->currentText(), "CompTIA A+");
        QCOMPARE(app().start_button->text(), "Start Manual Quiz");
        QCOMPARE(app().countdown_label->text(), "Click 'Start' to begin");
        QVERIFY(shows_colour(app().start_button, QColor("#3498db")));
        QVERIFY(shows_colour(app().topic_menu, QColor("#333333")));
        QVERIFY(shows_colour(app().correct_label, QColor("black")));
        // The menu must have room for fifteen letters x in its own font, measured here so that the
        // bound follows the font.
        const int fifteen_zeros =
            QFontMetrics(app().topic_menu->font()).horizontalAdvance("x") * 15;
        QVERIFY(app().topic_menu->width() >= fifteen_zeros);
    }

    // The labels are sized once; every text they can show fits them whole.
    void every_text_a_label_shows_fits_it() {
        harness->start();
        QStringList countdown_texts{"Click 'Start' to begin", "Quiz time!"};
        // Covers the whole range the countdown can display, since digits may differ in width and
        // the longest number need not give the widest text.
        for (int seconds = 1; seconds <= Countdown::length_seconds; ++seconds)
            countdown_texts.append(::countdown_text(seconds));
        QStringList counts;
        // Takes the number of digits from each count and fills it with one digit: 4711 becomes
        // 0000, 1111, 4444, 7777 and 8888. Seven lengths, some of them equal, times five digits
        // make 35 texts, up to six digits wide.
        for (const int count : {0, 7, 42, 999, 4711, 88888, 999999})
            for (const char digit : {'0', '1', '4', '7', '8'})
                counts.append(QString::number(count).fill(QLatin1Char(digit)));
        // Compares with the contents rectangle, which leaves out the label's frame and margins, as
        // the text cannot use that space.
        const auto fits = [](QLabel* label, const QString& text) {
            return QFontMetrics(label->font()).horizontalAdvance(text) <=
                   label->contentsRect().width();
        };
        for (const QString& text : countdown_texts)
            QVERIFY2(fits(app().countdown_label, text), qPrintable(text));
        for (const QString& count : counts) {
            QVERIFY2(fits(app().correct_label, "Correct: " + count), qPrintable(count));
            QVERIFY2(fits(app().incorrect_label, "Incorrect: " + count), qPrintable(count));
        }
    }

    void controls_light_up_under_the_pointer_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("resting");
        QTest::addColumn<QColor>("under_pointer");
        QTest::newRow("topic menu") << "topic menu" << QColor("#333333") << QColor("#555555");
        QTest::newRow("start button") << "start button" << QColor("#3498db") << QColor("#2980b9");
    }

    void controls_light_up_under_the_pointer() {
        QFETCH(QString, control);
        QFETCH(QColor, resting);
        QFETCH(QColor, under_pointer);
        harness->start();
        // The two branches have different pointer types, so one is cast to QWidget to give the
        // expression a common type.
        QWidget* widget =
            control == "topic menu" ? static_cast<QWidget*>(app().topic_menu) : app().start_button;
        // Checked before the pointer moves, so that the colour found afterwards is known to be a
        // change.
        QCOMPARE(face_colour(widget), resting);

        QTest::mouseMove(widget, widget->rect().center());

        QCOMPARE(face_colour(widget), under_pointer);
    }

    // The first answer starts the countdown, the list is opened while it runs, and the 300th tick
    // opens a quiz over it.
    void a_quiz_closes_an_open_topic_list() {
        harness->start();
        click(app().start_button);
        answer_newest(true);
        app().topic_menu->showPopup();
        // Without this check the last comparison would also pass if the list had not opened at
        // all.
        QVERIFY(QApplication::activePopupWidget());

        tick(300);

        QCOMPARE(quizzes().size(), 1);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    // A window manager may keep the main window active when a quiz pops up, so that no
    // change of window closes the list: taking the grab must close it itself.
    void taking_the_grab_closes_an_open_list_while_its_window_stays_active() {
        harness->start();
        QVERIFY2(QTest::qWaitForWindowActive(&harness->master, wait_milliseconds),
                 "the window did not become active");
        app().topic_menu->showPopup();
        QVERIFY(QApplication::activePopupWidget());

        // Sets the grab directly instead of opening a quiz, so no new window appears and the main
        // window stays active; the closing of the list can then come from the grab alone.
        app().grab.set(&harness->master);

        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        app().grab.release(&harness->master);
    }

    // The order matters to the user and to other tests here, which reach Python with one step down
    // from the first entry. The selected topic has to follow the menu at once.
    void menu_offers_the_topics_in_table_order() {
        harness->start();
        QStringList entries;
        for (int i = 0; i < app().topic_menu->count(); ++i)
            entries.append(app().topic_menu->itemText(i));
        QCOMPARE(entries, QStringList({"CompTIA A+", "Python", "JavaScript", "SQL"}));
        QCOMPARE(app().selected_topic.value(), "CompTIA A+");

        app().topic_menu->setCurrentIndex(2);
        QCOMPARE(app().selected_topic.value(), "JavaScript");
    }

    // One missing bank file costs the whole list: the other banks are in place, yet the menu holds
    // nothing but its placeholder.
    void empty_banks_offer_no_topic() {
        harness->banks.remove("javascript_questions.json");
        harness->start();

        QCOMPARE(harness->boxes.boxes.size(), 1);
        QCOMPARE(app().topic_menu->count(), 1);
        QCOMPARE(app().topic_menu->currentText(), "No Topics Found");
        // Drops the box shown during the start, so the comparison below sees just the one from the
        // click.
        harness->boxes.boxes.clear();

        click(app().start_button);
        QCOMPARE(harness->boxes.boxes,
                 QList<RecordingMessageBoxes::Box>({{"warning", "No Topic Selected",
                                                     "Please select a topic from the dropdown "
                                                     "menu."}}));
        // The refusal comes before the bell and before a window is made.
        QCOMPARE(harness->bell.rings, 0);
        QVERIFY(quizzes().isEmpty());
    }

    // The SQL bank from init() is an empty list, so the topic is still offered in the menu and the
    // refusal comes at the click. No countdown starts either.
    void a_topic_without_questions_is_refused() {
        harness->start();
        app().topic_menu->setCurrentText("SQL");

        click(app().start_button);

        QCOMPARE(harness->boxes.boxes,
                 QList<RecordingMessageBoxes::Box>(
                     {{"error", "Error", "No questions found for the topic: SQL"}}));
        QCOMPARE(harness->bell.rings, 0);
        QVERIFY(quizzes().isEmpty());
        QCOMPARE(harness->timers.pending_count(), 0);
    }

    void start_rings_and_shows_a_random_question_of_the_topic() {
        harness->start();
        app().topic_menu->setCurrentText("Python");
        // Scripts the random draw to give index 1, the second question. The recorded count of 2
        // shows that one draw was made, over the whole Python bank.
        harness->draw.script = {1};

        click(app().start_button);

        QCOMPARE(harness->bell.rings, 1);
        QCOMPARE(harness->draw.counts, QList<qsizetype>{2});
        QCOMPARE(quizzes().size(), 1);
        QCOMPARE(quizzes().first()->question_data.question, "Second?");
        // The countdown label and the timers are untouched: counting starts with the answer, not
        // with the opening of a quiz.
        QCOMPARE(countdown_text(), "Click 'Start' to begin");
        QCOMPARE(harness->timers.pending_count(), 0);
    }

    void answers_are_counted() {
        harness->start();
        // Each answer must close its quiz and free the grab, or the next click on Start would do
        // nothing and the totals of 3 and 1 would not be reached.
        for (bool right : {true, true, false, true}) {
            click(app().start_button);
            answer_newest(right);
        }
        QCOMPARE(app().correct_label->text(), "Correct: 3");
        QCOMPARE(app().incorrect_label->text(), "Incorrect: 1");
        QCOMPARE(app().score.correct_count, 3);
        QCOMPARE(app().score.incorrect_count, 1);
        QVERIFY(quizzes().isEmpty());
    }

    // An unknown word leaves both counts alone but still restarts the countdown.
    void a_result_word_other_than_correct_or_incorrect_counts_nothing() {
        harness->start();
        app().update_score("maybe");
        QCOMPARE(app().correct_label->text(), "Correct: 0");
        QCOMPARE(app().incorrect_label->text(), "Incorrect: 0");
        QCOMPARE(countdown_text(), "Next quiz in: 05:00");
    }

    void a_whole_countdown_ends_in_the_next_quiz() {
        harness->start();
        click(app().start_button);
        answer_newest(true);
        QCOMPARE(countdown_text(), "Next quiz in: 05:00");

        // The list begins with the text for 300 seconds, and 299 ticks add those for 299 down to
        // 1, which makes the 300 texts expected below.
        QStringList shown{countdown_text()};
        for (int tick_number = 1; tick_number < 300; ++tick_number) {
            // Exactly one timer of 1000 ms waits before each tick: two would count too fast, none
            // would stop the clock.
            QCOMPARE(harness->timers.pending_count(), 1);
            QCOMPARE(harness->timers.next_delay(), 1000);
            tick();
            shown.append(countdown_text());
        }
        QStringList expected;
        for (int seconds = 300; seconds >= 1; --seconds)
            expected.append(::countdown_text(seconds));
        QCOMPARE(shown, expected);
        QCOMPARE(shown.last(), "Next quiz in: 00:01");
        QCOMPARE(quizzes().size(), 0);
        QCOMPARE(harness->bell.rings, 1);

        // The 300th tick shows no 00:00 but opens the quiz, rings a second time and leaves no
        // timer behind; the countdown stays stopped until an answer restarts it.
        tick();
        QCOMPARE(countdown_text(), "Quiz time!");
        QCOMPARE(quizzes().size(), 1);
        QCOMPARE(harness->bell.rings, 2);
        QCOMPARE(harness->timers.pending_count(), 0);
        QCOMPARE(app().grab.holder(), quizzes().first());
    }

    void an_answer_in_mid_count_restarts_at_five_minutes() {
        harness->start();
        click(app().start_button);
        answer_newest(true);
        // 300 - 167 leaves 133 seconds, which is 2 minutes 13.
        tick(167);
        QCOMPARE(countdown_text(), "Next quiz in: 02:13");

        click(app().start_button);
        QCOMPARE(harness->timers.pending_count(), 1);
        answer_newest(false);

        QCOMPARE(countdown_text(), "Next quiz in: 05:00");
        // Still one timer: the restart cancelled the tick that was pending from the old count.
        // With both alive, the clock would run at double speed.
        QCOMPARE(harness->timers.pending_count(), 1);
        tick();
        QCOMPARE(countdown_text(), "Next quiz in: 04:59");
    }

    void a_manual_quiz_leaves_the_countdown_running() {
        harness->start();
        click(app().start_button);
        answer_newest(true);
        // 300 - 108 leaves 192 seconds, shown as 03:12; the tick after the click must give 191,
        // shown as 03:11.
        tick(108);
        QCOMPARE(countdown_text(), "Next quiz in: 03:12");

        click(app().start_button);
        QCOMPARE(quizzes().size(), 1);
        tick();
        QCOMPARE(countdown_text(), "Next quiz in: 03:11");
        QCOMPARE(harness->timers.pending_count(), 1);
    }

    void the_newest_quiz_holds_the_grab() {
        const auto [manual, timed] = open_manual_then_timed_quiz();
        QCOMPARE(quizzes().size(), 2);
        QCOMPARE(app().grab.holder(), timed);

        // The older window is blocked while the newer one holds the grab: its option, its submit
        // button, the Start button and the menu's keyboard are tried in turn and none may react.
        click(option_buttons(*manual).at(0));
        QVERIFY(!option_buttons(*manual).at(0)->isChecked());
        click(submit_button(*manual));
        click(app().start_button);
        app().topic_menu->activateWindow();
        QTest::keyClick(app().topic_menu, Qt::Key_Down);
        QCOMPARE(quizzes().size(), 2);
        QCOMPARE(app().topic_menu->currentText(), "CompTIA A+");
        // The one box is the verdict on the helper's first answer, so the blocked submit button
        // added none.
        QVERIFY(harness->boxes.boxes.size() == 1);

        answer_newest(true);
        QCOMPARE(quizzes(), QList<QuizWindow*>{manual});
        // The grab is released, not handed back to the older quiz. That quiz works again all the
        // same, because nobody holds the grab any more.
        QCOMPARE(app().grab.holder(), nullptr);
        QCOMPARE(countdown_text(), "Next quiz in: 05:00");

        click(option_buttons(*manual).at(0));
        QVERIFY(option_buttons(*manual).at(0)->isChecked());
        answer(manual, 0);
        run_deferred_deletes();
        // Three correct answers: the helper's first one, the timed quiz and now the manual one.
        QCOMPARE(app().correct_label->text(), "Correct: 3");
        QCOMPARE(countdown_text(), "Next quiz in: 05:00");
        QCOMPARE(harness->timers.pending_count(), 1);

        click(app().start_button);
        QCOMPARE(quizzes().size(), 1);
    }

    void a_single_quiz_blocks_the_main_window() {
        harness->start();
        click(app().start_button);
        click(app().start_button);
        scroll_down(app().topic_menu);
        QCOMPARE(quizzes().size(), 1);
        // One ring shows that the second click was ignored, rather than having opened a quiz that
        // replaced the first.
        QCOMPARE(harness->bell.rings, 1);
        QCOMPARE(app().topic_menu->currentText(), "CompTIA A+");

        answer_newest(true);
        // The same wheel notch that did nothing before now moves the menu one entry, so it was the
        // open quiz that held it still.
        scroll_down(app().topic_menu);
        QCOMPARE(app().topic_menu->currentText(), "Python");
    }

    void closing_an_older_quiz_leaves_the_grab_with_the_newer() {
        const auto [manual, timed] = open_manual_then_timed_quiz();

        manual->close();
        run_deferred_deletes();

        QCOMPARE(quizzes(), QList<QuizWindow*>{timed});
        QCOMPARE(app().grab.holder(), timed);
        // Start is still blocked, because closing the older window must not release a grab it does
        // not hold. The three rings come from the helper.
        click(app().start_button);
        QCOMPARE(quizzes().size(), 1);
        QCOMPARE(harness->bell.rings, 3);
    }

    void a_quiz_takes_the_keyboard_unless_the_countdown_opens_it_elsewhere_data() {
        QTest::addColumn<bool>("by_hand");
        QTest::addColumn<bool>("program_has_keyboard");
        QTest::addColumn<bool>("takes_keyboard");
        QTest::newRow("by hand") << true << true << true;
        QTest::newRow("by the countdown, the program has the keyboard") << false << true << true;
        QTest::newRow("by the countdown, another program has it") << false << false << false;
    }

    void a_quiz_takes_the_keyboard_unless_the_countdown_opens_it_elsewhere() {
        QFETCH(bool, by_hand);
        QFETCH(bool, program_has_keyboard);
        QFETCH(bool, takes_keyboard);
        harness->start();
        click(app().start_button);
        answer_newest(true);
        // Set after the first answer and before the tested quiz opens, since it is at the opening
        // that the answer to this question counts.
        harness->desktop.has_keyboard = program_has_keyboard;
        if (by_hand)
            click(app().start_button);
        else
            tick(300);

        QCOMPARE(quizzes().size(), 1);
        QuizWindow* quiz = quizzes().first();
        QCOMPARE(app().grab.holder(), quiz);
        // When another program has the keyboard, the quiz is shown without being activated, stays
        // on top so that it is seen, and is recorded once as asking for attention. Otherwise none
        // of the three applies.
        QCOMPARE(quiz->testAttribute(Qt::WA_ShowWithoutActivating), !takes_keyboard);
        QCOMPARE(quiz->windowFlags().testFlag(Qt::WindowStaysOnTopHint), !takes_keyboard);
        QCOMPARE(harness->desktop.asking.size(), takes_keyboard ? 0 : 1);
        if (!takes_keyboard)
            QCOMPARE(harness->desktop.asking.first(), quiz);

        // Given the keyboard, by a click or by the window manager, every key works.
        quiz->activateWindow();
        QVERIFY2(QTest::qWaitForWindowActive(quiz, wait_milliseconds),
                 "the window did not become active");
        QCOMPARE(QApplication::focusWidget(), option_buttons(*quiz).first());
        // Waits out the delay that the quiz window sets for keys, with 50 ms to spare, before the
        // key is pressed.
        QTest::qWait(QuizWindow::key_delay_milliseconds + 50);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
        QCOMPARE(quiz->var.value(), "B");
    }

    // The next quiz window is built ahead with a native window of its own, hidden; the main
    // window's controls stay drawn in the main window's (as native windows of their own,
    // each would be repainted and asked its place on the screen by itself).
    void the_quiz_window_built_ahead_leaves_the_main_window_as_it_is() {
        harness->start();
        harness->wait_until_next_quiz_window_is_built();
        const QList<QuizWindow*> built = harness->master.findChildren<QuizWindow*>();
        QCOMPARE(built.size(), 1);
        // internalWinId() reports a native window without creating one; winId() would create it
        // and make this check, and the one on the controls below, meaningless.
        QVERIFY(built.first()->internalWinId());
        QVERIFY(!built.first()->isVisible());
        QVERIFY(quizzes().isEmpty());
        // The quiz window built ahead is itself a direct child of the main window, so windows are
        // left out and just the controls are tested.
        for (QWidget* control : harness->master.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!control->isWindow())
                QVERIFY2(!control->internalWinId(), qPrintable(control->objectName()));
    }

    void a_timed_quiz_closed_through_its_frame_stops_the_countdown() {
        harness->start();
        click(app().start_button);
        answer_newest(true);
        tick(300);
        QCOMPARE(quizzes().size(), 1);

        // Closing without an answer counts nothing and does not restart the countdown, but it does
        // release the grab. Correct stays at the 1 from the first answer.
        quizzes().first()->close();

        QVERIFY(quizzes().isEmpty());
        QCOMPARE(countdown_text(), "Quiz time!");
        QCOMPARE(harness->timers.pending_count(), 0);
        QCOMPARE(app().correct_label->text(), "Correct: 1");
        QCOMPARE(app().grab.holder(), nullptr);
    }

    void switching_to_an_empty_topic_while_counting_refuses_at_expiry() {
        harness->start();
        click(app().start_button);
        answer_newest(true);
        app().topic_menu->setCurrentText("SQL");
        // Removes the verdict of the first answer, so that the refusal at expiry is the one box
        // compared.
        harness->boxes.boxes.clear();

        tick(300);

        QCOMPARE(harness->boxes.boxes,
                 QList<RecordingMessageBoxes::Box>(
                     {{"error", "Error", "No questions found for the topic: SQL"}}));
        // The single ring belongs to the first quiz: a refused quiz is silent, and the countdown
        // does not start again.
        QCOMPARE(harness->bell.rings, 1);
        QCOMPARE(countdown_text(), "Quiz time!");
        QCOMPARE(harness->timers.pending_count(), 0);
        QVERIFY(quizzes().isEmpty());
    }

    void ticks_go_on_while_a_verdict_box_waits() {
        harness->start();
        click(app().start_button);
        answer_newest(true);
        click(app().start_button);
        // Ticks five times while the verdict box is up, using the countdown left from the first
        // answer. The full 05:00 afterwards shows that the restart follows the box; a restart
        // before it would leave 04:55.
        harness->boxes.while_shown = [&](const RecordingMessageBoxes::Box&) { tick(5); };

        answer_newest(true);

        QCOMPARE(countdown_text(), "Next quiz in: 05:00");
        QCOMPARE(harness->timers.pending_count(), 1);
    }

    void the_faded_logo_lies_beneath_every_control() {
        // The build copies the shipped logo beside every program, this test included.
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/logo.jpg",
                            harness->banks.path("logo.jpg")));
        harness->start();
        click(app().start_button);

        QVERIFY(app().bg_label);
        // Among sibling widgets, the first child is painted first and so lies beneath the others.
        QCOMPARE(harness->master.children().indexOf(app().bg_label), 0);
        QCOMPARE(app().bg_label->geometry(), QRect(0, 0, 500, 300));
        QCOMPARE(app().bg_photo.size(), QSize(400, 200));
        QuizWindow* quiz = quizzes().first();
        QCOMPARE(quiz->bg_photo.size(), QSize(500, 300));
        auto* quiz_logo = qobject_cast<QLabel*>(quiz->children().first());
        QVERIFY(quiz_logo);
        QCOMPARE(quiz_logo->geometry(), QRect(0, 0, 600, 500));
        QVERIFY(harness->output.str().empty());
    }

    void a_missing_logo_is_reported_once_before_a_bank_error() {
        harness->banks.remove("sql_questions.json");
        std::string output_when_box_shown;
        // Keeps what had been printed at the moment the box for the missing bank appears. Must be
        // set before start(), which shows that box.
        harness->boxes.while_shown = [&](const RecordingMessageBoxes::Box&) {
            output_when_box_shown = harness->output.str();
        };
        harness->start();
        const std::string line = "Warning: " + harness->banks.path("logo.jpg").toStdString() +
                                 " not found. Skipping background image.\n";

        QCOMPARE(output_when_box_shown, line);
        // The same single line after the start: the warning was not printed again later.
        QCOMPARE(harness->output.str(), line);
        QVERIFY(!app().bg_label);
        QVERIFY(app().bg_photo.isNull());
    }

    void quiz_windows_open_without_a_missing_logo_and_say_nothing() {
        harness->start();
        // Forgets the warning from the start, so that the check below sees just what opening a
        // quiz prints.
        harness->output.str("");
        click(app().start_button);
        QCOMPARE(quizzes().size(), 1);
        QVERIFY(quizzes().first()->bg_photo.isNull());
        QVERIFY(harness->output.str().empty());
        QVERIFY(harness->boxes.boxes.isEmpty());
    }

    void an_unreadable_logo_is_reported_and_skipped() {
        harness->banks.write("logo.jpg", "not an image");
        harness->start();
        const QString output = QString::fromStdString(harness->output.str());
        // The text between the brackets is the reason for the failure and is not compared; the
        // start, the end and the single line break are fixed.
        QVERIFY2(output.startsWith("Warning: " + harness->banks.path("logo.jpg") +
                                   " could not be read ("),
                 qPrintable(output));
        QVERIFY(output.endsWith("). Skipping background image.\n"));
        QCOMPARE(output.count('\n'), 1);
        QVERIFY(!app().bg_label);
        click(app().start_button);
        QCOMPARE(quizzes().size(), 1);
        QVERIFY(quizzes().first()->bg_photo.isNull());
    }

    void closing_the_main_window_ends_the_program() {
        harness->start();
        click(app().start_button);
        answer_newest(true);
        // Leaves a quiz open that holds the grab: closing the main window must end the program
        // even then.
        click(app().start_button);
        QuitOnClose quit_on_close(harness->master);
        // Runs as soon as exec() below has started its loop; a close before that would have no
        // loop to end.
        QTimer::singleShot(0, [&] { harness->master.close(); });
        // A real timer, unlike those of the harness. If closing does not end the loop, it ends it
        // with code 1, so the test fails instead of hanging.
        QTimer give_up;
        give_up.callOnTimeout([] { QCoreApplication::exit(1); });
        give_up.start(wait_milliseconds);

        QVERIFY2(QCoreApplication::exec() == 0, "closing the main window did not end the program");
        QVERIFY(!harness->master.isVisible());
    }
};

// Creates a QApplication, which widgets need, before it runs the tests.
QTEST_MAIN(TestApp)
#include "tst_app.moc"
