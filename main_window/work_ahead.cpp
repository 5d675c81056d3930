#include "work_ahead.h"

#include "after_first_paint.h"
#include "load_quizzes.h"

#include <utility>

WorkAhead::WorkAhead(const ResourceDirectory& resources, int logo_width, int logo_height)
    : resources(resources)
    , logo_width(logo_width)
    , logo_height(logo_height) {
    std::packaged_task<StampedWatermark()> make_logo([resources, logo_width, logo_height] {
        return make_stamped_watermark(logo_width, logo_height, 1.0, resources);
    });
    std::packaged_task<QList<BankContents>()> read_banks(
        [resources] { return read_quiz_files(resources); });
    main_window_logo = make_logo.get_future();
    banks = read_banks.get_future();
    worker = std::jthread(
        [make_logo = std::move(make_logo), read_banks = std::move(read_banks)]() mutable {
            make_logo();
            read_banks();
        });
}

Watermark WorkAhead::take_main_window_logo(qreal device_pixel_ratio) {
    StampedWatermark ahead = main_window_logo.get();
    if (ahead.source == current_watermark_source(device_pixel_ratio, resources))
        return std::move(ahead.watermark);
    return make_watermark_for_screen(logo_width, logo_height, device_pixel_ratio, resources);
}

AllQuizzes WorkAhead::take_banks(MessageBoxes& boxes) {
    return load_read_quizzes(banks.get(), boxes);
}

void WorkAhead::build_quiz_window_after_painting(QWidget& shown, const QuizWindowContext& context) {
    call_after_first_paint(shown, *this, [this, context] { build_quiz_window(context); });
}

QuizWindow* WorkAhead::take_quiz_window() {
    return std::exchange(quiz_window, nullptr);
}

void WorkAhead::build_quiz_window(const QuizWindowContext& context) {
    if (quiz_window)
        return;
    quiz_window = new QuizWindow(context);
    quiz_window->prepare_to_show();
}
