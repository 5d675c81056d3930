#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One multiple-choice question as read from a bank file.
struct Question {
    QString question;
    QStringList options;
    QString answer;
    QString rationale;

    bool operator==(const Question&) const = default;
};

// The fields of a question record, in the order in which both bank readers look for them and
// a QuestionList keeps their texts. A text field is read into its member of Question; the
// one field without a member is the list of options. A new text field is one more row.
struct QuestionField {
    std::string_view key;
    QString Question::*text; // nullptr for the options
};
inline constexpr std::array<QuestionField, 4> question_fields{{
    {"question", &Question::question},
    {"options", nullptr},
    {"answer", &Question::answer},
    {"rationale", &Question::rationale},
}};
static_assert(std::count_if(question_fields.begin(), question_fields.end(),
                            [](const QuestionField& field) { return !field.text; }) == 1,
              "a question has exactly one list of options");

// An option's value: its first Unicode code point (a surrogate pair counts as one), or
// the empty text for an empty option.
QString option_value(const QString& option);

// The questions of one bank, in file order. Their texts are kept as UTF-8 one after another
// in one buffer, about as large as the file's text (a QString for each text would take more
// than twice that), and each Question is made when it is asked for. Lone surrogates, which a
// bank may hold as \u escapes, are kept as well: they are encoded like any other code point.
class QuestionList {
public:
    qsizetype size() const { return qsizetype(first_texts.size()); }
    bool isEmpty() const { return first_texts.empty(); }
    Question at(qsizetype index) const;
    Question first() const { return at(0); }
    Question last() const { return at(size() - 1); }

    void append(const Question& question);
    // Appends one question from its UTF-8 texts, in the order of question_fields with the
    // options in the place of their field.
    void append_utf8(std::span<const std::string_view> texts);
    // Room for `questions` questions, whose texts take up to `text_bytes` bytes.
    void reserve(qsizetype questions, std::size_t text_bytes);

    bool operator==(const QuestionList& other) const;

private:
    void add_text(std::string_view utf8);
    QString text(qsizetype index) const;

    std::string texts;
    std::vector<qsizetype> text_ends;   // where each text ends in `texts`
    std::vector<qsizetype> first_texts; // each question's first text, an index into `text_ends`
};

// Every question of `questions`, in order.
QList<Question> all_questions(const QuestionList& questions);

struct TopicQuestions {
    QString topic;
    QuestionList questions;
};

// Topic name to its questions, in the order of the topic table; complete or empty.
using AllQuizzes = QList<TopicQuestions>;

// The questions of `topic`, or nullptr when the topic is not there.
const QuestionList* questions_of(const AllQuizzes& all_quizzes, const QString& topic);
