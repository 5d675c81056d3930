#pragma once

#include "question.h"

#include <QStringList>

// What a bank's author should fix that the loader lets through: an answer that is not
// the value of any option, two options of a question with the same value, an empty
// rationale, a question text that an earlier question of the bank already has, and a question
// that nearly copies an earlier one (nearly the same text, the same correct answer).
// One message per problem, in question order, each starting "question N: " (1-based).
QStringList check_bank_contents(const QList<Question>& questions);
