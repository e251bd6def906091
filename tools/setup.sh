#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, play and test, then
# configures and builds it. Quick when everything is already there.
#   tools/setup.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build}"

packages=(build-essential cmake pkg-config
          libsdl2-dev libsdl2-mixer-dev libcairo2-dev librsvg2-dev libpango1.0-dev fonts-dejavu-core
          nlohmann-json3-dev zlib1g-dev libgtest-dev libgmock-dev
          xvfb xauth openbox desktop-file-utils appstream clang libclang-rt-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  echo "installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOE_WERROR="$werror" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
