// The built game, headless, on a store file as a player's: the first launch plays the
// tutorial with its fifteen turrets, the next one starts the real game with the
// starter turret, and a returning player's turrets come back and fight.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/Store.h"

namespace fs = std::filesystem;

namespace {

class FirstLaunchTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("gatehold_launch_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::path store = dir / "progress.db";

    FirstLaunchTest() { fs::create_directories(dir); }
    ~FirstLaunchTest() override { fs::remove_all(dir); }

    // The report of a run from the game's first scene (or `scene`), "" when it failed.
    std::string Run(double seconds, const std::string& scene = "") {
        fs::path report = dir / "report.json";
        std::string command = std::string(GATEHOLD_BINARY) + " --headless --seed 5 --seconds " +
                              std::to_string(seconds) + " --store " + store.string() + " --report " + report.string() +
                              (scene.empty() ? "" : " --scene " + scene) + " 2>/dev/null";
        if (std::system(command.c_str()) != 0) return "";
        std::stringstream text;
        text << std::ifstream(report).rdbuf();
        return text.str();
    }

    static std::string Field(const std::string& report, const std::string& name) {
        std::smatch match;
        return std::regex_search(report, match, std::regex("\n  \"" + name + "\": ([^\n]*?),?\n")) ? match[1].str()
                                                                                                 : "<missing>";
    }
    // The turret entries of the report, one text each, without what each turret did in
    // the battle (its kills and damage, the turret statistics' tests).
    static std::vector<std::string> Turrets(const std::string& report) {
        std::string list = Field(report, "turrets");
        std::vector<std::string> entries;
        std::regex entry("\\{[^}]*\\}");
        std::regex battleNumbers(", \"kills\": [^,]+, \"damage\": [^}]+");
        for (auto it = std::sregex_iterator(list.begin(), list.end(), entry); it != std::sregex_iterator(); ++it)
            entries.push_back(std::regex_replace(it->str(), battleNumbers, ""));
        return entries;
    }
};

TEST_F(FirstLaunchTest, TheTutorialThenTheGameWithTheStarterTurret) {
    std::string tutorial = Run(8);
    ASSERT_FALSE(tutorial.empty());
    EXPECT_EQ(Field(tutorial, "errors"), "[]");
    EXPECT_EQ(Field(tutorial, "scene"), "\"GreenHand\"");
    std::vector<std::string> turrets = Turrets(tutorial);
    ASSERT_EQ(turrets.size(), 15u) << Field(tutorial, "turrets");
    for (size_t n = 0; n < turrets.size(); ++n) {
        EXPECT_NE(turrets[n].find("\"level\": 30, \"active\": true, \"slot\": \"cell " + std::to_string(n) + "\""),
                  std::string::npos)
            << turrets[n];
    }
    EXPECT_NE(turrets.back().find("\"name\": \"T60\", \"kind\": 6"), std::string::npos);

    std::string game = Run(8);
    ASSERT_FALSE(game.empty());
    EXPECT_EQ(Field(game, "errors"), "[]");
    EXPECT_EQ(Field(game, "scene"), "\"Game\"");
    EXPECT_EQ(Turrets(game), (std::vector<std::string>{
                                 "{\"name\": \"T11\", \"kind\": 1, \"level\": 1, \"active\": true, \"slot\": \"cell 0\"}"}));
    SettingsStore saved(store.string());
    EXPECT_EQ(saved.GetInt("Init"), 2);
    EXPECT_EQ(saved.GetInt("Coin"), 0) << "the default coins";
    EXPECT_EQ(saved.GetString("T1"), "1");
}

TEST_F(FirstLaunchTest, AReturningPlayersTurretsComeBackAndFight) {
    {
        SettingsStore seeded(store.string());
        seeded.SetInt("Init", 2);
        seeded.SetInt("greenhand", 1);
        seeded.SetString("T1", "1|2");
        seeded.SetInt("T1Name", 2);
        seeded.SetString("T5", "2|3");
        seeded.SetInt("T5Name", 3);
        seeded.SetInt("WarehouseT53", 2);
        seeded.SetInt("T12", 4);
    }
    std::string report = Run(20, "Game");
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(Field(report, "errors"), "[]");
    EXPECT_EQ(Turrets(report),
              (std::vector<std::string>{
                  "{\"name\": \"T11\", \"kind\": 1, \"level\": 1, \"active\": true, \"slot\": \"cell 0\"}",
                  "{\"name\": \"T12\", \"kind\": 1, \"level\": 4, \"active\": true, \"slot\": \"cell 1\"}",
                  "{\"name\": \"T52\", \"kind\": 5, \"level\": 1, \"active\": true, \"slot\": \"cell 2\"}",
                  "{\"name\": \"T53\", \"kind\": 5, \"level\": 1, \"active\": false, \"slot\": \"depot 0\"}",
              }));
    EXPECT_GT(std::stoi(Field(report, "shots")), 0);
    EXPECT_GT(std::stoi(Field(report, "enemies_killed")), 0);
}

}  // namespace
