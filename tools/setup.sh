#!/usr/bin/env bash
# Installs the Debian packages a build needs, then configures and builds it. Quick when everything
# is already there.
#   tools/setup.sh [BUILD_DIR]        everything to build, play and test (tools/test.sh)
#   tools/setup.sh --play [BUILD_DIR] only what the game needs to build and run (tools/play.sh): a
#                                     new build folder is configured without the tests
set -euo pipefail
cd "$(dirname "$0")/.."
play=
if [ "${1:-}" = "--play" ]; then
  play=1
  shift
fi
build_dir="${1:-build}"

# The game: a compiler, CMake and its runtime libraries with their headers.
packages=(build-essential cmake pkg-config
          libsdl2-dev libsdl2-mixer-dev libcairo2-dev librsvg2-dev libpango1.0-dev fonts-dejavu-core
          nlohmann-json3-dev zlib1g-dev)
# The tests, the sanitizer and fuzz builds, the window tests and the package checks.
if [ -z "$play" ]; then
  packages+=(libgtest-dev libgmock-dev python3
             xvfb xauth openbox weston desktop-file-utils appstream clang libclang-rt-dev
             debhelper dpkg-dev fakeroot lintian)
fi

source tools/debian_packages.sh
install_packages "${packages[@]}"

options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${CI:-}" = "true" ]; then options+=(-DOE_WERROR=ON); fi
if [ -z "$play" ]; then
  options+=(-DBUILD_TESTING=ON)
elif [ ! -f "$build_dir/CMakeCache.txt" ]; then
  # A folder configured before keeps its choice, so playing does not undo a test build.
  options+=(-DBUILD_TESTING=OFF)
fi
cmake -S . -B "$build_dir" "${options[@]}" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
