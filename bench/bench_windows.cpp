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
#include "prepared_quiz_window.h"
#include "prepared_watermark.h"
#include "quiz_files.h"
#include "quiz_style.h"
#include "quiz_window.h"
#include "recording_message_boxes.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <thread>

namespace {

// Every shipped question, topic after topic.
QList<Question> shipped_questions(const ResourceDirectory& resources) {
    QList<Question> questions;
    for (const QuizFile& row : quiz_files)
        questions.append(all_questions(
            read_bank_file(resources.resource_path(QString::fromUtf8(row.filename))).questions));
    return questions;
}

// What is made ahead of each quiz window, as App does it, before the timing.
enum class MadeAhead {
    nothing,
    logo,   // on a worker thread
    window, // the whole window, hidden, with its logo
};

// One quiz window per iteration, built (or filled in, when built ahead), shown and its
// posted events (layout, first paint) handled; the questions taken in turn. Destroying the
// window and what is made ahead are not timed.
void show_quiz_windows(benchmark::State& state, MadeAhead ahead) {
    const ResourceDirectory resources = ResourceDirectory::of_running_program();
    const QList<Question> questions = shipped_questions(resources);
    if (questions.isEmpty()) {
        state.SkipWithError("no shipped questions beside the program");
        return;
    }
    RecordingMessageBoxes boxes;
    InputGrab grab;
    QWidget main_window;
    main_window.show();
    PreparedWatermark logo(quiz_style::logo_width, quiz_style::logo_height, resources);
    const QuizWindowContext context{&main_window, boxes, grab, resources,
                                    ahead == MadeAhead::nothing ? nullptr : &logo};
    PreparedQuizWindow window_ahead(context);
    QuizWindowContext shown_context = context;
    if (ahead == MadeAhead::window)
        shown_context.prepared_window = &window_ahead;
    const auto make_ahead = [&] {
        logo.prepare(main_window.devicePixelRatioF());
        if (ahead == MadeAhead::window)
            window_ahead.prepare_after_painting(main_window);
        // Long enough for the worker to finish, so that the timing never waits for it.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        QApplication::processEvents();
    };
    if (ahead != MadeAhead::nothing)
        make_ahead();
    qsizetype next = 0;
    for (auto _ : state) {
        QuizWindow* window = show_quiz_window(
            questions.at(next), [](const QString&) {}, shown_context);
        QApplication::processEvents();
        state.PauseTiming();
        delete window;
        next = (next + 1) % questions.size();
        if (ahead != MadeAhead::nothing)
            make_ahead();
        state.ResumeTiming();
    }
}

void show_quiz_window_of_shipped_questions(benchmark::State& state) {
    show_quiz_windows(state, MadeAhead::nothing);
}

void show_quiz_window_with_logo_made_ahead(benchmark::State& state) {
    show_quiz_windows(state, MadeAhead::logo);
}

void show_quiz_window_built_ahead(benchmark::State& state) {
    show_quiz_windows(state, MadeAhead::window);
}

// The main window as the program builds it at start: logo, the four banks, the controls.
void show_main_window_with_shipped_data(benchmark::State& state) {
    RecordingMessageBoxes boxes;
    ManualTimers timers;
    CountingBell bell;
    ScriptedDraw draw;
    FakeDesktopFocus desktop;
    std::ostringstream output;
    const ResourceDirectory resources = ResourceDirectory::of_running_program();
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
BENCHMARK(show_quiz_window_with_logo_made_ahead)->Unit(benchmark::kMillisecond);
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
