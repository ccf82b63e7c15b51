#!/bin/sh
# Builds Gatehold into build/ and starts it; arguments go to the game
# (e.g. ./run.sh --headless --seconds 30). What the build says goes to standard error,
# so a headless report alone is on standard output:
#   ./run.sh --headless --seconds 1 | python3 -m json.tool
# With --web first, builds the page into build-web/ and serves it, by default on
# http://127.0.0.1:8080/; the other arguments go to the server (web/serve.mjs):
#   ./run.sh --web [--host 0.0.0.0] [--port 8443] [--cert cert.pem --key key.pem]
set -e
cd "$(dirname "$0")"
. scripts/deps.sh
if [ "$1" = "--web" ]; then
    shift
    gatehold_ensure_packages $GATEHOLD_PACKAGES $GATEHOLD_WEB_PACKAGES
    {
        emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
        cmake --build build-web --target gatehold_page gatehold_page_files gatehold_service_worker
    } >&2
    exec node web/serve.mjs build-web/page "$@"
fi
gatehold_ensure_packages $GATEHOLD_PACKAGES
{
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build --target gatehold
} >&2
exec ./build/gatehold "$@"
