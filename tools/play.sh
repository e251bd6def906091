#!/usr/bin/env bash
# Installs what the game needs (not the test tools), builds it and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh --play build
exec build/office-escape "$@"
