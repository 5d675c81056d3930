"""Finding and photographing the program's windows on an X server, with xdotool."""

import os
import subprocess
import sys
import time

from PIL import ImageGrab


def window_id(title):
    """The first visible window whose name matches `title`, waiting up to 30 s for it."""
    found = subprocess.run(["timeout", "30", "xdotool", "search", "--sync", "--onlyvisible",
                            "--name", title], capture_output=True, text=True)
    ids = found.stdout.split()
    if not ids:
        sys.exit(f"FAIL: no window titled {title}")
    return ids[0]


def click(wid, x, y):
    subprocess.run(["xdotool", "mousemove", "--window", wid, str(x), str(y), "click", "1"],
                   check=True)


def grab_window(wid, settle_seconds=30):
    """The window's pixels as an RGB image, once two grabs in a row agree and show more
    than one colour, so that a window still painting (on a busy machine) is not taken half
    drawn: a window mapped but not painted yet is all one colour, and stays so for a while
    on a busy machine."""
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid],
                              capture_output=True, text=True, check=True).stdout
    values = dict(line.split("=") for line in geometry.split())
    x, y = int(values["X"]), int(values["Y"])
    box = (x, y, x + int(values["WIDTH"]), y + int(values["HEIGHT"]))
    previous = None
    deadline = time.monotonic() + settle_seconds
    while True:
        time.sleep(0.3)
        shot = ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).convert("RGB").crop(box)
        painted = any(low != high for low, high in shot.getextrema())
        settled = painted and previous is not None and shot.tobytes() == previous.tobytes()
        if settled or time.monotonic() > deadline:
            return shot
        previous = shot
