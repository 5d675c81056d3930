#pragma once

#include <QString>

class QWidget;

// Modal message boxes with a title and a text, in the three kinds the program shows.
// A call returns once the user has dismissed the box. A box with an `owner` window shows
// above that window, centred over it; one without lies above all the program's windows.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void information(const QString& title, const QString& text,
                             QWidget* owner = nullptr) = 0;
    virtual void warning(const QString& title, const QString& text, QWidget* owner = nullptr) = 0;
    virtual void error(const QString& title, const QString& text, QWidget* owner = nullptr) = 0;
};

// Real boxes: application-modal, the text shown as plain text.
class QtMessageBoxes final : public MessageBoxes {
public:
    void information(const QString& title, const QString& text, QWidget* owner) override;
    void warning(const QString& title, const QString& text, QWidget* owner) override;
    void error(const QString& title, const QString& text, QWidget* owner) override;
};
