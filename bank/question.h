#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One multiple-choice question as read from a bank file.
struct Question {
    QString question;
    QStringList options;
    QString answer;
    QString rationale;
};

// An option's value: its first Unicode code point (a surrogate pair counts as one), or
// the empty text for an empty option.
QString option_value(const QString& option);

struct TopicQuestions {
    QString topic;
    QList<Question> questions;
};

// Topic name to its questions, in the order of the topic table; complete or empty.
using AllQuizzes = QList<TopicQuestions>;

// The questions of `topic`, or nullptr when the topic is not there.
const QList<Question>* questions_of(const AllQuizzes& all_quizzes, const QString& topic);
