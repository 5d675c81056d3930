#pragma once

class QWidget;

// Where the desktop's keyboard focus is, and how a window that does not have it asks for
// the user's attention.
class DesktopFocus {
public:
    virtual ~DesktopFocus() = default;
    // Whether one of the program's windows has the keyboard.
    virtual bool program_has_keyboard() const = 0;
    // Marks `window` as wanting the user, the way taskbars show; the mark goes once the
    // window gets the keyboard.
    virtual void ask_for_attention(QWidget& window) = 0;
};

class QtDesktopFocus final : public DesktopFocus {
public:
    bool program_has_keyboard() const override;
    void ask_for_attention(QWidget& window) override;
};
