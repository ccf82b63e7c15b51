// What the screenshot tests share: the files of their pictures (this process's own in the
// temp folder, or kept for the docs), a screenshot taken in this process or through the
// gatehold binary, and the picture read back.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../app/GameProcess.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/gl/PngFile.h"

// The folder GATEHOLD_SCREENSHOT_DIR names, where the pictures made for the docs are
// kept; empty when it is not set.
inline std::filesystem::path KeptShotsDir() {
    const char* keep = std::getenv("GATEHOLD_SCREENSHOT_DIR");
    return keep ? std::filesystem::path(keep) : std::filesystem::path();
}

// A picture file of this test process's own in the temp folder.
inline std::string TempShotPath(const std::string& name) { return ProcessTempPath(name + ".png").string(); }

// Runs `scene` of `engine` in a window for `seconds` and writes its last frame to `png`;
// the front end's exit code.
inline int ShootInWindow(Engine& engine, const std::string& scene, double seconds, const std::string& png,
                         const ScenarioScript& script = ScenarioScript()) {
    CommandLine cl;
    cl.screenshot = png;
    cl.seconds = seconds;
    return RunDesktop(engine, cl, script, scene);
}

// Runs the gatehold binary on a store in memory with `args` and writes its last frame to
// `png`; the exit code.
inline int ShootGame(const std::string& args, const std::string& png) {
    return RunGame("--memory-store " + args + " --screenshot '" + png + "'", "/dev/null", "/dev/null");
}

// The picture in `png` (not reading it fails the test); the file goes unless `keep`.
inline RgbaImage ReadShot(const std::string& png, bool keep = false) {
    RgbaImage image;
    std::string error;
    EXPECT_TRUE(ReadPng(png, image, error)) << error;
    if (!keep) std::filesystem::remove(png);
    return image;
}
