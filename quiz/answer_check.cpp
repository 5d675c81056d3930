/*
 * Builds the verdict box's texts: the rationale either way, the right answer only after a miss.
 */
#include "answer_check.h"

Verdict judge_answer(const QString& selected_answer, const Question& question) {
    if (selected_answer == question.answer)
        return {true, QString::fromUtf8("Correct! \u2705"),
                QStringLiteral("Your answer is correct!\n\nRationale: ") + question.rationale,
                QStringLiteral("correct")};
    // Both values go into one arg() call, so a "%2" inside an answer stays as written.
    return {false, QString::fromUtf8("Incorrect! \u274C"),
            QStringLiteral("The correct answer was %1.\n\nRationale: %2")
                .arg(question.answer, question.rationale),
            QStringLiteral("incorrect")};
}
