#pragma once

#include <QByteArrayView>

// The offset of the first byte that breaks UTF-8 (overlong forms, surrogates and code
// points above U+10FFFF included), or -1 when all of `bytes` is valid.
qsizetype first_invalid_utf8(QByteArrayView bytes);
