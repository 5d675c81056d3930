#pragma once

#include "question.h"

#include <QString>

struct Verdict {
    bool correct;
    QString title;  // of the verdict box
    QString text;   // of the verdict box
    QString result; // the result word: "correct" or "incorrect"
};

// Judges `selected_answer` (the empty text when nothing was chosen) against the
// question's answer: an exact, case-sensitive comparison.
Verdict judge_answer(const QString& selected_answer, const Question& question);
