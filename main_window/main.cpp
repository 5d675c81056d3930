#include "app.h"
#include "bell.h"
#include "main_window_style.h"
#include "message_boxes.h"
#include "prepared_watermark.h"
#include "quit_on_close.h"
#include "random_draw.h"
#include "timers.h"

#include <QApplication>
#include <QWidget>

#include <iostream>
#include <optional>

namespace {

// On X11, Qt hands the window's pixels to the server through shared memory and then waits
// for the server before it paints again. For the one small label that changes every second
// of the countdown, sending them over the connection instead costs a quarter less CPU
// (bench/README.md); what is shown is the same. A value set by the user is kept.
void send_pixels_over_the_x_connection() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

} // namespace

int main(int argc, char* argv[]) {
    send_pixels_over_the_x_connection();
    // The main window's logo is made on a worker thread while Qt connects to the X server and
    // the window is built.
    const std::optional<ResourceDirectory> early_resources =
        ResourceDirectory::of_running_program_before_application();
    std::optional<PreparedWatermark> main_window_logo;
    if (early_resources)
        main_window_logo
            .emplace(main_window_style::logo_width, main_window_style::logo_height,
                     *early_resources)
            .prepare();
    QApplication application(argc, argv);
    QtMessageBoxes boxes;
    QtTimers timers;
    QtBell bell;
    QtRandomDraw random;

    QWidget master;
    App app(&master,
            {boxes, timers, bell, random,
             early_resources ? *early_resources : ResourceDirectory::of_running_program(),
             std::cout, main_window_logo ? &*main_window_logo : nullptr});
    QuitOnClose quit_on_close(master);
    master.show();
    return application.exec();
}
