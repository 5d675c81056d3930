#pragma once

#include "question.h"

#include <QStringList>

// What a bank's author should fix that the loader lets through: an answer that is not
// the value of any option, two options of a question with the same value, an empty
// rationale, a question text that an earlier question of the bank already has, and a question
// that nearly copies an earlier one (nearly the same text, the same correct answer).
// One message per problem, in question order, each starting "question N: " (1-based).
QStringList check_bank_contents(const QList<Question>& questions);

// What lets a learner pick the key, or rule an option out, without knowing the subject: an
// option text that stands in six or more questions but is the key in fewer than one in six of
// them, and, in a bank of twenty questions or more, the key being the single longest option in
// more than 32 % of the questions. One message per cue, without a question number.
QStringList check_bank_cues(const QList<Question>& questions);
