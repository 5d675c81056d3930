#include "question.h"

#include <algorithm>

QString option_value(const QString& option) {
    if (option.isEmpty())
        return {};
    const bool starts_with_pair =
        option.size() >= 2 && option[0].isHighSurrogate() && option[1].isLowSurrogate();
    return option.left(starts_with_pair ? 2 : 1);
}

const QList<Question>* questions_of(const AllQuizzes& all_quizzes, const QString& topic) {
    const auto found =
        std::find_if(all_quizzes.begin(), all_quizzes.end(),
                     [&](const TopicQuestions& entry) { return entry.topic == topic; });
    return found == all_quizzes.end() ? nullptr : &found->questions;
}
