#pragma once

#include "question.h"

#include <QByteArray>

#include <cstddef>
#include <memory>
#include <optional>

namespace simdjson::dom {
class parser;
}

// Bytes that the reader of clean_bank_questions may read past the end of a bank's text.
// A QByteArray with that much room beyond its size is read in place, any other is copied.
inline constexpr qsizetype clean_bank_padding = 64;

// Reads clean banks through simdjson. One reader keeps the memory that simdjson needs from
// one bank to the next, which saves the cost of mapping it afresh for every file.
class CleanBankReader {
public:
    CleanBankReader();
    ~CleanBankReader();

    // The questions of `bytes`, when they are a clean bank: UTF-8 without a byte-order
    // mark, one array of complete question records, with nothing that Qt's parser reads
    // differently from simdjson (numbers that Qt refuses or may refuse included).
    // Otherwise nothing, and the caller reads the bank the slow way, which alone places and
    // words faults. Whatever this accepts, that way accepts too, with the same questions.
    std::optional<QuestionList> questions(const QByteArray& bytes);

private:
    // Makes the parser ready for banks of up to `size` bytes; false when it cannot.
    bool allocate(std::size_t size);

    std::unique_ptr<simdjson::dom::parser> parser;
};

// CleanBankReader::questions of a reader made for `bytes` alone.
std::optional<QuestionList> clean_bank_questions(const QByteArray& bytes);
