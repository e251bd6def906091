#!/usr/bin/env bash
# The game in a browser: installs the Debian packages the browser build needs (emscripten, its
# optimiser's acorn, the SVG renderer that draws the pictures, Node.js and npm, Chromium for the
# tests), builds into build-web/ and serves the site on 127.0.0.1, printing its address.
#   tools/web.sh [PORT]       build and serve (8080 by default)
#   tools/web.sh build        build only
#   tools/web.sh test         build, then play the browser tests in headless Chromium (tests/web/)
#   tools/web.sh bench        build, then print the browser bench's lines (bench/web_bench.js)
set -euo pipefail
cd "$(dirname "$0")/.."
what="${1:-8080}"

packages=(emscripten node-acorn librsvg2-bin chromium nlohmann-json3-dev cmake python3)
# Any Node.js with its npm will do: Debian's, or one installed otherwise.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
source tools/debian_packages.sh
install_packages "${packages[@]}"

# emscripten's optimiser finds acorn where Debian installs Node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
jobs="$(nproc)"
((jobs > 8)) && jobs=8
emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j"$jobs"

needs_test_modules() {
  (cd tests/web && { [ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund --loglevel=error; })
}

case "$what" in
  build) ;;
  test)
    needs_test_modules
    [ -x build/office-escape ] || tools/setup.sh build
    node tests/web/browser_test.js build-web/site build/office-escape "${OE_WEB_OUT:-}"
    ;;
  bench)
    needs_test_modules
    node bench/web_bench.js build-web/site
    ;;
  *)
    echo "the game is at http://127.0.0.1:$what/ (Ctrl+C stops it)"
    exec python3 -m http.server "$what" --bind 127.0.0.1 --directory build-web/site
    ;;
esac
