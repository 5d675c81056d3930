#pragma once

#include <QFont>
#include <QString>

// `text` broken into lines no wider than `width` pixels in `font`: at word boundaries
// where possible, inside a word that is wider than a line by itself. Line breaks already
// in the text are kept.
QString wrap_text(const QString& text, const QFont& font, int width);
