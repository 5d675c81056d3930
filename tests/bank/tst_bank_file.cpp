#include "bank_file.h"

#include <QTest>

class TestBankFile : public QObject {
    Q_OBJECT

private slots:
    void reads_every_field_of_a_record() {
        const BankContents contents =
            parse_bank(R"([{"question": "Q1?", "options": ["A. one", "B. two"], "answer": "B", )"
                       R"("rationale": "Because.", "extra": 1}])");
        QVERIFY(!contents.error);
        QCOMPARE(contents.questions.size(), 1);
        const Question& question = contents.questions.first();
        QCOMPARE(question.question, "Q1?");
        QCOMPARE(question.options, QStringList({"A. one", "B. two"}));
        QCOMPARE(question.answer, "B");
        QCOMPARE(question.rationale, "Because.");
    }

    void accepts_an_empty_array_and_surrounding_white_space() {
        const BankContents contents = parse_bank(" \n\t[ ]\r\n ");
        QVERIFY(!contents.error);
        QVERIFY(contents.questions.isEmpty());
    }

    void refuses_bad_files_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<BankFailure>("failure");
        QTest::addColumn<qsizetype>("record");
        QTest::addColumn<QString>("detail");

        const QByteArray good =
            R"({"question": "Q", "options": ["A. a"], "answer": "A", "rationale": "R"})";
        const auto malformed = [](const char* name, const QByteArray& bytes) {
            QTest::newRow(name) << bytes << BankFailure::malformed_json << qsizetype(0)
                                << QString();
        };
        malformed("syntax error", "[{\"question\": }]");
        malformed("byte-order mark", "\xEF\xBB\xBF[]");
        malformed("empty file", "");
        malformed("only white space", "  \n ");
        malformed("text after the array", "[] x");
        malformed("second array", "[][]");
        malformed("deep nesting", QByteArray(100000, '[') + QByteArray(100000, ']'));

        const auto not_utf8 = [](const char* name, const QByteArray& bytes) {
            QTest::newRow(name) << bytes << BankFailure::not_utf8 << qsizetype(0) << QString();
        };
        not_utf8("stray byte", "[\"\xFF\"]");
        not_utf8("overlong slash", "[\"\xC0\xAF\"]");
        not_utf8("overlong three-byte slash", "[\"\xE0\x80\xAF\"]");
        not_utf8("encoded surrogate", "[\"\xED\xA0\x80\"]");
        not_utf8("past U+10FFFF", "[\"\xF4\x90\x80\x80\"]");
        not_utf8("lead byte F5", "[\"\xF5\x80\x80\x80\"]");
        not_utf8("lead byte F7", "[\"\xF7\xBF\xBF\xBF\"]");
        not_utf8("lead byte C1", "[\"\xC1\xBF\"]");
        not_utf8("truncated sequence", "[\"\xE2\x82");
        not_utf8("latin-1 text", "[\"caf\xE9\"]");

        QTest::newRow("object at top")
            << QByteArray("{}") << BankFailure::not_an_array << qsizetype(0) << QString();

        const auto bad_record = [&](const char* name, const QByteArray& second,
                                    const char* detail) {
            QTest::newRow(name) << "[" + good + "," + second + "," + good + "]"
                                << BankFailure::bad_record << qsizetype(2)
                                << QString::fromUtf8(detail);
        };
        bad_record("not an object", "7", "it is not a JSON object");
        bad_record("no question", R"({"options": [], "answer": "A", "rationale": "R"})",
                   "\"question\" is missing or is not a text");
        bad_record("question a number",
                   R"({"question": 1, "options": [], "answer": "A", "rationale": "R"})",
                   "\"question\" is missing or is not a text");
        bad_record("options a text",
                   R"({"question": "Q", "options": "A", "answer": "A", "rationale": "R"})",
                   "\"options\" is missing or is not a list");
        bad_record("empty option",
                   R"({"question": "Q", "options": ["A. a", ""], "answer": "A", "rationale": "R"})",
                   "option 2 is empty or is not a text");
        bad_record("option a number",
                   R"({"question": "Q", "options": [3], "answer": "A", "rationale": "R"})",
                   "option 1 is empty or is not a text");
        bad_record("no answer", R"({"question": "Q", "options": [], "rationale": "R"})",
                   "\"answer\" is missing or is not a text");
        bad_record("rationale null",
                   R"({"question": "Q", "options": [], "answer": "A", "rationale": null})",
                   "\"rationale\" is missing or is not a text");
    }

    void refuses_bad_files() {
        QFETCH(QByteArray, bytes);
        QFETCH(BankFailure, failure);
        QFETCH(qsizetype, record);
        QFETCH(QString, detail);

        const BankContents contents = parse_bank(bytes);
        QVERIFY(contents.error);
        QCOMPARE(contents.error->failure, failure);
        QVERIFY(contents.questions.isEmpty());
        if (failure == BankFailure::bad_record) {
            QCOMPARE(contents.error->record, record);
            QCOMPARE(contents.error->detail, detail);
        }
    }

    void keeps_text_exactly_as_written() {
        const BankContents contents = parse_bank(
            "[{\"question\": \"<b>bold?</b> & \\\"quoted\\\"\\n\\u00e9 \\ud83d\\ude00\", "
            "\"options\": [\"😀 smile\", \"a && b\"], \"answer\": \"😀\", "
            "\"rationale\": \"\\u0000x\"}]");
        QVERIFY(!contents.error);
        const Question& question = contents.questions.first();
        QCOMPARE(question.question, QString::fromUtf8(u8"<b>bold?</b> & \"quoted\"\né 😀"));
        QCOMPARE(question.options.at(0), QString::fromUtf8(u8"😀 smile"));
        QCOMPARE(question.rationale, QString(QChar(0)) + "x");
    }

    void option_value_is_the_first_code_point_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        QTest::newRow("letter") << "B. two"
                                << "B";
        QTest::newRow("non-ASCII letter")
            << QString::fromUtf8(u8"é. accent") << QString::fromUtf8(u8"é");
        QTest::newRow("emoji outside the BMP")
            << QString::fromUtf8(u8"😀 smile") << QString::fromUtf8(u8"😀");
        QTest::newRow("lone high surrogate")
            << QString(QChar(0xD83D)) + "x" << QString(QChar(0xD83D));
        QTest::newRow("empty") << QString() << QString();
    }

    void option_value_is_the_first_code_point() {
        QFETCH(QString, option);
        QFETCH(QString, value);
        QCOMPARE(option_value(option), value);
    }

    void text_position_counts_lines_and_code_points_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qsizetype>("offset");
        QTest::addColumn<qsizetype>("line");
        QTest::addColumn<qsizetype>("column");
        QTest::newRow("start") << QByteArray("[x]") << qsizetype(0) << qsizetype(1) << qsizetype(1);
        QTest::newRow("same line")
            << QByteArray("[x]") << qsizetype(2) << qsizetype(1) << qsizetype(3);
        QTest::newRow("third line")
            << QByteArray("[\n\n  x") << qsizetype(5) << qsizetype(3) << qsizetype(3);
        QTest::newRow("after multibyte")
            << QByteArray("\"\xC3\xA9\" x") << qsizetype(5) << qsizetype(1) << qsizetype(5);
    }

    void text_position_counts_lines_and_code_points() {
        QFETCH(QByteArray, bytes);
        QFETCH(qsizetype, offset);
        QFETCH(qsizetype, line);
        QFETCH(qsizetype, column);
        const TextPosition position = text_position(bytes, offset);
        QCOMPARE(position.line, line);
        QCOMPARE(position.column, column);
    }
};

QTEST_GUILESS_MAIN(TestBankFile)
#include "tst_bank_file.moc"
