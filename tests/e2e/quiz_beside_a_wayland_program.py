#!/usr/bin/python3
"""On GNOME's Wayland compositor (mutter, nested in the tests' X server, with its XWayland)
and a Wayland terminal (foot) beside the program, as on a GNOME Wayland session: the
program, started as a launcher starts it, runs on XWayland; a quiz that the countdown opens
while the terminal has the keyboard asks for attention and leaves the keyboard to the
terminal (the compositor tells the terminal of no keyboard leave, and text typed then
reaches it). The windows carry the launcher's name: the WM_CLASS class and the desktop
file hints of the quiz on XWayland, and the app id that the program gives when it is made
to run as a Wayland program.

The program runs with its clock sped up twenty times (quiz_beside_another_program.py).

Usage: quiz_beside_a_wayland_program.py PROGRAM   (run under with_xvfb.sh)"""

import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from program_copy import copy_with_known_banks
from PIL import ImageChops
from quiz_beside_another_program import (CLOCK_SPEED, QUIZ_TITLE, answer_manual_quiz,
                                         answer_quiz, sped_up_clock)
from window_manager import (click_on_screen, geometry, grab_screen, is_urgent, key,
                            start_window_manager, stop, type_text, visible_window, wait_for)

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from x11_windows import window_id  # noqa: E402

LAUNCHER = "io.github.popquiz.PopQuiz"
# The terminal's side of its Wayland connection, as WAYLAND_DEBUG=1 prints it.
KEYBOARD_ENTER = re.compile(r"wl_keyboard@\d+\.enter\(")
KEYBOARD_LEAVE = re.compile(r"wl_keyboard@\d+\.leave\(")
# Room left round an X window for its frame and shadow.
FRAME = 60


def changed_box(before, after):
    """The box round what changed between two images of the screen, leaving out the
    smallest differences, which a compositor's desktop background shows from one frame to
    the next."""
    difference = ImageChops.difference(before, after).convert("L")
    return difference.point(lambda value: 255 if value > 8 else 0).getbbox()


def settled_change(before):
    """The box round what the screen shows changed from `before`, once two looks at it a
    moment apart agree (a window being drawn is not taken half drawn), or None."""
    first = grab_screen()
    time.sleep(0.3)
    second = grab_screen()
    return changed_box(before, second) if first.tobytes() == second.tobytes() else None


class Terminal:
    """foot running `cat` into a file, its Wayland messages in a log, and where it shows."""

    def __init__(self, folder):
        self.typed = folder / "typed.txt"
        self.typed.write_text("")
        self.log = folder / "terminal.log"
        before = grab_screen()
        with open(self.log, "w") as log:
            self.process = subprocess.Popen(
                ["foot", "sh", "-c", f"exec cat > '{self.typed}'"],
                env=dict(os.environ, WAYLAND_DEBUG="1", LC_ALL="C.UTF-8"), stdout=log,
                stderr=log, start_new_session=True)
        # A new window gets the keyboard from mutter.
        wait_for("the terminal did not get the keyboard", lambda: self.keyboard_entries())
        self.box = wait_for("the terminal does not show", lambda: settled_change(before))

    def messages(self):
        return self.log.read_text(errors="replace")

    def keyboard_entries(self):
        return len(KEYBOARD_ENTER.findall(self.messages()))

    def keyboard_leaves(self):
        return len(KEYBOARD_LEAVE.findall(self.messages()))

    def check_gets(self, text):
        """Types `text` and Return, which must reach the terminal after what it has."""
        expected = self.typed.read_text() + text + "\n"
        type_text(text)
        key("Return")
        wait_for(f"{text!r} typed did not reach the terminal",
                 lambda: self.typed.read_text() == expected)

    def click(self, windows):
        """Gives the terminal the keyboard with a click on a point of it that none of the X
        `windows` (frames included) covers."""
        entries = self.keyboard_entries()
        left, top, right, bottom = self.box
        covered = [(x - FRAME, y - FRAME, x + width + FRAME, y + height + FRAME)
                   for x, y, width, height in map(geometry, windows)]
        points = [(x, y) for x in range(left + FRAME, right - FRAME, 20)
                  for y in range(top + FRAME, bottom - FRAME, 20)
                  if not any(a <= x <= c and b <= y <= d for a, b, c, d in covered)]
        if not points:
            sys.exit(f"FAIL: the program's windows cover the terminal at {self.box}")
        click_on_screen(*points[len(points) // 2])
        wait_for("a click did not give the terminal the keyboard",
                 lambda: self.keyboard_entries() > entries)


def check_launcher_id_on_wayland(copy):
    """The program made to run as a Wayland program names the launcher as its app id."""
    with tempfile.TemporaryFile(mode="w+") as log:
        program = subprocess.Popen(
            [str(copy)], cwd="/", env=dict(os.environ, QT_QPA_PLATFORM="wayland",
                                           WAYLAND_DEBUG="1"),
            stdout=subprocess.DEVNULL, stderr=log, start_new_session=True)
        try:
            def app_ids():
                log.seek(0)
                return re.findall(r"set_app_id\(\"([^\"]*)\"\)", log.read())

            found = wait_for("the program on Wayland gave no app id", app_ids)
        finally:
            stop(program)
    if set(found) != {LAUNCHER}:
        sys.exit(f"FAIL: the program's Wayland app ids are {found}, not {LAUNCHER}")
    print(f"on Wayland: app id {LAUNCHER}")


def timed_quiz_beside(terminal, main_window):
    """The terminal given the keyboard, the next timed quiz, once one opens while the
    terminal has it. One that opened first, while the program had the keyboard (on a
    machine slower to start the terminal than the countdown is to end), is answered, which
    starts the countdown again; three tries at most."""
    for _ in range(3):
        terminal.click([main_window])
        terminal.check_gets("typed before")
        leaves = terminal.keyboard_leaves()
        if not visible_window(QUIZ_TITLE):
            quiz = wait_for("no timed quiz", lambda: visible_window(QUIZ_TITLE),
                            timeout=3 * 300 / CLOCK_SPEED)
            return quiz, leaves
        answer_quiz(visible_window(QUIZ_TITLE))
    sys.exit("FAIL: every timed quiz opened before the terminal had the keyboard")


def check_timed_quiz_leaves_the_terminal_the_keyboard(terminal, main_window):
    quiz, leaves = timed_quiz_beside(terminal, main_window)
    wait_for("the timed quiz does not ask for attention", lambda: is_urgent(quiz))
    terminal.check_gets("abc")
    if terminal.keyboard_leaves() != leaves:
        sys.exit("FAIL: the terminal lost the keyboard when the timed quiz showed")
    check_names_the_launcher(quiz)
    print("timed quiz on XWayland: asked for attention, the terminal kept the keyboard and "
          f"got 'abc'; it names {LAUNCHER} in its class and hints and has its icon")


def check_names_the_launcher(window):
    """The X11 window's WM_CLASS class and its KDE and GNOME hints name the launcher, and
    it carries the launcher's icon."""
    for name in ("WM_CLASS", "_KDE_NET_WM_DESKTOP_FILE", "_GTK_APPLICATION_ID"):
        value = subprocess.run(["xprop", "-id", window, name], capture_output=True,
                               text=True).stdout
        if not value.rstrip().endswith(f'"{LAUNCHER}"'):
            sys.exit(f"FAIL: the quiz's {name} does not name {LAUNCHER}: {value}")
    icon = subprocess.run(["xprop", "-id", window, "_NET_WM_ICON"], capture_output=True,
                          text=True).stdout
    if "Icon (48 x 48)" not in icon:
        sys.exit(f"FAIL: the quiz carries no 48 x 48 icon: {icon[:200]}")


def main():
    program = Path(sys.argv[1]).resolve()
    processes = []
    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)
        try:
            processes.append(start_window_manager("mutter"))
            terminal = Terminal(folder)
            processes.append(terminal.process)
            copy = copy_with_known_banks(program, folder)
            check_launcher_id_on_wayland(copy)
            processes.append(subprocess.Popen(
                [str(copy)], cwd="/", env=sped_up_clock(), stdout=subprocess.DEVNULL,
                start_new_session=True))
            # Found by xdotool on mutter's XWayland: the program runs as an X11 program.
            main_window = window_id("^Quiz Score & Selector$", processes[-1])
            answer_manual_quiz(main_window)
            check_timed_quiz_leaves_the_terminal_the_keyboard(terminal, main_window)
        finally:
            for process in reversed(processes):
                stop(process)
    print("quiz beside a Wayland program passed")


if __name__ == "__main__":
    main()
