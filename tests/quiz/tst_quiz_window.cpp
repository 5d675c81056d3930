#include "app_harness.h"
#include "input_grab.h"
#include "message_boxes.h"
#include "modal_box_watch.h"
#include "quiz_fixture.h"
#include "quiz_window.h"
#include "recording_message_boxes.h"
#include "waits.h"

#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

// Lets test data columns hold these two types, which addColumn() and QFETCH pass through QVariant.
// The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Question)
Q_DECLARE_METATYPE(RecordingMessageBoxes::Box)

namespace {

// The right answer is B, at index 1, so tests that want a correct result choose that index.
Question sample_question() {
    return {
        "Which letter comes second?", {"A. First", "B. Second", "C. Third"}, "B", "B follows A."};
}

// The text a button shows for its text property: "&&" shows as "&", a single '&' marks
// the shortcut and is not shown.
QString shown_button_text(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the first '&' of a pair and keeps the character after it, so "a && b" gives "a &
        // b". An '&' at the very end has nothing after it and is kept, which also keeps the index
        // within the text.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown.append(text[i]);
    }
    return shown;
}

// Whether each line of `text` but the last is too full to take the next line's first word.
bool lines_are_full(const QString& text, const QFontMetrics& metrics, int width) {
    const QStringList lines = text.split('\n');
    // A text of one line has nothing to compare and counts as full, so callers first check that it
    // contains a line break.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString next_word = lines.at(i + 1).section(' ', 0, 0);
        // If the line, a space and the next word still fit, the break came too early. At a width
        // of 550, a line of 530 followed by a space and word of 15 makes 545 and fails.
        if (metrics.horizontalAdvance(lines.at(i) + ' ' + next_word) <= width)
            return false;
    }
    return true;
}

// Sixteen options, A to P, are far more than the window can show at once. Their first characters
// all differ, so each has a value of its own.
QStringList options_that_do_not_fit() {
    QStringList options;
    for (char letter = 'A'; letter <= 'P'; ++letter)
        options.append(QString("%1. A rather long option that wraps onto two lines of "
                               "text in this window")
                           .arg(letter));
    return options;
}

QImage image_of(QWidget* window) {
    return window->grab().toImage();
}

} // namespace

// Each test gets its own fixture from init(), and cleanup() destroys it before the next one
// starts.
class TestQuizWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QuizFixture> quiz;

    QuizWindow* open(const Question& question) {
        QuizWindow* window = quiz->open(question);
        // Applies the layout at once, so tests can read positions and sizes without first running
        // the event loop.
        window->layout()->activate();
        return window;
    }

private slots:
    void init() { quiz = std::make_unique<QuizFixture>(); }
    void cleanup() { quiz.reset(); }

    void window_has_its_title_size_and_fonts() {
        QuizWindow* window = open(sample_question());

        QCOMPARE(window->windowTitle(), "Pop-Quiz!");
        QCOMPARE(window->size(), QSize(600, 500));
        // Equal smallest and largest sizes mean that the user cannot resize the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // The quiz window has a parent yet must remain a window of its own and not be embedded in
        // it.
        QVERIFY(window->isWindow());
        QCOMPARE(window->parentWidget(), &quiz->parent);
        QCOMPARE(window->palette().color(QPalette::Window), QColor("black"));

        auto* question = window->findChild<QLabel*>("question_label");
        QCOMPARE(question->text(), "Which letter comes second?");
        // QFontInfo names the font really in use, while the font's own family() would only repeat
        // what was asked for, even if Inter could not be loaded.
        QCOMPARE(QFontInfo(question->font()).family(), "Inter");
        QCOMPARE(question->font().pointSize(), 18);
        const QList<QAbstractButton*> options = option_buttons(*window);
        QCOMPARE(options.size(), 3);
        QCOMPARE(options.at(1)->text(), "B. Second");
        QCOMPARE(options.at(1)->font().pointSize(), 16);
        QAbstractButton* submit = submit_button(*window);
        QCOMPARE(submit->font().pointSize(), 16);
        QVERIFY(submit->font().bold());
    }

    void contents_are_stacked_with_their_spacing() {
        QuizWindow* window = open(sample_question());
        const QRect question = geometry_in_window(window->findChild<QLabel*>("question_label"));
        const QList<QAbstractButton*> options = option_buttons(*window);
        const QRect submit = geometry_in_window(submit_button(*window));

        QCOMPARE(question.top(), 20);
        // 300 is the middle of the 600 wide window; one pixel of tolerance allows for rounding
        // when the widths differ in parity.
        QVERIFY(qAbs(question.center().x() - 300) <= 1);
        // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach the first
        // row below it. Then come 20 pixels under the question and 2 above the option: a question
        // ending at row 49 puts the first option at 72.
        QCOMPARE(geometry_in_window(options.first()).top(), question.bottom() + 1 + 20 + 2);
        // Neighbouring options are 4 pixels apart, 2 below the upper one and 2 above the lower
        // one.
        for (qsizetype i = 1; i < options.size(); ++i)
            QCOMPARE(geometry_in_window(options.at(i)).top(),
                     geometry_in_window(options.at(i - 1)).bottom() + 1 + 2 + 2);
        for (QAbstractButton* option : options)
            QCOMPARE(geometry_in_window(option).left(), 30);
        // The last option keeps its 2 pixels below, followed by 20 above the submit button.
        QCOMPARE(submit.top(), geometry_in_window(options.last()).bottom() + 1 + 2 + 20);
        QVERIFY(qAbs(submit.center().x() - 300) <= 1);
    }

    void long_texts_wrap_onto_left_aligned_lines() {
        // trimmed() removes the space left after the last word, so the text has only single spaces
        // between words and can be compared after unwrapping.
        const QString long_question = QString("word ").repeated(60).trimmed();
        const QString long_option = "A. " + QString("option ").repeated(25).trimmed();
        QuizWindow* window = open({long_question, {long_option}, "A", "R"});
        auto* question = window->findChild<QLabel*>("question_label");

        QVERIFY(question->text().count('\n') >= 2);
        // Wrapping may only turn spaces into line breaks. Turning them back must give the original
        // text, with no word lost, split or added.
        QCOMPARE(QString(question->text()).replace('\n', ' '), long_question);
        QVERIFY(question->width() <= 550);
        QVERIFY(question->alignment() & Qt::AlignLeft);
        QAbstractButton* option = option_buttons(*window).first();
        QVERIFY(option->text().contains('\n'));
        QCOMPARE(QString(option->text()).replace('\n', ' '), long_option);
        // The limit is checked line by line with the option's own font, since the button is wider
        // than its text.
        const QFontMetrics metrics(option->font());
        for (const QString& line : option->text().split('\n'))
            QVERIFY(metrics.horizontalAdvance(line) <= 500);
    }

    void texts_wrap_at_the_full_width() {
        // One-letter words leave very little unused room at the end of a line, so a wrap width
        // even slightly too small shows. The test above checks that lines are not too long; this
        // one checks that they are not too short.
        const QString short_words = QString("a ").repeated(150).trimmed();
        QuizWindow* window = open({short_words, {"A. " + short_words}, "A", "R"});
        auto* question = window->findChild<QLabel*>("question_label");
        QAbstractButton* option = option_buttons(*window).first();

        QVERIFY(question->text().contains('\n'));
        QVERIFY(lines_are_full(question->text(), QFontMetrics(question->font()), 550));
        QVERIFY(option->text().contains('\n'));
        QVERIFY(lines_are_full(option->text(), QFontMetrics(option->font()), 500));
    }

    void content_taller_than_the_window_scrolls_and_keeps_submit_visible() {
        const QStringList options = options_that_do_not_fit();
        QuizWindow* window = open({"Which one?", options, "P", "R"});
        // The submit button must lie wholly inside the window although the options do not fit, so
        // it cannot be part of what scrolls.
        const QRect submit = geometry_in_window(submit_button(*window));

        QVERIFY(QRect(0, 0, 600, 500).contains(submit));
        auto* area = window->findChild<QScrollArea*>();
        // A scroll bar maximum above zero means that the content is taller than the visible area.
        QVERIFY(area->verticalScrollBar()->maximum() > 0);

        // The last option starts out below the visible part and is scrolled into view before it is
        // clicked.
        area->ensureWidgetVisible(option_buttons(*window).last());
        answer(window, int(options.size()) - 1);
        QCOMPARE(quiz->results, QStringList{"correct"});
    }

    // The window built ahead has buttons for four options; any other number is added or
    // taken away when it is asked, and it lays itself out anew for the texts.
    void a_window_built_ahead_shows_its_question_as_one_built_for_it_data() {
        // The right answer is the last option in all the rows, because the test always answers
        // with the last index. The rows have fewer options than the window built ahead, just as
        // many, and more.
        QTest::addColumn<Question>("question");
        QTest::newRow("two options") << Question{"Yes or no?", {"A. Yes", "B. No"}, "B", "R"};
        QTest::newRow("four options")
            << Question{"Which letter comes second?",
                        {"A. First", "B. Second", "C. Third", "D. Fourth & last"},
                        "D",
                        "R"};
        QTest::newRow("more than fit")
            << Question{"Which one?", options_that_do_not_fit(), "P", "R"};
    }

    void a_window_built_ahead_shows_its_question_as_one_built_for_it() {
        QFETCH(Question, question);
        // The picture is saved before either window is built, so both find the same logo and can
        // be compared.
        QImage logo(160, 90, QImage::Format_RGB32);
        logo.fill(Qt::yellow);
        QVERIFY(logo.save(quiz->resources.filePath("logo.jpg"), "JPEG"));
        QStringList results;
        // show_quiz_window() is called directly here, so results go to this list and not to the
        // fixture's.
        const auto record = [&](const QString& result) { results.append(result); };
        const QuizWindowContext context = quiz->context();
        auto* built_ahead = new QuizWindow(context);
        // The window goes through its preparation and a round of events before it has a question,
        // so whatever it laid out by then must be redone for the real texts.
        built_ahead->prepare_to_show();
        QApplication::processEvents();

        QuizWindow* ahead =
            show_quiz_window(question, record, context, QuizKeyboard::take, built_ahead);
        // The window handed in must be the one that is shown, not a new one made in its place.
        QCOMPARE(ahead, built_ahead);
        QApplication::processEvents();
        // The picture has to be taken before the answer, which closes the window.
        const QImage shown_ahead = image_of(ahead);
        QCOMPARE(ahead->accessibleDescription(), question.question);
        const QList<QAbstractButton*> options = option_buttons(*ahead);
        QCOMPARE(options.size(), question.options.size());
        // Accessible names are compared with the options as written, which also covers the '&' in
        // "D. Fourth & last".
        for (qsizetype index = 0; index < options.size(); ++index)
            QCOMPARE(options.at(index)->accessibleName(), question.options.at(index));
        QCOMPARE(ahead->focusWidget(), options.first());
        answer(ahead, int(options.size()) - 1);
        QCOMPARE(results, QStringList{"correct"});

        QuizWindow* built_for_it = show_quiz_window(question, record, context);
        QApplication::processEvents();
        // Compares the two pictures pixel by pixel, so any left-over button, spacing or text
        // position from the earlier layout makes the test fail.
        QCOMPARE(shown_ahead, image_of(built_for_it));
    }

    void judges_the_answer_data() {
        // The chosen column holds the index of the option to click, with -1 for submitting without
        // a choice. The verdict column holds the kind, title and text of the one box expected.
        QTest::addColumn<Question>("question");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<RecordingMessageBoxes::Box>("verdict");

        const Question question = sample_question();
        QTest::newRow("correct") << question << 1
                                 << RecordingMessageBoxes::Box{
                                        "information", QString::fromUtf8("Correct! \u2705"),
                                        "Your answer is correct!\n\nRationale: B follows A."};
        QTest::newRow("incorrect")
            << question << 2
            << RecordingMessageBoxes::Box{"error", QString::fromUtf8("Incorrect! \u274C"),
                                          "The correct answer was B.\n\nRationale: B follows A."};
        // With no choice the value is empty, which differs from "B", so it is judged like a wrong
        // answer.
        QTest::newRow("nothing chosen")
            << question << -1
            << RecordingMessageBoxes::Box{"error", QString::fromUtf8("Incorrect! \u274C"),
                                          "The correct answer was B.\n\nRationale: B follows A."};
        // An empty answer equals the empty value of no choice, so submitting without choosing is
        // correct here, and choosing A in the next row is not.
        Question empty_answer = question;
        empty_answer.answer = "";
        QTest::newRow("empty answer, nothing chosen")
            << empty_answer << -1
            << RecordingMessageBoxes::Box{"information", QString::fromUtf8("Correct! \u2705"),
                                          "Your answer is correct!\n\nRationale: B follows A."};
        QTest::newRow("empty answer, an option chosen")
            << empty_answer << 0
            << RecordingMessageBoxes::Box{"error", QString::fromUtf8("Incorrect! \u274C"),
                                          "The correct answer was .\n\nRationale: B follows A."};
        // An option's value is its first character alone. Choosing "B. Second" gives "B", which
        // does not equal the longer answer.
        Question long_answer = question;
        long_answer.answer = "B. Second";
        QTest::newRow("answer longer than a value")
            << long_answer << 1
            << RecordingMessageBoxes::Box{
                   "error", QString::fromUtf8("Incorrect! \u274C"),
                   "The correct answer was B. Second.\n\nRationale: B follows A."};
        Question lower_case = question;
        lower_case.answer = "b";
        QTest::newRow("comparison is case-sensitive")
            << lower_case << 1
            << RecordingMessageBoxes::Box{"error", QString::fromUtf8("Incorrect! \u274C"),
                                          "The correct answer was b.\n\nRationale: B follows A."};
        // These emoji take two UTF-16 units each, and both options begin with the same first unit.
        // The value must hold the whole character, or it would not match the answer.
        const Question emoji{"Pick the smile", {"😀 smile", "😢 tear"}, "😀", "Smiles."};
        QTest::newRow("emoji value")
            << emoji << 0
            << RecordingMessageBoxes::Box{"information", QString::fromUtf8("Correct! \u2705"),
                                          "Your answer is correct!\n\nRationale: Smiles."};
    }

    void judges_the_answer() {
        QFETCH(Question, question);
        QFETCH(int, chosen);
        QFETCH(RecordingMessageBoxes::Box, verdict);
        QPointer<QuizWindow> window = open(question);

        answer(window, chosen);
        run_deferred_deletes();

        // Comparing the whole list also proves that exactly one box was shown.
        QCOMPARE(quiz->boxes.boxes, QList<RecordingMessageBoxes::Box>{verdict});
        QCOMPARE(quiz->results,
                 QStringList{verdict.kind == "information" ? "correct" : "incorrect"});
        QVERIFY(window.isNull());
    }

    // Records what happens in one list of events, so that the order of the steps is checked and
    // not only their outcome.
    void verdict_then_result_then_window_closes() {
        QPointer<QuizWindow> window = open(sample_question());
        QStringList events;
        // Called while the verdict is on show. At that point no result may have been reported and
        // the window must still be open.
        quiz->boxes.while_shown = [&](const RecordingMessageBoxes::Box&) {
            events.append(QString("verdict shown, %1 results, window %2")
                              .arg(quiz->results.size())
                              .arg(window && window->isVisible() ? "open" : "closed"));
        };
        // Called as the result is reported. The window must still be open and still hold the input
        // grab, so code that receives the result runs before either is given up.
        quiz->on_result = [&](const QString& result) {
            events.append(QString("result %1, window %2, %3")
                              .arg(result, window && window->isVisible() ? "open" : "closed",
                                   quiz->grab.holder() == window ? "grab held" : "grab free"));
        };
        QuizWindow* raw = window;
        QObject::connect(raw, &QObject::destroyed, [&] { events.append("window destroyed"); });

        answer(window, 1);
        // After the answer returns, the window is hidden but not yet deleted. A deleted one would
        // also read as "closed" here, but "window destroyed" would then come earlier in the list.
        events.append(QString("%1 results, window %2")
                          .arg(quiz->results.size())
                          .arg(window && window->isVisible() ? "open" : "closed"));
        run_deferred_deletes();

        QCOMPARE(events, QStringList({"verdict shown, 0 results, window open",
                                      "result correct, window open, grab held",
                                      "1 results, window closed", "window destroyed"}));
    }

    void a_quiz_is_judged_only_once() {
        QuizWindow* window = open(sample_question());
        click(option_buttons(*window).at(1));
        QAbstractButton* submit = submit_button(*window);

        // As an assistive tool may press it, whatever the window's state.
        submit->click();
        // The first click has closed the window, but its deletion is still waiting, so the button
        // exists and can be clicked again. The second click must add neither a result nor a box.
        submit->click();
        run_deferred_deletes();

        QCOMPARE(quiz->results, QStringList{"correct"});
        QCOMPARE(quiz->boxes.boxes.size(), 1);
    }

    // Options are told apart by their first character only, so "A. one" and "A. two" share the
    // value "A" and are checked and unchecked as a pair.
    void options_that_share_a_first_character_are_chosen_together() {
        QuizWindow* window = open({"Which?", {"A. one", "A. two", "B. three"}, "A", "R"});
        const QList<QAbstractButton*> options = option_buttons(*window);
        for (QAbstractButton* option : options)
            QVERIFY(!option->isChecked());

        click(options.at(1));
        QVERIFY(options.at(0)->isChecked());
        QVERIFY(options.at(1)->isChecked());
        QVERIFY(!options.at(2)->isChecked());
        QCOMPARE(window->var.value(), "A");

        click(options.at(2));
        QVERIFY(!options.at(0)->isChecked());
        QVERIFY(options.at(2)->isChecked());
        // Either of the paired options counts as the answer "A"; the other one was clicked before.
        click(options.at(0));
        click(submit_button(*window));
        QCOMPARE(quiz->results, QStringList{"correct"});
    }

    void clicking_a_chosen_option_keeps_it_chosen() {
        QuizWindow* window = open(sample_question());
        QAbstractButton* option = option_buttons(*window).at(1);
        click(option);
        // A second click must not switch the option off, as it would with an ordinary check box.
        click(option);
        QVERIFY(option->isChecked());
        QCOMPARE(window->var.value(), "B");
    }

    void windows_do_not_share_a_selection() {
        // Both windows are open at once with the same question, so a selection shared through the
        // option values would show in the first window.
        QuizWindow* first = open(sample_question());
        QuizWindow* second = open(sample_question());
        click(option_buttons(*second).at(0));
        QCOMPARE(second->var.value(), "A");
        QCOMPARE(first->var.value(), "");
        QVERIFY(!option_buttons(*first).at(0)->isChecked());
    }

    void closing_through_the_frame_reports_nothing() {
        QPointer<QuizWindow> window = open(sample_question());
        // An option is chosen first, so there would be an answer to report if closing were treated
        // as submitting.
        click(option_buttons(*window).at(1));

        QVERIFY(window->close());
        run_deferred_deletes();

        QVERIFY(window.isNull());
        QVERIFY(quiz->results.isEmpty());
        QVERIFY(quiz->boxes.boxes.isEmpty());
        // The input grab must be released on this path as well, though nothing was submitted.
        QCOMPARE(quiz->grab.holder(), nullptr);
    }

    void shows_every_space_as_written_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("indented lines") << "for x in y:\n    if x:\n        f(x)"
                                        << "for x in y:\n    if x:\n        f(x)";
        QTest::newRow("repeated and trailing spaces") << "a  =   1 "
                                                      << "a  =   1 ";
        // A tab fills up to the next column that is a multiple of four, counted afresh on each
        // line. At column 0 it gives four spaces, after "ab" two, and after four spaces another
        // four, which makes eight before the d.
        QTest::newRow("tabs to the next multiple of four") << "\tf(x)\nab\tc\n    \td"
                                                           << "    f(x)\nab  c\n        d";
    }

    void shows_every_space_as_written() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // The text starts on a line of its own, because the "A. " in front of an option would
        // otherwise shift its tab stops by three columns.
        QuizWindow* window = open({"Q\n" + text, {"A. x\n" + text}, "A", "R"});
        QCOMPARE(window->findChild<QLabel*>("question_label")->text(), "Q\n" + shown);
        QCOMPARE(option_buttons(*window).first()->text(), "A. x\n" + shown);
    }

    void shows_bank_text_as_plain_text() {
        const Question question{"What does <b>bold</b> do in <div>?",
                                {"A. a && b", "B. &x"},
                                "A",
                                "Use <i>&amp;</i> & co."};
        QuizWindow* window = open(question);
        auto* label = window->findChild<QLabel*>("question_label");
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), question.question);
        const QList<QAbstractButton*> options = option_buttons(*window);
        // The button's text property has its '&' characters doubled so that they show, so what the
        // user would see is compared and not the property itself.
        QCOMPARE(shown_button_text(options.at(0)->text()), "A. a && b");
        QCOMPARE(shown_button_text(options.at(1)->text()), "B. &x");
        // An '&' left single before the x would have made Alt+X a shortcut for this option.
        QVERIFY(options.at(1)->shortcut().isEmpty());

        answer(window, 0);
        // The rationale must reach the box untouched, with its tags and "&amp;" neither
        // interpreted nor escaped.
        QCOMPARE(quiz->boxes.boxes.first().text,
                 "Your answer is correct!\n\nRationale: Use <i>&amp;</i> & co.");
    }

    void real_verdict_box_is_plain_text_and_waits_for_the_user() {
        QtMessageBoxes real_boxes;
        QPointer<QuizWindow> window =
            quiz->open({"Q", {"A. <b>x</b>"}, "A", "<b>not bold</b>"}, &real_boxes);
        // What the box shows is copied out while it is open. The format and strategy start with
        // values other than the expected ones, so a box that was not looked at cannot pass those
        // checks.
        QString seen_title, seen_text;
        Qt::TextFormat seen_format = Qt::AutoText;
        QFont::StyleStrategy seen_strategy = QFont::PreferDefault;
        bool result_before_dismissal = false;
        const ModalBoxWatch watch(
            [&](QMessageBox& box) {
                seen_title = box.windowTitle();
                seen_text = box.text();
                seen_format = box.textFormat();
                // Qt gives the label that holds a message box's text this object name.
                seen_strategy = box.findChild<QLabel*>("qt_msgbox_label")->font().styleStrategy();
                // Looked up before OK is clicked, to prove that the result waits for the user to
                // dismiss the box.
                result_before_dismissal = !quiz->results.isEmpty();
                box.button(QMessageBox::Ok)->click();
            },
            "a click on OK");

        answer(window, 0);

        // Checked first, because result_before_dismissal is also false if no box was ever seen.
        QVERIFY2(watch.failure().isEmpty(), qPrintable(watch.failure()));
        QVERIFY(!result_before_dismissal);

        QCOMPARE(seen_title, QString::fromUtf8("Correct! \u2705"));
        QCOMPARE(seen_text, "Your answer is correct!\n\nRationale: <b>not bold</b>");
        QCOMPARE(seen_format, Qt::PlainText);
        QCOMPARE(seen_strategy, QFont::PreferNoShaping);
        QCOMPARE(quiz->results, QStringList{"correct"});
    }

    void real_verdict_box_lies_over_its_quiz_window_data() {
        // Both outcomes are tried, since a correct and an incorrect answer show different kinds of
        // box.
        QTest::addColumn<int>("chosen");
        QTest::newRow("correct") << 1;
        QTest::newRow("incorrect") << 0;
    }

    void real_verdict_box_lies_over_its_quiz_window() {
        QFETCH(int, chosen);
        QtMessageBoxes real_boxes;
        QuizWindow* window = quiz->open(sample_question(), &real_boxes);
        // Moves the window to a known place, so the box has to follow its position to be centred
        // on it.
        window->move(300, 200);
        QVERIFY2(QTest::qWaitForWindowExposed(window, wait_milliseconds),
                 "the window was not shown");
        QWidget* owner = nullptr;
        QPoint box_centre;
        const ModalBoxWatch watch(
            [&](QMessageBox& box) {
                owner = box.parentWidget();
                box_centre = box.geometry().center();
                box.button(QMessageBox::Ok)->click();
            },
            "a click on OK");
        // Read before answering, while the window is still open and in place.
        const QPoint window_centre = window->geometry().center();

        answer(window, chosen);

        QVERIFY2(watch.failure().isEmpty(), qPrintable(watch.failure()));

        // Compares addresses only; neither widget is used through these pointers any more.
        QCOMPARE(owner, window);
        // The sideways and vertical distances are added together: 1 and 1 pass, 2 and 1 do not.
        // This leaves room for rounding.
        QVERIFY2((box_centre - window_centre).manhattanLength() <= 2,
                 qPrintable(QString("box centre %1,%2, window centre %3,%4")
                                .arg(box_centre.x())
                                .arg(box_centre.y())
                                .arg(window_centre.x())
                                .arg(window_centre.y())));
    }
};

// Supplies main(); the .moc file follows because the test class is declared in this source file.
QTEST_MAIN(TestQuizWindow)
#include "tst_quiz_window.moc"
