/*
 * Loads the shipped quiz banks once in initTestCase and runs each of their questions through two
 * data-driven checks. One check wraps the code lines and options as text, without a window; the
 * other opens a real quiz window and compares widget rectangles. Both use the same table of rows,
 * built from `shipped`, so loading has to come first. After each row, cleanup destroys the windows
 * left under `parent`.
 */
#include "app_harness.h"
#include "input_grab.h"
#include "load_quizzes.h"
#include "quiz_files.h"
#include "quiz_style.h"
#include "quiz_window.h"
#include "recording_message_boxes.h"
#include "text_wrap.h"

#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

// Lets QtTest store a Question in a data column and QFETCH take it out again.
Q_DECLARE_METATYPE(Question)

namespace {

// The build copies the shipped banks beside every program.
ResourceDirectory shipped_banks() {
    // The path is known only once the application object exists, hence a function and not a
    // constant.
    return ResourceDirectory(QCoreApplication::applicationDirPath());
}

} // namespace

// Every question of the shipped banks shows whole in the real quiz window, in the real font.
class TestShippedBanksFit : public QObject {
    Q_OBJECT

    QWidget parent;
    RecordingMessageBoxes boxes;
    InputGrab grab;
    AllQuizzes shipped;

private slots:
    void initTestCase() {
        // QFont accepts a family that is not installed and substitutes another, whose widths would
        // make the measurements meaningless; QFontInfo tells which family is really used.
        QCOMPARE(QFontInfo(QFont("Inter", 16)).family(), "Inter");
        shipped = load_quizzes_from_files(boxes, shipped_banks());
        QCOMPARE(boxes.boxes, QList<RecordingMessageBoxes::Box>());
        // Rows take the bank and its filename by the same index, so the two lists must be equally
        // long.
        QCOMPARE(shipped.size(), qsizetype(quiz_files.size()));
        parent.show();
    }

    void cleanup() {
        // This also runs after a failed QVERIFY, which leaves the test function early with its
        // window still open.
        qDeleteAll(parent.findChildren<QuizWindow*>());
        run_deferred_deletes();
    }

    // A question's lines after the first hold its code, which must read as written: each line
    // fits the window's width and is never broken. So do the options of a question with code.
    void code_lines_are_never_broken_data() { question_and_options_show_without_scrolling_data(); }

    void code_lines_are_never_broken() {
        QFETCH(Question, question);
        const QStringList lines = question.question.split('\n');
        QStringList broken;
        for (qsizetype i = 1; i < lines.size(); ++i)
            if (wrap_text(lines.at(i), quiz_style::question_font(), quiz_style::question_wrap_width)
                    .contains('\n'))
                broken.append(lines.at(i));
        if (lines.size() > 1)
            for (const QString& option : question.options)
                if (wrap_text(option, quiz_style::option_font(), quiz_style::option_wrap_width)
                        .contains('\n'))
                    broken.append(option);
        // Broken lines are collected first, so that one failure names them all.
        QVERIFY2(broken.isEmpty(), qPrintable("broken: \"" + broken.join("\", \"") + '"'));
    }

    void question_and_options_show_without_scrolling_data() {
        QTest::addColumn<Question>("question");
        for (qsizetype bank = 0; bank < shipped.size(); ++bank) {
            const QuestionList& questions = shipped.at(bank).questions;
            for (qsizetype i = 0; i < questions.size(); ++i)
                QTest::addRow("%s question %d", quiz_files.at(bank).filename, int(i + 1))
                    << questions.at(i);
        }
    }

    void question_and_options_show_without_scrolling() {
        QFETCH(Question, question);
        QuizWindow* window = show_quiz_window(question, [](const QString&) {},
                                              {&parent, boxes, grab, shipped_banks()});
        // Applies the pending layout now, since the geometry is read without returning to the
        // event loop.
        window->layout()->activate();
        const QByteArray failure = QTest::currentDataTag() + (": " + question.question).toUtf8();

        const auto* area = window->findChild<QScrollArea*>();
        // A scroll bar whose maximum is 0 has nowhere to go: the content is no taller than the
        // viewport.
        QVERIFY2(area->verticalScrollBar()->maximum() == 0, failure);
        const QRect visible = geometry_in_window(area->viewport());
        QVERIFY2(visible.contains(geometry_in_window(window->findChild<QLabel*>("question_label"))),
                 failure);
        for (const QAbstractButton* option : option_buttons(*window))
            QVERIFY2(visible.contains(geometry_in_window(option)),
                     failure + " / " + option->text().toUtf8());
        // The button is held to a fixed rectangle, not the viewport; pixel rows 0 to 499 are
        // inside, so a button reaching row 500 fails.
        QVERIFY2(QRect(0, 0, 600, 500).contains(geometry_in_window(submit_button(*window))),
                 failure);
    }
};

QTEST_MAIN(TestShippedBanksFit)
#include "tst_shipped_banks_fit.moc"
