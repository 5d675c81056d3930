#include "load_quizzes.h"

#include "fresh_memory.h"
#include "message_boxes.h"
#include "quiz_files.h"

#include <QFileInfo>

#include <future>

namespace {

// Reads the bank files of the topic table, each when asked for, in table order. When the
// file after the one asked for is large, it is read at the same time on another thread,
// with a reader of its own, and handed out when it is asked for next: two large banks
// load in the time of one. The reading ahead changes nothing that can be seen: a file read
// ahead after a failure is dropped unseen.
class BankFilesInOrder {
public:
    explicit BankFilesInOrder(const ResourceDirectory& resources)
        : resources(resources) {}

    BankContents read(const QString& filename) {
        if (ahead.valid() && ahead_filename == filename)
            return ahead.get();
        read_ahead_after(filename);
        return reader.read(resources.resource_path(filename));
    }

private:
    void read_ahead_after(const QString& filename) {
        const QString next = filename_after(filename);
        const QString next_path = resources.resource_path(next);
        if (next.isEmpty() || QFileInfo(next_path).size() < qint64(large_buffer))
            return;
        ahead_filename = next;
        ahead = std::async(std::launch::async,
                           [this, next_path] { return ahead_reader.read(next_path); });
    }

    static QString filename_after(const QString& filename) {
        for (std::size_t row = 0; row + 1 < quiz_files.size(); ++row)
            if (filename == QString::fromUtf8(quiz_files[row].filename))
                return QString::fromUtf8(quiz_files[row + 1].filename);
        return {};
    }

    const ResourceDirectory& resources;
    BankFileReader reader;
    BankFileReader ahead_reader;
    QString ahead_filename;
    // Declared last, so that it is the first to go: a file still being read ahead is
    // waited for before its reader goes.
    std::future<BankContents> ahead;
};

} // namespace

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

BanksReadAhead::BanksReadAhead(ResourceDirectory resources)
    : resources(std::move(resources)) {}

void BanksReadAhead::read() {
    try {
        BankFilesInOrder files(resources);
        for (const QuizFile& row : quiz_files) {
            contents.append(files.read(QString::fromUtf8(row.filename)));
            if (contents.last().error)
                break;
        }
        read_done.set_value();
    } catch (...) {
        read_done.set_exception(std::current_exception());
    }
}

AllQuizzes BanksReadAhead::load(MessageBoxes& boxes) {
    read_done.get_future().get();
    // load_quizzes asks for the files in table order and stops at the first failure, as
    // `read` did.
    qsizetype next = 0;
    return load_quizzes([this, &next](const QString&) { return std::move(contents[next++]); },
                        boxes);
}

AllQuizzes load_quizzes_from_files(MessageBoxes& boxes, const ResourceDirectory& resources) {
    BankFilesInOrder files(resources);
    return load_quizzes([&](const QString& filename) { return files.read(filename); }, boxes);
}
