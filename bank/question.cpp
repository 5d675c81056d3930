/*
 * Packs a bank's questions into one byte buffer with two index tables, and unpacks them one at a
 * time. Adding a question first notes the index its first text will get, then adds the texts;
 * reading takes the boundaries from neighbouring entries, so neither text lengths nor option
 * counts are stored. The order of question_fields ties writing to reading.
 */
#include "question.h"

#include "utf8.h"

#include <algorithm>

QString option_value(const QString& option) {
    if (option.isEmpty())
        return {};
    // The size is tested first, so a lone high surrogate that is the whole option is returned as
    // one unit.
    const bool starts_with_pair =
        option.size() >= 2 && option[0].isHighSurrogate() && option[1].isLowSurrogate();
    return option.left(starts_with_pair ? 2 : 1);
}

namespace {

// The number of text fields, each one text of a question; the options take the rest.
constexpr qsizetype text_field_count = qsizetype(question_fields.size()) - 1;

} // namespace

Question QuestionList::at(qsizetype index) const {
    qsizetype next = first_texts.at(std::size_t(index));
    const qsizetype end =
        index + 1 < size() ? first_texts.at(std::size_t(index) + 1) : qsizetype(text_ends.size());
    // With three options in the first question and four in the second, first_texts is {0, 6} and
    // text_ends has 13 entries, so at(1) gets 13 - 6 - 3 = 4 options.
    const qsizetype option_count = end - next - text_field_count;
    Question question;
    for (const QuestionField& field : question_fields) {
        if (field.text) {
            question.*field.text = text(next++);
            continue;
        }
        question.options.reserve(option_count);
        for (qsizetype option = 0; option < option_count; ++option)
            question.options.append(text(next++));
    }
    return question;
}

void QuestionList::append(const Question& question) {
    first_texts.push_back(qsizetype(text_ends.size()));
    // append_generalized_utf8 returns the buffer's new size, which is exactly the end of the text
    // just added.
    const auto add = [this](const QString& text) {
        text_ends.push_back(append_generalized_utf8(texts, text));
    };
    for (const QuestionField& field : question_fields) {
        if (field.text)
            add(question.*field.text);
        else
            std::for_each(question.options.begin(), question.options.end(), add);
    }
}

// The option count is derived from how many texts arrive, so `texts` must hold at least one for
// each text field.
void QuestionList::append_utf8(std::span<const std::string_view> texts) {
    first_texts.push_back(qsizetype(text_ends.size()));
    for (const std::string_view text : texts)
        add_text(text);
}

// Only capacity is set: questions with more options still fit, at the price of a reallocation.
void QuestionList::reserve(qsizetype questions, std::size_t text_bytes) {
    first_texts.reserve(std::size_t(questions));
    // Most questions have four options.
    text_ends.reserve(std::size_t(questions) * (text_field_count + 4));
    texts.reserve(text_bytes);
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

// A text starts where the one before it ends: with text_ends {5, 9}, text(1) is bytes 5 to 8.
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

// The pointer leads into `all_quizzes`, so it is valid only while that list lives unchanged. If a
// topic occurs twice, the first entry wins.
const QuestionList* questions_of(const AllQuizzes& all_quizzes, const QString& topic) {
    const auto found =
        std::find_if(all_quizzes.begin(), all_quizzes.end(),
                     [&](const TopicQuestions& entry) { return entry.topic == topic; });
    return found == all_quizzes.end() ? nullptr : &found->questions;
}
