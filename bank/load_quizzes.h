#pragma once

#include "bank_file.h"
#include "question.h"
#include "resource_directory.h"

#include <functional>

class MessageBoxes;

// Loads the banks of the topic table in order, asking `read_bank` for each file by its
// bare name. The first failure is shown in one error box and ends loading at once:
// the result is then empty and no later file is asked for.
AllQuizzes load_quizzes(const std::function<BankContents(const QString& filename)>& read_bank,
                        MessageBoxes& boxes);

// load_quizzes over the bank files in `resources`. A large file may be read while the one
// before it is, and is then dropped unseen if that one fails.
AllQuizzes load_quizzes_from_files(MessageBoxes& boxes, const ResourceDirectory& resources);
