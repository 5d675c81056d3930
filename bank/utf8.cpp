/*
 * Validates UTF-8 strictly and converts QString text to and from a looser form. The encoder writes
 * lone surrogates that first_invalid_utf8 rejects, so its output need not pass that check. The
 * decoder trusts lead bytes and reports no errors, so its input has to be valid already or come
 * from the encoder.
 */
#include "utf8.h"

namespace {

bool is_continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the valid sequence starting at `at`, or 0 when it is not valid.
qsizetype sequence_length(QByteArrayView bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    const qsizetype available = bytes.size() - at;
    if (lead < 0x80)
        return 1;
    // The allowed range of the second byte narrows for leads that could start an
    // overlong form, a surrogate or a code point past U+10FFFF.
    unsigned char second_min = 0x80, second_max = 0xBF;
    qsizetype length;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            second_min = 0xA0;
        if (lead == 0xED)
            second_max = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            second_min = 0x90;
        if (lead == 0xF4)
            second_max = 0x8F;
    } else {
        // Bytes 0x80 to 0xC1 and 0xF5 to 0xFF cannot start a sequence: they are continuations,
        // overlong two-byte leads or leads past U+10FFFF.
        return 0;
    }
    // The length test comes first because byte(1) may lie past the end. The narrowed ranges reject
    // E0 80 80 as overlong and ED A0 80 as the surrogate U+D800.
    if (available < length || byte(1) < second_min || byte(1) > second_max)
        return 0;
    for (qsizetype i = 2; i < length; ++i)
        if (!is_continuation(byte(i)))
            return 0;
    return length;
}

} // namespace

qsizetype first_invalid_utf8(QByteArrayView bytes) {
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        const qsizetype length = sequence_length(bytes, at);
        // The offset is that of the sequence's lead byte, even when a later byte is at fault: for
        // E2 82 41 it is the position of E2.
        if (length == 0)
            return at;
        at += length;
    }
    return -1;
}

qsizetype append_generalized_utf8(std::string& bytes, QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code_point = text[i].unicode();
        // A surrogate without its partner keeps its own value and takes the three-byte branch
        // below, so U+D800 becomes ED A0 80.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code_point = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (code_point < 0x80) {
            bytes.push_back(char(code_point));
        } else if (code_point < 0x800) {
            bytes.push_back(char(0xC0 | code_point >> 6));
            bytes.push_back(char(0x80 | (code_point & 0x3F)));
        } else if (code_point < 0x10000) {
            bytes.push_back(char(0xE0 | code_point >> 12));
            bytes.push_back(char(0x80 | (code_point >> 6 & 0x3F)));
            bytes.push_back(char(0x80 | (code_point & 0x3F)));
        } else {
            // U+1F600, for example, becomes F0 9F 98 80.
            bytes.push_back(char(0xF0 | code_point >> 18));
            bytes.push_back(char(0x80 | (code_point >> 12 & 0x3F)));
            bytes.push_back(char(0x80 | (code_point >> 6 & 0x3F)));
            bytes.push_back(char(0x80 | (code_point & 0x3F)));
        }
    }
    return qsizetype(bytes.size());
}

QString from_generalized_utf8(QByteArrayView bytes) {
    QString text;
    // The byte count is enough room: one to three bytes give one UTF-16 unit, and four bytes give
    // two.
    text.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const qsizetype length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The shift leaves the lead's payload bits: mask 0x1F for two bytes, 0x0F for three and
        // 0x07 for four.
        char32_t code_point = length == 1 ? lead : lead & (0x7F >> length);
        // The second bound stops a sequence cut off at the end from being read past the buffer.
        for (qsizetype i = 1; i < length && at + i < bytes.size(); ++i)
            code_point = code_point << 6 | (static_cast<unsigned char>(bytes[at + i]) & 0x3F);
        if (QChar::requiresSurrogates(code_point)) {
            text.append(QChar(QChar::highSurrogate(code_point)));
            text.append(QChar(QChar::lowSurrogate(code_point)));
        } else {
            text.append(QChar(char16_t(code_point)));
        }
        at += length;
    }
    return text;
}
