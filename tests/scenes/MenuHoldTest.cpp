// The battle waits while the Upgrades menu or the settings are open: no game time
// passes from the frame after the click on, the player's own pause outlives the hold
// (and is all the speed bar shows), the win panel's stop and restart of time leave it
// alone, and the setting turns it off.
#include <functional>

#include <gtest/gtest.h>

#include "battle/GameWin.h"
#include "battle_screen.h"
#include "names/BattleCanvasWidgets.h"
#include "names/SettingsWidgets.h"
#include "names/SpeedBarWidgets.h"
#include "platform/SceneManager.h"
#include "platform/Store.h"
#include "platform/Time.h"
#include "scenes/battle/MenuHold.h"

namespace battle_screen {
namespace {

namespace settings = widgets::settings;

class MenuHoldTest : public BattleScreen {
protected:
    MenuHoldTest() { Open(); }

    void OpenMenu() { Click(widgets::canvas::kMenuButtonPath); }
    // A new battle as the game starts one: the old scene goes first.
    void NewBattle() {
        SceneManager::LoadScene("Game");
        Frame(2);
    }
    // Game seconds that pass in `frames` frames.
    double GameSecondsOver(int frames) {
        const double before = Time::time();
        Frame(frames);
        return Time::time() - before;
    }
};

TEST_F(MenuHoldTest, AnOpenMenuHoldsTheBattleAndThePlayersPauseOutlivesIt) {
    struct Case {
        const char* what;
        bool pausedBefore;
        std::function<void()> open;
        std::function<void()> meanwhile;
        bool pausedAfter;
    };
    const auto menu = [this] { OpenMenu(); };
    const auto settingsPanel = [this] { Escape(); };
    const auto nothing = [] {};
    const auto pressPause = [this] { Key(KeyCode::P); };
    const Case cases[] = {
        {"menu, running", false, menu, nothing, false},
        {"menu, paused", true, menu, nothing, true},
        {"settings, running", false, settingsPanel, nothing, false},
        {"settings, paused", true, settingsPanel, nothing, true},
        {"menu, paused, pause pressed meanwhile", true, menu, pressPause, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewBattle();
        Frame(30);
        Time::SetPaused(c.pausedBefore);
        c.open();
        EXPECT_EQ(GameSecondsOver(1), 0.0) << "not one frame runs behind the panel";
        EXPECT_EQ(Shown(widgets::speed_bar::kPausedNotePath), c.pausedBefore) << "the note is the player's pause";
        c.meanwhile();
        EXPECT_EQ(GameSecondsOver(60), 0.0);
        Escape();
        EXPECT_EQ(Time::paused(), c.pausedAfter);
        EXPECT_EQ(GameSecondsOver(10) > 0.0, !c.pausedAfter);
    }
}

// The spawner stops time for the win panel and its Call starts it again, while the
// menu is open or not: the hold is the pause, apart from the time scale.
TEST_F(MenuHoldTest, TheWinPanelsTimeScaleNeitherEndsTheHoldNorIsUndoneByIt) {
    OpenMenu();
    Time::SetTimeScale(0.0f);
    Frame();
    GameWin::_Instance->Call();
    EXPECT_EQ(GameSecondsOver(30), 0.0) << "the win panel's Call does not end the hold";
    Escape();
    EXPECT_GT(GameSecondsOver(10), 0.0);

    Time::SetTimeScale(0.0f);
    OpenMenu();
    Escape();
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the end of the hold leaves the win panel's stop";
    EXPECT_FALSE(Time::paused());
    EXPECT_EQ(GameSecondsOver(10), 0.0);
}

TEST_F(MenuHoldTest, WithTheSettingOffTheBattleRunsUnderTheMenuAndTheSettingTakesAtOnce) {
    engine.store().settings().SetInt(game_settings::kMenuHold, 0);
    OpenMenu();
    EXPECT_GT(GameSecondsOver(10), 0.0);
    Escape();

    Escape();  // the settings
    EXPECT_GT(GameSecondsOver(10), 0.0);
    Click(settings::ControlPath(settings::kMenuHold, settings::kOn));
    EXPECT_EQ(GameSecondsOver(10), 0.0) << "turned on while the settings are open, it holds at once";
    Click(settings::ControlPath(settings::kMenuHold, settings::kOff));
    EXPECT_GT(GameSecondsOver(10), 0.0);
}

}  // namespace
}  // namespace battle_screen
