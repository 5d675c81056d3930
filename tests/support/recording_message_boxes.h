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

    void information(const QString& title, const QString& text, QWidget*) override {
        record("information", title, text);
    }
    void warning(const QString& title, const QString& text, QWidget*) override {
        record("warning", title, text);
    }
    void error(const QString& title, const QString& text, QWidget*) override {
        record("error", title, text);
    }

    QList<Box> boxes;
    std::function<void(const Box&)> while_shown;

private:
    void record(const char* kind, const QString& title, const QString& text) {
        boxes.append({QString::fromLatin1(kind), title, text});
        if (while_shown)
            while_shown(boxes.last());
    }
};
