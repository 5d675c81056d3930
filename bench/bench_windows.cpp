// Building and showing the program's two windows in-process, on the offscreen platform,
// with the shipped banks and logo (the bin/ folder that holds this program holds them).
// The first window of a process pays for font and style set-up that later ones reuse; the
// whole-process figures of run_all.sh include that, these figures do not.
#include "app.h"
#include "bank_file.h"
#include "fake_bell_and_draw.h"
#include "fake_desktop_focus.h"
#include "input_grab.h"
#include "manual_timers.h"
#include "quiz_files.h"
#include "quiz_style.h"
#include "quiz_window.h"
#include "recording_message_boxes.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

namespace {

// Every shipped question, topic after topic.
QList<Question> shipped_questions(const ResourceDirectory& resources) {
    QList<Question> questions;
    for (const QuizFile& row : quiz_files)
        questions.append(all_questions(
            read_bank_file(resources.resource_path(QString::fromUtf8(row.filename))).questions));
    return questions;
}

// One quiz window per iteration, built (or filled in, when built ahead as the program does),
// shown and its posted events (layout, first paint) handled; the questions taken in turn.
// Destroying the window and building the next one ahead are not timed.
void show_quiz_windows(benchmark::State& state, bool built_ahead) {
    const ResourceDirectory resources = program_resources();
    const QList<Question> questions = shipped_questions(resources);
    if (questions.isEmpty()) {
        state.SkipWithError("no shipped questions beside the program");
        return;
    }
    RecordingMessageBoxes boxes;
    InputGrab grab;
    QWidget main_window;
    main_window.show();
    const QuizWindowContext context{&main_window, boxes, grab, resources};
    const auto build_ahead = [&]() -> QuizWindow* {
        if (!built_ahead)
            return nullptr;
        auto* window = new QuizWindow(context);
        window->prepare_to_show();
        QApplication::processEvents();
        return window;
    };
    QuizWindow* ahead = build_ahead();
    qsizetype next = 0;
    for (auto _ : state) {
        QuizWindow* window = show_quiz_window(
            questions.at(next), [](const QString&) {}, context, QuizKeyboard::take, ahead);
        QApplication::processEvents();
        state.PauseTiming();
        delete window;
        next = (next + 1) % questions.size();
        ahead = build_ahead();
        state.ResumeTiming();
    }
    delete ahead;
}

void show_quiz_window_of_shipped_questions(benchmark::State& state) {
    show_quiz_windows(state, false);
}

void show_quiz_window_built_ahead(benchmark::State& state) {
    show_quiz_windows(state, true);
}

// The main window as the program builds it at start: logo, the four banks, the controls.
void show_main_window_with_shipped_data(benchmark::State& state) {
    RecordingMessageBoxes boxes;
    ManualTimers timers;
    CountingBell bell;
    ScriptedDraw draw;
    FakeDesktopFocus desktop;
    std::ostringstream output;
    const ResourceDirectory resources = program_resources();
    for (auto _ : state) {
        auto master = std::make_unique<QWidget>();
        auto app = std::make_unique<App>(
            master.get(), AppServices{boxes, timers, bell, draw, resources, output, desktop});
        master->show();
        QApplication::processEvents();
        state.PauseTiming();
        // App goes first, as in the program.
        app.reset();
        master.reset();
        state.ResumeTiming();
    }
    if (!boxes.boxes.isEmpty())
        state.SkipWithError("the shipped banks did not load");
}

QtMessageHandler default_message_handler = nullptr;

// The offscreen platform warns for every quiz window that it cannot raise it; that says
// nothing about the figures and would bury them.
void drop_raise_warnings(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (!message.contains(QLatin1String("does not support raise()")))
        default_message_handler(type, context, message);
}

} // namespace

BENCHMARK(show_quiz_window_of_shipped_questions)->Unit(benchmark::kMillisecond);
BENCHMARK(show_quiz_window_built_ahead)->Unit(benchmark::kMillisecond);
BENCHMARK(show_main_window_with_shipped_data)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    default_message_handler = qInstallMessageHandler(drop_raise_warnings);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
