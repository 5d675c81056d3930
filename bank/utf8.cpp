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
        return 0;
    }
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
        if (length == 0)
            return at;
        at += length;
    }
    return -1;
}
