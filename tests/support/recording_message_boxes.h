#pragma once

#include "message_boxes.h"

#include <QList>
#include <QString>

#include <functional>

// Records every box instead of showing it; each call returns as if the user had
// dismissed the box at once. `while_shown` runs while a box "is open", for tests that
// let something happen before the user dismisses it.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    struct Box {
        QString kind; // "information", "warning" or "error"
        QString title;
        QString text;
        bool operator==(const Box&) const = default;
    };

    void information(const QString& title, const QString& text, QWidget* owner) override {
        record("information", title, text, owner);
    }
    void warning(const QString& title, const QString& text, QWidget* owner) override {
        record("warning", title, text, owner);
    }
    void error(const QString& title, const QString& text, QWidget* owner) override {
        record("error", title, text, owner);
    }

    QList<Box> boxes;
    QList<QWidget*> owners; // the owner window of each box, in the order of `boxes`
    std::function<void(const Box&)> while_shown;

private:
    void record(const char* kind, const QString& title, const QString& text, QWidget* owner) {
        boxes.append({QString::fromLatin1(kind), title, text});
        owners.append(owner);
        if (while_shown)
            while_shown(boxes.last());
    }
};
