#!/usr/bin/env bash
# Sets everything up and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh build
exec build/office-escape "$@"
