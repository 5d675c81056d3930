#include "bank_check.h"

#include <QProcess>
#include <QTest>

Q_DECLARE_METATYPE(Question)

namespace {

Question good_question(const QString& text) {
    return {text, {"A. yes", "B. no"}, "A", "Because."};
}

Question with_options(QStringList options, QString answer) {
    Question question = good_question("Which one?");
    question.options = std::move(options);
    question.answer = std::move(answer);
    return question;
}

Question with_rationale(QString rationale) {
    Question question = good_question("Why?");
    question.rationale = std::move(rationale);
    return question;
}

Question with_answer(const QString& text, QStringList options, QString answer) {
    Question question = good_question(text);
    question.options = std::move(options);
    question.answer = std::move(answer);
    return question;
}

// `count` questions, numbered, each with the options `options` ("%1" in them replaced by
// the question's number) and the answer `answer`.
QList<Question> numbered(int count, const QStringList& options, const QString& answer) {
    QList<Question> questions;
    for (int number = 1; number <= count; ++number) {
        QStringList numbered_options;
        for (const QString& option : options)
            numbered_options.append(QString(option).replace("%1", QString::number(number)));
        questions.append(
            with_answer(QStringLiteral("Question %1?").arg(number), numbered_options, answer));
    }
    return questions;
}

const QString print_stem = QStringLiteral("In Python 3, what does this print?\n");
const QString join_query =
    QStringLiteral("a(id) holds 1, 2, 3 and b(a_id) holds 1, 1, 2, 4; what does this return?\n"
                   "SELECT COUNT(*) FROM a\n%1 b ON a.id = b.a_id;");

struct Run {
    int exit_code;
    QStringList lines;
};

// Runs bank-check in the fixtures folder, so that its lines name the files as given.
Run run_bank_check(const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(QStringLiteral(BANK_CHECK_FIXTURES));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(BANK_CHECK_PROGRAM), arguments);
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit)
        return {-1, {process.errorString()}};
    return {process.exitCode(),
            QString::fromUtf8(process.readAll()).split('\n', Qt::SkipEmptyParts)};
}

} // namespace

class TestBankCheck : public QObject {
    Q_OBJECT

private slots:
    void finds_content_problems_data() {
        QTest::addColumn<QList<Question>>("questions");
        QTest::addColumn<QStringList>("problems");

        QTest::newRow("clean bank")
            << QList<Question>{good_question("First?"), good_question("Second?")} << QStringList();
        QTest::newRow("answer is no option's value")
            << QList<Question>{with_options({"A. yes", "B. no"}, "C")}
            << QStringList{"question 1: the answer \"C\" is not the value of any option"};
        QTest::newRow("answer is an option's whole text")
            << QList<Question>{with_options({"A. yes", "B. no"}, "A. yes")}
            << QStringList{"question 1: the answer \"A. yes\" is not the value of any option"};
        QTest::newRow("answer in another case")
            << QList<Question>{with_options({"A. yes", "B. no"}, "a")}
            << QStringList{"question 1: the answer \"a\" is not the value of any option"};
        QTest::newRow("no options")
            << QList<Question>{with_options({}, "A")}
            << QStringList{"question 1: the answer \"A\" is not the value of any option"};
        QTest::newRow("two options share a value")
            << QList<Question>{with_options({"A. yes", "B. no", "B. maybe"}, "A")}
            << QStringList{"question 1: options 2 and 3 have the same value \"B\""};
        QTest::newRow("answer is the value of two options")
            << QList<Question>{with_options({"A. yes", "A. no"}, "A")}
            << QStringList{"question 1: options 1 and 2 have the same value \"A\""};
        QTest::newRow("values are whole code points")
            << QList<Question>{with_options({"\U0001F600 smile", "\U0001F603 grin"}, "\U0001F603")}
            << QStringList();
        QTest::newRow("empty rationale") << QList<Question>{with_rationale("")}
                                         << QStringList{"question 1: the rationale is empty"};
        QTest::newRow("blank rationale") << QList<Question>{with_rationale(" \n\t")}
                                         << QStringList{"question 1: the rationale is empty"};
        QTest::newRow("repeated question text")
            << QList<Question>{good_question("Same?"), good_question("Other?"),
                               good_question("Same?"), good_question("Same?")}
            << QStringList{"question 3: the same question text as question 1",
                           "question 4: the same question text as question 1"};
        QTest::newRow("near copy with the same answer under another letter")
            << QList<Question>{with_answer("Which port does HTTPS use by default on a web server?",
                                           {"A. 443", "B. 80"}, "A"),
                               with_answer("Which port does HTTPS use by default on a web server "
                                           "today?",
                                           {"A. 80", "B. 443"}, "B")}
            << QStringList{"question 2: nearly the same as question 1"};
        QTest::newRow("near copy in another case")
            << QList<Question>{with_answer("Which port does HTTPS use by default?",
                                           {"A. 443", "B. 80"}, "A"),
                               with_answer("WHICH PORT DOES HTTPS USE BY DEFAULT?",
                                           {"A. 80", "B. 443"}, "B")}
            << QStringList{"question 2: nearly the same as question 1"};
        QTest::newRow("near copy of code, one name changed")
            << QList<Question>{with_answer(print_stem + "items = [1, 2, 3]\nprint(items[-1])",
                                           {"A. 3", "B. 1"}, "A"),
                               good_question("Other?"),
                               with_answer(print_stem + "values = [1, 2, 3]\nprint(values[-1])",
                                           {"A. 1", "B. 3"}, "B")}
            << QStringList{"question 3: nearly the same as question 1"};
        QTest::newRow("only the stem shared, same answer")
            << QList<Question>{with_answer(print_stem + "print(bool(\"False\"))",
                                           {"A. True", "B. False"}, "A"),
                               with_answer(print_stem + "x = [0]\nprint(len(x) == 1)",
                                           {"A. True", "B. False"}, "A")}
            << QStringList();
        QTest::newRow("contrasting pair, different answers")
            << QList<Question>{with_answer(join_query.arg("JOIN"), {"A. 3", "B. 4"}, "A"),
                               with_answer(join_query.arg("LEFT JOIN"), {"A. 3", "B. 4"}, "B")}
            << QStringList();
        QTest::newRow("several problems, in question order")
            << QList<Question>{with_rationale(""), with_options({"A. yes", "A. no"}, "B"),
                               with_rationale("Because.")}
            << QStringList{"question 1: the rationale is empty",
                           "question 2: the answer \"B\" is not the value of any option",
                           "question 2: options 1 and 2 have the same value \"A\"",
                           "question 3: the same question text as question 1"};
    }

    void finds_content_problems() {
        QFETCH(QList<Question>, questions);
        QFETCH(QStringList, problems);

        QCOMPARE(check_bank_contents(questions), problems);
    }

    void finds_cues_data() {
        QTest::addColumn<QList<Question>>("questions");
        QTest::addColumn<QStringList>("cues");

        const QStringList error_never_key{"A. 3", "B. An error"};
        QTest::newRow("an option in six questions, never the key")
            << numbered(6, error_never_key, "A")
            << QStringList{"the option \"An error\" stands in 6 questions and is the key in 0: a "
                           "learner can rule it out unread (it should be the key in at least 1)"};
        QTest::newRow("in five questions, never the key")
            << numbered(5, error_never_key, "A") << QStringList();
        QTest::newRow("in six questions, the key in one")
            << numbered(5, error_never_key, "A") + numbered(1, {"A. 3", "B. An error"}, "B")
            << QStringList();
        QTest::newRow("the same text under other letters and marks")
            << numbered(3, error_never_key, "A") + numbered(3, {"A) An error", "B) 3"}, "B")
            << QStringList{"the option \"An error\" stands in 6 questions and is the key in 0: a "
                           "learner can rule it out unread (it should be the key in at least 1)"};
        QTest::newRow("thirteen questions need three keys")
            << numbered(11, error_never_key, "A") + numbered(2, error_never_key, "B")
            << QStringList{"the option \"An error\" stands in 13 questions and is the key in 2: a "
                           "learner can rule it out unread (it should be the key in at least 3)"};

        const QStringList longest_key{"A. the longest option %1", "B. short %1", "C. shorter %1"};
        const QStringList shortest_key{"A. %1", "B. much longer %1", "C. much longer too %1"};
        const QStringList tied_key{"A. same %1", "B. also %1", "C. x %1"};
        QTest::newRow("the key single longest in 7 of 20")
            << numbered(7, longest_key, "A") + numbered(13, shortest_key, "A")
            << QStringList{"the key is the single longest option in 7 of 20 questions (35.0 %): "
                           "\"pick the longest\" pays (at most 6 would not)"};
        QTest::newRow("in 6 of 20")
            << numbered(6, longest_key, "A") + numbered(14, shortest_key, "A") << QStringList();
        QTest::newRow("a key as long as another is not the single longest")
            << numbered(20, tied_key, "A") << QStringList();
        QTest::newRow("a bank of fewer than 20 questions")
            << numbered(19, longest_key, "A") << QStringList();
    }

    void finds_cues() {
        QFETCH(QList<Question>, questions);
        QFETCH(QStringList, cues);

        QCOMPARE(check_bank_cues(questions), cues);
    }

    void program_prints_one_line_per_problem_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("clean bank") << QStringList{"clean.json"} << 0
                                    << QStringList{"clean.json: 2 questions, no problems"};
        QTest::newRow("syntax error, column in code points")
            << QStringList{"syntax_error.json"} << 1
            << QStringList{"syntax_error.json:3:37: unterminated object"};
        QTest::newRow("incomplete record")
            << QStringList{"bad_record.json"} << 1
            << QStringList{
                   "bad_record.json: question 2: \"rationale\" is missing or is not a text"};
        QTest::newRow("not an array")
            << QStringList{"not_an_array.json"} << 1
            << QStringList{"not_an_array.json: the top level is not a JSON array"};
        QTest::newRow("not UTF-8") << QStringList{"not_utf8.json"} << 1
                                   << QStringList{"not_utf8.json: not valid UTF-8 text at byte 5"};
        QTest::newRow("missing file")
            << QStringList{"missing.json"} << 1 << QStringList{"missing.json: no such file"};
        QTest::newRow("a directory")
            << QStringList{"."} << 1 << QStringList{".: cannot be read (it is a directory)"};
        QTest::newRow("content problems")
            << QStringList{"content_problems.json"} << 1
            << QStringList{
                   "content_problems.json: question 1: the answer \"C\" is not the value of any "
                   "option",
                   "content_problems.json: question 2: options 1 and 2 have the same value \"A\"",
                   "content_problems.json: question 2: the rationale is empty",
                   "content_problems.json: question 3: the same question text as question 1"};
        QTest::newRow("every file, in order")
            << QStringList{"missing.json", "clean.json", "not_an_array.json"} << 1
            << QStringList{"missing.json: no such file", "clean.json: 2 questions, no problems",
                           "not_an_array.json: the top level is not a JSON array"};
        QTest::newRow("a bad file before a clean one")
            << QStringList{"not_an_array.json", "clean.json"} << 1
            << QStringList{"not_an_array.json: the top level is not a JSON array",
                           "clean.json: 2 questions, no problems"};
        QTest::newRow("near copies")
            << QStringList{"near_copies.json"} << 1
            << QStringList{"near_copies.json: question 3: nearly the same as question 1"};
        QTest::newRow("an option a learner can rule out")
            << QStringList{"option_cue.json"} << 1
            << QStringList{"option_cue.json: the option \"No rows\" stands in 6 questions and is "
                           "the key in 0: a learner can rule it out unread (it should be the key "
                           "in at least 1)"};
        QTest::newRow("no file") << QStringList() << 2 << QStringList{"usage: bank-check FILE..."};
    }

    void program_prints_one_line_per_problem() {
        QFETCH(QStringList, files);
        QFETCH(int, exit_code);
        QFETCH(QStringList, lines);

        const Run run = run_bank_check(files);

        QCOMPARE(run.lines, lines);
        QCOMPARE(run.exit_code, exit_code);
    }
};

QTEST_GUILESS_MAIN(TestBankCheck)
#include "tst_bank_check.moc"
