#!/usr/bin/python3
"""On a real X server: the program changes its environment only before it starts a thread.
Its threads read the environment as they start, and a change made meanwhile can free what
they are reading.

The program starts as such a session starts it from a launcher: WAYLAND_DISPLAY beside
DISPLAY, so that the program chooses Qt's platform itself, and the launcher's startup
notification id in DESKTOP_STARTUP_ID, which Qt takes out of the environment. A library
loaded with LD_PRELOAD (environment_guard) stops it at any change made while one of its
threads runs, before anything can go wrong; the program must reach its mapped main window
all the same. A Python thread shows first that the library stops such a change.

Usage: environment_before_threads.py PROGRAM GUARD_LIBRARY   (run under with_xvfb.sh)"""

import os
import subprocess
import sys
from pathlib import Path

from window_manager import stop, wait_for

CHANGE_WHILE_A_THREAD_RUNS = """
import os, threading
running = threading.Event()
finish = threading.Event()
thread = threading.Thread(target=lambda: (running.set(), finish.wait()), daemon=True)
thread.start()
running.wait()
os.environ["CHANGED_WHILE_A_THREAD_RAN"] = "1"
"""


def check_the_guard_stops_a_change_while_a_thread_runs(guard):
    ran = subprocess.run([sys.executable, "-c", CHANGE_WHILE_A_THREAD_RUNS], capture_output=True,
                         text=True, env=dict(os.environ, LD_PRELOAD=guard), timeout=60)
    if ran.returncode == 0 or "environment guard: setenv" not in ran.stderr:
        sys.exit(f"FAIL: the guard let a change through while a thread ran (status "
                 f"{ran.returncode}):\n{ran.stderr}")
    alone = subprocess.run([sys.executable, "-c", 'import os; os.environ["CHANGED"] = "1"'],
                           capture_output=True, text=True, env=dict(os.environ, LD_PRELOAD=guard),
                           timeout=60)
    if alone.returncode != 0:
        sys.exit(f"FAIL: the guard stopped a change with no thread running:\n{alone.stderr}")


def main():
    program, guard = Path(sys.argv[1]), str(Path(sys.argv[2]).resolve())
    check_the_guard_stops_a_change_while_a_thread_runs(guard)
    environment = dict(os.environ, LD_PRELOAD=guard, WAYLAND_DISPLAY="wayland-of-the-session",
                       DESKTOP_STARTUP_ID="launcher_TIME0")
    environment.pop("QT_QPA_PLATFORM", None)
    process = subprocess.Popen([str(program)], cwd="/", stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True, env=environment,
                               start_new_session=True)
    try:
        def shown_or_ended():
            if process.poll() is not None:
                return "ended"
            return subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                   "^Quiz Score & Selector$"], capture_output=True,
                                  text=True).stdout.strip()

        if wait_for("the main window did not show", shown_or_ended, timeout=30) == "ended":
            sys.exit(f"FAIL: the program ended at start with status {process.returncode}:\n"
                     f"{process.stderr.read()}")
    finally:
        if process.poll() is None:
            stop(process)
    print("environment changed before any thread: passed")


if __name__ == "__main__":
    main()
