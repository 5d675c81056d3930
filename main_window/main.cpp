#include "app.h"
#include "bell.h"
#include "desktop_focus.h"
#include "load_quizzes.h"
#include "logo_file.h"
#include "main_window_style.h"
#include "message_boxes.h"
#include "prepared_watermark.h"
#include "quit_on_close.h"
#include "random_draw.h"
#include "timers.h"

#include <QApplication>
#include <QThread>
#include <QWidget>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <iostream>
#include <optional>
#include <thread>

namespace {

// On X11, Qt hands the window's pixels to the server through shared memory and then waits
// for the server before it paints again. For the one small label that changes every second
// of the countdown, sending them over the connection instead costs a quarter less CPU
// (bench/README.md); what is shown is the same. A value set by the user is kept.
void send_pixels_over_the_x_connection() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

// The logo workers allocate images of a megabyte and less. Left to itself, glibc gives each
// worker a heap of its own, and once the first large block is freed it raises its threshold
// for mapping such blocks and keeps later ones in the heap, dirty, after they are freed: the
// idle program then holds 2.7 MB more (bench/README.md). One heap, and large blocks always
// mapped, keep it at what it holds.
void return_large_blocks_when_freed() {
    constexpr int largest_heap_block = 128 * 1024; // glibc's default threshold
    mallopt(M_MMAP_THRESHOLD, largest_heap_block);
    mallopt(M_ARENA_MAX, 1);
}

// Fontconfig reads its configuration and its font caches when a font is first asked for:
// without this, on this thread, about 15 ms of start-up while the window is first laid out.
// Read on a worker while QApplication connects to the X server, they are ready when Qt asks
// (fontconfig's initialisation may be called from any thread, and again). The worker touches
// nothing of Qt's. It is joined before the window is first laid out: on a loaded machine Qt
// would otherwise read a second configuration beside the worker's and throw one away.
std::jthread read_font_configuration() {
    return std::jthread([] { FcInit(); });
}

} // namespace

int main(int argc, char* argv[]) {
    send_pixels_over_the_x_connection();
    return_large_blocks_when_freed();
    std::jthread font_configuration = read_font_configuration();
    // The main window's logo is made on a worker thread while Qt connects to the X server and
    // the window is built. Qt takes the first thread that asks for its thread data as its main
    // thread, so this thread asks before the worker starts; and the worker may use Qt's image
    // plugins, needed for a logo that is not a JPEG file, only once QApplication exists. The
    // screen is not known yet: the logo is made for one device pixel to a logical pixel, and
    // made anew for any other ratio.
    QThread::currentThread();
    hold_back_image_plugins();
    const std::optional<ResourceDirectory> early_resources =
        ResourceDirectory::of_running_program_before_application();
    // Declared first, so that the worker that reads them has finished before they go.
    std::optional<BanksReadAhead> banks;
    std::optional<PreparedWatermark> main_window_logo;
    if (early_resources) {
        main_window_logo
            .emplace(main_window_style::logo_width, main_window_style::logo_height,
                     *early_resources)
            .prepare(1.0);
        // The banks are read on the same worker once the logo is made, still while
        // QApplication is built: beside QApplication, a worker of their own would slow it
        // about as much as it saves, and one worker after the other does not.
        banks.emplace(*early_resources);
        main_window_logo->run_on_worker([&banks] { banks->read(); });
    }
    QApplication application(argc, argv);
    let_image_plugins_go();
    QtMessageBoxes boxes;
    QtTimers timers;
    QtBell bell;
    QtRandomDraw random;
    QtDesktopFocus desktop;

    QWidget master;
    App app(&master, {boxes, timers, bell, random,
                      early_resources ? *early_resources : ResourceDirectory::of_running_program(),
                      std::cout, desktop, main_window_logo ? &*main_window_logo : nullptr,
                      banks ? &*banks : nullptr});
    QuitOnClose quit_on_close(master);
    font_configuration.join();
    master.show();
    return application.exec();
}
