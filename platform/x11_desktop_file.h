#pragma once

class QString;

// Names the launcher's desktop file (without ".desktop") on every X11 window the program
// makes, in the two hints desktops read it from: KDE's _KDE_NET_WM_DESKTOP_FILE and GNOME's
// _GTK_APPLICATION_ID. Without them KWin knows an X11 window only by its WM_CLASS. Does
// nothing on other platforms. Call once, after QApplication is made.
void name_desktop_file_on_x11_windows(const QString& desktop_file_name);
