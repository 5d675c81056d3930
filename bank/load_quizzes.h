#pragma once

#include "bank_file.h"
#include "question.h"
#include "resource_directory.h"

#include <QList>

#include <functional>

class MessageBoxes;

// Loads the banks of the topic table in order, asking `read_bank` for each file by its
// bare name. The first failure is shown in one error box and ends loading at once:
// the result is then empty and no later file is asked for.
AllQuizzes load_quizzes(const std::function<BankContents(const QString& filename)>& read_bank,
                        MessageBoxes& boxes);

// The bank files of the topic table in `resources`, read in table order up to and with the
// first that fails.
QList<BankContents> read_quiz_files(const ResourceDirectory& resources);

// load_quizzes over the contents that read_quiz_files gave.
AllQuizzes load_read_quizzes(QList<BankContents> contents, MessageBoxes& boxes);

// load_quizzes over the bank files in `resources`.
AllQuizzes load_quizzes_from_files(MessageBoxes& boxes, const ResourceDirectory& resources);
