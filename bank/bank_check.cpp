#include "bank_check.h"

#include <QHash>

namespace {

QString at_question(qsizetype index, const QString& message) {
    return QStringLiteral("question %1: %2").arg(QString::number(index + 1), message);
}

// Together with distinct_values_problems, this makes the answer the value of exactly one
// option: with distinct values it cannot match two.
QStringList answer_problems(const Question& question) {
    for (const QString& option : question.options)
        if (option_value(option) == question.answer)
            return {};
    return {
        QStringLiteral("the answer \"%1\" is not the value of any option").arg(question.answer)};
}

QStringList distinct_values_problems(const Question& question) {
    QStringList problems;
    QHash<QString, qsizetype> first_with_value;
    for (qsizetype i = 0; i < question.options.size(); ++i) {
        const QString value = option_value(question.options.at(i));
        if (const auto earlier = first_with_value.constFind(value);
            earlier != first_with_value.cend())
            problems.append(QStringLiteral("options %1 and %2 have the same value \"%3\"")
                                .arg(QString::number(*earlier + 1), QString::number(i + 1), value));
        else
            first_with_value.insert(value, i);
    }
    return problems;
}

QStringList rationale_problems(const Question& question) {
    if (question.rationale.trimmed().isEmpty())
        return {QStringLiteral("the rationale is empty")};
    return {};
}

} // namespace

QStringList check_bank_contents(const QList<Question>& questions) {
    QStringList problems;
    QHash<QString, qsizetype> first_with_text;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const Question& question = questions.at(i);
        QStringList found = answer_problems(question);
        found += distinct_values_problems(question);
        found += rationale_problems(question);
        if (const auto earlier = first_with_text.constFind(question.question);
            earlier != first_with_text.cend())
            found.append(QStringLiteral("the same question text as question %1").arg(*earlier + 1));
        else
            first_with_text.insert(question.question, i);
        for (const QString& problem : found)
            problems.append(at_question(i, problem));
    }
    return problems;
}
