#!/usr/bin/python3
"""Takes the README's screenshots from the real program on an X server of its own:
the main window, and a quiz window over it.

Usage: scripts/take_screenshots.sh   (builds first, then runs this under Xvfb)"""

import subprocess
import sys
from pathlib import Path

from x11_windows import click, grab_window, window_id

out = Path(sys.argv[2])
out.mkdir(parents=True, exist_ok=True)
app = subprocess.Popen([sys.argv[1]], cwd="/", stdout=subprocess.DEVNULL)
try:
    main_window = window_id("^Quiz Score & Selector$")
    grab_window(main_window).save(out / "main_window.png")
    click(main_window, 250, 110)
    grab_window(window_id("^Pop-Quiz!$")).save(out / "quiz_window.png")
finally:
    app.kill()
print(f"screenshots written to {out}")
