#!/bin/sh
# Builds Gatehold and runs every test: the normal build (tests, benchmarks built),
# the test suite again under AddressSanitizer + UndefinedBehaviorSanitizer, the fuzzers
# for a bounded time, and the web build with its tests in headless Chromium.
set -e
cd "$(dirname "$0")"
. scripts/deps.sh
gatehold_ensure_packages $GATEHOLD_PACKAGES $GATEHOLD_TEST_PACKAGES
JOBS=$(nproc 2>/dev/null || echo 2)

echo "== build (build/)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGATEHOLD_WERROR=ON >/dev/null
cmake --build build -j "$JOBS"
echo "== tests"
(cd build && ctest --output-on-failure -j "$JOBS" --timeout 600)

echo "== sanitizer build (build-asan/)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 \
    -DGATEHOLD_SANITIZE=ON -DGATEHOLD_BENCH=OFF -DGATEHOLD_DESKTOP=OFF -DGATEHOLD_WERROR=ON >/dev/null
cmake --build build-asan -j "$JOBS"
echo "== tests under ASan + UBSan"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j "$JOBS" --timeout 900)

if [ -x fuzz/run.sh ]; then
    echo "== fuzzers"
    fuzz/run.sh build-fuzz "${GATEHOLD_FUZZ_SECONDS:-20}"
fi
echo "== web build and browser tests (build-web/)"
web_started=$(date +%s)
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j "$JOBS"
# The browser tests play the installed folder, as another web server would host it.
rm -rf build-web/installed
cmake --install build-web --prefix build-web/installed >/dev/null
(cd tests/web && npm ci --no-audit --no-fund)
GATEHOLD_NATIVE=build/gatehold GATEHOLD_PAGE=build-web/installed node --test tests/web/
node build-web/test_platform_web.js
echo "== web build and browser tests took $(( $(date +%s) - web_started )) s"

echo "== all tests passed"
