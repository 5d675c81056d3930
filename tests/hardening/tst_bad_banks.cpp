/*
 * Feeds the bank reader oversized, deeply nested, truncated and oddly encoded JSON, and checks
 * what it returns. The extreme inputs go through a real file and read_bank_file, with the peak
 * memory measured around that call; the small ones go straight to parse_bank. Qt Test runs a test
 * once for each row of the function that has its name plus `_data`. In the memory test the order
 * matters: the input is built and written first, then the peak is reset, so that the growth shows
 * the cost of reading.
 */
#include "bank_file.h"
#include "hardening_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray record(const QByteArray& question, const QByteArray& option = "A. a") {
    return R"({"question": ")" + question + R"(", "options": [")" + option +
           R"(", "B. b"], "answer": "A", "rationale": "R"})";
}

QByteArray array_of(const QByteArray& element, qsizetype count) {
    // Each copy brings its own comma and the last one is chopped: "{}" three times gives
    // "{},{},{}," and then [{},{},{}].
    QByteArray elements = (element + ',').repeated(count);
    elements.chop(1);
    return '[' + elements + ']';
}

QByteArray one_record(const QByteArray& question) {
    return '[' + record(question) + ']';
}

// One line of the outcome, so that a failure shows all of it.
QString outcome(const BankContents& contents) {
    // An error outranks the questions: when both are present, only the failure is reported.
    if (!contents.error) {
        const QString last =
            contents.questions.isEmpty() ? QString() : contents.questions.last().question;
        return QStringLiteral("read %1 questions, the last %2 characters long")
            .arg(contents.questions.size())
            .arg(last.size());
    }
    switch (contents.error->failure) {
    case BankFailure::not_found:
        return QStringLiteral("not_found");
    case BankFailure::unreadable:
        return QStringLiteral("unreadable");
    case BankFailure::not_utf8:
        return QStringLiteral("not_utf8");
    case BankFailure::malformed_json:
        return QStringLiteral("malformed_json");
    case BankFailure::not_an_array:
        return QStringLiteral("not_an_array");
    case BankFailure::bad_record:
        return QStringLiteral("bad_record %1").arg(contents.error->record);
    }
    // A failure added to BankFailure needs its own case above, since getting here is undefined
    // behaviour.
    Q_UNREACHABLE();
}

} // namespace

// Banks far outside what a person writes: none crashes or hangs the reader, and the
// memory that reading one needs stays within a small multiple of the file's size.
class TestBadBanks : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    // Every call overwrites the same bank.json, so an earlier path then names the new contents. An
    // empty path means that the file could not be opened or written in full. The file is closed on
    // return, before the reader opens it.
    QString written(const QByteArray& bytes) {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("bank.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            return {};
        return path;
    }

private slots:
    void extreme_banks_are_read_in_bounded_memory_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");

        // 50 * 1024 * 1024 is 52428800, the length that the "50 MB question" row expects.
        const QByteArray huge_text(50 * megabyte, 'x');
        const QByteArray valid = record("Which one?");
        // The brackets match in this row and the next, so nothing but the depth can make the
        // reader call them malformed.
        QTest::newRow("100,000 nested arrays")
            << QByteArray(100000, '[') + QByteArray(100000, ']') << "malformed_json";
        QTest::newRow("100,000 nested objects")
            << '[' + QByteArray(R"({"a": )").repeated(100000) + '1' + QByteArray(100000, '}') + ']'
            << "malformed_json";
        QTest::newRow("100,000 unclosed brackets") << QByteArray(100000, '[') << "malformed_json";
        QTest::newRow("50 MB question")
            << one_record(huge_text) << "read 1 questions, the last 52428800 characters long";
        // Well-formed JSON, so the failure must be the object at the top level and not the length
        // of its name.
        QTest::newRow("50 MB name") << "{\"" + huge_text + "\": 1}"
                                    << "not_an_array";
        QTest::newRow("50 MB text in place of a record") << "[\"" + huge_text + "\"]"
                                                         << "bad_record 1";
        QTest::newRow("50 MB unterminated text") << "[\"" + huge_text << "malformed_json";
        QTest::newRow("1,000,000 empty objects") << array_of("{}", 1000000) << "bad_record 1";
        QTest::newRow("200,000 valid records")
            << array_of(valid, 200000) << "read 200000 questions, the last 10 characters long";
        // Taking off the closing bracket lets one more element follow the 200,000 good ones.
        // Records are numbered from 1, hence 200001.
        QTest::newRow("200,000 valid records, then an empty object")
            << array_of(valid, 200000).chopped(1) + ",{}]"
            << "bad_record 200001";
    }

    void extreme_banks_are_read_in_bounded_memory() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        const QString path = written(bytes);
        QVERIFY(!path.isEmpty());
        QVERIFY(reset_peak_memory());
        // Read after the reset, so that the baseline and the new peak start from the same state.
        // `bytes` is already resident here and does not count as growth.
        const qsizetype resident_before = proc_memory_field("status", "VmRSS");
        QElapsedTimer clock;
        clock.start();

        const BankContents contents = read_bank_file(path);

        // Taken before anything else allocates. VmHWM is a peak, so buffers that the reader has
        // already freed still count.
        const qsizetype growth = proc_memory_field("status", "VmHWM") - resident_before;
        qInfo("%s: %.1f MB file, %lld ms, peak growth %.1f MB", QTest::currentDataTag(),
              double(bytes.size()) / megabyte, clock.elapsed(), double(growth) / megabyte);
        QCOMPARE(outcome(contents), expected);
        // proc_memory_field gives -1 when it finds no figure. A missing VmRSS then fails the first
        // condition, and a missing VmHWM makes the growth negative and fails the second.
        QVERIFY2(resident_before > 0 && growth >= 0, "the memory figures can be read");
        // Qt's JSON tree alone takes about ten times the text of short records; the
        // sanitizer's redzones triple the cost of every small allocation.
        const qsizetype bound = 15 * bytes.size() + 50 * megabyte;
        // A 50 MB file may cost about 15 * 50 + 50 = 800 MB, or 2400 MB under the sanitizer. For
        // the small files the fixed 50 MB is nearly the whole allowance.
        QVERIFY(growth < (built_with_address_sanitizer ? 3 * bound : bound));
    }

    // A fault where the file ends is placed at its end, not past it.
    void faults_at_the_end_of_the_file_lie_within_it_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("unterminated text") << QByteArray("[{\"question\": \"Q");
        QTest::newRow("unterminated escape") << QByteArray("[\"\\");
        QTest::newRow("unterminated array") << QByteArray("[1,");
        QTest::newRow("unterminated name") << QByteArray("[\n{\"que");
    }

    void faults_at_the_end_of_the_file_lie_within_it() {
        QFETCH(QByteArray, bytes);
        const BankContents contents = parse_bank(bytes);
        QVERIFY(contents.error);
        QCOMPARE(contents.error->failure, BankFailure::malformed_json);
        // Offsets from 0 up to the size pass, so for the three bytes of "[1," anything from 0 to 3
        // is accepted, 3 being the place just after the comma.
        QVERIFY(contents.error->byte_offset >= 0);
        QVERIFY(contents.error->byte_offset <= bytes.size());
    }

    void unusual_texts_are_kept_as_written_data() {
        QTest::addColumn<QByteArray>("question");
        QTest::addColumn<QString>("expected");
        // Builds the text one UTF-16 unit at a time, because a lone surrogate has no valid UTF-8
        // form and a NUL would end a C string.
        const auto code_units = [](std::initializer_list<char16_t> units) {
            QString text;
            for (char16_t unit : units)
                text.append(QChar(unit));
            return text;
        };
        QTest::newRow("escaped NUL") << QByteArray(R"(a\u0000b)") << code_units({'a', 0, 'b'});
        // The explicit length is needed: without it the QByteArray would stop at the NUL and hold
        // only "a".
        QTest::newRow("raw NUL") << QByteArray("a\0b", 3) << code_units({'a', 0, 'b'});
        QTest::newRow("raw NUL first") << QByteArray("\0", 1) << code_units({0});
        QTest::newRow("lone high surrogate") << QByteArray(R"(\ud800)") << code_units({0xD800});
        QTest::newRow("lone low surrogate")
            << QByteArray(R"(x\udc00)") << code_units({'x', 0xDC00});
        QTest::newRow("high surrogate, then a letter")
            << QByteArray(R"(\ud83dA)") << code_units({0xD83D, 'A'});
        // A low surrogate before a high one forms no pair, so both units must survive separately
        // and in this order.
        QTest::newRow("surrogates the wrong way round")
            << QByteArray(R"(\ude00\ud83d)") << code_units({0xDE00, 0xD83D});
    }

    void unusual_texts_are_kept_as_written() {
        QFETCH(QByteArray, question);
        QFETCH(QString, expected);
        const BankContents contents = parse_bank(one_record(question));
        QVERIFY(!contents.error);
        QCOMPARE(contents.questions.first().question, expected);
    }

    // A comparison that stopped at the NUL would take this name for "question". The expected
    // detail shows that the record counts as having no such field.
    void a_NUL_inside_a_name_makes_another_name() {
        const BankContents contents = parse_bank(
            R"([{"question\u0000": "Q", "options": [], "answer": "A", "rationale": "R"}])");
        QCOMPARE(outcome(contents), "bad_record 1");
        QCOMPARE(contents.error->detail, "\"question\" is missing or is not a text");
    }

    void an_option_of_a_lone_surrogate_has_it_as_its_value() {
        const BankContents contents = parse_bank('[' + record("Q", R"(\ud800. odd)") + ']');
        QVERIFY(!contents.error);
        QCOMPARE(option_value(contents.questions.first().options.first()), QString(QChar(0xD800)));
    }
};

QTEST_MAIN(TestBadBanks)
#include "tst_bad_banks.moc"
