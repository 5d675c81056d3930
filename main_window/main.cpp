#include "app.h"
#include "bell.h"
#include "desktop_focus.h"
#include "desktop_session.h"
#include "message_boxes.h"
#include "quit_on_close.h"
#include "quiz_files.h"
#include "random_draw.h"
#include "timers.h"
#include "x11_desktop_file.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <iostream>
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

// The logos allocate images of a megabyte and less, one of them on a worker thread. Left to
// itself, glibc gives each thread a heap of its own, and once the first large block is freed
// it raises its threshold for mapping such blocks and keeps later ones in the heap, dirty,
// after they are freed: the idle program then holds megabytes more (bench/README.md). One
// heap, and large blocks always mapped, keep it at what it holds.
void return_large_blocks_when_freed() {
    constexpr int largest_heap_block = 128 * 1024; // glibc's default threshold
    mallopt(M_MMAP_THRESHOLD, largest_heap_block);
    mallopt(M_ARENA_MAX, 1);
}

// Fontconfig reads its configuration and its font caches when a font is first asked for:
// without this, on this thread, about 15 ms of start-up while the window is first laid out.
// Read on a worker while QApplication connects to the X server, they are ready when Qt asks
// (fontconfig's initialisation may be called from any thread, and again). The worker touches
// nothing of Qt's, but it reads the environment as it starts, with getenv, which glibc's setenv
// does not wait for: a setenv that adds a variable may move the environment to a larger array
// and free the one that getenv is reading. The program therefore changes its environment only
// before the worker starts (prepare_environment). The worker is joined before the main window
// is built, which measures its labels' texts: on a loaded machine Qt would otherwise read a
// second configuration beside the worker's and throw one away.
std::jthread read_font_configuration() {
    return std::jthread([] { FcInit(); });
}

// Chooses the Qt platform plugin before QApplication loads one (desktop_session.h says why).
void choose_qt_platform(int argc, char* argv[]) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    const QByteArray platform =
        qt_platform_for_desktop(QProcessEnvironment::systemEnvironment(), arguments);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

// Qt takes the launcher's startup notification id out of the environment while QApplication
// connects to the X server, with the font worker running. glibc's unsetenv moves every later
// variable back one place as it goes, so a getenv on the worker could step over one; as the
// last variable, its removal moves none.
void put_startup_id_last() {
    const QByteArray startup_id = qgetenv("DESKTOP_STARTUP_ID");
    if (startup_id.isNull())
        return;
    qunsetenv("DESKTOP_STARTUP_ID");
    qputenv("DESKTOP_STARTUP_ID", startup_id);
}

// Every change the program makes to its environment, made before it starts a thread.
void prepare_environment(int argc, char* argv[]) {
    send_pixels_over_the_x_connection();
    choose_qt_platform(argc, argv);
    put_startup_id_last();
}

// The launcher's icon at 48 pixels, read by Qt's own PNG reader. A reader left to detect the
// format, as QIcon's is, first asks every image plugin whether it reads the file too, which
// loads each of them: about 1 ms of start-up (bench/README.md).
QIcon launcher_icon() {
    QImageReader reader(
        QStringLiteral(":/hicolor/48x48/apps/%1.png").arg(QLatin1String(desktop_file_name)), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

// The launcher's name on every window: Wayland's app id is the desktop file name, X11's
// WM_CLASS class is the application name, and X11 windows name the desktop file in hints
// too. The icon comes from the program itself, so that its windows show it wherever the
// program runs from. One size is enough: desktops that know the launcher show its icon, and
// the window's is only for those that do not. Each size is decoded and kept as long as the
// program runs, and the four sizes of the launcher cost the idle program 0.44 MB and the
// start-up 4 ms (bench/README.md).
void carry_the_launchers_identity() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktop_file_name));
    QCoreApplication::setApplicationName(QString::fromLatin1(desktop_file_name));
    name_desktop_file_on_x11_windows(QString::fromLatin1(desktop_file_name));
    QApplication::setWindowIcon(launcher_icon());
}

} // namespace

int main(int argc, char* argv[]) {
    prepare_environment(argc, argv);
    return_large_blocks_when_freed();
    std::jthread font_configuration = read_font_configuration();
    QApplication application(argc, argv);
    carry_the_launchers_identity();
    QtMessageBoxes boxes;
    QtTimers timers;
    QtBell bell;
    QtRandomDraw random;
    QtDesktopFocus desktop;
    font_configuration.join();

    QWidget master;
    App app(&master, {boxes, timers, bell, random, program_resources(), std::cout, desktop});
    QuitOnClose quit_on_close(master);
    master.show();
    return application.exec();
}
