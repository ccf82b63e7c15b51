#!/bin/sh
# Builds Gatehold into build/ and starts it; arguments go to the game
# (e.g. ./run.sh --headless --seconds 30).
set -e
cd "$(dirname "$0")"
. scripts/deps.sh
gatehold_ensure_packages $GATEHOLD_PACKAGES
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target gatehold
exec ./build/gatehold "$@"
