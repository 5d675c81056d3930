/*
 * One worker thread runs the logo's packaged task and then reads the banks through a once-only
 * reader that it shares with the calling thread; the take methods collect both results. The quiz
 * window goes another way: a callback queued after a paint builds it, and a pointer holds it until
 * it is taken.
 */
#include "work_ahead.h"

#include "after_first_paint.h"
#include "load_quizzes.h"

#include <chrono>
#include <utility>

WorkAhead::WorkAhead(const ResourceDirectory& resources, int logo_width, int logo_height)
    : resources(resources)
    , logo_width(logo_width)
    , logo_height(logo_height)
    , banks(std::make_shared<BankReading>(resources)) {
    std::packaged_task<StampedWatermark()> make_logo([resources, logo_width, logo_height] {
        return make_stamped_watermark(logo_width, logo_height, 1.0, resources);
    });
    main_window_logo = make_logo.get_future();
    worker = std::jthread([make_logo = std::move(make_logo), banks = banks]() mutable {
        make_logo();
        banks->read();
    });
}

void WorkAhead::BankReading::read() {
    // When the other thread is already reading, call_once blocks until it has finished, so the
    // contents are complete on return.
    std::call_once(once, [this] { contents = read_quiz_files(resources); });
}

QList<BankContents> WorkAhead::BankReading::take() {
    read();
    // Moves the list out, so only the first call gets the banks.
    return std::move(contents);
}

Watermark WorkAhead::take_main_window_logo(qreal device_pixel_ratio) {
    // Rather than wait for the worker to finish the logo, this thread reads the banks, which
    // the worker then finds read.
    if (main_window_logo.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        banks->read();
    // Blocks until the logo is made and leaves the future without a result, so this method can run
    // only once.
    StampedWatermark ahead = main_window_logo.get();
    if (ahead.source == current_watermark_source(device_pixel_ratio, resources))
        return std::move(ahead.watermark);
    return make_watermark_for_screen(logo_width, logo_height, device_pixel_ratio, resources);
}

AllQuizzes WorkAhead::take_banks(MessageBoxes& boxes) {
    return load_read_quizzes(banks->take(), boxes);
}

void WorkAhead::build_quiz_window_after_painting(QWidget& shown, const QuizWindowContext& context) {
    call_after_first_paint(shown, *this, [this, context] { build_quiz_window(context); });
}

QuizWindow* WorkAhead::take_quiz_window() {
    // Clearing the pointer lets the next build go ahead; build_quiz_window returns early while one
    // is held.
    return std::exchange(quiz_window, nullptr);
}

void WorkAhead::build_quiz_window(const QuizWindowContext& context) {
    if (quiz_window)
        return;
    quiz_window = new QuizWindow(context);
    quiz_window->prepare_to_show();
}
