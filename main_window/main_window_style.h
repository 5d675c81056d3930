#pragma once

#include <QString>

// Sizes, positions, fonts and colours of the main window.
namespace main_window_style {

inline constexpr int width = 500;
inline constexpr int height = 300;
inline constexpr int logo_width = 400;
inline constexpr int logo_height = 200;

inline constexpr int topic_label_y = 30;
inline constexpr int topic_menu_y = 70;
inline constexpr int start_button_y = 110;
inline constexpr int correct_label_y = 160;
inline constexpr int incorrect_label_y = 200;
inline constexpr int countdown_label_y = 240;

inline constexpr int topic_menu_characters = 15;

inline QString label_style(const char* colour) {
    return QStringLiteral("color: %1; background-color: black;").arg(QLatin1String(colour));
}

// The keyboard focus shows as a white ring in place of a border of the control's own
// colour, so that the control keeps its size.
inline constexpr const char* topic_menu_style_sheet =
    "QComboBox { color: white; background-color: #333333; border: 2px solid #333333;"
    "  padding: 1px 6px; }"
    "QComboBox:hover { background-color: #555555; border-color: #555555; }"
    "QComboBox:focus { border-color: white; }"
    "QComboBox QAbstractItemView { color: white; background-color: #333333;"
    "  selection-background-color: #555555; }";

inline constexpr const char* start_button_style_sheet =
    "QPushButton { color: white; background-color: #3498db; border: 2px solid #3498db;"
    "  padding: 3px 8px; }"
    "QPushButton:hover, QPushButton:pressed { background-color: #2980b9; border-color: #2980b9; }"
    "QPushButton:focus { border-color: white; }";

} // namespace main_window_style
