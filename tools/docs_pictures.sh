#!/bin/sh
# Remakes every picture of docs/screenshots/ from the game as it is now (under a virtual X
# display with Mesa's software renderer, as the drift test makes them):
#   tools/docs_pictures.sh
# tests/desktop/DocScreenshotsTest.cpp lists the pictures and how each is made; the same
# test, run without GATEHOLD_REMAKE_DOCS, fails when a committed picture differs.
# Each picture is made in a process of its own, as ctest checks it, so that no picture
# can lean on what one made before it left in the process (process-wide tables, say).
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target test_desktop
build/tests/test_desktop --gtest_list_tests --gtest_filter='DocScreenshots*' |
    awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }' |
    GATEHOLD_REMAKE_DOCS=1 xargs -P "$(nproc)" -I{} sh -c \
        'build/tests/test_desktop --gtest_filter="{}" >/dev/null 2>&1 || { echo "failed: {}"; exit 255; }'
git status --short docs/screenshots
