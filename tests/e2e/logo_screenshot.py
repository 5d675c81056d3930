#!/usr/bin/python3
"""On a real X server: the faded logo shows at about a tenth of its strength in the right
rectangle of both windows, and the window is pure black outside it.

Usage: logo_screenshot.py PROGRAM   (run under with_xvfb.sh; the program's folder holds
the shipped logo.jpg)"""

import subprocess
import sys
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from x11_windows import click, grab_window, window_id  # noqa: E402

FADE_ALPHA = 25  # a fully opaque logo faded to a tenth
TOLERANCE = 3    # levels, for the resize and the blend


def faded(level):
    return level * FADE_ALPHA / 255


def check_logo(shot, logo, origin, points, what):
    worst = 0
    for x, y in points:
        expected = logo.getpixel((x - origin[0], y - origin[1]))
        seen = shot.getpixel((x, y))
        worst = max(worst, max(abs(s - faded(e)) for s, e in zip(seen, expected)))
    if worst > TOLERANCE:
        sys.exit(f"FAIL: {what}: the logo differs from a tenth of its strength by {worst:.1f}")
    bright = max(max(logo.getpixel((x - origin[0], y - origin[1]))) for x, y in points)
    if bright < 128:
        sys.exit(f"FAIL: {what}: the sampled part of the logo is too dark to tell")
    print(f"{what}: logo within {worst:.1f} levels of a tenth of its strength")


def check_black(shot, points, what):
    for x, y in points:
        if shot.getpixel((x, y)) != (0, 0, 0):
            sys.exit(f"FAIL: {what}: pixel {(x, y)} is {shot.getpixel((x, y))}, not black")


def grid(xs, ys, step=3):
    return [(x, y) for x in range(*xs, step) for y in range(*ys, step)]


def main():
    program = Path(sys.argv[1])
    source = Image.open(program.parent / "logo.jpg").convert("RGB")
    app = subprocess.Popen([str(program)], cwd="/", stdout=subprocess.PIPE, text=True)
    try:
        main_window = window_id("^Quiz Score & Selector$")
        shot = grab_window(main_window)
        logo = source.resize((400, 200), Image.LANCZOS)
        # Between the start button and the correct label, and between the incorrect
        # and the countdown labels, left and right of the centred controls.
        free = grid((55, 150), (128, 146)) + grid((350, 446), (128, 146)) + \
            grid((55, 150), (214, 226)) + grid((350, 446), (214, 226))
        check_logo(shot, logo, (50, 50), free, "main window")
        check_black(shot, grid((0, 50), (0, 300)) + grid((450, 500), (0, 300)) +
                    grid((0, 500), (254, 300)), "main window outside the logo")

        click(main_window, 250, 110)
        shot = grab_window(window_id("^Pop-Quiz!$"))
        logo = source.resize((500, 300), Image.LANCZOS)
        check_logo(shot, logo, (50, 100), grid((55, 546), (340, 398)), "quiz window")
        check_black(shot, grid((0, 25), (0, 500)) + grid((576, 600), (0, 500)) +
                    grid((0, 600), (402, 500)), "quiz window outside the logo")
    finally:
        app.kill()
    print("logo screenshot passed")


if __name__ == "__main__":
    main()
