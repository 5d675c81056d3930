#include "question.h"

#include "fresh_memory.h"
#include "utf8.h"

#include <algorithm>

QString option_value(const QString& option) {
    if (option.isEmpty())
        return {};
    const bool starts_with_pair =
        option.size() >= 2 && option[0].isHighSurrogate() && option[1].isLowSurrogate();
    return option.left(starts_with_pair ? 2 : 1);
}

Question QuestionList::at(qsizetype index) const {
    const qsizetype first = first_texts.at(std::size_t(index));
    const qsizetype end =
        index + 1 < size() ? first_texts.at(std::size_t(index) + 1) : qsizetype(text_ends.size());
    Question question{text(first), {}, text(first + 1), text(first + 2)};
    question.options.reserve(end - first - first_option);
    for (qsizetype option = first + first_option; option < end; ++option)
        question.options.append(text(option));
    return question;
}

void QuestionList::append(const Question& question) {
    first_texts.push_back(qsizetype(text_ends.size()));
    for (const QString* text : {&question.question, &question.answer, &question.rationale})
        text_ends.push_back(append_generalized_utf8(texts, *text));
    for (const QString& option : question.options)
        text_ends.push_back(append_generalized_utf8(texts, option));
}

void QuestionList::append_utf8(std::string_view question,
                               const std::vector<std::string_view>& options,
                               std::string_view answer, std::string_view rationale) {
    first_texts.push_back(qsizetype(text_ends.size()));
    add_text(question);
    add_text(answer);
    add_text(rationale);
    for (const std::string_view option : options)
        add_text(option);
}

void QuestionList::reserve(qsizetype questions, std::string text_room) {
    first_texts.reserve(std::size_t(questions));
    // Most questions have four options.
    text_ends.reserve(std::size_t(questions) * (first_option + 4));
    texts = std::move(text_room);
}

void QuestionList::release_spare_room() {
    release_room_beyond(texts);
}

bool QuestionList::operator==(const QuestionList& other) const {
    if (size() != other.size())
        return false;
    for (qsizetype i = 0; i < size(); ++i)
        if (at(i) != other.at(i))
            return false;
    return true;
}

void QuestionList::add_text(std::string_view utf8) {
    texts.append(utf8);
    text_ends.push_back(qsizetype(texts.size()));
}

QString QuestionList::text(qsizetype index) const {
    const auto at = std::size_t(index);
    const qsizetype start = at == 0 ? 0 : text_ends[at - 1];
    return from_generalized_utf8(QByteArrayView(texts.data() + start, text_ends[at] - start));
}

QList<Question> all_questions(const QuestionList& questions) {
    QList<Question> all;
    all.reserve(questions.size());
    for (qsizetype i = 0; i < questions.size(); ++i)
        all.append(questions.at(i));
    return all;
}

const QuestionList* questions_of(const AllQuizzes& all_quizzes, const QString& topic) {
    const auto found =
        std::find_if(all_quizzes.begin(), all_quizzes.end(),
                     [&](const TopicQuestions& entry) { return entry.topic == topic; });
    return found == all_quizzes.end() ? nullptr : &found->questions;
}
