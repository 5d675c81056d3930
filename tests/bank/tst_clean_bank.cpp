#include "bank_file.h"
#include "clean_bank.h"
#include "large_bank.h"

#include <QTest>

namespace {

QByteArray record(const QByteArray& fields) {
    return R"({"question": "Q", "options": ["A. a", "B. b"], "answer": "A", "rationale": "R")" +
           fields + '}';
}

QByteArray bank_of(const QByteArray& fields) {
    return '[' + record(fields) + ']';
}

} // namespace

// The simdjson fast path reads what it takes exactly as Qt's path does, and leaves to that
// path whatever Qt's parser reads differently or refuses.
class TestCleanBank : public QObject {
    Q_OBJECT

private slots:
    void fast_path_and_qt_path_agree_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("fast");

        const auto fast = [](const char* name, const QByteArray& bytes) {
            QTest::newRow(name) << bytes << true;
        };
        const auto left_to_qt = [](const char* name, const QByteArray& bytes) {
            QTest::newRow(name) << bytes << false;
        };
        fast("empty array", " [ ]\n");
        fast("two records",
             '[' + record("") + ",\n" + record(R"(, "extra": {"n": [1, 2.5]})") + ']');
        fast("escapes",
             "[{\"question\": \"\\\"q\\\"\\n\\t\\/\\\\ \\u00e9 \\ud83d\\ude00 \\u0000\", "
             "\"options\": [\"\\u00e9. e\"], \"answer\": \"\\u00e9\", \"rationale\": \"\"}]");
        fast("UTF-8 text", bank_of(R"(, "note": "caf)"
                                   "\xC3\xA9 \xF0\x9F\x98\x80"
                                   R"(")"));
        fast("no options",
             R"([{"question": "Q", "options": [], "answer": "A", "rationale": "R"}])");
        fast("a key given twice: the last counts", bank_of(R"(, "answer": "B")"));
        fast("numbers that both read", bank_of(R"(, "n": [0, -7, 4.9e-324, 9223372036854775808])"));
        fast("a bank of megabytes", large_bank());
        fast("nested 60 deep",
             bank_of(R"(, "deep": )" + QByteArray(60, '[') + QByteArray(60, ']')));

        left_to_qt("byte-order mark", "\xEF\xBB\xBF[]");
        left_to_qt("empty file", "");
        left_to_qt("syntax error", "[{\"question\": }]");
        left_to_qt("text after the array", "[] x");
        left_to_qt("not UTF-8", "[\"caf\xE9\"]");
        left_to_qt("object at top", "{}");
        left_to_qt("number at top", "1");
        left_to_qt("missing answer", R"([{"question": "Q", "options": [], "rationale": "R"}])");
        left_to_qt("empty option", bank_of(R"(, "options": [""])"));
        left_to_qt("option a number", bank_of(R"(, "options": [1])"));
        left_to_qt("a record that is a text", R"(["Q"])");
        left_to_qt("number underflowing to zero", bank_of(R"(, "n": 1e-400)"));
        left_to_qt("such a number in a field given again",
                   bank_of(R"(, "answer": [1e-400], "answer": "A")"));
        left_to_qt("zero as a fraction", bank_of(R"(, "n": [0.0])"));
        left_to_qt("number overflowing", bank_of(R"(, "n": 1e400)"));
        left_to_qt("integer past 64 bits", bank_of(R"(, "n": 18446744073709551616)"));
        left_to_qt("fraction without digits", bank_of(R"(, "n": 1.)"));
        left_to_qt("lone high surrogate", bank_of(R"(, "question": "\ud800")"));
        left_to_qt("lone low surrogate", bank_of(R"(, "question": "x\udc00")"));
        left_to_qt("unknown escape", bank_of(R"(, "question": "\a")"));
        left_to_qt("byte-order mark starting a text", bank_of(", \"question\": \"\xEF\xBB\xBFQ\""));
        left_to_qt("byte-order mark starting an option",
                   bank_of(", \"options\": [\"\xEF\xBB\xBF\"]"));
        left_to_qt("byte-order mark starting a key", bank_of(", \"\xEF\xBB\xBF"
                                                             "answer\": \"B\""));
        left_to_qt("escaped byte-order mark starting a text", bank_of(R"(, "answer": "\ufeffA")"));
        fast("byte-order mark inside a text", bank_of(", \"question\": \"a\xEF\xBB\xBF\""));
        left_to_qt("raw tab in a text", bank_of(", \"question\": \"a\tb\""));
        left_to_qt("raw NUL in a text", bank_of(QByteArray(", \"question\": \"a\0b\"", 20)));
        left_to_qt("nested 100 deep",
                   bank_of(R"(, "deep": )" + QByteArray(100, '[') + QByteArray(100, ']')));
        left_to_qt("nested past Qt's limit", QByteArray(1100, '[') + QByteArray(1100, ']'));
    }

    void fast_path_and_qt_path_agree() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, fast);

        const BankContents contents = parse_bank(bytes);
        const BankContents with_qt = parse_bank_with_qt(bytes);
        QCOMPARE(contents.error.has_value(), with_qt.error.has_value());
        if (contents.error)
            QVERIFY(*contents.error == *with_qt.error);
        QCOMPARE(contents.questions.size(), with_qt.questions.size());
        for (qsizetype i = 0; i < contents.questions.size(); ++i)
            QCOMPARE(contents.questions.at(i), with_qt.questions.at(i));
        QCOMPARE(clean_bank_questions(bytes).has_value(), fast);
    }

    // Bytes read from a file have room past their end and are read in place.
    void reads_padded_and_unpadded_bytes_alike() {
        const QByteArray bytes = bank_of("");
        QByteArray padded = bytes;
        padded.reserve(bytes.size() + clean_bank_padding);
        QVERIFY(padded.capacity() - padded.size() >= clean_bank_padding);
        const auto from_padded = clean_bank_questions(padded);
        const auto from_unpadded = clean_bank_questions(bytes.left(bytes.size()));
        QVERIFY(from_padded && from_unpadded);
        QCOMPARE(from_padded->first(), from_unpadded->first());
        QCOMPARE(from_padded->first().options, QStringList({"A. a", "B. b"}));
    }
};

QTEST_GUILESS_MAIN(TestCleanBank)
#include "tst_clean_bank.moc"
