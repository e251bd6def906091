#!/bin/sh
# Builds the game as a player and a packager do, away from the developer's tree, and checks:
#  - a copy of the source tree in another folder configures and builds with BUILD_TESTING=OFF while
#    CMake may not find GoogleTest;
#  - installed, that build is byte for byte what BUILD_DIR installs (one commit, two folders), and
#    the executable holds neither folder;
#  - dpkg-buildpackage -us -uc -b builds the Debian package from the copy, lintian finds no error
#    in it, apt would install it (a simulated `apt install ./...deb`), and the game unpacked from it
#    into a throwaway root starts: --version, the title screen, and a window under Xvfb.
#
#   tests/package_test.sh BUILD_DIR      BUILD_DIR: a configured and built tree of this checkout
#
# Exit status: 0 passed, 1 failed. The work folder is kept when something failed.
set -u

build=$(cd "${1:?usage: package_test.sh BUILD_DIR}" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/office-escape-package.XXXXXX")
checkout="$work/checkout"
jobs=$(nproc)
failed=0

fail() {
    echo "FAILED: $*"
    failed=1
}

step() {
    echo "package test: $*"
}

# The files of the working tree that git knows or would add, without the build folders.
mkdir -p "$checkout"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard | grep -zv '^build' |
    xargs -0 cp --parents -t "$checkout") || { echo "FAILED: copying the source tree"; exit 1; }

step "the game alone, built in $checkout"
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
if ! cmake -S "$checkout" -B "$work/build" -DCMAKE_BUILD_TYPE="$type" -DBUILD_TESTING=OFF \
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$work/configure.log" 2>&1 ||
   ! cmake --build "$work/build" -j"$jobs" >"$work/build.log" 2>&1; then
    tail -n 30 "$work/configure.log" "$work/build.log"
    echo "FAILED: building with BUILD_TESTING=OFF; kept $work"
    exit 1
fi
grep -qE '^(GTest_DIR|GTEST_[A-Z_]*):' "$work/build/CMakeCache.txt" && fail "the build without tests looked for GoogleTest"
for target in oe_tests oe_contact_sheet; do
    [ -e "$work/build/$target" ] && fail "BUILD_TESTING=OFF built $target"
done

step "two folders, one installed tree"
DESTDIR="$work/installed-here" cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install $build"
DESTDIR="$work/installed-copy" cmake --install "$work/build" --prefix /usr >/dev/null || fail "cmake --install $work/build"
diff -r "$work/installed-here" "$work/installed-copy" >"$work/differences.txt" 2>&1 ||
    fail "the installed trees of $build and $work/build differ: $(head -c 2000 "$work/differences.txt")"
for folder in "$source_dir" "$build" "$checkout" "$work/build"; do
    grep -qF "$folder" "$work/installed-copy/usr/bin/office-escape" &&
        fail "the installed executable holds the folder $folder"
done

step "the Debian package"
if (cd "$checkout" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc -b >"$work/package.log" 2>&1); then
    deb=$(ls "$work"/office-escape_*.deb | head -n 1)
    lintian --fail-on error "$work"/office-escape_*.changes >"$work/lintian.log" 2>&1 ||
        fail "lintian: $(cat "$work/lintian.log")"
    grep -E '^[EW]: ' "$work/lintian.log"
    apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 &&
        grep -q '^Inst office-escape ' "$work/apt.log" || fail "apt would not install $deb: $(tail -n 5 "$work/apt.log")"

    root="$work/root"
    dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x $deb"
    game="$root/usr/games/office-escape"
    "$game" --version | grep -q '^office-escape ' || fail "the packaged game does not answer --version"
    reply=$(printf 'settle 20000\nstate\nquit\n' | "$game" --headless --drive --data-dir "$work/data" 2>"$work/game.log")
    echo "$reply" | grep -q '"label":"playpage"' ||
        fail "the packaged game did not reach the title screen: $(cat "$work/game.log")"
    # The window: the game runs until it is told to end, as the desktop does at logout.
    if command -v xvfb-run >/dev/null 2>&1; then
        SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x640x24 -nolisten tcp" \
            timeout --preserve-status -s TERM 5 "$game" --data-dir "$work/window-data" >"$work/window.log" 2>&1
        status=$?
        [ "$status" -eq 0 ] || fail "the packaged game in a window ended with status $status: $(cat "$work/window.log")"
    fi
    for f in usr/share/man/man6/office-escape.6.gz usr/share/doc/office-escape/copyright \
             usr/share/applications/org.officeescape.OfficeEscape.desktop; do
        [ -f "$root/$f" ] || fail "the package has no $f"
    done
else
    tail -n 40 "$work/package.log"
    fail "dpkg-buildpackage -us -uc -b"
fi

if [ "$failed" -eq 0 ]; then
    rm -rf "$work"
    echo "package test passed"
else
    echo "package test: kept $work"
fi
exit "$failed"
