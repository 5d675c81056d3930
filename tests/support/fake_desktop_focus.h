#pragma once

#include "desktop_focus.h"

#include <QList>
#include <QPointer>
#include <QWidget>

// A desktop where the test decides whether the program has the keyboard; it records the
// windows that asked for attention.
class FakeDesktopFocus final : public DesktopFocus {
public:
    bool program_has_keyboard() const override { return has_keyboard; }
    void ask_for_attention(QWidget& window) override { asking.append(&window); }

    bool has_keyboard = true;
    QList<QPointer<QWidget>> asking;
};
