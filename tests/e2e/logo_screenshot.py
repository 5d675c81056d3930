#!/usr/bin/python3
"""On a real X server: the faded logo shows at about a tenth of its strength in the right
rectangle of both windows, and the window is pure black outside it.

With SCALE 2 the program runs with QT_SCALE_FACTOR=2, two device pixels to a logical one:
the logo must then be resized for the device pixels, not enlarged from the logical size,
so it is compared with the resize at device size, and more closely.

The program runs as shipped, copied beside its logo and banks of one short question. With
FORMAT png, the logo beside it is the shipped one stored as PNG (still named logo.jpg), which
the program reads with Qt's image plugins rather than libjpeg, and only once QApplication
exists.

With DESKTOP mutter, the program runs as on a GNOME Wayland session whose screen has that
scale: under mutter, through its XWayland, and without QT_SCALE_FACTOR; the scale reaches
it as GNOME's settings daemon hands it to X11 programs, as the resource Xft.dpi (192 at
scale 2). The windows must be drawn for the device pixels just the same.

Usage: logo_screenshot.py PROGRAM [SCALE [FORMAT [DESKTOP]]]   (run under with_xvfb.sh, on
a screen large enough for the windows at that scale; the program's folder holds the
shipped logo.jpg)"""

import os
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from x11_windows import window_id  # noqa: E402

from program_copy import copy_with_known_banks  # noqa: E402
from window_manager import click_at, grab_window, start_window_manager, stop  # noqa: E402

FADE_ALPHA = 25  # a fully opaque logo faded to a tenth
# Levels, for the resize and the blend: at scale 2, only the blend's rounding.
TOLERANCE = {1: 3, 2: 0.5}


def faded(level):
    return level * FADE_ALPHA / 255


def check_logo(shot, logo, origin, points, what, tolerance):
    worst = 0
    for x, y in points:
        expected = logo.getpixel((x - origin[0], y - origin[1]))
        seen = shot.getpixel((x, y))
        worst = max(worst, max(abs(s - faded(e)) for s, e in zip(seen, expected)))
    if worst > tolerance:
        sys.exit(f"FAIL: {what}: the logo differs from a tenth of its strength by {worst:.1f}")
    bright = max(max(logo.getpixel((x - origin[0], y - origin[1]))) for x, y in points)
    if bright < 128:
        sys.exit(f"FAIL: {what}: the sampled part of the logo is too dark to tell")
    print(f"{what}: logo within {worst:.2f} levels of a tenth of its strength")


def check_black(shot, points, what):
    for x, y in points:
        if shot.getpixel((x, y)) != (0, 0, 0):
            sys.exit(f"FAIL: {what}: pixel {(x, y)} is {shot.getpixel((x, y))}, not black")


def set_desktop_scale_for_x11_programs(scale):
    """The root window's resources as GNOME's settings daemon sets them for X11 programs:
    96 dots per inch times the scale."""
    subprocess.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                    "RESOURCE_MANAGER", f"Xft.dpi:\t{96 * scale}\n"], check=True)


def main():
    program = Path(sys.argv[1])
    scale = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    logo_format = sys.argv[3] if len(sys.argv) > 3 else "jpeg"
    tolerance = TOLERANCE[scale]

    def grid(xs, ys, step=3):
        """Points of a rectangle given in logical pixels, in device pixels."""
        return [(x, y) for x in range(xs[0] * scale, xs[1] * scale, step)
                for y in range(ys[0] * scale, ys[1] * scale, step)]

    def resized(width, height):
        return source.resize((width * scale, height * scale), Image.LANCZOS)

    desktop = sys.argv[4] if len(sys.argv) > 4 else None

    source = Image.open(program.parent / "logo.jpg").convert("RGB")
    processes = []
    if desktop:
        processes.append(start_window_manager(desktop, scale))
        set_desktop_scale_for_x11_programs(scale)
        environment = dict(os.environ)
    else:
        environment = dict(os.environ, QT_SCALE_FACTOR=str(scale))
    folder = tempfile.TemporaryDirectory()
    # A short known question leaves the lower part of the quiz window free of controls.
    copy = copy_with_known_banks(program, folder.name)
    if logo_format == "png":
        source.save(copy.parent / "logo.jpg", format="PNG")
    processes.append(subprocess.Popen([str(copy)], cwd="/", stdout=subprocess.DEVNULL,
                                      env=environment, start_new_session=True))
    try:
        main_window = window_id("^Quiz Score & Selector$", processes[-1])
        shot = grab_window(main_window)
        # Between the start button and the correct label, and between the incorrect
        # and the countdown labels, left and right of the centred controls.
        free = grid((55, 150), (128, 146)) + grid((350, 446), (128, 146)) + \
            grid((55, 150), (214, 226)) + grid((350, 446), (214, 226))
        check_logo(shot, resized(400, 200), (50 * scale, 50 * scale), free, "main window",
                   tolerance)
        check_black(shot, grid((0, 50), (0, 300)) + grid((450, 500), (0, 300)) +
                    grid((0, 500), (254, 300)), "main window outside the logo")

        click_at(main_window, 250 * scale, 110 * scale)
        shot = grab_window(window_id("^Pop-Quiz!$", processes[-1]))
        check_logo(shot, resized(500, 300), (50 * scale, 100 * scale),
                   grid((55, 546), (340, 398)), "quiz window", tolerance)
        check_black(shot, grid((0, 25), (0, 500)) + grid((576, 600), (0, 500)) +
                    grid((0, 600), (402, 500)), "quiz window outside the logo")
    finally:
        for process in reversed(processes):
            stop(process)
        folder.cleanup()
    print("logo screenshot passed")


if __name__ == "__main__":
    main()
