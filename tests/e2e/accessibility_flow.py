#!/usr/bin/python3
"""End to end through the desktop's accessibility bus, as a screen reader sees the program:
start the accessibility bus and the program, read both windows' roles and names over
AT-SPI, open a quiz, choose an option and submit through the controls' actions, read the
verdict alert and close it, and read the new count.

Usage: accessibility_flow.py PROGRAM
Run it under with_xvfb.sh, so that the X server and the session bus are this test's own.
"""

import json
import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# Generous: under a full parallel test run the program can be slow to answer.
WAIT_SECONDS = 30
MAIN_TITLE = "Quiz Score & Selector"
QUIZ_TITLE = "Pop-Quiz!"
START_ATTEMPTS = 3
ENDED = object()


class Failure(Exception):
    pass


def wait_for(what, probe):
    """Polls `probe` until it returns something true and returns that; a call that fails
    on the bus (the program busy or the object gone) counts as not yet."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        try:
            result = probe()
            if result:
                return result
        except GLib.Error:
            pass
        time.sleep(0.1)
    raise Failure(f"timed out waiting for {what}")


def session_bus_has(name):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                          "org.freedesktop.DBus", "NameHasOwner", GLib.Variant("(s)", (name,)),
                          GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, -1, None)
    return reply.unpack()[0]


def children(accessible):
    found = []
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None:
            found.append(child)
    return found


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def role(accessible):
    return accessible.get_role_name()


def is_checked(accessible):
    return accessible.get_state_set().contains(Atspi.StateType.CHECKED)


def find(parent, wanted_role, name=None):
    for accessible in descendants(parent):
        if role(accessible) == wanted_role and (name is None or accessible.get_name() == name):
            return accessible
    return None


def is_showing(accessible):
    return accessible.get_state_set().contains(Atspi.StateType.SHOWING)


def windows_named(application, title):
    """The windows of that title on the screen: the program keeps its next quiz window built
    ahead, hidden, and that one is not."""
    return [window for window in children(application)
            if window.get_name() == title and is_showing(window)]


def window_named(application, title):
    windows = windows_named(application, title)
    return windows[0] if windows else None


def action(accessible, name):
    names = [accessible.get_action_name(index) for index in range(accessible.get_n_actions())]
    if name not in names:
        raise Failure(f"{role(accessible)} {accessible.get_name()!r} has no action {name!r}: {names}")
    accessible.do_action(names.index(name))


def readable_controls(window):
    """(role, name) of the controls a reader speaks, in tree order: everything named, and
    every image, named or not; the topic menu's list of entries is left out."""
    controls = []
    for accessible in descendants(window):
        if role(accessible) in ("list", "list item"):
            continue
        if accessible.get_name() or role(accessible) == "image":
            controls.append((role(accessible), accessible.get_name()))
    return controls


def expect(what, actual, wanted):
    if actual != wanted:
        raise Failure(f"{what}: expected {wanted!r}, got {actual!r}")


def check_main_window(window):
    expect("main window role", role(window), "frame")
    expect("main window controls", readable_controls(window), [
        ("label", "Select a Topic:"),
        ("combo box", "CompTIA A+"),
        ("push button", "Start Manual Quiz"),
        ("label", "Correct: 0"),
        ("label", "Incorrect: 0"),
        ("label", "Click 'Start' to begin"),
    ])


def question_of(bank, text):
    for record in bank:
        if record["question"] == text:
            return record
    raise Failure(f"the quiz window asks a question that is not in the bank: {text!r}")


def check_quiz_window(quiz, record):
    question = record["question"]
    expect("quiz window role", role(quiz), "dialog")
    expect("quiz window description", quiz.get_description(), question)
    expect("quiz window controls", readable_controls(quiz),
           [("label", question), ("panel", question)] +
           [("radio button", option) for option in record["options"]] +
           [("push button", "Submit Answer")])
    group = find(quiz, "panel", question)
    expect("the options' parents", {find(quiz, "radio button", option).get_parent().get_name()
                                    for option in record["options"]}, {question})
    labels = [relation.get_target(0).get_name() for relation in group.get_relation_set()
              if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY]
    expect("the group's label", labels, [question])


def checked_options(quiz, record):
    return [option for option in record["options"]
            if is_checked(find(quiz, "radio button", option))]


def verdict_of(record, chosen):
    rationale = record["rationale"]
    if chosen[0] == record["answer"]:
        return "Correct! \u2705", f"Your answer is correct!\n\nRationale: {rationale}", "Correct: 1"
    return ("Incorrect! \u274C",
            f"The correct answer was {record['answer']}.\n\nRationale: {rationale}",
            "Incorrect: 1")


def run_flow(application, bank):
    main = wait_for("the main window", lambda: window_named(application, MAIN_TITLE))
    check_main_window(main)
    start = find(main, "push button", "Start Manual Quiz")

    action(start, "Press")
    quiz = wait_for("the quiz window", lambda: window_named(application, QUIZ_TITLE))
    record = question_of(bank, wait_for("the quiz window's description", quiz.get_description))
    check_quiz_window(quiz, record)
    expect("options chosen at first", checked_options(quiz, record), [])

    # While the quiz holds the grab, the start button's action does nothing. The option's
    # click is queued after the refused one, so once it shows, the other has run.
    action(start, "Press")
    chosen = record["options"][-1]
    action(find(quiz, "radio button", chosen), "Press")
    wait_for(f"{chosen!r} to read checked", lambda: checked_options(quiz, record))
    same_value = [option for option in record["options"] if option[0] == chosen[0]]
    expect("options checked", checked_options(quiz, record), same_value)
    expect("quiz windows while the grab holds", len(windows_named(application, QUIZ_TITLE)), 1)

    action(find(quiz, "push button", "Submit Answer"), "Press")
    alert = wait_for("the verdict alert", lambda: find(application, "alert"))
    title, text, count = verdict_of(record, chosen)
    expect("verdict title", alert.get_name(), title)
    expect("verdict text", [name for kind, name in readable_controls(alert) if kind == "label"],
           [text])

    action(find(alert, "push button", "OK"), "Press")
    wait_for("the verdict alert to close", lambda: not find(application, "alert"))
    wait_for("the quiz window to close", lambda: not window_named(application, QUIZ_TITLE))
    counter = wait_for(f"a label reading {count!r}", lambda: find(main, "label", count))
    countdown = [name for kind, name in readable_controls(main)
                 if kind == "label" and name.startswith("Next quiz in: ")]
    if not countdown:
        raise Failure(f"no countdown label after the answer: {readable_controls(main)}")
    return counter.get_name(), countdown[0]


def on_the_bus(desktop, running):
    """The program's application object once it is on the bus, ENDED if the program has
    ended without getting there, or None while neither."""
    for application in children(desktop):
        if application.get_process_id() == running.pid:
            return application
    return ENDED if running.poll() is not None else None


def main():
    program = os.path.abspath(sys.argv[1])
    with open(os.path.join(os.path.dirname(program), "comptia_a_plus_questions.json"),
              encoding="utf-8") as file:
        bank = json.load(file)

    launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"])
    running = None
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    try:
        wait_for("the accessibility bus", lambda: session_bus_has("org.a11y.Bus"))
        # Imported only now: on import it connects to the accessibility bus, and would
        # otherwise have the session bus start a second one.
        import pyatspi
        # The library's default of 800 ms a call is too short under a full parallel run.
        Atspi.set_timeout(WAIT_SECONDS * 1000, WAIT_SECONDS * 1000)
        desktop = pyatspi.Registry.getDesktop(0)
        for attempt in range(1, START_ATTEMPTS + 1):
            errors = tempfile.TemporaryFile(mode="w+")
            running = subprocess.Popen([program], cwd="/", env=environment, stderr=errors)
            application = wait_for("the program on the accessibility bus",
                                   lambda: on_the_bus(desktop, running))
            if application is not ENDED:
                break
            errors.seek(0)
            output = errors.read()
            sys.stderr.write(output)
            # Under a heavy parallel run the X connection is sometimes refused at start;
            # that alone is worth another start, any other early end is a failure.
            if "could not connect to display" not in output:
                raise Failure(f"the program ended at start with status {running.returncode}")
            print(f"the X connection was refused (attempt {attempt}); starting it again",
                  file=sys.stderr)
        else:
            raise Failure("the program did not start")
        # Every read goes to the program: no answer is taken from the library's cache.
        application.set_cache_mask(Atspi.Cache.NONE)
        counter, countdown = run_flow(application, bank)
        if running.poll() is not None:
            raise Failure("the program ended")
        print(f"accessibility flow passed: {counter}, {countdown}")
        return 0
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        for process in (running, launcher):
            if process is not None and process.poll() is None:
                process.terminate()
                process.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
