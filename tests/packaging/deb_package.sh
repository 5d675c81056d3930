#!/usr/bin/env bash
# Builds the Debian package with cpack, has lintian check it, unpacks it, checks its files,
# fields, changelog and manual pages, runs the unpacked bank checker on the unpacked banks,
# and runs the unpacked program under its own Xvfb from an unrelated folder.
# Usage: deb_package.sh BUILD_DIR VERSION APP_ID
set -euo pipefail

build=$1
version=$2
app_id=$3
# A locale that every Debian system has, so that lintian and man have nothing to say about it.
export LC_ALL=C.UTF-8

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
# Debian's own checks, as a maintainer runs them: any error or warning fails; tags of
# lower levels are shown. The package carries no overrides: each would need a comment
# saying why, in usr/share/lintian/overrides/popquiz.
lintian --profile debian --fail-on error,warning --display-info "$deb" >"$tmp/lintian.log" 2>&1 ||
    { cat "$tmp/lintian.log" >&2; fail "lintian"; }
cat "$tmp/lintian.log"

root=$tmp/root
dpkg-deb -x "$deb" "$root"

# Exactly the runtime files, nothing else (no test program).
expected=$(sort <<LIST
usr/bin/popquiz
usr/bin/popquiz-bank-check
usr/share/applications/$app_id.desktop
usr/share/doc/popquiz/changelog.gz
usr/share/doc/popquiz/copyright
usr/share/icons/hicolor/128x128/apps/$app_id.png
usr/share/icons/hicolor/256x256/apps/$app_id.png
usr/share/icons/hicolor/48x48/apps/$app_id.png
usr/share/icons/hicolor/64x64/apps/$app_id.png
usr/share/man/man1/popquiz-bank-check.1.gz
usr/share/man/man1/popquiz.1.gz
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
for program in popquiz popquiz-bank-check; do
    [ -x "$root/usr/bin/$program" ] || fail "usr/bin/$program is not executable"
done

# Each program's manual page renders without a warning, and popquiz's names every data file.
for program in popquiz popquiz-bank-check; do
    page=$root/usr/share/man/man1/$program.1.gz
    MANWIDTH=80 man --warnings -l "$page" >"$tmp/$program.txt" 2>"$tmp/man.log" ||
        { cat "$tmp/man.log" >&2; fail "man -l $page"; }
    [ ! -s "$tmp/man.log" ] || { cat "$tmp/man.log" >&2; fail "man -l $page warns"; }
    grep -q "^NAME" "$tmp/$program.txt" || fail "man -l $page shows no NAME section"
done
for data_file in "$root"/usr/share/popquiz/*; do
    grep -qF "$(basename "$data_file")" "$tmp/popquiz.txt" ||
        fail "popquiz(1) does not name $(basename "$data_file")"
done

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
[ "$(names Recommends | tr '\n' ' ')" = "fonts-inter fonts-noto-color-emoji " ] ||
    fail "Recommends: $(field Recommends)"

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

# The changelog's latest entry is this version's, by the package's maintainer.
zcat "$root/usr/share/doc/popquiz/changelog.gz" >"$tmp/changelog"
changelog() { dpkg-parsechangelog -l "$tmp/changelog" -S "$1"; }
[ "$(changelog Version)" = "$version" ] ||
    fail "the changelog's latest version is $(changelog Version)"
[ "$(changelog Maintainer)" = "$(field Maintainer)" ] ||
    fail "the changelog's maintainer $(changelog Maintainer) is not $(field Maintainer)"

# The unpacked checker, started from /, passes every unpacked bank and names itself.
banks=("$root"/usr/share/popquiz/*_questions.json)
(cd / && "$root/usr/bin/popquiz-bank-check" "${banks[@]}") >"$tmp/check.log" ||
    { cat "$tmp/check.log" >&2; fail "popquiz-bank-check found problems in the installed banks"; }
mapfile -t check_lines <"$tmp/check.log"
[ ${#check_lines[@]} -eq ${#banks[@]} ] ||
    { cat "$tmp/check.log" >&2; fail "popquiz-bank-check did not print one line a bank"; }
for i in "${!banks[@]}"; do
    verdict=${check_lines[i]#"${banks[i]}: "}
    [[ $verdict != "${check_lines[i]}" && $verdict =~ ^[0-9]+\ questions,\ no\ problems$ ]] ||
        fail "popquiz-bank-check on ${banks[i]}: ${check_lines[i]}"
done
usage_status=0
"$root/usr/bin/popquiz-bank-check" 2>"$tmp/usage.log" || usage_status=$?
[ "$usage_status" -eq 2 ] && [ "$(cat "$tmp/usage.log")" = "usage: popquiz-bank-check FILE..." ] ||
    fail "popquiz-bank-check without a file: status $usage_status, $(cat "$tmp/usage.log")"

# The unpacked program, started from /, finds its installed data and opens its main window.
mkfifo "$tmp/display"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
read -r -t 30 display_number <"$tmp/display" || { cat "$tmp/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=:$display_number
# No session bus: the program's desktop libraries would otherwise start one for the display
# by themselves, which outlives the test.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$tmp/no-session-bus

(cd / && exec env -u QT_QPA_PLATFORM "$root/usr/bin/popquiz" >"$tmp/stdout" 2>"$tmp/stderr") &
program_pid=$!
show_output() { cat "$tmp/stdout" "$tmp/stderr" >&2; }

windows=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quiz Score & Selector$') ||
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
