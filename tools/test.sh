#!/usr/bin/env bash
# Sets everything up and runs every test; ends with CTest's summary line.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh build
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 300
