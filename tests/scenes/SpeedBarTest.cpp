// The speed bar on the battle screen: its buttons and keys set the player's speed and
// pause; the pause stops the waves and the enemies, while the panels keep working.
#include <gtest/gtest.h>

#include "battle/BattleStats.h"
#include "battle/EnemyManager.h"
#include "battle/GameWin.h"
#include "battle_screen.h"
#include "names/EndPanelWidgets.h"
#include "names/MainMenuWidgets.h"
#include "names/SettingsWidgets.h"
#include "names/SpeedBarWidgets.h"

namespace battle_screen {
namespace {

namespace speed_bar = widgets::speed_bar;

class SpeedBarTest : public BattleScreen {
protected:
    SpeedBarTest() { Open(); }
};

TEST_F(SpeedBarTest, ButtonsAndKeysChooseTheSpeedAndTheChosenOneIsLit) {
    struct Case {
        int factor;
        KeyCode key;
        float speed;
    };
    // After each case the lit button must move on, from 4 to 2 to 1, so a button that stayed lit
    // from the case before would be caught.
    for (const Case& c :
         {Case{4, KeyCode::Alpha4, 4.0f}, Case{2, KeyCode::Alpha2, 2.0f}, Case{1, KeyCode::Alpha1, 1.0f}}) {
        const std::string button = speed_bar::SpeedPath(c.factor);
        SCOPED_TRACE(button);
        // No button or key here gives 3, so the speed can only match if the click changed it. It
        // is set to 3 again before the key, or the key would pass on the click's work.
        Time::SetPlayerSpeed(3.0f);
        Click(button);
        EXPECT_EQ(Time::playerSpeed(), c.speed);
        Time::SetPlayerSpeed(3.0f);
        Key(c.key);
        EXPECT_EQ(Time::playerSpeed(), c.speed);
        Frame();
        EXPECT_TRUE(Lit(button));
        // Compares with a button that was not chosen: the 1 button for speeds 4 and 2, and the 2
        // button for speed 1.
        EXPECT_FALSE(Lit(speed_bar::SpeedPath(c.speed == 1.0f ? 2 : 1)));
    }
    // The player's speed is kept apart from the time scale, which the win panel sets to 0 and back
    // to 1. Choosing a speed must not touch it.
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(SpeedBarTest, PauseStopsTheWavesAndTheEnemiesUntilItIsLifted) {
    // Five seconds at sixty frames a second, enough for the first enemies to appear. The assertion
    // below guards GetChild(0), which needs one.
    Frame(5 * 60);
    BattleStats& stats = BattleStats::Current();
    ASSERT_GT(stats.enemiesSpawned, 0);
    Transform& firstEnemy = EnemyManager::_Instance->transform().GetChild(0);
    Key(KeyCode::P);
    EXPECT_TRUE(Time::paused());
    EXPECT_TRUE(Shown(speed_bar::kPausedNotePath));
    EXPECT_TRUE(Lit(speed_bar::kPausePath));
    // These are copies taken during the pause. `stats` and `firstEnemy` are references and would
    // follow any change, leaving nothing to compare with.
    int spawned = stats.enemiesSpawned;
    int level = EnemyManager::_Instance->LeveNum;
    glm::vec3 where = firstEnemy.position();
    double gameTime = Time::time();
    // Twenty seconds of frames, four times as long as the first enemies were given, so a wave that
    // ignored the pause would have time to show.
    Frame(20 * 60);
    EXPECT_EQ(stats.enemiesSpawned, spawned);
    EXPECT_EQ(EnemyManager::_Instance->LeveNum, level);
    EXPECT_EQ(firstEnemy.position(), where);
    EXPECT_EQ(Time::time(), gameTime);
    Click(speed_bar::kPausePath);
    EXPECT_FALSE(Time::paused());
    Frame(60);
    EXPECT_FALSE(Shown(speed_bar::kPausedNotePath));
    EXPECT_NE(firstEnemy.position(), where) << "it walks on";
}

TEST_F(SpeedBarTest, WhilePausedThePanelsOpenCloseAndTheMessageStillGoesAway) {
    Key(KeyCode::P);
    Click(widgets::canvas::kMenuButtonPath);
    EXPECT_TRUE(MenuShown());
    Click(widgets::main_menu::kTurretsTabPath);
    EXPECT_EQ(ui->OpenTab(), widgets::main_menu::kTurretsTab);
    Escape();
    EXPECT_FALSE(MenuShown());
    ui->ShowMessage("Short Coins");
    // 121 frames are one more than two real seconds. Game time stands still here, so a message
    // counted in game time would never go.
    Frame(2 * 60 + 1);
    EXPECT_EQ(Message(), "") << "the message counts real seconds";
    // The menu is already closed, so this press opens the settings.
    Escape();
    EXPECT_TRUE(Shown(widgets::settings::kPanelPath));
    Click(widgets::settings::kClosePath);
    EXPECT_FALSE(Shown(widgets::settings::kPanelPath));
    EXPECT_TRUE(Time::paused()) << "the panels leave the pause alone";
}

// The win panel opened as the spawner opens it, and claimed without the video.
TEST_F(SpeedBarTest, TheWinPanelStandsStillAtFourTimesAndItsClaimRunsAtTheChosenSpeed) {
    Key(KeyCode::Alpha4);
    GameWin::_Instance->gameObject().SetActive(true);
    // A scale of 0 multiplied by the player's speed of 4 is still 0, so the fast speed cannot leak
    // through the stop.
    Time::SetTimeScale(0.0f);
    Frame();
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    Click(widgets::win::kVideoTickPath);
    Click(widgets::win::kClaimPath);
    EXPECT_FALSE(Shown(widgets::win::kPanelPath));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The frame's time step is worked out anew in each frame, so one must run after the claim: a
    // scale of 1 times speed 4 gives four ordinary steps.
    Frame();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 4 * kDt);
}

TEST_F(SpeedBarTest, ANewBattleKeepsTheSpeedButNeverStartsPaused) {
    Key(KeyCode::Alpha2);
    Key(KeyCode::P);
    // Called directly, so the castle need not fall first. The pause must end with the old battle
    // while the speed of 2 carries over.
    ui->OverBtn();
    Frame(2);
    EXPECT_FALSE(Time::paused());
    EXPECT_EQ(Time::playerSpeed(), 2.0f);
}

}  // namespace
}  // namespace battle_screen
