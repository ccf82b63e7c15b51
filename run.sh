#!/bin/sh
# Builds Gatehold into build/ and starts it; arguments go to the game
# (e.g. ./run.sh --headless --seconds 30). What the build says goes to standard error,
# so a headless report alone is on standard output:
#   ./run.sh --headless --seconds 1 | python3 -m json.tool
set -e
cd "$(dirname "$0")"
. scripts/deps.sh
gatehold_ensure_packages $GATEHOLD_PACKAGES
{
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build --target gatehold
} >&2
exec ./build/gatehold "$@"
