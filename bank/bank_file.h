#pragma once

#include "clean_bank.h"
#include "question.h"

#include <QByteArray>
#include <QString>

#include <optional>

enum class BankFailure {
    not_found,      // no file under that name
    unreadable,     // exists but cannot be read (a directory, no permission, ...)
    not_utf8,       // bytes that are not valid UTF-8
    malformed_json, // not well-formed JSON, a byte-order mark, nothing, or text after the array
    not_an_array,   // well-formed JSON whose top level is not an array
    bad_record,     // an element that is not a complete question
};

struct BankError {
    BankFailure failure;
    QString detail;             // what is wrong, in words, where the failure has more to say
    qsizetype byte_offset = -1; // malformed_json / not_utf8: where the fault is, when known
    qsizetype record = 0;       // bad_record: 1-based position in the array

    bool operator==(const BankError&) const = default;
};

struct BankContents {
    QuestionList questions;
    std::optional<BankError> error; // when set, `questions` is empty
};

// Reads one bank from its bytes: UTF-8 JSON holding one array of question objects. A clean
// bank is read by simdjson; anything else, and every fault, by Qt's parser after checks of
// its own.
BankContents parse_bank(const QByteArray& bytes);

// parse_bank without simdjson: what parse_bank gives for every input, more slowly.
BankContents parse_bank_with_qt(const QByteArray& bytes);

// Reads and parses bank files one after another, keeping the memory that reading needs from
// one file to the next.
class BankFileReader {
public:
    BankFileReader();
    ~BankFileReader();

    // Reads and parses the bank file at `path`.
    BankContents read(const QString& path);

private:
    CleanBankReader clean_reader;
    QByteArray bytes;
};

// Reads and parses the bank file at `path`.
BankContents read_bank_file(const QString& path);

// The message box text for a failure of the bank file `filename` (its bare name).
QString bank_error_message(const QString& filename, const BankError& error);

// 1-based line and column of a byte offset in `bytes`, columns counted in code points.
struct TextPosition {
    qsizetype line;
    qsizetype column;
};
TextPosition text_position(const QByteArray& bytes, qsizetype byte_offset);
