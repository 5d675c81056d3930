#include "bank_check.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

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

// Two questions count as nearly the same when their 3-grams of tokens overlap this much
// (shared over all distinct) and their correct options say the same. Questions that share
// only a stem such as "In Python 3, what does this print?" stay well below it, and a
// contrasting pair (one query with JOIN, one with LEFT JOIN) has different answers.
constexpr double near_copy_overlap = 0.6;

// Words (letters, digits, underscores), case-folded, and every other visible character on
// its own, so that code counts as much as prose.
QStringList tokens_of(const QString& text) {
    static const QRegularExpression token(QStringLiteral("\\w+|[^\\w\\s]"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    QStringList tokens;
    for (const QRegularExpressionMatch& match : token.globalMatch(text))
        tokens.append(match.captured().toCaseFolded());
    return tokens;
}

QSet<QString> trigrams_of(const QString& text) {
    const QStringList tokens = tokens_of(text);
    QSet<QString> trigrams;
    const qsizetype count = std::max<qsizetype>(1, tokens.size() - 2);
    for (qsizetype i = 0; i < count; ++i)
        trigrams.insert(tokens.mid(i, 3).join(QChar(0x1f)));
    return trigrams;
}

double overlap(const QSet<QString>& first, const QSet<QString>& second) {
    const qsizetype shared = QSet<QString>(first).intersect(second).size();
    const qsizetype distinct = first.size() + second.size() - shared;
    return distinct == 0 ? 1.0 : double(shared) / double(distinct);
}

// What an option says, without its value and the mark and spaces after it ("A. 3" and
// "B) 3" say "3"), so that the same text under another letter is the same.
QString option_text(const QString& option) {
    qsizetype start = option_value(option).size();
    if (start < option.size() && option.at(start).isPunct())
        ++start;
    while (start < option.size() && option.at(start).isSpace())
        ++start;
    return option.mid(start).simplified();
}

bool is_key(const Question& question, const QString& option) {
    return option_value(option) == question.answer;
}

// What the correct option says, case-folded.
QString correct_answer_text(const Question& question) {
    for (const QString& option : question.options)
        if (is_key(question, option))
            return option_text(option).toCaseFolded();
    return question.answer;
}

struct NearCopyKey {
    QSet<QString> trigrams;
    QString answer;
};

// The first earlier question that `key` nearly copies, or -1.
qsizetype nearly_the_same(const QList<NearCopyKey>& earlier_keys, const NearCopyKey& key) {
    for (qsizetype i = 0; i < earlier_keys.size(); ++i) {
        const NearCopyKey& earlier = earlier_keys.at(i);
        if (earlier.answer == key.answer &&
            overlap(earlier.trigrams, key.trigrams) >= near_copy_overlap)
            return i;
    }
    return -1;
}

// An option text that stands in this many questions of a bank or more must be the key in at
// least one in this many of them; otherwise a learner learns to rule it out unread.
constexpr qsizetype repeated_option_questions = 6;
// Of a bank of this many questions or more, the key may be the single longest option in at
// most this share of them (by chance, about a quarter).
constexpr qsizetype least_questions_for_lengths = 20;
constexpr int most_longest_keys_percent = 32;

struct OptionUse {
    qsizetype questions = 0;
    qsizetype keys = 0;
};

QStringList repeated_option_cues(const QList<Question>& questions) {
    QStringList texts_in_order;
    QHash<QString, OptionUse> uses;
    for (const Question& question : questions) {
        QSet<QString> in_this_question;
        for (const QString& option : question.options) {
            const QString text = option_text(option);
            if (in_this_question.contains(text))
                continue;
            in_this_question.insert(text);
            if (!uses.contains(text))
                texts_in_order.append(text);
            OptionUse& use = uses[text];
            ++use.questions;
            use.keys += is_key(question, option) ? 1 : 0;
        }
    }
    QStringList cues;
    for (const QString& text : texts_in_order) {
        const OptionUse use = uses.value(text);
        if (use.questions < repeated_option_questions ||
            use.keys * repeated_option_questions >= use.questions)
            continue;
        const qsizetype needed =
            (use.questions + repeated_option_questions - 1) / repeated_option_questions;
        cues.append(QStringLiteral("the option \"%1\" stands in %2 questions and is the key in "
                                   "%3: a learner can rule it out unread (it should be the key "
                                   "in at least %4)")
                        .arg(text, QString::number(use.questions), QString::number(use.keys),
                             QString::number(needed)));
    }
    return cues;
}

bool key_is_single_longest(const Question& question) {
    qsizetype key_length = -1;
    qsizetype longest_other = -1;
    for (const QString& option : question.options) {
        const qsizetype length = option_text(option).size();
        if (is_key(question, option))
            key_length = std::max(key_length, length);
        else
            longest_other = std::max(longest_other, length);
    }
    return key_length > longest_other;
}

QStringList longest_key_cues(const QList<Question>& questions) {
    const qsizetype total = questions.size();
    if (total < least_questions_for_lengths)
        return {};
    const qsizetype longest =
        std::count_if(questions.begin(), questions.end(), key_is_single_longest);
    const qsizetype allowed = total * most_longest_keys_percent / 100;
    if (longest <= allowed)
        return {};
    return {QStringLiteral("the key is the single longest option in %1 of %2 questions (%3 %): "
                           "\"pick the longest\" pays (at most %4 would not)")
                .arg(QString::number(longest), QString::number(total),
                     QString::number(100.0 * double(longest) / double(total), 'f', 1),
                     QString::number(allowed))};
}

} // namespace

QStringList check_bank_cues(const QList<Question>& questions) {
    return repeated_option_cues(questions) + longest_key_cues(questions);
}

QStringList check_bank_contents(const QList<Question>& questions) {
    QStringList problems;
    QHash<QString, qsizetype> first_with_text;
    QList<NearCopyKey> earlier_keys;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const Question& question = questions.at(i);
        QStringList found = answer_problems(question);
        found += distinct_values_problems(question);
        found += rationale_problems(question);
        NearCopyKey key{trigrams_of(question.question), correct_answer_text(question)};
        if (const auto earlier = first_with_text.constFind(question.question);
            earlier != first_with_text.cend()) {
            found.append(QStringLiteral("the same question text as question %1").arg(*earlier + 1));
        } else {
            first_with_text.insert(question.question, i);
            if (const qsizetype near = nearly_the_same(earlier_keys, key); near >= 0)
                found.append(QStringLiteral("nearly the same as question %1").arg(near + 1));
        }
        earlier_keys.append(std::move(key));
        for (const QString& problem : found)
            problems.append(at_question(i, problem));
    }
    return problems;
}
