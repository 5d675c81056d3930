#!/usr/bin/python3
"""Draws data/logo.jpg, the emblem shown faded behind the program's windows.

Bright shapes on black: the windows show the logo at a tenth of its strength over a
black background, so only strong, saturated strokes still read.

Run with Debian's Python, which has Pillow (python3-pil):  /usr/bin/python3 data/draw_logo.py
"""

from pathlib import Path

from PIL import Image, ImageDraw

WIDTH, HEIGHT = 800, 400
SUPERSAMPLING = 4  # drawn large, then reduced, for smooth edges

WHITE = (255, 255, 255)
YELLOW = (255, 214, 10)
CYAN = (0, 220, 255)
GREEN = (60, 230, 90)
MAGENTA = (255, 60, 170)


def scaled(*values):
    return [round(value * SUPERSAMPLING) for value in values]


def disc(draw, centre_x, centre_y, radius, colour):
    draw.ellipse(
        scaled(centre_x - radius, centre_y - radius, centre_x + radius, centre_y + radius),
        fill=colour,
    )


def thick_line(draw, points, width, colour):
    """A polyline with round joints and caps."""
    draw.line([tuple(scaled(x, y)) for x, y in points], fill=colour, width=scaled(width)[0])
    for x, y in points:
        disc(draw, x, y, width / 2, colour)


def question_mark(draw, centre_x, top, colour):
    hook_radius, stroke = 52, 30
    hook_centre_y = top + hook_radius
    box = scaled(
        centre_x - hook_radius,
        hook_centre_y - hook_radius,
        centre_x + hook_radius,
        hook_centre_y + hook_radius,
    )
    # Pillow's angles run clockwise from three o'clock: from nine o'clock over the top
    # round to six o'clock.
    draw.arc(box, start=180, end=450, fill=colour, width=scaled(stroke)[0])
    disc(draw, centre_x - hook_radius + stroke / 2, hook_centre_y, stroke / 2, colour)
    stem_top = hook_centre_y + hook_radius - stroke / 2
    thick_line(draw, [(centre_x, stem_top), (centre_x, stem_top + 40)], stroke, colour)
    disc(draw, centre_x, stem_top + 95, stroke * 0.62, colour)


def ring(draw, centre_x, centre_y, radius, width, colour):
    draw.ellipse(
        scaled(centre_x - radius, centre_y - radius, centre_x + radius, centre_y + radius),
        outline=colour,
        width=scaled(width)[0],
    )


def answer_card(draw, left, line_left, top, colour, ticked):
    """A small option box, as on a quiz sheet, ticked or empty, and a line of answer text."""
    size = 54
    draw.rounded_rectangle(
        scaled(left, top, left + size, top + size),
        radius=scaled(10)[0],
        outline=colour,
        width=scaled(8)[0],
    )
    thick_line(draw, [(line_left, top + size / 2), (line_left + 100, top + size / 2)], 12, colour)
    if ticked:
        thick_line(
            draw,
            [(left + 10, top + 28), (left + 25, top + 44), (left + 58, top - 6)],
            14,
            GREEN,
        )


def sparkle(draw, centre_x, centre_y, size, colour):
    thick_line(draw, [(centre_x - size, centre_y), (centre_x + size, centre_y)], 7, colour)
    thick_line(draw, [(centre_x, centre_y - size), (centre_x, centre_y + size)], 7, colour)


def draw_logo():
    image = Image.new("RGB", scaled(WIDTH, HEIGHT), (0, 0, 0))
    draw = ImageDraw.Draw(image)

    ring(draw, 400, 200, 165, 18, CYAN)
    question_mark(draw, 400, 70, YELLOW)

    for row, ticked in enumerate((False, True, False)):
        answer_card(draw, 30, 106, 95 + row * 85, WHITE, ticked)
    for row, ticked in enumerate((True, False, False)):
        answer_card(draw, 716, 594, 95 + row * 85, WHITE, ticked)

    sparkle(draw, 95, 45, 16, MAGENTA)
    sparkle(draw, 705, 355, 16, MAGENTA)
    disc(draw, 250, 350, 9, CYAN)
    disc(draw, 560, 48, 9, CYAN)

    return image.resize((WIDTH, HEIGHT), Image.Resampling.LANCZOS)


if __name__ == "__main__":
    output = Path(__file__).resolve().parent / "logo.jpg"
    draw_logo().save(output, "JPEG", quality=90, optimize=True)
    print(f"{output}: {output.stat().st_size} bytes")
