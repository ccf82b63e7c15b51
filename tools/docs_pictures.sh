#!/bin/sh
# Remakes every picture of docs/screenshots/ from the game as it is now (under a virtual X
# display with Mesa's software renderer, as the drift test makes them):
#   tools/docs_pictures.sh
# tests/desktop/DocScreenshotsTest.cpp lists the pictures and how each is made; the same
# test, run without GATEHOLD_REMAKE_DOCS, fails when a committed picture differs.
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target test_desktop
GATEHOLD_REMAKE_DOCS=1 build/tests/test_desktop --gtest_filter='DocScreenshots*'
git status --short docs/screenshots
