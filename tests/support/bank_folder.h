/*
 * Gives a test a temporary resource folder holding a valid one-question bank under each name in
 * `quiz_files`, which the test can then overwrite, delete or turn into a directory. The folder is
 * deleted together with its BankFolder, so that object must outlive whatever reads from
 * `resources()`.
 */
#pragma once

#include "question.h"
#include "quiz_files.h"
#include "resource_directory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

inline const QByteArray one_question_bank =
    R"([{"question": "Q", "options": ["A. a", "B. b"], "answer": "A", "rationale": "R"}])";

// The topics of `all_quizzes`, in order.
inline QStringList topics_of(const AllQuizzes& all_quizzes) {
    QStringList topics;
    for (const TopicQuestions& entry : all_quizzes)
        topics.append(entry.topic);
    return topics;
}

// A temporary resource folder with the four bank files, each valid unless a test
// changes it.
class BankFolder {
public:
    BankFolder() {
        for (const QuizFile& row : quiz_files)
            write(row.filename, one_question_bank);
    }

    void write(const QString& filename, const QByteArray& bytes) {
        QFile file(path(filename));
        // A failed QVERIFY marks the test as failed but returns from this helper only; the caller
        // carries on.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    void remove(const QString& filename) { QVERIFY(QFile::remove(path(filename))); }
    void replace_with_directory(const QString& filename) {
        // The file has to go first, because mkdir fails on a name that is taken.
        remove(filename);
        QVERIFY(QDir(folder.path()).mkdir(filename));
    }
    QString path(const QString& filename) const { return QDir(folder.path()).filePath(filename); }
    ResourceDirectory resources() const { return ResourceDirectory(folder.path()); }

private:
    QTemporaryDir folder;
};
