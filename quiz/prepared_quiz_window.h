#pragma once

#include "quiz_window.h"

#include <QObject>
#include <QPointer>

// The next quiz window, built ahead and kept hidden, with its style, its layout and its
// native window, so that asking a question comes down to filling in its texts and showing it.
class PreparedQuizWindow : public QObject {
    Q_OBJECT

public:
    explicit PreparedQuizWindow(QuizWindowContext context);

    // Builds the next window from the event loop once `shown` has first been painted, so
    // that building it never delays that paint; nothing if one is waiting by then.
    void prepare_after_painting(QWidget& shown);
    // The window built ahead, or nullptr if none is ready. None waits afterwards.
    QuizWindow* take();
    bool ready() const { return !waiting.isNull(); }

private:
    void build();

    QuizWindowContext context;
    QPointer<QuizWindow> waiting;
};
