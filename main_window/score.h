#pragma once

#include <QString>

// The counts of correct and incorrect answers of the run. They only grow.
struct Score {
    // Counts the result word "correct" or "incorrect"; any other word counts nothing.
    void update_score(const QString& result);

    QString correct_text() const;
    QString incorrect_text() const;

    int correct_count = 0;
    int incorrect_count = 0;
};
