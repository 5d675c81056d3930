#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Calls `callback` from the event loop once the window `window` has been shown and painted
// on the screen (at once if it has been), so that the work it does never holds up what the
// user sees. Not called if `window` or `receiver` is destroyed before.
void call_after_first_paint(QWidget& window, QObject& receiver, std::function<void()> callback);
