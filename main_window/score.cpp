/*
 * Tallies answers by exact, case-sensitive result word and formats the two counts as label texts;
 * "Correct" would count nothing.
 */
#include "score.h"

void Score::update_score(const QString& result) {
    if (result == QLatin1String("correct"))
        correct_count += 1;
    else if (result == QLatin1String("incorrect"))
        incorrect_count += 1;
}

QString Score::correct_text() const {
    return QStringLiteral("Correct: %1").arg(correct_count);
}

QString Score::incorrect_text() const {
    return QStringLiteral("Incorrect: %1").arg(incorrect_count);
}
