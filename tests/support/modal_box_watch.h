#pragma once

#include "waits.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

// Acts on the next modal message box from inside its own event loop, as a user would, and
// sees that the action closes it. A box that does not stand within `wait_milliseconds`,
// or that the action leaves open that long, is closed by force: the test then goes on and
// fails with `failure()` instead of hanging inside the box.
class ModalBoxWatch {
public:
    // `action` names what `act` does, for the failure message.
    ModalBoxWatch(std::function<void(QMessageBox&)> act, QString action)
        : act(std::move(act))
        , action(std::move(action)) {
        QObject::connect(&poller, &QTimer::timeout, [this] { poll(); });
        poller.start(10);
    }

    // Empty once a box stood and the action closed it; otherwise what did not happen.
    QString failure() const {
        const int seconds = wait_milliseconds / 1000;
        if (!acted_on)
            return QString("no modal message box stood within %1 s").arg(seconds);
        if (closed_by_force)
            return QString("the message box was still open %1 s after %2").arg(seconds).arg(action);
        if (box && box->isVisible())
            return QString("the message box is still open after %1").arg(action);
        return {};
    }

private:
    void poll() {
        if (!acted_on)
            act_on_box();
        else if (!box || !box->isVisible())
            poller.stop();
        if (poller.isActive() && deadline.hasExpired())
            give_up();
    }

    void act_on_box() {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shown || !shown->isVisible())
            return;
        box = shown;
        acted_on = true;
        act(*shown);
    }

    void give_up() {
        poller.stop();
        if (box && box->isVisible()) {
            closed_by_force = true;
            box->done(QMessageBox::Cancel);
        }
    }

    std::function<void(QMessageBox&)> act;
    QString action;
    QTimer poller;
    QDeadlineTimer deadline{wait_milliseconds};
    QPointer<QMessageBox> box;
    bool acted_on = false;
    bool closed_by_force = false;
};
