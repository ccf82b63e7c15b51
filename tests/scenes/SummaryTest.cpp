// The battle's summary beside the game-over panel, the best level in the settings
// table, and the settings table through the wipe that starts the real game.
#include <gtest/gtest.h>

#include "battle/BattleStats.h"
#include "battle/EnemyManager.h"
#include "battle_screen.h"
#include "names/SummaryWidgets.h"
#include "progress/PrefKeys.h"
#include "scenes/panels/Summary.h"

namespace battle_screen {
namespace {

class SummaryTest : public BattleScreen {
protected:
    std::string Figure(std::string_view row) { return TextAt(widgets::summary::ValuePath(row)); }
    // Kills with the test key (30 damage to every enemy) for `seconds`, half a second apart.
    void StrikeFor(double seconds) {
        for (int n = 0; n < static_cast<int>(seconds * 2); ++n) {
            Key(KeyCode::A);
            Frame(29);
        }
    }
    void WaitForTheFall() {
        for (int n = 0; n < 60 * 120 && !ui->Over->activeSelf(); ++n) Frame();
        ASSERT_TRUE(ui->Over->activeSelf());
    }
};

TEST_F(SummaryTest, TheFallenCastleShowsWhatTheBattleCameTo) {
    engine.store().settings().SetInt(BattleRecord::kBestLevelKey, 40);
    Open({{"MyHP", 50}, {"BigCB", 0}, {"Coin", 100}, {"Leve", 7}});
    int killsOfEarlierBattles = BattleStats::Current().enemiesKilled;
    StrikeFor(5.0);
    Key(KeyCode::P);
    Frame(10 * 60);  // ten paused seconds are not played
    Key(KeyCode::P);
    int coinsBefore = 100;
    WaitForTheFall();
    double fell = BattleRecord::_Instance->secondsPlayed();
    Frame(60);
    EXPECT_EQ(BattleRecord::_Instance->secondsPlayed(), fell) << "the clock stops with the castle";
    int kills = BattleStats::Current().enemiesKilled - killsOfEarlierBattles;
    EXPECT_GT(kills, 0);
    EXPECT_EQ(Figure(widgets::summary::kLevel), std::to_string(EnemyManager::_Instance->LeveNum));
    EXPECT_EQ(Figure(widgets::summary::kKills), std::to_string(kills));
    EXPECT_EQ(Figure(widgets::summary::kCoins), std::to_string(prefs::Coin.Get() - coinsBefore)) << "nothing was spent";
    EXPECT_NE(Figure(widgets::summary::kCoins), "0");
    EXPECT_EQ(Figure(widgets::summary::kTime), MinutesAndSeconds(fell));
    EXPECT_LT(fell, Time::unscaledTime() - 10.0);
    EXPECT_EQ(Figure(widgets::summary::kBest), "40") << "an earlier battle went further";
    EXPECT_EQ(TextAt(widgets::summary::kTitlePath), "This battle");
}

TEST_F(SummaryTest, APassedLevelIsTheNewBestAtOnce) {
    Open({{"Leve", 7}});
    EXPECT_EQ(engine.store().settings().GetInt(BattleRecord::kBestLevelKey), 7);
    EXPECT_EQ(BattleRecord::BestLevel(), 7);
    engine.store().settings().SetInt(BattleRecord::kBestLevelKey, -3);
    EXPECT_EQ(BattleRecord::BestLevel(), 0);
    EXPECT_TRUE(Logged("Player setting 'best_level' holds the number -3, not a level; the game uses its default"));
}

TEST(MinutesAndSeconds, CountsWholeSeconds) {
    EXPECT_EQ(MinutesAndSeconds(0.0), "0:00");
    EXPECT_EQ(MinutesAndSeconds(59.9), "0:59");
    EXPECT_EQ(MinutesAndSeconds(61.0), "1:01");
    EXPECT_EQ(MinutesAndSeconds(3600.0), "60:00");
}

// The tutorial's state: the next battle deletes every progress key, and the player's
// settings and best level stay. The tutorial's borrowed level 241 never was a best.
TEST_F(SummaryTest, TheWipeAfterTheTutorialKeepsTheSettings) {
    ASSERT_TRUE(engine.LoadSceneNow("GreenHand"));
    Frame(3);
    ASSERT_EQ(prefs::Init.Get(), prefs::kInitTutorial);
    ASSERT_EQ(prefs::Coin.Get(), 500000);
    EXPECT_FALSE(engine.store().settings().HasKey(BattleRecord::kBestLevelKey));
    engine.store().settings().SetString("language", "zh");
    engine.store().settings().SetInt("master_volume", 30);
    engine.RequestScene("Game");
    Frame(3);
    EXPECT_EQ(prefs::Init.Get(), prefs::kInitNormal) << "the wipe ran";
    EXPECT_EQ(prefs::Coin.Get(), 0);
    EXPECT_EQ(engine.store().settings().GetString("language"), "zh");
    EXPECT_EQ(engine.store().settings().GetInt("master_volume"), 30);
    EXPECT_EQ(engine.store().settings().GetInt(BattleRecord::kBestLevelKey), 1) << "the real game's first level";
}

}  // namespace
}  // namespace battle_screen
