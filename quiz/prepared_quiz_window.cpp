/*
 * Keeps at most one hidden window: build() fills the slot after a paint, take() empties it.
 */
#include "prepared_quiz_window.h"

#include "after_first_paint.h"

PreparedQuizWindow::PreparedQuizWindow(QuizWindowContext context)
    : context(std::move(context)) {}

void PreparedQuizWindow::prepare_after_painting(QWidget& shown) {
    call_after_first_paint(shown, *this, [this] { build(); });
}

QuizWindow* PreparedQuizWindow::take() {
    QuizWindow* window = waiting;
    waiting = nullptr;
    return window;
}

void PreparedQuizWindow::build() {
    // Two requests may run before a take(); the second must not replace, and so lose, the first
    // window.
    if (waiting)
        return;
    auto* window = new QuizWindow(context);
    window->prepare_to_show();
    waiting = window;
}
