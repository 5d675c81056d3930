#include "bank_file.h"

#include "clean_bank.h"
#include "utf8.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <utility>
#include <variant>

namespace {

BankContents failed(BankError error) {
    return {{}, std::move(error)};
}

std::optional<QString> text_field(const QJsonObject& record, QLatin1StringView key) {
    const QJsonValue value = record.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

QString options_from(const QJsonValue& options, QStringList& texts) {
    if (!options.isArray())
        return QStringLiteral("\"options\" is missing or is not a list");
    const QJsonArray option_array = options.toArray();
    texts.reserve(option_array.size());
    for (qsizetype i = 0; i < option_array.size(); ++i) {
        const QJsonValue option = option_array.at(i);
        QString text = option.toString();
        if (!option.isString() || text.isEmpty())
            return QStringLiteral("option %1 is empty or is not a text").arg(i + 1);
        texts.append(std::move(text));
    }
    return {};
}

// The question in `value`, or what is wrong with it.
std::variant<Question, QString> question_from(const QJsonValue& value) {
    if (!value.isObject())
        return QStringLiteral("it is not a JSON object");
    const QJsonObject record = value.toObject();
    Question question;
    for (const QuestionField& field : question_fields) {
        const QLatin1StringView key(field.key.data(), qsizetype(field.key.size()));
        if (!field.text) {
            if (QString problem = options_from(record.value(key), question.options);
                !problem.isEmpty())
                return problem;
        } else if (auto text = text_field(record, key)) {
            question.*field.text = *text;
        } else {
            return QStringLiteral("\"%1\" is missing or is not a text").arg(key);
        }
    }
    return question;
}

bool starts_with_byte_order_mark(const QByteArray& bytes) {
    return bytes.startsWith("\xEF\xBB\xBF");
}

// parse_bank_with_qt, letting go of `bytes` once Qt has parsed them: when nothing else holds
// them, they are not in memory together with the questions made from them.
BankContents parse_owned_bank_with_qt(QByteArray bytes) {
    // Qt's parser would silently skip a byte-order mark; a bank file must not have one.
    if (starts_with_byte_order_mark(bytes))
        return failed({BankFailure::malformed_json, QStringLiteral("a byte-order mark"), 0});
    if (const qsizetype invalid = first_invalid_utf8(bytes); invalid >= 0)
        return failed({BankFailure::not_utf8, {}, invalid});

    QJsonParseError parse_error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse_error);
    // Qt places some faults at the end of the text, such as an unterminated string, one
    // byte past it.
    if (parse_error.error != QJsonParseError::NoError)
        return failed({BankFailure::malformed_json, parse_error.errorString(),
                       std::min<qsizetype>(parse_error.offset, bytes.size())});
    if (!document.isArray())
        return failed({BankFailure::not_an_array, {}});
    bytes = QByteArray();

    const QJsonArray records = document.array();
    BankContents contents;
    for (qsizetype i = 0; i < records.size(); ++i) {
        auto question = question_from(records.at(i));
        if (auto* problem = std::get_if<QString>(&question))
            return failed({BankFailure::bad_record, *problem, -1, i + 1});
        contents.questions.append(std::get<Question>(question));
    }
    return contents;
}

// All of `file` into `bytes`, with room past its end for the clean-bank reader, so that it
// reads the bytes in place instead of a copy of them.
void read_with_padding(QFile& file, QByteArray& bytes) {
    bytes.resize(0); // keeps the room, without a copy of the last file
    bytes.reserve(file.size() + clean_bank_padding);
    bytes.resize(file.size());
    bytes.resize(std::max<qint64>(file.read(bytes.data(), bytes.size()), 0));
    // Some files, such as those under /proc, hold more than their size says.
    bytes.append(file.readAll());
}

} // namespace

BankContents parse_bank(const QByteArray& bytes) {
    if (std::optional<QuestionList> questions = clean_bank_questions(bytes))
        return {std::move(*questions), std::nullopt};
    return parse_owned_bank_with_qt(bytes);
}

BankContents parse_bank_with_qt(const QByteArray& bytes) {
    return parse_owned_bank_with_qt(bytes);
}

BankFileReader::BankFileReader() = default;
BankFileReader::~BankFileReader() = default;

BankContents BankFileReader::read(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return failed({BankFailure::not_found, {}});
    if (info.isDir())
        return failed({BankFailure::unreadable, QStringLiteral("it is a directory")});
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed({BankFailure::unreadable, file.errorString()});
    read_with_padding(file, bytes);
    if (file.error() != QFileDevice::NoError)
        return failed({BankFailure::unreadable, file.errorString()});
    // The bytes are kept for the next file unless the slow way needs them.
    if (std::optional<QuestionList> questions = clean_reader.questions(bytes))
        return {std::move(*questions), std::nullopt};
    return parse_owned_bank_with_qt(std::exchange(bytes, {}));
}

BankContents read_bank_file(const QString& path) {
    return BankFileReader().read(path);
}

QString bank_error_message(const QString& filename, const BankError& error) {
    switch (error.failure) {
    case BankFailure::not_found:
        return QStringLiteral("Quiz file not found: %1\n\nPlease make sure it is in the same "
                              "directory as the script.")
            .arg(filename);
    case BankFailure::malformed_json:
        return QStringLiteral("Error decoding JSON from %1.\n\nPlease check the file for "
                              "syntax errors.")
            .arg(filename);
    case BankFailure::unreadable:
        return QStringLiteral("Quiz file could not be read: %1 (%2).\n\nPlease make sure it is "
                              "a readable file.")
            .arg(filename, error.detail);
    case BankFailure::not_utf8:
        return QStringLiteral("Quiz file is not valid UTF-8 text: %1.\n\nPlease save it with "
                              "UTF-8 encoding.")
            .arg(filename);
    case BankFailure::not_an_array:
        return QStringLiteral("Quiz file does not hold a list of questions: %1.\n\nThe file "
                              "must contain one JSON array of question objects.")
            .arg(filename);
    case BankFailure::bad_record:
        return QStringLiteral("Question %1 in %2 is invalid: %3.\n\nEvery question needs the "
                              "texts \"question\", \"answer\" and \"rationale\" and a list "
                              "\"options\" of non-empty texts.")
            .arg(QString::number(error.record), filename, error.detail);
    }
    Q_UNREACHABLE();
}

TextPosition text_position(const QByteArray& bytes, qsizetype byte_offset) {
    TextPosition position{1, 1};
    const qsizetype end = std::min(byte_offset, bytes.size());
    for (qsizetype i = 0; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\n') {
            ++position.line;
            position.column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++position.column;
        }
    }
    return position;
}
