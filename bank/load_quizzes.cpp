/*
 * Splits loading into a reading step and a reporting step. read_quiz_files takes the files from
 * the directory and needs no MessageBoxes; load_read_quizzes then replays its results through
 * load_quizzes, which shows any error and builds the topic list.
 */
#include "load_quizzes.h"

#include "message_boxes.h"
#include "quiz_files.h"

AllQuizzes load_quizzes(const std::function<BankContents(const QString& filename)>& read_bank,
                        MessageBoxes& boxes) {
    AllQuizzes all_quizzes;
    for (const QuizFile& row : quiz_files) {
        const QString filename = QString::fromUtf8(row.filename);
        BankContents contents = read_bank(filename);
        if (contents.error) {
            boxes.error(QStringLiteral("Error"), bank_error_message(filename, *contents.error));
            return {};
        }
        all_quizzes.append({QString::fromUtf8(row.topic), std::move(contents.questions)});
    }
    return all_quizzes;
}

QList<BankContents> read_quiz_files(const ResourceDirectory& resources) {
    BankFileReader reader;
    QList<BankContents> contents;
    for (const QuizFile& row : quiz_files) {
        contents.append(reader.read(resources.resource_path(QString::fromUtf8(row.filename))));
        // The failed entry stays in the list, since load_quizzes must find its error there to
        // report it.
        if (contents.last().error)
            break;
    }
    return contents;
}

AllQuizzes load_read_quizzes(QList<BankContents> contents, MessageBoxes& boxes) {
    // load_quizzes asks for the files in table order and stops at the first failure, as
    // read_quiz_files did.
    qsizetype next = 0;
    // If the second file failed, `contents` holds two entries and load_quizzes returns after
    // taking the second, so `next` stays within the list. A list cut short without an error would
    // be indexed past its end.
    return load_quizzes([&](const QString&) { return std::move(contents[next++]); }, boxes);
}

AllQuizzes load_quizzes_from_files(MessageBoxes& boxes, const ResourceDirectory& resources) {
    return load_read_quizzes(read_quiz_files(resources), boxes);
}
