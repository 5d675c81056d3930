#!/usr/bin/python3
"""On a real X server: a question's code shows as written. Indented lines start further
right by the width of their spaces, and "->" and "=>" are two characters each, not the
arrows that the font's contextual alternates would join them into.

The program runs as shipped, copied beside banks of one question with such code, and the
quiz window's question is read from its pixels: its lines are the bands of rows with
text in them, and a line's glyphs the runs of columns with text in them.

Usage: code_screenshot.py PROGRAM   (run under with_xvfb.sh)"""

import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import ImageFont

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from x11_windows import click, grab_window, window_id  # noqa: E402

from program_copy import copy_with_known_banks  # noqa: E402

LINES = ["Which of these lines are code?", "return a", "    return b", "        return c",
         "f -> g", "f => g"]
QUESTION = {"question": "\n".join(LINES), "options": ["A. all", "B. none"], "answer": "A",
            "rationale": "All of them."}
QUESTION_PIXELS = 24  # 18 pt at 96 dots an inch
TEXT_LEVEL = 128  # white text on black; the faded logo stays far below this


def inked(shot, x, y):
    return max(shot.getpixel((x, y))) > TEXT_LEVEL


def runs(flags):
    """The (first, last) indices of each run of true values."""
    found, start = [], None
    for index, flag in enumerate(flags + [False]):
        if flag and start is None:
            start = index
        elif not flag and start is not None:
            found.append((start, index - 1))
            start = None
    return found


def text_lines(shot, top, bottom):
    rows = [any(inked(shot, x, y) for x in range(shot.width)) for y in range(top, bottom)]
    return [(top + first, top + last) for first, last in runs(rows)]


def glyph_runs(shot, line):
    columns = [any(inked(shot, x, y) for y in range(line[0], line[1] + 1))
               for x in range(shot.width)]
    return runs(columns)


def space_width():
    font_file = subprocess.run(["fc-match", "Inter:style=Regular", "--format=%{file}"],
                               capture_output=True, text=True, check=True).stdout
    return ImageFont.truetype(font_file, QUESTION_PIXELS).getlength(" ")


def check_indentation(glyphs, space):
    flush_left = glyphs[1][0][0]
    for line, spaces in ((2, 4), (3, 8)):
        shift = glyphs[line][0][0] - flush_left
        # Qt may round each space's advance to whole pixels.
        if abs(shift - spaces * space) > spaces * 0.5 + 1:
            sys.exit(f"FAIL: {LINES[line]!r} starts {shift} pixels right of {LINES[1]!r}, "
                     f"not the width of {spaces} spaces ({spaces * space:.1f})")
        print(f"{spaces} spaces: {shift} pixels further right")


def check_two_character_operators(glyphs):
    for line in (4, 5):
        if len(glyphs[line]) != 4:
            sys.exit(f"FAIL: {LINES[line]!r} shows as {len(glyphs[line])} glyphs, not 4: "
                     f"its operator is joined into one")
        print(f"{LINES[line]!r}: four glyphs")


def main():
    folder = tempfile.TemporaryDirectory()
    copy = copy_with_known_banks(sys.argv[1], folder.name, QUESTION)
    app = subprocess.Popen([str(copy)], cwd="/", stdout=subprocess.DEVNULL)
    try:
        click(window_id("^Quiz Score & Selector$", app), 250, 110)
        shot = grab_window(window_id("^Pop-Quiz!$", app))
    finally:
        app.kill()
        app.wait()
        folder.cleanup()
    # The question starts 20 pixels down; its lines are the first bands of text.
    lines = text_lines(shot, 20, shot.height)[:len(LINES)]
    if len(lines) != len(LINES):
        sys.exit(f"FAIL: the question shows {len(lines)} lines, not {len(LINES)}")
    glyphs = [glyph_runs(shot, line) for line in lines]
    check_indentation(glyphs, space_width())
    check_two_character_operators(glyphs)
    print("code screenshot passed")


if __name__ == "__main__":
    main()
