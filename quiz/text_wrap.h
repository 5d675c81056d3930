#pragma once

#include <QFont>
#include <QString>

// Spaces a tab stands for: up to the next multiple of this column.
inline constexpr int tab_stop = 4;

// `text` broken into lines no wider than `width` pixels in `font`: at word boundaries
// where possible, inside a word that is wider than a line by itself. Line breaks already
// in the text are kept, and so is every space of it but the one a line is broken at, so
// that indented code keeps its indentation; tabs become spaces to the next tab stop.
QString wrap_text(const QString& text, const QFont& font, int width);
