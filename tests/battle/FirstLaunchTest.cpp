// The built game, headless, on a store file as a player's: the first launch plays the
// tutorial with its fifteen turrets, the next one starts the real game with the
// starter turret, and a returning player's turrets come back and fight.
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../scenarios/HeadlessGame.h"
#include "platform/Store.h"

namespace {

class FirstLaunchTest : public HeadlessGameTest {
protected:
    std::filesystem::path store = dir / "progress.db";

    // The report of a run from the game's first scene (or `scene`), "" when it failed.
    std::string Run(double seconds, const std::string& scene = "") {
        return RunHeadless({.store = store, .seconds = seconds, .scene = scene});
    }

    // The turret entries of the report, one text each, without what each turret did in
    // the battle (its kills and damage, the turret statistics' tests).
    static std::vector<std::string> Turrets(const std::string& report) {
        std::string list = ReportField(report, "turrets");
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
    EXPECT_EQ(ReportField(tutorial, "errors"), "[]");
    EXPECT_EQ(ReportField(tutorial, "scene"), "\"GreenHand\"");
    std::vector<std::string> turrets = Turrets(tutorial);
    ASSERT_EQ(turrets.size(), 15u) << ReportField(tutorial, "turrets");
    for (size_t n = 0; n < turrets.size(); ++n) {
        EXPECT_NE(turrets[n].find("\"level\": 30, \"active\": true, \"slot\": \"cell " + std::to_string(n) + "\""),
                  std::string::npos)
            << turrets[n];
    }
    EXPECT_NE(turrets.back().find("\"name\": \"T60\", \"kind\": 6"), std::string::npos);

    std::string game = Run(8);
    ASSERT_FALSE(game.empty());
    EXPECT_EQ(ReportField(game, "errors"), "[]");
    EXPECT_EQ(ReportField(game, "scene"), "\"Game\"");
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
    EXPECT_EQ(ReportField(report, "errors"), "[]");
    EXPECT_EQ(Turrets(report),
              (std::vector<std::string>{
                  "{\"name\": \"T11\", \"kind\": 1, \"level\": 1, \"active\": true, \"slot\": \"cell 0\"}",
                  "{\"name\": \"T12\", \"kind\": 1, \"level\": 4, \"active\": true, \"slot\": \"cell 1\"}",
                  "{\"name\": \"T52\", \"kind\": 5, \"level\": 1, \"active\": true, \"slot\": \"cell 2\"}",
                  "{\"name\": \"T53\", \"kind\": 5, \"level\": 1, \"active\": false, \"slot\": \"depot 0\"}",
              }));
    EXPECT_GT(std::stoi(ReportField(report, "shots")), 0);
    EXPECT_GT(std::stoi(ReportField(report, "enemies_killed")), 0);
}

}  // namespace
