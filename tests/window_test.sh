#!/bin/sh
# Runs the game in a real window on a virtual X display (Xvfb) and plays its
# start: the window opens and draws, the stage fills it when resized and in
# full screen, clicks on play and next lead into the first room, ending the
# process saves, and the window opens again as it was left.
#
#   tests/window_test.sh build/office-escape org.officeescape.OfficeEscape
#
# Exit status: 0 passed, 1 failed, 77 skipped (no xvfb-run, python3 or X libraries).
set -u

binary=${1:?usage: window_test.sh OFFICE_ESCAPE_BINARY APP_ID}
app_id=${2:?usage: window_test.sh OFFICE_ESCAPE_BINARY APP_ID}
here=$(cd "$(dirname "$0")" && pwd)

for tool in xvfb-run python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "window test skipped: $tool is not installed"
        exit 77
    fi
done
if [ ! -x "$binary" ]; then
    echo "window test: $binary is not an executable"
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/office-escape-window.XXXXXX")
# The whole run is bounded; the check bounds each of its own waits too.
timeout -k 10 180 xvfb-run -a -s "-screen 0 1024x640x24 -nolisten tcp" \
    python3 "$here/window/window_check.py" "$binary" "$app_id" "$work"
status=$?
if [ "$status" -eq 124 ]; then
    echo "window test: FAILED, still running after 180 s"
fi
if [ "$status" -eq 0 ]; then
    rm -rf "$work"
    echo "window test passed"
fi
exit "$status"
