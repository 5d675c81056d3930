#include "clean_bank.h"

#include <simdjson.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace dom = simdjson::dom;

namespace {

static_assert(clean_bank_padding >= qsizetype(simdjson::SIMDJSON_PADDING));

// Far deeper than any question record; deeper documents are left to Qt, whose own limit
// is 1024.
constexpr std::size_t max_depth = 64;

// Qt refuses numbers that overflow, and those that underflow to zero; simdjson reads the
// latter as zero. Zeros written as fractions and huge values are left to Qt.
bool qt_reads_same_numbers(dom::element value) {
    if (value.is_string())
        return true;
    double number;
    dom::array array;
    dom::object object;
    if (value.type() == dom::element_type::DOUBLE && !value.get(number))
        return number != 0 && std::fabs(number) < 1e308;
    if (!value.get(array)) {
        for (const dom::element element : array)
            if (!qt_reads_same_numbers(element))
                return false;
    } else if (!value.get(object)) {
        for (const dom::key_value_pair field : object)
            if (!qt_reads_same_numbers(field.value))
                return false;
    }
    return true;
}

// Qt drops a byte-order mark that starts the raw bytes of a text or a key, but keeps one
// written as an escape; simdjson keeps both, and afterwards they look the same.
bool starts_with_byte_order_mark(std::string_view text) {
    // Byte by byte: this runs for every text and key, and starts_with calls memcmp.
    return text.size() >= 3 && text[0] == '\xEF' && text[1] == '\xBB' && text[2] == '\xBF';
}

// A record's fields, by their row in question_fields. Of keys given twice, the last counts,
// as in Qt's objects.
using RecordFields = std::array<std::optional<dom::element>, question_fields.size()>;

// Where `key` goes in `fields`, or nullptr for a key that is not a question's field.
std::optional<dom::element>* field_for(std::string_view key, RecordFields& fields) {
    for (std::size_t row = 0; row < question_fields.size(); ++row)
        if (question_fields[row].key == key)
            return &fields[row];
    return nullptr;
}

bool read_fields(dom::object record, RecordFields& fields) {
    for (const dom::key_value_pair field : record) {
        if (starts_with_byte_order_mark(field.key) || !qt_reads_same_numbers(field.value))
            return false;
        if (std::optional<dom::element>* slot = field_for(field.key, fields))
            *slot = field.value;
    }
    return true;
}

// A text field's text, or an option's: a string that does not start with a byte-order mark.
bool read_text(dom::element value, std::string_view& text) {
    return !value.get(text) && !starts_with_byte_order_mark(text);
}

// Adds the texts of one field of a record to `texts`; false when it is not as it must be.
bool read_field_texts(const QuestionField& field, dom::element value,
                      std::vector<std::string_view>& texts) {
    std::string_view text;
    if (field.text) {
        if (!read_text(value, text))
            return false;
        texts.push_back(text);
        return true;
    }
    dom::array options;
    if (value.get(options))
        return false;
    for (const dom::element option : options) {
        if (!read_text(option, text) || text.empty())
            return false;
        texts.push_back(text);
    }
    return true;
}

// Appends the question of `record`; false when it is not a complete question.
bool append_question(dom::element record, std::vector<std::string_view>& texts,
                     QuestionList& questions) {
    dom::object object;
    RecordFields fields;
    if (record.get(object) || !read_fields(object, fields))
        return false;
    texts.clear();
    for (std::size_t row = 0; row < question_fields.size(); ++row)
        if (!fields[row] || !read_field_texts(question_fields[row], *fields[row], texts))
            return false;
    questions.append_utf8(texts);
    return true;
}

} // namespace

CleanBankReader::CleanBankReader()
    : parser(std::make_unique<dom::parser>()) {}

CleanBankReader::~CleanBankReader() = default;

bool CleanBankReader::allocate(std::size_t size) {
    return !parser->allocate(size, max_depth);
}

std::optional<QuestionList> CleanBankReader::questions(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return std::nullopt;
    const auto size = std::size_t(bytes.size());
    if (parser->capacity() < size && !allocate(size))
        return std::nullopt;
    const bool padded = bytes.capacity() - bytes.size() >= clean_bank_padding;
    dom::array records;
    if (parser->parse(bytes.constData(), size, !padded).get(records))
        return std::nullopt;
    QuestionList questions;
    // The texts take at most the bank's size, unescaped.
    questions.reserve(qsizetype(records.size()), size);
    std::vector<std::string_view> texts;
    for (const dom::element record : records)
        if (!append_question(record, texts, questions))
            return std::nullopt;
    return questions;
}

std::optional<QuestionList> clean_bank_questions(const QByteArray& bytes) {
    return CleanBankReader().questions(bytes);
}
