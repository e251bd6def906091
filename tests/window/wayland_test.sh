#!/bin/sh
# Runs the game as a native Wayland client of weston, itself on a virtual X display (Xvfb):
# tests/window/wayland_check.py says what is checked.
#
#   tests/window/wayland_test.sh build/office-escape
#
# Exit status: 0 passed, 1 failed, 77 skipped (no weston, xvfb-run, python3 or X libraries).
set -u

binary=${1:?usage: wayland_test.sh OFFICE_ESCAPE_BINARY}
here=$(cd "$(dirname "$0")" && pwd)

for tool in xvfb-run python3 weston; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "Wayland window test skipped: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/office-escape-wayland.XXXXXX")
timeout -k 10 120 xvfb-run -a -s "-screen 0 2100x1300x24 -nolisten tcp" python3 "$here/wayland_check.py" "$binary" "$work"
status=$?
if [ "$status" -eq 124 ]; then
    echo "Wayland window test: FAILED, still running after 120 s"
fi
if [ "$status" -eq 0 ]; then
    rm -rf "$work"
    echo "Wayland window test passed"
fi
exit "$status"
