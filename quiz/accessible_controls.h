#pragma once

// Describes the program's windows and controls to assistive technology (screen readers):
// the main window as a frame, quiz windows as dialogs, the options as one group of radio
// buttons, push buttons whose actions go through the same event path as a mouse click,
// and the faded logos left out. Call it before the first window is built; calling it
// again does nothing.
void install_accessible_controls();
