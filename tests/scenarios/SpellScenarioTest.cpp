// The spells in whole battles run by the built game without a window, from a store
// with 300 energy and no turrets, so every kill is a spell's: the meteor cast into
// the crowd at the castle, and all four spells cast one after the other.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "HeadlessGame.h"
#include "platform/Store.h"

namespace fs = std::filesystem;

namespace {

// Screen pixels (origin bottom-left) of ground where level 1's first enemies stand
// at the castle's south-west wall by the 15th second, and of the south-east wall.
constexpr const char* kCrowd = "600 380";
constexpr const char* kOtherSide = "690 420";

class SpellScenarioTest : public HeadlessGameTest {
protected:
    // A returning player's store at level 1 with 300 energy (the cap is 303).
    fs::path SeededStore() {
        fs::path path = dir / "spells.db";
        fs::remove(path);
        SettingsStore store(path.string());
        store.SetInt("Init", 2);
        store.SetInt("greenhand", 1);
        store.SetInt("Energy", 300);
        store.SetInt("Coin", 100);
        store.Commit();
        return path;
    }

    // Runs "Game" headless from a fresh seeded store for `seconds`; the report, or ""
    // when the game did not exit 0.
    std::string Run(const std::string& script, double seconds) {
        return RunHeadless({.store = SeededStore(), .seconds = seconds, .seed = 11, .script = Script(script)});
    }

    static int Number(const std::string& report, const std::string& name) { return std::stoi(ReportField(report, name)); }
    // A field of one spell's entry in "spells".
    static std::string Spell(const std::string& report, const std::string& spell, const std::string& name) {
        std::smatch match;
        std::regex pattern("\"" + spell + "\": \\{[^}]*\"" + name + "\": ([^,}]+)");
        return std::regex_search(report, match, pattern) ? match[1].str() : "<missing>";
    }
    static double Left(const std::string& report, const std::string& spell) {
        return std::stod(Spell(report, spell, "cooldown_left"));
    }
};

// The meteor aimed at the crowd: pressed at 15 s, released at 15.5 s.
std::string MeteorScript() {
    return std::string("at 15 press /Canvasui/SpellBar/Magic3\n") + "at 15.2 move " + kCrowd + "\n" +
           "at 15.5 release " + kCrowd + "\n";
}

TEST_F(SpellScenarioTest, TheMeteorCastIntoTheCrowdCostsEightyAndKillsWhenItLands) {
    std::string falling = Run(MeteorScript(), 16.5);
    ASSERT_FALSE(falling.empty());
    EXPECT_EQ(ReportField(falling, "errors"), "[]");
    EXPECT_EQ(Number(falling, "energy"), 220) << "80 at level 1, paid on the press";
    EXPECT_EQ(Spell(falling, "Magic3", "cooling"), "true");
    EXPECT_NEAR(Left(falling, "Magic3"), 19.0, 0.1) << "20 seconds from the release at 15.5";
    EXPECT_EQ(Number(falling, "enemies_killed"), 0) << "the meteor is still in the air";
    EXPECT_GT(Number(falling, "enemies_alive"), 0);

    std::string landed = Run(MeteorScript(), 18.5);
    ASSERT_FALSE(landed.empty());
    EXPECT_GE(Number(landed, "enemies_killed"), 1) << "no turret stands: the impact killed them";
    EXPECT_EQ(Number(landed, "energy"), 220);
    EXPECT_EQ(Spell(landed, "Magic3", "cooling"), "true");
}

TEST_F(SpellScenarioTest, AllFourSpellsPayTheirCostsCoolDownAndDealTheirDamage) {
    std::string script = MeteorScript() +
                         "at 14 click /Canvasui/SpellBar/Magic1\n"
                         "at 14.5 click /Canvasui/SpellBar/Magic2\n"
                         "at 19 press /Canvasui/SpellBar/Magic4\n"
                         "at 19.2 move " +
                         kOtherSide +
                         "\n"
                         "at 19.5 release " +
                         kOtherSide + "\n";

    std::string beforeHeal = Run(script, 14.4);
    ASSERT_FALSE(beforeHeal.empty());
    ASSERT_LT(Number(beforeHeal, "castle_hp"), 5050) << "the first enemies have hit the castle";
    EXPECT_EQ(Number(beforeHeal, "energy"), 250);
    EXPECT_EQ(Spell(beforeHeal, "Magic1", "Multiplying"), "30");
    EXPECT_EQ(ReportField(beforeHeal, "damage_multiplier"), "1.31") << "castle tier 1 and the 30 % boost";

    std::string healed = Run(script, 14.6);
    EXPECT_EQ(Number(healed, "castle_hp"), 5050) << "healed, up to the maximum of 5050";
    EXPECT_EQ(Number(healed, "energy"), 150);

    std::string meteorLanded = Run(script, 18.9);
    int meteorKills = Number(meteorLanded, "enemies_killed");
    EXPECT_GE(meteorKills, 1);

    std::string all = Run(script, 19.6);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(ReportField(all, "errors"), "[]");
    EXPECT_EQ(Number(all, "energy"), 10) << "300 - 50 - 100 - 80 - 60";
    EXPECT_GT(Number(all, "enemies_killed"), meteorKills) << "the frost's 200 killed on the other side";
    for (const char* spell : {"Magic1", "Magic2", "Magic3", "Magic4"})
        EXPECT_EQ(Spell(all, spell, "cooling"), "true") << spell;
    EXPECT_NEAR(Left(all, "Magic1"), 30.0 - 5.6, 0.1);
    EXPECT_NEAR(Left(all, "Magic2"), 50.0 - 5.1, 0.1);
    EXPECT_NEAR(Left(all, "Magic3"), 20.0 - 4.1, 0.1);
    EXPECT_NEAR(Left(all, "Magic4"), 50.0 - 0.1, 0.1);

    std::string boostOver = Run(script, 24.5);
    EXPECT_EQ(Spell(boostOver, "Magic1", "Multiplying"), "0") << "the boost lasts 10 seconds";
    EXPECT_EQ(ReportField(boostOver, "damage_multiplier"), "1.01");
    EXPECT_EQ(Spell(boostOver, "Magic1", "cooling"), "true");
}

}  // namespace
