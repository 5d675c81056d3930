/*
 * Compares a OneLineLabel with a plain QLabel that was given the same text, font, style sheet and
 * margins, and requires equal size hints from both. Each data row brings a text and a set-up
 * function, and Pair applies them to both labels, so a difference can only come from how the two
 * classes measure. The second test keeps one pair and changes it between comparisons, so a size
 * remembered from an earlier state would show.
 */
#include "main_window_style.h"
#include "one_line_label.h"

#include <QTest>

namespace {

using SetUp = std::function<void(QLabel&)>;

// A QLabel and a OneLineLabel with the same text, set up alike.
struct Pair {
    // Declared before the labels because their initialisers pass its address. As their parent it
    // also deletes them, so Pair needs no destructor.
    QWidget window;
    QLabel* label = new QLabel(&window);
    OneLineLabel* one_line = new OneLineLabel(QString(), &window);

    Pair(const QString& text, const SetUp& set_up) {
        // The cast gives the braced list one element type, without which the loop would not
        // compile.
        for (QLabel* each : {label, static_cast<QLabel*>(one_line)}) {
            each->setTextFormat(Qt::PlainText);
            each->setText(text);
            set_up(*each);
        }
    }
    void set_text(const QString& text) {
        label->setText(text);
        one_line->setText(text);
    }
    void set_font(const QFont& font) {
        label->setFont(font);
        one_line->setFont(font);
    }
};

void countdown_style(QLabel& label) {
    label.setFont(main_window_style::inter(14, QFont::Normal, true));
    label.setStyleSheet(main_window_style::label_style("#00E5FF"));
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a template of Qt's.
Q_DECLARE_METATYPE(SetUp)

class TestOneLineLabel : public QObject {
    Q_OBJECT

private slots:
    void has_the_size_hints_of_a_label_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<SetUp>("set_up");
        // QTest checks that a value has exactly its column's type, so the function is wrapped in a
        // SetUp once here instead of being streamed as a bare function pointer.
        const SetUp countdown = countdown_style;
        QTest::newRow("countdown") << "Next quiz in: 04:59" << countdown;
        QTest::newRow("countdown at its widest") << "Next quiz in: 00:00" << countdown;
        QTest::newRow("quiz time") << "Quiz time!" << countdown;
        QTest::newRow("before the first quiz") << "Click 'Start' to begin" << countdown;
        QTest::newRow("empty") << "" << countdown;
        QTest::newRow("ampersand") << "Q&A time" << countdown;
        QTest::newRow("right to left") << QString::fromUtf8("اختبار قصير") << countdown;
        QTest::newRow("margin and indent") << "Next quiz in: 04:59" << SetUp([](QLabel& label) {
            countdown_style(label);
            label.setMargin(3);
            label.setIndent(7);
        });
        QTest::newRow("frame, right aligned") << "Next quiz in: 04:59" << SetUp([](QLabel& label) {
            countdown_style(label);
            label.setFrameStyle(QFrame::Box | QFrame::Plain);
            label.setAlignment(Qt::AlignRight | Qt::AlignTop);
        });
        QTest::newRow("padded by its style sheet")
            << "Next quiz in: 04:59" << SetUp([](QLabel& label) {
                   label.setFont(main_window_style::inter(15));
                   label.setStyleSheet("color: white; padding: 4px 9px;");
               });
        QTest::newRow("minimum size") << "Quiz time!" << SetUp([](QLabel& label) {
            countdown_style(label);
            label.setMinimumSize(300, 40);
        });
    }

    void has_the_size_hints_of_a_label() {
        QFETCH(QString, text);
        QFETCH(SetUp, set_up);
        Pair pair(text, set_up);
        QCOMPARE(pair.one_line->sizeHint(), pair.label->sizeHint());
        QCOMPARE(pair.one_line->minimumSizeHint(), pair.label->minimumSizeHint());
    }

    void measures_a_new_text_and_a_new_font_anew() {
        Pair pair("Next quiz in: 05:00", countdown_style);
        // Asking for the hint before the first change matters: it gives the label a chance to keep
        // a size that the later changes must make stale.
        QCOMPARE(pair.one_line->sizeHint(), pair.label->sizeHint());
        pair.set_text("Quiz time!");
        QCOMPARE(pair.one_line->sizeHint(), pair.label->sizeHint());
        pair.set_font(main_window_style::inter(20, QFont::Bold));
        QCOMPARE(pair.one_line->sizeHint(), pair.label->sizeHint());
        pair.one_line->setContentsMargins(5, 6, 7, 8);
        pair.label->setContentsMargins(5, 6, 7, 8);
        QCOMPARE(pair.one_line->sizeHint(), pair.label->sizeHint());
    }
};

QTEST_MAIN(TestOneLineLabel)
#include "tst_one_line_label.moc"
