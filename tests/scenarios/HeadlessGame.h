// The built game run without a window by the whole-game tests, as a player's machine
// runs it: each test gets a folder of its own for its stores, scripts and reports, and a
// run gives back the text of its report.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "../app/GameProcess.h"

// One headless run: what its command line says besides where the report goes.
struct HeadlessRun {
    std::filesystem::path store;
    std::optional<double> seconds = 1.0;  // none: the game's own length (or the script's)
    std::optional<int> seed = 5;          // none: the game's own (or the script's)
    std::string scene = "Game";    // "" starts from the game's first scene
    std::filesystem::path script;  // none when empty
    std::string options;           // anything else, as typed ("--speed 4")
};

class HeadlessGameTest : public ::testing::Test {
private:
    ProcessTempDir folder_;

protected:
    // The test's folder, named after the test and this process.
    const std::filesystem::path& dir = folder_.path();

    // Writes a scenario script into the folder; its path.
    std::filesystem::path Script(const std::string& text, const std::string& name = "script.txt") const {
        std::filesystem::path path = dir / name;
        std::ofstream(path) << text;
        return path;
    }

    // Runs the game as `run` says; the report's text, or "" when the game did not exit 0.
    std::string RunHeadless(const HeadlessRun& run) const {
        const std::filesystem::path report = dir / "report.json";
        std::string args = "--headless --store '" + run.store.string() + "' --report '" + report.string() + "'";
        if (run.seed) args += " --seed " + std::to_string(*run.seed);
        if (run.seconds) args += " --seconds " + std::to_string(*run.seconds);
        if (!run.scene.empty()) args += " --scene " + run.scene;
        if (!run.script.empty()) args += " --script '" + run.script.string() + "'";
        if (!run.options.empty()) args += " " + run.options;
        if (RunGame(args, folder_.File("output.txt"), "/dev/null") != 0) return "";
        return Slurp(report.string());
    }
};
