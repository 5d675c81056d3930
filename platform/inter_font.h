#pragma once

#include <QFont>

// The windows' font, Inter, drawn character for character. Shaped, its contextual alternates
// would join "->" and "=>" in a bank's code into arrows; unshaped everywhere, the program
// never loads the shaper's tables for the font either (bench/README.md).
inline QFont inter_font(int points, QFont::Weight weight = QFont::Normal, bool italic = false) {
    QFont font(QStringLiteral("Inter"), points, weight, italic);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}
