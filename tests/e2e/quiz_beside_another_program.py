#!/usr/bin/python3
"""On a real X server with a real window manager (metacity, kwin_x11 or mutter's XWayland,
see window_manager.py) and a terminal beside the program: a quiz opened by hand takes the
keyboard at once; a quiz that the countdown opens while the terminal has the keyboard
shows above the terminal, asks for attention and leaves the keyboard to the terminal, so
that text typed then reaches the terminal and does not move the quiz's choice; a click on
the quiz gives it the keyboard, "1" chooses the first option, and the verdict box,
transient for the quiz, shows above it, centred over it, with the keyboard. A timed quiz
that opens while the program's own window has the keyboard takes it.

The program runs as shipped, copied beside banks whose every answer is "A", with its
clock sped up twenty times by libfaketime, so that its five-minute countdown lasts 15 s.

Usage: quiz_beside_another_program.py PROGRAM WINDOW_MANAGER   (run under with_xvfb.sh)"""

import glob
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from program_copy import copy_with_known_banks
from window_manager import (click_at, geometry, grab_window, has_keyboard, is_above, is_urgent,
                            key, start_window_manager, stop, transient_for, type_text,
                            visible_window, wait_for)

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from x11_windows import window_id  # noqa: E402

CLOCK_SPEED = 20
CORRECT_TITLE = "^Correct! ✅$"
QUIZ_TITLE = "^Pop-Quiz!$"


def sped_up_clock():
    """The environment in which a program's clocks run CLOCK_SPEED times as fast: Debian's
    libfaketime (its thread-safe build, as the program has worker threads) preloaded. Not
    the faketime wrapper, whose named semaphore outlives a wrapper that is killed and then
    clashes with a later wrapper given the same process id."""
    library = glob.glob("/usr/lib/*/faketime/libfaketimeMT.so.1")
    if not library:
        sys.exit("FAIL: libfaketime is not installed")
    return dict(os.environ, LD_PRELOAD=library[0], FAKETIME=f"+0 x{CLOCK_SPEED}")


def choose_first_option_and_submit(quiz):
    """Types "1", which must change the quiz window (the first option chosen), then
    Shift+Tab to "Submit Answer" and Space; gives the verdict box, which must say
    "Correct", since "A" is every question's answer."""
    # Keys in a quiz's first half second are dropped; half a second of real time since it
    # was found is more than that of its clock, which runs ahead of the real one.
    time.sleep(0.5)
    before = grab_window(quiz)
    key("1")
    wait_for('"1" did not change the quiz window',
             lambda: grab_window(quiz).tobytes() != before.tobytes())
    key("shift+Tab", "space")
    verdict = wait_for("no verdict box", lambda: visible_window("^(Correct! ✅|Incorrect! ❌)$"))
    if not visible_window(CORRECT_TITLE):
        sys.exit('FAIL: the verdict is "Incorrect": "1" did not choose the first option')
    return verdict


def answer_manual_quiz(main_window):
    """Opens a quiz by hand, which must take the keyboard at once, and answers it; that
    starts the countdown."""
    click_at(main_window, 250, 110)
    quiz = window_id(QUIZ_TITLE)
    wait_for("a quiz opened by hand did not take the keyboard", lambda: has_keyboard(quiz))
    if is_urgent(quiz):
        sys.exit("FAIL: a quiz opened by hand asks for attention")
    answer_and_close(quiz, "the manual quiz")
    print("manual quiz: took the keyboard at once, answered")


def answer_and_close(quiz, what):
    """Answers `quiz`, which has the keyboard, and closes its verdict box with Return."""
    verdict = choose_first_option_and_submit(quiz)
    wait_for(f"the verdict box of {what} has no keyboard", lambda: has_keyboard(verdict))
    key("Return")
    wait_for(f"{what} did not close", lambda: not visible_window(QUIZ_TITLE))


def answer_quiz(quiz):
    """Gives an open quiz the keyboard with a click on its empty bottom edge and answers it."""
    click_at(quiz, 300, 490)
    wait_for("a click did not give the quiz the keyboard", lambda: has_keyboard(quiz))
    answer_and_close(quiz, "the quiz")


def check_focus_stays(window, seconds=1.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not has_keyboard(window):
            sys.exit("FAIL: the timed quiz took the keyboard from the other program")
        time.sleep(0.05)


def check_timed_quiz_leaves_the_keyboard(terminal, typed_file):
    quiz = wait_for("no timed quiz", lambda: visible_window(QUIZ_TITLE),
                    timeout=3 * 300 / CLOCK_SPEED)
    wait_for("the timed quiz is not above the other program", lambda: is_above(quiz, terminal))
    check_focus_stays(terminal)
    wait_for("the timed quiz does not ask for attention", lambda: is_urgent(quiz))
    before = grab_window(quiz)

    type_text("abc")
    key("Return")
    wait_for("the text typed did not reach the other program",
             lambda: typed_file.read_text() == "abc\n")
    check_focus_stays(terminal, 0.3)
    if grab_window(quiz).tobytes() != before.tobytes():
        sys.exit("FAIL: typing into the other program changed the quiz window")
    if not is_above(quiz, terminal):
        sys.exit("FAIL: the timed quiz went below the other program")
    print("timed quiz: above the other program, which kept the keyboard and got 'abc'")
    return quiz


def check_timed_quiz_takes_the_keyboard_from_the_program(main_window):
    """With the program's main window holding the keyboard, the next timed quiz takes it."""
    subprocess.run(["xdotool", "windowactivate", main_window], check=True)
    wait_for("the main window did not get the keyboard", lambda: has_keyboard(main_window))
    quiz = wait_for("no timed quiz", lambda: visible_window(QUIZ_TITLE),
                    timeout=3 * 300 / CLOCK_SPEED)
    wait_for("a timed quiz did not take the keyboard from the program itself",
             lambda: has_keyboard(quiz))
    if is_urgent(quiz):
        sys.exit("FAIL: a timed quiz with the keyboard asks for attention")
    answer_and_close(quiz, "the timed quiz")
    print("timed quiz while the program had the keyboard: took it, answered")


def check_click_and_verdict(quiz):
    # A click on the window's empty bottom edge, away from every control.
    click_at(quiz, 300, 490)
    wait_for("a click did not give the quiz the keyboard", lambda: has_keyboard(quiz))
    wait_for("the quiz still asks for attention with the keyboard", lambda: not is_urgent(quiz))
    verdict = choose_first_option_and_submit(quiz)
    if transient_for(verdict) != quiz:
        sys.exit(f"FAIL: the verdict box is transient for {transient_for(verdict)}, not for "
                 f"its quiz {quiz}")
    wait_for("the verdict box is not above the quiz", lambda: is_above(verdict, quiz))
    wait_for("the verdict box has no keyboard", lambda: has_keyboard(verdict))

    # The window managers centre a dialog across its parent (metacity sets it a third of
    # the way down), whatever position the program asks for.
    quiz_x, quiz_y, quiz_width, quiz_height = geometry(quiz)
    x, y, width, height = geometry(verdict)
    off_centre = (x + width / 2 - (quiz_x + quiz_width / 2),
                  y + height / 2 - (quiz_y + quiz_height / 2))
    inside = quiz_x <= x and x + width <= quiz_x + quiz_width and \
        quiz_y <= y and y + height <= quiz_y + quiz_height
    if abs(off_centre[0]) > 15 or not inside:
        sys.exit(f"FAIL: the verdict box at {(x, y, width, height)} is not centred over the "
                 f"quiz at {(quiz_x, quiz_y, quiz_width, quiz_height)}")
    # What the screen shows where the box lies is the box (light), not the black quiz.
    shot = grab_window(verdict)
    light = sum(1 for pixel in shot.getdata() if min(pixel) > 150)
    if light < 0.5 * width * height:
        sys.exit(f"FAIL: the verdict box is hidden: {light} of {width * height} pixels light")

    key("Return")
    wait_for("the verdict box did not close", lambda: not visible_window(CORRECT_TITLE))
    wait_for("the timed quiz did not close", lambda: not visible_window(QUIZ_TITLE))
    print("click: the quiz took the keyboard, '1' chose A; the verdict box lay above it, "
          f"its centre {off_centre} pixels from the quiz's, and closed with Return")


def main():
    program = Path(sys.argv[1]).resolve()
    window_manager = sys.argv[2]
    processes = []
    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)
        try:
            processes.append(start_window_manager(window_manager))
            typed_file = folder / "typed.txt"
            typed_file.write_text("")
            processes.append(subprocess.Popen(
                ["xterm", "-T", "other program", "-e", "sh", "-c", f"cat > '{typed_file}'"],
                start_new_session=True))
            terminal = window_id("^other program$")
            copy = copy_with_known_banks(program, folder)
            processes.append(subprocess.Popen(
                [str(copy)], cwd="/", env=sped_up_clock(), stdout=subprocess.DEVNULL,
                start_new_session=True))
            main_window = window_id("^Quiz Score & Selector$", processes[-1])

            answer_manual_quiz(main_window)
            subprocess.run(["xdotool", "windowactivate", terminal], check=True)
            wait_for("the other program did not get the keyboard",
                     lambda: has_keyboard(terminal))
            quiz = check_timed_quiz_leaves_the_keyboard(terminal, typed_file)
            check_click_and_verdict(quiz)
            check_timed_quiz_takes_the_keyboard_from_the_program(main_window)
        finally:
            for process in reversed(processes):
                stop(process)
    print(f"quiz beside another program under {window_manager} passed")


if __name__ == "__main__":
    main()
