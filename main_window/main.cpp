#include "app.h"
#include "bell.h"
#include "desktop_focus.h"
#include "message_boxes.h"
#include "quit_on_close.h"
#include "random_draw.h"
#include "timers.h"

#include <QApplication>
#include <QWidget>

#include <iostream>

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
    QApplication application(argc, argv);
    QtMessageBoxes boxes;
    QtTimers timers;
    QtBell bell;
    QtRandomDraw random;
    QtDesktopFocus desktop;

    QWidget master;
    App app(&master, {boxes, timers, bell, random, ResourceDirectory::of_running_program(),
                      std::cout, desktop});
    QuitOnClose quit_on_close(master);
    master.show();
    return application.exec();
}
