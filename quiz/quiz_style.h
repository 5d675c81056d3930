#pragma once

#include "inter_font.h"

#include <QFont>
#include <QString>

// Sizes, fonts and colours of the quiz window.
namespace quiz_style {

inline constexpr int window_width = 600;
inline constexpr int window_height = 500;
inline constexpr int logo_width = 500;
inline constexpr int logo_height = 300;
inline constexpr int question_wrap_width = 550;
inline constexpr int option_wrap_width = 500;

inline constexpr int question_margin = 20;
inline constexpr int option_side_margin = 30;
inline constexpr int option_vertical_margin = 2;
inline constexpr int submit_vertical_margin = 20;

inline QFont question_font() {
    return inter_font(18);
}
inline QFont option_font() {
    return inter_font(16);
}
inline QFont submit_font() {
    return inter_font(16, QFont::Bold);
}

// The keyboard focus shows as a white ring round the control that has it.
//
// One style sheet for the scroll area that holds the question and the options: Qt parses
// it once and every widget below takes its rules from it, where a sheet of each widget's
// own would be parsed and matched once per widget. The option buttons' rules name their
// class, `option_class`.
inline QString content_style_sheet(const char* option_class) {
    return QStringLiteral(
               "QScrollArea { background: transparent; }"
               "QLabel#question_label { color: white; background-color: black; }"
               "%1 { color: #cccccc; background-color: black; spacing: 8px;"
               "  border: 2px solid black; }"
               "%1:hover { color: white; }"
               "%1:focus { border-color: white; }"
               "%1::indicator { width: 14px; height: 14px; border-radius: 8px;"
               "  border: 2px solid #cccccc; background-color: black; }"
               "%1::indicator:hover { border-color: white; }"
               "%1::indicator:checked { background-color: qradialgradient(cx: 0.5, cy: 0.5,"
               "  radius: 0.5, fx: 0.5, fy: 0.5, stop: 0 #cccccc, stop: 0.45 #cccccc,"
               "  stop: 0.5 black, stop: 1 black); }")
        .arg(QLatin1String(option_class));
}

// The keyboard focus shows as a white ring in place of a border of the button's own colour,
// so that the button keeps its size.
inline constexpr const char* submit_style_sheet =
    "QPushButton { color: white; background-color: #3498db; border: 2px solid #3498db;"
    "  padding: 4px 12px; }"
    "QPushButton:hover, QPushButton:pressed { color: white; background-color: #2980b9;"
    "  border-color: #2980b9; }"
    "QPushButton:focus { border-color: white; }";

} // namespace quiz_style
