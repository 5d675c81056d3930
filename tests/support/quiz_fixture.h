#pragma once

#include "input_grab.h"
#include "quiz_window.h"
#include "recording_message_boxes.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

// Quiz windows opened on their own, over a parent window, with their verdict boxes and
// results recorded. The resource folder is empty: the windows have no logo.
struct QuizFixture {
    QWidget parent;
    RecordingMessageBoxes boxes;
    InputGrab grab;
    QTemporaryDir resources;
    QStringList results;
    // Runs when a result is reported, after it is recorded.
    std::function<void(const QString& result)> on_result;

    QuizFixture() { parent.show(); }
    ~QuizFixture() { qDeleteAll(parent.findChildren<QuizWindow*>()); }

    // What a quiz window over `parent` is opened with; its verdicts go to `verdict_boxes`, or
    // to `boxes` when none is given.
    QuizWindowContext context(MessageBoxes* verdict_boxes = nullptr) {
        return {&parent, verdict_boxes ? *verdict_boxes : boxes, grab,
                ResourceDirectory(resources.path())};
    }

    QuizWindow* open(const Question& question, MessageBoxes* verdict_boxes = nullptr) {
        const auto record = [this](const QString& result) {
            results.append(result);
            if (on_result)
                on_result(result);
        };
        return show_quiz_window(question, record, context(verdict_boxes));
    }
};
