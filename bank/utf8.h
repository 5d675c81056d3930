#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <string>

// The offset of the first byte that breaks UTF-8 (overlong forms, surrogates and code
// points above U+10FFFF included), or -1 when all of `bytes` is valid.
qsizetype first_invalid_utf8(QByteArrayView bytes);

// Generalised UTF-8: UTF-8 that also encodes lone surrogates, as three bytes each, so that
// any QString survives the round trip. Appends `text` to `bytes` and returns the new size.
qsizetype append_generalized_utf8(std::string& bytes, QStringView text);
// The text of generalised UTF-8 `bytes`, as written by append_generalized_utf8 or as any
// valid UTF-8.
QString from_generalized_utf8(QByteArrayView bytes);
