#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

// The name of the launcher (io.github.popquiz.PopQuiz.desktop) without ".desktop": the
// program's windows carry it so that desktops show the launcher's name and icon for them.
inline constexpr char desktop_file_name[] = "io.github.popquiz.PopQuiz";

// The Qt platform plugin to ask for, given the program's environment and its arguments, or
// an empty string to leave the choice to Qt. On a Wayland desktop that also runs X11
// programs (XWayland: DISPLAY set beside WAYLAND_DISPLAY) it is "xcb": there, GNOME's and
// KDE's window managers keep a timed quiz above the program being typed in, leave that
// program the keyboard and show the quiz's request for attention, none of which a Wayland
// window of Qt 6.4 can ask for. A platform the user chose (QT_QPA_PLATFORM, -platform) is
// kept.
QByteArray qt_platform_for_desktop(const QProcessEnvironment& environment,
                                   const QStringList& arguments);
