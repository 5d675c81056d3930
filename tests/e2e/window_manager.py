"""A real window manager on the tests' X server, and what it says about the windows it
manages: their stacking order, the active window, their geometry. The window manager is
metacity, KDE's kwin_x11, or GNOME's mutter as a Wayland compositor whose XWayland runs the
X programs: mutter draws into a window of the tests' X server, which takes the typed keys
and the clicks and shows what mutter shows, while the programs and every question about
their windows go to its XWayland."""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time

import Xlib.display
import Xlib.error
import Xlib.X
from PIL import Image, ImageChops, ImageGrab

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "scripts"))
import x11_windows  # noqa: E402

WINDOW_MANAGERS = ("metacity", "kwin_x11", "mutter")
START_SECONDS = 60
# The X display that shows the windows and takes input, when it is not the programs' own.
_screen = None


def run(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout


def wait_for(what, condition, timeout=20.0):
    """Polls `condition` until it gives a true value, which it returns; fails the test
    with `what` after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            sys.exit(f"FAIL: {what}")
        time.sleep(0.05)


def _started(name, command, environment=None):
    """`command` started in a session of its own, its messages kept for a failure."""
    errors = tempfile.TemporaryFile(mode="w+")
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=errors,
                               env=environment, start_new_session=True)

    def check_running():
        if process.poll() is not None:
            errors.seek(0)
            sys.exit(f"FAIL: {name} ended at start with status {process.returncode}:\n"
                     f"{errors.read()}")

    return process, check_running


def _wait_until_managing(name, check_running):
    def managing():
        check_running()
        return "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")

    wait_for(f"{name} did not start managing windows", managing, timeout=START_SECONDS)


def _start_metacity():
    """metacity, without a session manager (there is no desktop session) and without
    compositing, so that screenshots show the windows as they are stacked."""
    manager, check_running = _started(
        "metacity", ["metacity", "--sm-disable", "--compositor=none"])
    _wait_until_managing("metacity", check_running)
    return manager


def _start_kwin_x11():
    """KWin as Plasma's X11 session runs it, without compositing."""
    manager, check_running = _started("kwin_x11", ["kwin_x11"],
                                      dict(os.environ, KWIN_COMPOSE="N"))
    _wait_until_managing("kwin_x11", check_running)
    return manager


def _read_environment(path):
    with open(path, "rb") as found:
        return dict(entry.split("=", 1) for entry in found.read().decode().split("\0") if entry)


def _start_mutter(scale=1):
    """mutter as a Wayland compositor nested in a window of the tests' X server, with its
    XWayland; from then on this process and the programs it starts are on mutter's Wayland
    and XWayland displays, as on a GNOME Wayland session, and input and screenshots go to
    the tests' X server. mutter's window fills that server's screen from its top left
    corner, so that a point of mutter's screen is the same point of the tests' one."""
    global _screen
    folder = tempfile.mkdtemp()
    environment_file = os.path.join(folder, "environment")
    # mutter gives the command it starts its displays; that command hands them over.
    hand_over = f"env -0 > '{environment_file}.new' && mv '{environment_file}.new' " \
                f"'{environment_file}' && exec sleep infinity"
    manager, check_running = _started(
        "mutter", ["mutter", "--nested", "--wayland", "--wayland-display",
                   f"popquiz-test-{os.getpid()}", "--", "sh", "-c", hand_over],
        dict(os.environ, MUTTER_DEBUG_DUMMY_MODE_SPECS=_screen_size(),
             MUTTER_DEBUG_DUMMY_MONITOR_SCALES=str(scale)))

    def handed_over():
        check_running()
        return os.path.exists(environment_file)

    wait_for("mutter started no XWayland", handed_over, timeout=START_SECONDS)
    mutter_environment = _read_environment(environment_file)
    _screen = os.environ["DISPLAY"]
    for name in ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY"):
        os.environ[name] = mutter_environment[name]
    _wait_until_managing("mutter", check_running)
    _give_the_keyboard_to_the_window_of(manager)
    return manager


def _screen_size():
    return re.search(r"dimensions:\s+(\d+x\d+)", run("xdpyinfo")).group(1)


def _give_the_keyboard_to_the_window_of(compositor):
    """The tests' X server has no window manager: its keys go to the nested compositor's
    window only once it is given the keyboard."""
    found = wait_for("the compositor's window did not show on the tests' X server",
                     lambda: _on_screen("xdotool", "search", "--onlyvisible", "--pid",
                                        str(compositor.pid)).split(), timeout=START_SECONDS)
    subprocess.run(["xdotool", "windowfocus", found[0]], env=_screen_environment(), check=True)


def start_window_manager(name="metacity", scale=1):
    """Starts the window manager `name`, one of WINDOW_MANAGERS, once it manages windows.
    mutter takes a `scale` for its screen (GNOME's "Scale" setting), of device pixels to a
    logical one; as GNOME's does by default, it shows X windows one to one, at the scale
    the programs draw them."""
    if name == "mutter":
        return _start_mutter(scale)
    starters = {"metacity": _start_metacity, "kwin_x11": _start_kwin_x11}
    if name not in starters:
        sys.exit(f"FAIL: no window manager {name!r}; one of {', '.join(WINDOW_MANAGERS)}")
    if scale != 1:
        sys.exit(f"FAIL: {name} takes no scale")
    return starters[name]()


def _screen_environment():
    return dict(os.environ, DISPLAY=_screen) if _screen else None


def _on_screen(*command):
    """`command`'s output, run on the display that shows the windows."""
    return subprocess.run(command, capture_output=True, text=True,
                          env=_screen_environment()).stdout


def stop(process):
    """Ends a process started with start_new_session=True, with any children it has."""
    os.killpg(process.pid, signal.SIGKILL)
    process.wait()


def root_windows(prop):
    """The windows that a root window property lists, as decimal ids (as xdotool gives)."""
    return [str(int(window, 16)) for window in re.findall(r"0x[0-9a-f]+",
                                                          run("xprop", "-root", prop))]


def active_window():
    ids = root_windows("_NET_ACTIVE_WINDOW")
    return ids[0] if ids else None


def has_keyboard(window):
    """Whether the window manager calls `window` active and the X server sends it the keys."""
    focus = run("xdotool", "getwindowfocus").strip()
    return active_window() == window and focus == window


def stacking():
    """The managed windows, bottom to top."""
    return root_windows("_NET_CLIENT_LIST_STACKING")


def is_above(upper, lower):
    order = stacking()
    return upper in order and lower in order and order.index(upper) > order.index(lower)


def is_on_top(window):
    order = stacking()
    return bool(order) and order[-1] == window


def is_urgent(window):
    """Whether the window has the urgency hint in its WM_HINTS."""
    return "urgency hint bit is set" in run("xprop", "-id", window, "WM_HINTS")


def transient_for(window):
    """The window that `window` is transient for (WM_TRANSIENT_FOR), as a decimal id, or
    None."""
    found = re.search(r"window id # (0x[0-9a-f]+)", run("xprop", "-id", window,
                                                        "WM_TRANSIENT_FOR"))
    return str(int(found.group(1), 16)) if found else None


def geometry(window):
    """(x, y, width, height) of the window's client area on the screen."""
    info = run("xwininfo", "-id", window)
    return tuple(int(re.search(rf"{key}:\s+(-?\d+)", info).group(1))
                 for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def visible_window(title):
    """The first visible window whose name matches `title`, or None."""
    found = run("xdotool", "search", "--onlyvisible", "--name", title).split()
    return found[0] if found else None


def key(*keys):
    """Keys typed into the window that has the keyboard."""
    subprocess.run(["xdotool", "key", "--delay", "30", *keys], env=_screen_environment(),
                   check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], env=_screen_environment(),
                   check=True)


def click_on_screen(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"],
                   env=_screen_environment(), check=True)


def click_at(window, x, y):
    """A click at (x, y) in the window, through the display that shows it, once it shows
    the window."""
    _wait_until_shown(window)
    left, top, _, _ = geometry(window)
    click_on_screen(left + x, top + y)


def _wait_until_shown(window):
    if _screen:
        wait_for(f"the screen does not show window {window}", lambda: _shown_on_screen(window))


def _shown_on_screen(window):
    """Whether the screen shows at least nine tenths of the window's pixels as the window
    has them: a nested compositor shows an X window some time after XWayland maps it, and
    a window with a running countdown changes a few of its pixels between two looks."""
    left, top, width, height = geometry(window)
    connection = Xlib.display.Display(os.environ["DISPLAY"])
    try:
        pixels = connection.create_resource_object("window", int(window)).get_image(
            0, 0, width, height, Xlib.X.ZPixmap, 0xFFFFFFFF).data
    except Xlib.error.XError:  # the window went, or is not viewable yet
        return False
    finally:
        connection.close()
    own = Image.frombytes("RGB", (width, height), pixels, "raw", "BGRX")
    shown = grab_screen().crop((left, top, left + width, top + height))
    differing = ImageChops.difference(own, shown).convert("L").point(
        lambda value: 255 if value > 8 else 0)
    return differing.histogram()[255] < 0.1 * width * height


def grab_screen():
    """What the whole screen shows, as an RGB image."""
    return ImageGrab.grab(xdisplay=_screen or os.environ["DISPLAY"]).convert("RGB")


def grab_window(window):
    """The window's pixels as the screen shows them (x11_windows.grab_window), once it
    shows the window."""
    _wait_until_shown(window)
    return x11_windows.grab_window(window, screen=_screen)
