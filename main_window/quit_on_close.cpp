/*
 * Turns a window's close event into exit code 0 for the event loop and lets the event through.
 */
#include "quit_on_close.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

QuitOnClose::QuitOnClose(QWidget& window)
    : QObject(&window) {
    window.installEventFilter(this);
}

bool QuitOnClose::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Close)
        QCoreApplication::exit(0);
    return false;
}
