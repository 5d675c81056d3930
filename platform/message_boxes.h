#pragma once

#include <QString>

// Modal message boxes with a title and a text, in the three kinds the program shows.
// A call returns once the user has dismissed the box.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void information(const QString& title, const QString& text) = 0;
    virtual void warning(const QString& title, const QString& text) = 0;
    virtual void error(const QString& title, const QString& text) = 0;
};

// Real boxes: application-modal, owned by no window, the text shown as plain text.
class QtMessageBoxes final : public MessageBoxes {
public:
    void information(const QString& title, const QString& text) override;
    void warning(const QString& title, const QString& text) override;
    void error(const QString& title, const QString& text) override;
};
