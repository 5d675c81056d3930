#include "bank_folder.h"
#include "large_bank.h"
#include "load_quizzes.h"
#include "quiz_files.h"
#include "recording_message_boxes.h"

#include <QTest>

namespace {

const QByteArray& one_question = one_question_bank;

const QStringList all_topics{"CompTIA A+", "Python", "JavaScript", "SQL"};

QString not_found(const QString& file) {
    return "Quiz file not found: " + file +
           "\n\nPlease make sure it is in the same directory as the script.";
}
QString decoding(const QString& file) {
    return "Error decoding JSON from " + file + ".\n\nPlease check the file for syntax errors.";
}

} // namespace

class TestBankLoading : public QObject {
    Q_OBJECT

private slots:
    void loads_the_four_topics_in_table_order() {
        BankFolder folder;
        folder.write("sql_questions.json", "[]");
        RecordingMessageBoxes boxes;

        const AllQuizzes all_quizzes = load_quizzes_from_files(boxes, folder.resources());

        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(topics_of(all_quizzes), all_topics);
        QCOMPARE(all_quizzes.at(1).questions.first().options, QStringList({"A. a", "B. b"}));
        QVERIFY(all_quizzes.at(3).questions.isEmpty());
    }

    void a_failure_stops_loading_at_once_data() {
        QTest::addColumn<int>("failing_row");
        for (int row = 0; row < int(quiz_files.size()); ++row)
            QTest::newRow(quiz_files[row].filename) << row;
    }

    void a_failure_stops_loading_at_once() {
        QFETCH(int, failing_row);
        const QString failing = QString::fromUtf8(quiz_files[failing_row].filename);
        QStringList asked_for;
        RecordingMessageBoxes boxes;

        const AllQuizzes all_quizzes = load_quizzes(
            [&](const QString& filename) {
                asked_for.append(filename);
                return filename == failing ? BankContents{{}, BankError{BankFailure::not_found, {}}}
                                           : parse_bank(one_question);
            },
            boxes);

        QVERIFY(all_quizzes.isEmpty());
        QCOMPARE(asked_for.size(), failing_row + 1);
        QCOMPARE(asked_for.last(), failing);
        QCOMPARE(boxes.boxes,
                 QList<RecordingMessageBoxes::Box>({{"error", "Error", not_found(failing)}}));
    }

    void reports_the_failing_file_and_keeps_no_bank_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");

        const QString python = "python_questions.json";
        QTest::newRow("bad syntax") << python << QByteArray("[{]") << decoding(python);
        QTest::newRow("byte-order mark")
            << python << QByteArray("\xEF\xBB\xBF") + one_question << decoding(python);
        QTest::newRow("empty file") << python << QByteArray() << decoding(python);
        QTest::newRow("text after the array") << python << one_question + "\n]" << decoding(python);
        QTest::newRow("not UTF-8") << python << QByteArray("[\"\xFF\"]")
                                   << "Quiz file is not valid UTF-8 text: " + python +
                                          ".\n\nPlease save it with UTF-8 encoding.";
        QTest::newRow("not an array")
            << python << QByteArray("{\"question\": \"Q\"}")
            << "Quiz file does not hold a list of questions: " + python +
                   ".\n\nThe file must contain one JSON array of question objects.";
        QTest::newRow("bad record")
            << "sql_questions.json"
            << QByteArray(R"([{"question": "Q", "options": ["A. a"], "answer": "A", )"
                          R"("rationale": "R"}, {"question": "Q", "options": ["A. a"]}])")
            << "Question 2 in sql_questions.json is invalid: \"answer\" is missing or is not a "
               "text.\n\nEvery question needs the texts \"question\", \"answer\" and "
               "\"rationale\" and a list \"options\" of non-empty texts.";
    }

    void reports_the_failing_file_and_keeps_no_bank() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        BankFolder folder;
        folder.write(file, bytes);
        RecordingMessageBoxes boxes;

        QVERIFY(load_quizzes_from_files(boxes, folder.resources()).isEmpty());
        QCOMPARE(boxes.boxes, QList<RecordingMessageBoxes::Box>({{"error", "Error", message}}));
    }

    // Large files load the questions that Qt's parser reads from them, and a fault after the
    // first of them is reported as in a small file.
    void large_files_load_as_qt_reads_them_data() {
        QTest::addColumn<int>("failing_row");
        QTest::addColumn<QByteArray>("failing_bytes");
        QTest::addColumn<QString>("message");

        QTest::newRow("all four large") << -1 << QByteArray() << QString();
        QTest::newRow("a fault in the first, small file")
            << 0 << QByteArray("[") << decoding("comptia_a_plus_questions.json");
        QTest::newRow("a fault at the end of the second file")
            << 1 << large_bank().chopped(1) + ", 7]"
            << "Question 12001 in python_questions.json is invalid: it is not a JSON object."
               "\n\nEvery question needs the texts \"question\", \"answer\" and \"rationale\" "
               "and a list \"options\" of non-empty texts.";
    }

    void large_files_load_as_qt_reads_them() {
        QFETCH(int, failing_row);
        QFETCH(QByteArray, failing_bytes);
        QFETCH(QString, message);
        BankFolder folder;
        QList<QByteArray> banks;
        for (int row = 0; row < int(quiz_files.size()); ++row) {
            banks.append(row == failing_row ? failing_bytes : large_bank(quiz_files[row].topic));
            folder.write(quiz_files[row].filename, banks.last());
        }
        RecordingMessageBoxes boxes;

        const AllQuizzes all_quizzes = load_quizzes_from_files(boxes, folder.resources());

        if (failing_row >= 0) {
            QVERIFY(all_quizzes.isEmpty());
            QCOMPARE(boxes.boxes, QList<RecordingMessageBoxes::Box>({{"error", "Error", message}}));
            return;
        }
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(topics_of(all_quizzes), all_topics);
        for (int row = 0; row < int(quiz_files.size()); ++row)
            QVERIFY(all_quizzes.at(row).questions == parse_bank_with_qt(banks.at(row)).questions);
    }

    void a_missing_file_is_named_by_its_bare_name() {
        BankFolder folder;
        folder.remove("python_questions.json");
        RecordingMessageBoxes boxes;

        QVERIFY(load_quizzes_from_files(boxes, folder.resources()).isEmpty());
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text, not_found("python_questions.json"));
    }

    void only_the_first_failure_in_table_order_is_shown() {
        BankFolder folder;
        folder.write("comptia_a_plus_questions.json", "[");
        folder.remove("sql_questions.json");
        RecordingMessageBoxes boxes;

        QVERIFY(load_quizzes_from_files(boxes, folder.resources()).isEmpty());
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text, decoding("comptia_a_plus_questions.json"));
    }

    void a_directory_in_place_of_a_file_is_unreadable() {
        BankFolder folder;
        folder.replace_with_directory("javascript_questions.json");
        RecordingMessageBoxes boxes;

        QVERIFY(load_quizzes_from_files(boxes, folder.resources()).isEmpty());
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text,
                 "Quiz file could not be read: javascript_questions.json (it is a directory)."
                 "\n\nPlease make sure it is a readable file.");
    }

    void a_file_without_read_permission_is_unreadable() {
        BankFolder folder;
        QFile::setPermissions(folder.path("sql_questions.json"), QFile::WriteOwner);
        QFile probe(folder.path("sql_questions.json"));
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files regardless of their permissions (root)");
        RecordingMessageBoxes boxes;

        QVERIFY(load_quizzes_from_files(boxes, folder.resources()).isEmpty());
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY(boxes.boxes.first().text.startsWith(
            "Quiz file could not be read: sql_questions.json ("));
    }

    void finds_the_program_data_from_any_working_directory() {
        // The build copies the shipped banks beside every program, this test included.
        QTemporaryDir elsewhere;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        RecordingMessageBoxes boxes;

        const QString path = resource_path("python_questions.json");
        const AllQuizzes all_quizzes = load_quizzes_from_files(boxes, program_resources());
        QDir::setCurrent(before);

        QCOMPARE(path,
                 QDir(QCoreApplication::applicationDirPath()).filePath("python_questions.json"));
        QVERIFY(QDir::isAbsolutePath(path));
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(topics_of(all_quizzes), all_topics);
    }
};

QTEST_GUILESS_MAIN(TestBankLoading)
#include "tst_bank_loading.moc"
