#include "clean_bank.h"

#include "fresh_memory.h"

#include <simdjson.h>

#include <cmath>
#include <cstdint>
#include <future>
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

// The four fields of a record. Of keys given twice, the last counts, as in Qt's objects.
struct RecordFields {
    std::optional<dom::element> question, options, answer, rationale;
};

// Where `key` goes in `fields`, or nullptr for a key that is not one of the four.
std::optional<dom::element>* field_for(std::string_view key, RecordFields& fields) {
    // The four keys differ in length, so one comparison tells each.
    switch (key.size()) {
    case 8:
        return key == "question" ? &fields.question : nullptr;
    case 7:
        return key == "options" ? &fields.options : nullptr;
    case 6:
        return key == "answer" ? &fields.answer : nullptr;
    case 9:
        return key == "rationale" ? &fields.rationale : nullptr;
    default:
        return nullptr;
    }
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

// Appends the question of `record`; false when it is not a complete question.
bool append_question(dom::element record, std::vector<std::string_view>& options,
                     QuestionList& questions) {
    dom::object object;
    RecordFields fields;
    if (record.get(object) || !read_fields(object, fields))
        return false;
    std::string_view question, answer, rationale;
    dom::array option_array;
    if (!fields.question || !fields.options || !fields.answer || !fields.rationale ||
        fields.question->get(question) || fields.answer->get(answer) ||
        fields.rationale->get(rationale) || fields.options->get(option_array) ||
        starts_with_byte_order_mark(question) || starts_with_byte_order_mark(answer) ||
        starts_with_byte_order_mark(rationale))
        return false;
    options.clear();
    for (const dom::element option : option_array) {
        std::string_view text;
        if (option.get(text) || text.empty() || starts_with_byte_order_mark(text))
            return false;
        options.push_back(text);
    }
    questions.append_utf8(question, options, answer, rationale);
    return true;
}

} // namespace

CleanBankReader::CleanBankReader()
    : parser(std::make_unique<dom::parser>()) {}

CleanBankReader::~CleanBankReader() = default;

bool CleanBankReader::allocate(std::size_t size) {
    if (parser->allocate(size, max_depth))
        return false;
    // The sizes that simdjson gives its document's tape and texts for `size` bytes.
    advise_huge_pages(parser->doc.tape.get(), (size + 3) * sizeof(std::uint64_t));
    advise_huge_pages(parser->doc.string_buf.get(), 5 * size / 3 + simdjson::SIMDJSON_PADDING);
    return true;
}

std::optional<QuestionList> CleanBankReader::questions(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return std::nullopt;
    const auto size = std::size_t(bytes.size());
    if (parser->capacity() < size && !allocate(size))
        return std::nullopt;
    // The texts take at most the bank's size, unescaped. For a large bank, another thread
    // readies their memory while simdjson parses.
    std::future<std::string> text_room = std::async(
        size >= large_buffer ? std::launch::async : std::launch::deferred, ::text_room, size);
    const bool padded = bytes.capacity() - bytes.size() >= clean_bank_padding;
    dom::array records;
    if (parser->parse(bytes.constData(), size, !padded).get(records))
        return std::nullopt;
    QuestionList questions;
    questions.reserve(qsizetype(records.size()), text_room.get());
    std::vector<std::string_view> options;
    for (const dom::element record : records)
        if (!append_question(record, options, questions))
            return std::nullopt;
    questions.release_spare_room();
    return questions;
}

std::optional<QuestionList> clean_bank_questions(const QByteArray& bytes) {
    return CleanBankReader().questions(bytes);
}
