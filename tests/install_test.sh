#!/bin/sh
# Installs the built game into a temporary prefix under DESTDIR, as a package
# build does, and checks what a player and a packager get: every file in its
# place, icons of the sizes their folders name, the installed copy playing to
# the title screen from its own art (not the source tree's), and the launcher
# entry and metainfo passing their validators when those are installed.
#
#   tests/install_test.sh BUILD_DIR APP_ID VERSION
#
# Exit status: 0 passed, 1 failed.
set -u

build=${1:?usage: install_test.sh BUILD_DIR APP_ID VERSION}
id=${2:?usage: install_test.sh BUILD_DIR APP_ID VERSION}
version=${3:?usage: install_test.sh BUILD_DIR APP_ID VERSION}

work=$(mktemp -d "${TMPDIR:-/tmp}/office-escape-install.XXXXXX")
prefix=/opt/office-escape-test
root="$work/stage$prefix"
failed=0

fail() {
    echo "FAILED: $*"
    failed=1
}

if ! DESTDIR="$work/stage" cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAILED: cmake --install"
    exit 1
fi

art="$root/share/office-escape/art"
for f in bin/office-escape share/office-escape/art/clips/Ads.json share/office-escape/art/settings.json \
         share/office-escape/art/pictures/app/icon.svg share/applications/$id.desktop \
         share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg share/man/man6/office-escape.6; do
    [ -f "$root/$f" ] || fail "$f is not installed"
done
[ -n "$(ls -A "$art/sounds" 2>/dev/null)" ] || fail "no sounds under share/office-escape/art/sounds"
[ -e "$art/README.md" ] && fail "the art's README is installed with the art"

# Each PNG is square with the side its folder names (the width and height stand at bytes 16-23).
for side in 48 64 128 256; do
    png="$root/share/icons/hicolor/${side}x${side}/apps/$id.png"
    if [ ! -f "$png" ]; then
        fail "no ${side}x${side} icon"
        continue
    fi
    size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8]==b"\x89PNG\r\n\x1a\n" else "not a PNG")' "$png")
    [ "$size" = "${side}x${side}" ] || fail "the ${side}x${side} icon is $size"
done

game="$root/bin/office-escape"
[ "$("$game" --version)" = "office-escape $version" ] || fail "--version of the installed copy: $("$game" --version)"
grep -q "<release version=\"$version\"" "$root/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo does not carry release $version"

# The installed copy plays to the title screen.
reply=$(printf 'settle 20000\nstate\nquit\n' | "$game" --headless --drive --data-dir "$work/data" 2>"$work/game.log")
echo "$reply" | grep -q '"label":"playpage"' || fail "the installed copy did not reach the title screen: $reply $(cat "$work/game.log")"

# It reads the installed art: with that art damaged it fails, naming the installed folder.
mv "$art/clips/Ads.json" "$work/Ads.json"
printf 'quit\n' | "$game" --headless --drive --data-dir "$work/data" >/dev/null 2>"$work/broken.log" &&
    fail "the installed copy started without its main timeline"
grep -q "$art" "$work/broken.log" || fail "the failure does not name the installed art: $(cat "$work/broken.log")"
mv "$work/Ads.json" "$art/clips/Ads.json"

if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop-file-validate"
else
    echo "desktop-file-validate is not installed: launcher entry not validated"
fi
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
else
    echo "appstreamcli is not installed: metainfo not validated"
fi

if [ "$failed" -eq 0 ]; then
    rm -rf "$work"
    echo "install test passed"
else
    echo "installed tree kept in $work"
fi
exit "$failed"
