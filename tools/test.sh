#!/usr/bin/env bash
# Sets everything up and runs every test: first a clang build with AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer (tests/sanitizers/) runs the whole suite and each
# fuzz target for a bounded time (tests/fuzz/run.sh); then the packaging checks
# (tests/package_test.sh); then the plain build runs the whole suite.
# Ends with CTest's summary line of the plain build.
#   OE_QUICK=1 tools/test.sh     the plain build only
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh build
status=0
if [ -z "${OE_QUICK:-}" ]; then
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DOE_FUZZ=ON >/dev/null
  cmake --build build-sanitize -j"$(nproc)"
  # The window tests are left to the plain build: the desktop's session bus library keeps memory
  # that LeakSanitizer reports, and only the font library's caches are suppressed.
  (source tests/sanitizers/env.sh &&
   ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" --timeout 600 \
     -E '^window_under_(xvfb|wayland)$') || status=1
  tests/fuzz/run.sh build-sanitize 20 || status=1
fi
# Packaging: the game built alone (BUILD_TESTING=OFF, GoogleTest hidden) in a copy of the tree in
# another folder must install the same bytes as build/; the Debian package builds from that copy,
# passes lintian and starts.
if [ -z "${OE_QUICK:-}" ]; then
  tests/package_test.sh build || status=1
fi
# The browser build (tools/web.sh): the whole walk and the page's checks in headless Chromium.
if [ -z "${OE_QUICK:-}" ]; then
  tools/web.sh test || status=1
fi
(cd build && ctest --output-on-failure -j"$(nproc)" --timeout 300) || status=1
exit "$status"
