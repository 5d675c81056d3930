#!/usr/bin/python3
"""Makes the program's square PNG icons from the logo artwork, data/logo.jpg.

The logo is wider than tall; its emblem, the ringed question mark, sits at its centre, the
ring's outer edge 174 px from it. Each icon is the square just round that ring, without the
answer cards beside it, reduced with Lanczos. Writes hicolor/NxN/apps/<id>.png under
the folder given (packaging/icons by default). Run with Debian's Python, which has Pillow
(python3-pil):  /usr/bin/python3 packaging/make_icons.py
"""

import sys
from pathlib import Path

from PIL import Image

APP_ID = "io.github.popquiz.PopQuiz"
SIZES = (48, 64, 128, 256)
PACKAGING = Path(__file__).resolve().parent
LOGO = PACKAGING.parent / "data" / "logo.jpg"
EMBLEM_HALF_SIDE = 186  # the ring's outer radius and a small margin


def emblem_square(image):
    centre_x, centre_y = image.width // 2, image.height // 2
    return image.crop(
        (
            centre_x - EMBLEM_HALF_SIDE,
            centre_y - EMBLEM_HALF_SIDE,
            centre_x + EMBLEM_HALF_SIDE,
            centre_y + EMBLEM_HALF_SIDE,
        )
    )


def make_icons(output_root):
    emblem = emblem_square(Image.open(LOGO).convert("RGB"))
    for size in SIZES:
        output = output_root / "hicolor" / f"{size}x{size}" / "apps" / f"{APP_ID}.png"
        output.parent.mkdir(parents=True, exist_ok=True)
        emblem.resize((size, size), Image.Resampling.LANCZOS).save(output, "PNG", optimize=True)
        print(output)


if __name__ == "__main__":
    make_icons(Path(sys.argv[1]) if len(sys.argv) > 1 else PACKAGING / "icons")
