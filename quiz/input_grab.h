#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// The program's input grab. While a window holds it, user input to every other window
// of the program is dropped; dialogs such as message boxes, and windows that belong to
// the holder, still get theirs. A newer window takes the grab over; when the holder
// lets go or is destroyed, no window holds it, even if an older one is still open.
// Timers and other non-input events go on as usual. A drop-down list that opens outside
// the holder while it holds the grab (an accessibility action can open one) is closed
// at once, since it could not be closed with the keyboard or the mouse.
class InputGrab : public QObject {
    Q_OBJECT

public:
    InputGrab();
    ~InputGrab() override;

    // Gives the grab to `window`; it neither raises the window nor gives it the keyboard.
    void set(QWidget* window);
    // Lets go of the grab if `window` holds it; otherwise does nothing.
    void release(QWidget* window);
    QWidget* holder() const { return grab_window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool reaches_holder(const QWidget* target) const;
    void close_if_outside_holder(QWidget* popup) const;

    QPointer<QWidget> grab_window;
};
