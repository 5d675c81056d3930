#pragma once

#include <QByteArray>

// A bank of about five megabytes, large enough for the loader's handling of large banks
// and files, with escapes and non-ASCII text, so that its texts take less room than the
// file. `tag` starts every question, to tell one such bank from another.
inline QByteArray large_bank(const QByteArray& tag = "Question") {
    QByteArray bytes = "[";
    for (int i = 0; i < 12'000; ++i) {
        const QByteArray n = QByteArray::number(i);
        bytes += QByteArray(i ? ",\n" : "") + R"({"question": ")" + tag + ' ' + n +
                 R"(:\nwhich \"one\" holds? caf\u00e9 )" + QByteArray(200, 'q') +
                 R"(", "options": ["A. first )" + n + R"(", "B. second", "C. \u00e9", "D. )" +
                 "\xC3\xA9" + R"("], "answer": "B", "rationale": "Because )" + n + ' ' +
                 QByteArray(100, 'r') + "\"}";
    }
    return bytes + ']';
}
