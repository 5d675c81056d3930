// Times how long it takes until a top-level window of a given title is mapped on the X
// server of $DISPLAY, listening for MapNotify on the root window (no polling).
//
//   x_window_timer launch TITLE PROGRAM [ARGUMENTS...]
//       starts PROGRAM and prints "<milliseconds> <pid>": from just before the program is
//       started until its window TITLE is mapped. The program keeps running, its standard
//       output sent to /dev/null so that it does not hold this one's open.
//   x_window_timer click TITLE
//       clicks button 1 where the pointer is, through XTest as xdotool does, and prints the
//       milliseconds from the click until a window TITLE is mapped.
//
// Exits with status 1 and a message when no such window is mapped within 10 s.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto give_up_after = std::chrono::seconds(10);

std::string window_title(Display* display, Window window) {
    const Atom net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8_string = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long length = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, net_wm_name, 0, 1024, False, utf8_string, &type,
                           &format, &length, &remaining, &data) == Success &&
        data) {
        title.assign(reinterpret_cast<const char*>(data), length);
        XFree(data);
    }
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

// Waits for the next MapNotify of a root child titled `title`, until `deadline`.
std::optional<Clock::time_point> wait_for_map(Display* display, const std::string& title,
                                              Clock::time_point deadline) {
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && window_title(display, event.xmap.window) == title)
                return Clock::now();
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        poll(&connection, 1, static_cast<int>(left.count()) + 1);
    }
    return std::nullopt;
}

double milliseconds_between(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

int launch(Display* display, const std::string& title, char** program_and_arguments) {
    posix_spawn_file_actions_t output_to_null;
    posix_spawn_file_actions_init(&output_to_null);
    posix_spawn_file_actions_addopen(&output_to_null, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&pid, program_and_arguments[0], &output_to_null, nullptr,
                                    program_and_arguments, environ);
    posix_spawn_file_actions_destroy(&output_to_null);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s\n", program_and_arguments[0]);
        return 1;
    }
    const auto mapped = wait_for_map(display, title, start + give_up_after);
    if (!mapped) {
        std::fprintf(stderr, "no window \"%s\" was mapped\n", title.c_str());
        return 1;
    }
    std::printf("%.2f %d\n", milliseconds_between(start, *mapped), static_cast<int>(pid));
    return 0;
}

int click(Display* display, const std::string& title) {
    const Clock::time_point start = Clock::now();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    const auto mapped = wait_for_map(display, title, start + give_up_after);
    if (!mapped) {
        std::fprintf(stderr, "no window \"%s\" was mapped after the click\n", title.c_str());
        return 1;
    }
    std::printf("%.2f\n", milliseconds_between(start, *mapped));
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: x_window_timer launch TITLE PROGRAM [ARGUMENTS...]\n"
                         "       x_window_timer click TITLE\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const bool launching = argc >= 4 && std::strcmp(argv[1], "launch") == 0;
    const bool clicking = argc == 3 && std::strcmp(argv[1], "click") == 0;
    if (!launching && !clicking)
        return usage();
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const int status = launching ? launch(display, argv[2], argv + 3) : click(display, argv[2]);
    XCloseDisplay(display);
    return status;
}
