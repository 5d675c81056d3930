"""Finding and photographing the program's windows on an X server, with xdotool."""

import os
import re
import subprocess
import sys
import time

from PIL import ImageGrab


def window_id(title, program=None):
    """The first visible window whose name matches `title`, waiting up to 30 s for it (a
    loaded machine may take long to start a program). `program`, the process that shows the
    window, is named in the failure if it has ended (crashed, say) meanwhile."""
    found = subprocess.run(["timeout", "30", "xdotool", "search", "--sync", "--onlyvisible",
                            "--name", title], capture_output=True, text=True)
    ids = found.stdout.split()
    if not ids:
        ended = program is not None and program.poll() is not None
        sys.exit(f"FAIL: no window titled {title}" +
                 (f": the program ended with status {program.returncode}" if ended else ""))
    return ids[0]


def click(wid, x, y):
    subprocess.run(["xdotool", "mousemove", "--window", wid, str(x), str(y), "click", "1"],
                   check=True)


def grab_window(wid, settle_seconds=30, screen=None):
    """The window's pixels as an RGB image, once two grabs in a row agree and show more
    than one colour, so that a window still painting (on a busy machine) is not taken half
    drawn: a window mapped but not painted yet is all one colour, and stays so for a while
    on a busy machine. `screen` is the X display that shows the window, when that is not its
    own (a nested compositor's)."""
    # xwininfo's place of the window itself: xdotool's is off by the frame's title bar under
    # some window managers (mutter).
    info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True,
                          check=True).stdout
    x, y, width, height = (int(re.search(rf"{key}:\s+(-?\d+)", info).group(1))
                           for key in ("Absolute upper-left X", "Absolute upper-left Y",
                                       "Width", "Height"))
    box = (x, y, x + width, y + height)
    previous = None
    deadline = time.monotonic() + settle_seconds
    while True:
        time.sleep(0.3)
        shot = ImageGrab.grab(xdisplay=screen or os.environ["DISPLAY"]).convert("RGB").crop(box)
        painted = any(low != high for low, high in shot.getextrema())
        settled = painted and previous is not None and shot.tobytes() == previous.tobytes()
        if settled or time.monotonic() > deadline:
            return shot
        previous = shot
