"""A real window manager (metacity) on the tests' X server, and what it says about the
windows it manages: their stacking order, the active window, their geometry."""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time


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


def start_window_manager():
    """metacity, without a session manager (there is no desktop session) and without
    compositing, so that screenshots show the windows as they are stacked."""
    errors = tempfile.TemporaryFile(mode="w+")
    manager = subprocess.Popen(["metacity", "--sm-disable", "--compositor=none"],
                               stdout=subprocess.DEVNULL, stderr=errors,
                               start_new_session=True)

    def managing():
        if manager.poll() is not None:
            errors.seek(0)
            sys.exit(f"FAIL: metacity ended at start with status {manager.returncode}:\n"
                     f"{errors.read()}")
        return "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")

    wait_for("metacity did not start", managing)
    return manager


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
    subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)


def click_at(window, x, y):
    subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"],
                   check=True)
