#!/usr/bin/python3
"""On a real X server with a real window manager (metacity, kwin_x11 or mutter's
XWayland, see window_manager.py): the error box for a missing
bank at start, and the "No Topic Selected" box that follows from it, each show on top of
the program's windows with the keyboard, and close with Return.

Usage: boxes_under_window_manager.py PROGRAM WINDOW_MANAGER   (run under with_xvfb.sh)"""

import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from window_manager import (click_at, has_keyboard, is_above, is_on_top, key,
                            start_window_manager, stop, visible_window, wait_for)

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from x11_windows import window_id  # noqa: E402

BANKS = ["comptia_a_plus_questions.json", "javascript_questions.json", "sql_questions.json"]


def check_box(title, what):
    box = window_id(title)
    wait_for(f"the {what} box is not on top", lambda: is_on_top(box))
    wait_for(f"the {what} box has no keyboard", lambda: has_keyboard(box))
    return box


def main():
    program = Path(sys.argv[1]).resolve()
    window_manager = sys.argv[2]
    processes = []
    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)
        try:
            processes.append(start_window_manager(window_manager))
            copy = folder / program.name
            shutil.copy2(program, copy)
            for bank in BANKS:  # "python_questions.json" is missing
                shutil.copy2(program.parent / bank, folder / bank)
            processes.append(subprocess.Popen([str(copy)], cwd="/", stdout=subprocess.DEVNULL,
                                              start_new_session=True))

            check_box("^Error$", "missing bank")
            key("Return")
            wait_for("the missing bank's box did not close", lambda: not visible_window("^Error$"))
            main_window = window_id("^Quiz Score & Selector$", processes[-1])
            print("start-up error box: on top, with the keyboard, closed with Return")

            click_at(main_window, 250, 110)
            box = check_box("^No Topic Selected$", "No Topic Selected")
            if not is_above(box, main_window):
                sys.exit("FAIL: the No Topic Selected box is not above the main window")
            key("Return")
            wait_for("the No Topic Selected box did not close",
                     lambda: not visible_window("^No Topic Selected$"))
            print("No Topic Selected box: above the main window, with the keyboard, closed "
                  "with Return")
        finally:
            for process in reversed(processes):
                stop(process)
    print(f"boxes under {window_manager} passed")


if __name__ == "__main__":
    main()
