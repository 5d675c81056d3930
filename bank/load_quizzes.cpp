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

AllQuizzes load_quizzes_from_files(MessageBoxes& boxes, const ResourceDirectory& resources) {
    BankFileReader reader;
    return load_quizzes(
        [&](const QString& filename) { return reader.read(resources.resource_path(filename)); },
        boxes);
}
