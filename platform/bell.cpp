/*
 * Rings through Qt's application-wide beep, so no window is needed.
 */
#include "bell.h"

#include <QApplication>

void QtBell::ring() {
    QApplication::beep();
}
