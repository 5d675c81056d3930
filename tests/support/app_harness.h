#pragma once

#include "app.h"
#include "bank_folder.h"
#include "fake_bell_and_draw.h"
#include "fake_desktop_focus.h"
#include "manual_timers.h"
#include "quiz_window.h"
#include "recording_message_boxes.h"
#include "waits.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <memory>
#include <sstream>

// The real App on a real main window, with every outside facility replaced by one
// that a test controls.
struct AppHarness {
    RecordingMessageBoxes boxes;
    ManualTimers timers;
    CountingBell bell;
    ScriptedDraw draw;
    BankFolder banks;
    std::ostringstream output;
    FakeDesktopFocus desktop;
    QWidget master;
    std::unique_ptr<App> app;

    void start() {
        app = std::make_unique<App>(
            &master, AppServices{boxes, timers, bell, draw, banks.resources(), output, desktop});
        master.show();
    }

    // Lets the event loop run until the next quiz window has been built ahead, as it is once
    // the program has painted what it last showed.
    void wait_until_next_quiz_window_is_built() {
        QVERIFY2(QTest::qWaitFor([this] { return app->work_ahead.quiz_window_ready(); },
                                 wait_milliseconds),
                 "the next quiz window was not built ahead");
    }

    ~AppHarness() {
        // Quiz windows are children of the main window; App goes first as in the program.
        app.reset();
    }
};

// Destroys the windows whose destruction is pending, as the event loop would.
inline void run_deferred_deletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The quiz windows of `master` that are open, oldest first.
inline QList<QuizWindow*> open_quiz_windows(const QWidget& master) {
    run_deferred_deletes();
    QList<QuizWindow*> open;
    for (QuizWindow* window : master.findChildren<QuizWindow*>(Qt::FindDirectChildrenOnly))
        if (window->isVisible())
            open.append(window);
    return open;
}

// The radio buttons of a quiz window, in order.
inline QList<QAbstractButton*> option_buttons(const QWidget& quiz_window) {
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : quiz_window.findChildren<QAbstractButton*>())
        if (button->isCheckable())
            buttons.append(button);
    return buttons;
}

inline QAbstractButton* submit_button(const QWidget& quiz_window) {
    for (QAbstractButton* button : quiz_window.findChildren<QAbstractButton*>())
        if (button->text() == QLatin1String("Submit Answer"))
            return button;
    return nullptr;
}

// Where `widget` lies in its window's coordinates.
inline QRect geometry_in_window(const QWidget* widget) {
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

inline void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Chooses option `index` (or none when negative) and submits.
inline void answer(QuizWindow* quiz_window, int index) {
    if (index >= 0)
        click(option_buttons(*quiz_window).at(index));
    click(submit_button(*quiz_window));
}
