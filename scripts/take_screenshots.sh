#!/usr/bin/env bash
# Retakes docs/main_window.png and docs/quiz_window.png from the built program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
make -C "$root" build
"$root/tests/e2e/with_xvfb.sh" "$root/scripts/take_screenshots.py" "$root/build/bin/popquiz" "$root/docs"
