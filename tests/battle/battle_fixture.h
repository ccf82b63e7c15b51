// A small battle scene for the battle tests: the real engine stepped with a fixed
// frame time, a level table of the test's own, and helpers to read the log.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/DataCtrl.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace battle_test {

// Frame time of the tests: a power of two, so timers add up exactly.
inline constexpr float kDt = 0.25f;

// One line of a level table: waves fill D1.. in order, the rest read "null".
inline std::string LevelRow(int id, const std::string& title, int sum, std::vector<std::string> waves,
                            int property = 1, int gold = 10) {
    waves.resize(10, "null");
    std::string row = std::to_string(id) + "," + title + "," + std::to_string(sum);
    for (const std::string& wave : waves) row += "," + wave;
    return row + "," + std::to_string(property) + "," + std::to_string(gold);
}

class BattleTest : public ::testing::Test {
protected:
    Engine engine{EngineSettings{.seed = 7, .dataDir = GATEHOLD_DATA_DIR}};

    BattleTest() { engine.log().SetEcho(false); }

    // Replaces the level table with these rows (the turret tables stay the game's).
    void UseLevels(const std::vector<std::string>& rows) {
        // The caption line needs one field per column.
        std::string csv = "id,title,waves,w1,w2,w3,w4,w5,w6,w7,w8,w9,w10,strength,gold\n"
                          "Index,Leve,Sum,D1,D2,D3,D4,D5,D6,D7,D8,D9,D10,Property,Gold\n";
        for (const std::string& row : rows) csv += row + "\n";
        engine.resources().SetText("Cfg/LevelData", csv);
        DataCtrl::Instance().dicLevelDataData = {};
        DataCtrl::Instance().LoadAllCfg();
    }

    void Step(int frames = 1, float dt = kDt) {
        for (int n = 0; n < frames; ++n) engine.RunFrame(dt);
    }

    bool Logged(const std::string& text) {
        const auto& lines = engine.log().lines();
        return std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == text; });
    }
    int ErrorsContaining(const std::string& part) {
        const auto& lines = engine.log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) {
            return l.level == LogLevel::Error && l.text.find(part) != std::string::npos;
        }));
    }
};

}  // namespace battle_test
