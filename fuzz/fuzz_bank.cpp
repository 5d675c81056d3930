// Feeds arbitrary bytes to the bank reader and the content checks, and holds the results
// to the promises of bank_file.h and bank_check.h: among them, that the reader with its
// simdjson fast path gives exactly what Qt's parser alone gives.
#include "bank_check.h"
#include "bank_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// A broken promise is a finding like a crash.
void require(bool promise, const char* what) {
    if (promise)
        return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

void check_failure(const QByteArray& bytes, const BankContents& contents) {
    const BankError& error = *contents.error;
    require(contents.questions.isEmpty(), "a failed bank keeps no questions");
    require(error.byte_offset >= -1 && error.byte_offset <= bytes.size(),
            "the fault's offset lies in the file");
    if (error.failure == BankFailure::not_utf8)
        require(error.byte_offset >= 0 && error.byte_offset < bytes.size(),
                "a UTF-8 fault names its byte");
    if (error.failure == BankFailure::bad_record)
        require(error.record >= 1, "a bad record has a 1-based position");
    const TextPosition position = text_position(bytes, error.byte_offset);
    require(position.line >= 1 && position.column >= 1, "text positions are 1-based");
    require(!bank_error_message(QStringLiteral("bank.json"), error).isEmpty(),
            "every failure has a message");
}

void check_questions(const QuestionList& list) {
    const QList<Question> questions = all_questions(list);
    for (const Question& question : questions)
        for (const QString& option : question.options)
            require(!option_value(option).isEmpty(), "a non-empty option has a value");
    for (const QString& problem : check_bank_contents(questions))
        require(problem.startsWith(QLatin1String("question ")), "problems name their question");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const BankContents contents = parse_bank(bytes);
    const BankContents with_qt = parse_bank_with_qt(bytes);
    require(contents.error == with_qt.error, "the fast path fails exactly as Qt's path");
    require(contents.questions == with_qt.questions, "the fast path reads Qt's questions");
    if (contents.error)
        check_failure(bytes, contents);
    else
        check_questions(contents.questions);
    return 0;
}
