#!/usr/bin/env bash
# Builds the Debian package with cpack, unpacks it, checks its files and fields, and runs the
# unpacked program under its own Xvfb from an unrelated folder.
# Usage: deb_package.sh BUILD_DIR VERSION APP_ID
set -euo pipefail

build=$1
version=$2
app_id=$3

tmp=$(mktemp -d)
cleanup() {
    if [ -n "${program_pid:-}" ]; then kill "$program_pid" 2>/dev/null || true; fi
    if [ -n "${xvfb_pid:-}" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$tmp/package" >"$tmp/cpack.log" ||
    { cat "$tmp/cpack.log" >&2; fail "cpack"; }
deb=$tmp/package/popquiz_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb"
root=$tmp/root
dpkg-deb -x "$deb" "$root"

# Exactly the runtime files, nothing else (no test program).
expected=$(sort <<LIST
usr/bin/popquiz
usr/share/applications/$app_id.desktop
usr/share/icons/hicolor/128x128/apps/$app_id.png
usr/share/icons/hicolor/256x256/apps/$app_id.png
usr/share/icons/hicolor/48x48/apps/$app_id.png
usr/share/icons/hicolor/64x64/apps/$app_id.png
usr/share/metainfo/$app_id.metainfo.xml
usr/share/popquiz/comptia_a_plus_questions.json
usr/share/popquiz/javascript_questions.json
usr/share/popquiz/logo.jpg
usr/share/popquiz/python_questions.json
usr/share/popquiz/sql_questions.json
LIST
)
found=$(cd "$root" && find . -type f -printf '%P\n' | sort)
diff <(echo "$expected") <(echo "$found") || fail "the package's files differ (< expected, > found)"
[ -x "$root/usr/bin/popquiz" ] || fail "usr/bin/popquiz is not executable"

for size in 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    dimensions=$(/usr/bin/python3 -c 'import sys; from PIL import Image
image = Image.open(sys.argv[1]); print(image.format, *image.size)' "$icon")
    [ "$dimensions" = "PNG $size $size" ] || fail "$icon is $dimensions, not PNG $size $size"
done

# The installed metainfo names the installed launcher, and both are valid.
appstreamcli validate-tree --no-net --strict "$root"
desktop_report=$(desktop-file-validate "$root/usr/share/applications/$app_id.desktop" 2>&1)
[ -z "$desktop_report" ] || fail "desktop-file-validate: $desktop_report"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = popquiz ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
# Package names of a field, without versions.
names() { field "$1" | tr ',' '\n' | sed 's/(.*)//; s/[[:space:]]//g'; }
depends=$(names Depends)
[ "$(names Recommends)" = fonts-inter ] || fail "Recommends: $(field Recommends)"

# Every package the program's libraries come from, as dpkg-shlibdeps finds them.
mkdir -p "$tmp/shlibs/debian"
touch "$tmp/shlibs/debian/control"
shlibs=$(cd "$tmp/shlibs" && dpkg-shlibdeps -O "$root/usr/bin/popquiz" 2>/dev/null)
mapfile -t linked < <(echo "${shlibs#shlibs:Depends=}" | tr ',' '\n' |
    sed 's/(.*)//; s/[[:space:]]//g')
[ ${#linked[@]} -gt 0 ] || fail "dpkg-shlibdeps found no libraries"
for package in "${linked[@]}" qt6-qpa-plugins; do
    grep -qx "$package" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done
for package in $depends; do
    dpkg-query -W "$package" >/dev/null 2>&1 || fail "Depends names $package, no such package here"
done

# The unpacked program, started from /, finds its installed data and opens its main window.
mkfifo "$tmp/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
read -r -t 10 display_number <"$tmp/display" || { cat "$tmp/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=:$display_number

(cd / && exec env -u QT_QPA_PLATFORM "$root/usr/bin/popquiz" >"$tmp/stdout" 2>"$tmp/stderr") &
program_pid=$!
show_output() { cat "$tmp/stdout" "$tmp/stderr" >&2; }

windows=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quiz Score & Selector$') ||
    { show_output; fail "no main window"; }
window=${windows%%$'\n'*}
error_search=0
timeout 2 xdotool search --sync --name '^Error$' >/dev/null || error_search=$?
[ "$error_search" -eq 124 ] || { show_output; fail "an Error box opened"; }
kill -0 "$program_pid" 2>/dev/null || { show_output; fail "the program stopped"; }
if grep -i 'not found' "$tmp/stdout" "$tmp/stderr"; then
    fail "the program missed a data file"
fi

# The launcher's StartupWMClass names the window's class, so docks match the two.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$app_id.desktop")
xprop -id "$window" WM_CLASS | grep -q "\"$wm_class\"\$" ||
    fail "the window's class is not $wm_class: $(xprop -id "$window" WM_CLASS)"
