#pragma once

#include "bank_file.h"
#include "question.h"
#include "resource_directory.h"

#include <QList>

#include <functional>
#include <future>

class MessageBoxes;

// Loads the banks of the topic table in order, asking `read_bank` for each file by its
// bare name. The first failure is shown in one error box and ends loading at once:
// the result is then empty and no later file is asked for.
AllQuizzes load_quizzes(const std::function<BankContents(const QString& filename)>& read_bank,
                        MessageBoxes& boxes);

// load_quizzes over the bank files in `resources`. A large file may be read while the one
// before it is, and is then dropped unseen if that one fails.
AllQuizzes load_quizzes_from_files(MessageBoxes& boxes, const ResourceDirectory& resources);

// The bank files read on a worker thread ahead of the window that loads them. `read` reads
// them there as load_quizzes_from_files does, in table order up to the first that fails;
// `load` then gives what load_quizzes_from_files would have given, error box and all, on the
// thread that shows message boxes, waiting for `read` to finish if it has not.
class BanksReadAhead {
public:
    explicit BanksReadAhead(ResourceDirectory resources);

    // Once, on the worker thread.
    void read();
    // Once, after `read` has been handed to a worker.
    AllQuizzes load(MessageBoxes& boxes);

private:
    ResourceDirectory resources;
    QList<BankContents> contents; // in table order
    std::promise<void> read_done;
};
