// The tutorial has no dead end: whatever a new player does with the mouse (and the
// keys) on the way, from pausing and idling to Escape, a resized window and a press
// slid off its button, every step still comes and the tutorial ends with Start. Each
// test plays the tutorial scene of a fresh store through the screen only.
#include <gtest/gtest.h>

#include <memory>

#include "TutorialDriver.h"
#include "names/BattleCanvasWidgets.h"
#include "names/EndPanelWidgets.h"
#include "names/SpeedBarWidgets.h"
#include "battle/EnemyManager.h"
#include "battle/My.h"
#include "platform/Store.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PrefKeys.h"
#include "scenes/battle/MenuHold.h"
#include "scenes/tutorial/TutorialMask.h"
#include "tutorial/CircleGuidanceController.h"
#include "tutorial/RectGuidanceController.h"

namespace {

using namespace tutorial_path;

const std::string kBoostRunning = widgets::Under(widgets::tutorial::kCanvas, widgets::tutorial::kBoostRunning);

class TutorialDeadEndsTest : public ::testing::Test {
protected:
    std::unique_ptr<TutorialDriver> player;

    void Begin(int seed) { player = std::make_unique<TutorialDriver>(seed); }

    // The mask goes a moment after its step is taken; a control under it waits for that.
    void Settle() const { player->Seconds(0.3); }
    void ReadThePages() const {
        for (int page = 1; page <= 3; ++page) player->Click(kNext);
    }
    void OpenTheFirstTurret() const {
        player->Click(kShowMe);
        player->Click(kBadge);
        Settle();
    }
    void CloseTheTurretPanel() const {
        player->Click(kPanelHint);
        player->Click(kPanelClose);
        Settle();
    }
    void OnToTheBoost() const {
        player->Click(kCloseHint);
        player->Click(kBoostHint);
    }
    void CastTheBoost() const {
        player->Click(kBoost);
        Settle();
    }
    // The aimed spells' hint comes after the boost, its button once the energy is there.
    void OnToTheFrost() const {
        ASSERT_TRUE(player->WaitFor(kAimedHint, 90)) << "the aimed spells' hint never offered its button";
        player->Click(kAimedHint);
    }
    void CastTheFrost() const {
        player->Press(TutorialDriver::CentreOf(kFrost));
        player->Move(kCrowd);
        player->Release(kCrowd);
    }
    void EndsWithStart() const {
        ASSERT_TRUE(player->WaitFor(kStart, 3)) << "Start never came";
        EXPECT_EQ(prefs::Fisrcl.Get() + prefs::FirstCloseBtnint.Get() + prefs::FirstMoFa.Get(), 3);
        player->Click(kStart);
        EXPECT_EQ(player->engine().activeScene(), "Game");
    }
    void PlayFromTheTurretOn() const {
        CloseTheTurretPanel();
        OnToTheBoost();
        CastTheBoost();
        OnToTheFrost();
        CastTheFrost();
    }

    static RectGuidanceController& Hole() { return *RectGuidanceController::_Instance.get(); }
    static std::string Highlighted() {
        Image* target = Hole().Target.get();
        return target && TutorialDriver::Shown(widgets::tutorial::kMaskPath) ? target->gameObject().name() : "<none>";
    }
    static std::string Caption() { return GameObject::Find(kCaption)->GetComponent<Text>()->text; }
};

// Paused with II while a hint card is up, the next step's mask still shrinks onto
// the boost, darkens the rest, and goes once the boost is pressed.
TEST_F(TutorialDeadEndsTest, APausedStepEndsWithAPressOfItsControl) {
    Begin(13);
    ReadThePages();
    OpenTheFirstTurret();
    CloseTheTurretPanel();
    player->Click(widgets::speed_bar::kPausePath);
    ASSERT_TRUE(Time::paused());
    OnToTheBoost();
    player->Seconds(1);
    EXPECT_NEAR(Hole()._currentOffsetX, Hole()._targetOffsetX, 1.0f) << "the hole shrank onto the boost";
    EXPECT_NEAR(Hole()._currentOffsetY, Hole()._targetOffsetY, 1.0f);
    player->Click(kBoost);
    player->Seconds(0.2);
    EXPECT_FALSE(TutorialDriver::Shown(widgets::tutorial::kMaskPath));
    EXPECT_EQ(prefs::FirstMoFa.Get(), 1);
    player->Click(widgets::speed_bar::kPausePath);
    EXPECT_FALSE(Time::paused());
    OnToTheFrost();
    CastTheFrost();
    EndsWithStart();
}

// A player who reads the first page for ten minutes finds the showcase as it was (no
// level passed, no win panel, the castle whole) and every step after it.
class TutorialIdleTest : public TutorialDeadEndsTest, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialIdleTest, TenMinutesOnTheFirstPageLeaveEveryStep) {
    Begin(GetParam());
    EnemyManager& spawner = *EnemyManager::_Instance.get();
    const int level = spawner.LeveNum;
    player->Seconds(1);
    const float hp = My::_Instance->hp;
    player->Seconds(600);
    EXPECT_EQ(spawner.LeveNum, level);
    EXPECT_EQ(My::_Instance->hp, hp);
    EXPECT_FALSE(spawner.WinUI) << "the showcase has no win panel";
    ReadThePages();
    OpenTheFirstTurret();
    CloseTheTurretPanel();
    OnToTheBoost();
    CastTheBoost();
    EXPECT_TRUE(TutorialDriver::Shown(kBoostRunning)) << "the boost's wait is filled";
    OnToTheFrost();
    EXPECT_FALSE(TutorialDriver::Shown(kBoostRunning));
    CastTheFrost();
    ASSERT_TRUE(player->WaitFor(kStart, 3));
    GameObject* place = GameObject::Find(widgets::tutorial::kSpotlightPlacePath);
    ASSERT_NE(place, nullptr);
    auto* spotlight = place->GetComponentInChildren<CircleGuidanceController>();
    ASSERT_NE(spotlight, nullptr);
    EXPECT_EQ(spotlight->Target.get(), GameObject::Find(kStart)->GetComponent<Image>()) << "the spotlight is on Start";
    EndsWithStart();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialIdleTest, ::testing::Values(1, 4),
                         [](const ::testing::TestParamInfo<int>& info) { return "Seed" + std::to_string(info.param); });

// Escape on the first page and at the boost's highlight opens the settings over the
// tutorial, with a close the player can press; closing them gives the step back.
TEST_F(TutorialDeadEndsTest, EscapeOpensTheSettingsOverTheTutorialAndGivesTheStepBack) {
    Begin(13);
    player->Key(KeyCode::Escape);
    player->Click(kSettingsClose);
    EXPECT_TRUE(TutorialDriver::Shown(widgets::tutorial::PagePath(0)));
    ReadThePages();
    OpenTheFirstTurret();
    CloseTheTurretPanel();
    OnToTheBoost();
    ASSERT_EQ(Highlighted(), "Magic1");
    player->Key(KeyCode::Escape);
    EXPECT_TRUE(TutorialDriver::Shown(widgets::settings::kPanelPath));
    player->Click(kSettingsClose);
    EXPECT_EQ(Highlighted(), "Magic1") << "the boost's step is given back";
    CastTheBoost();
    EXPECT_EQ(prefs::FirstMoFa.Get(), 1);
    OnToTheFrost();
    CastTheFrost();
    EndsWithStart();
}

// The window changes shape while the badge is highlighted: the hole moves with it.
TEST_F(TutorialDeadEndsTest, TheHoleFollowsItsControlWhenTheWindowChanges) {
    Begin(13);
    ReadThePages();
    player->Click(kShowMe);
    player->Seconds(0.5);
    const glm::vec2 before(Hole()._center);
    player->engine().SetScreenSize(1024, 768);
    player->Wait(2);
    Canvas& canvas = *GameObject::Find(widgets::kCanvas)->GetComponent<Canvas>();
    Image& badge = *GameObject::Find(kBadge)->GetComponent<Image>();
    const glm::vec2 expected = guidance::CanvasCentre(canvas, badge.rectTransform().GetWorldCorners());
    ASSERT_GT(glm::distance(expected, before), 10.0f) << "the badge must move on the canvas for this test";
    EXPECT_NEAR(Hole()._center.x, expected.x, 0.5f);
    EXPECT_NEAR(Hole()._center.y, expected.y, 0.5f);
    player->Click(kBadge);
    EXPECT_TRUE(TutorialDriver::Shown(widgets::reinforce::kPanelPath));
}

// The frost's press held for minutes lets the battle run (levels pass, enemies hit),
// yet neither Start nor the castle's fall end the tutorial before the frost lands.
TEST_F(TutorialDeadEndsTest, NothingEndsTheTutorialBeforeItsLastStep) {
    Begin(1);
    ReadThePages();
    OpenTheFirstTurret();
    CloseTheTurretPanel();
    OnToTheBoost();
    CastTheBoost();
    OnToTheFrost();
    EXPECT_EQ(Caption(), TutorialCaption::kHoldDragRelease);
    const int level = EnemyManager::_Instance->LeveNum;
    player->Press(TutorialDriver::CentreOf(kFrost));
    player->Move(kCrowd);
    player->Seconds(240);
    EXPECT_GT(EnemyManager::_Instance->LeveNum, level + 1) << "the battle ran";
    EXPECT_FALSE(TutorialDriver::Shown(kStart));
    EXPECT_FLOAT_EQ(My::_Instance->hp, 1.0f) << "beaten down to its last hit point, the showcase castle stands";
    EXPECT_FALSE(TutorialDriver::Shown(widgets::over::kPanelPath));
    EXPECT_EQ(player->engine().activeScene(), "GreenHand");
    player->Release(kCrowd);
    EndsWithStart();
}

// A press in the hole slid off its button before the release takes nothing: the step
// stays, and the caption says how to press; the boost's likewise casts nothing.
TEST_F(TutorialDeadEndsTest, APressSlidOffTheHighlightedButtonKeepsTheStep) {
    Begin(13);
    ReadThePages();
    player->Click(kShowMe);
    const glm::vec2 badge = TutorialDriver::CentreOf(kBadge);
    const glm::vec2 beside = badge + glm::vec2(0.0f, 200.0f);
    player->Press(badge);
    player->Move(beside);
    player->Release(beside);
    player->Seconds(0.3);
    EXPECT_EQ(Highlighted(), "Btn");
    EXPECT_FALSE(TutorialDriver::Shown(widgets::reinforce::kPanelPath));
    EXPECT_EQ(Caption(), TutorialCaption::kPressAgain);
    player->Click(kBadge);
    Settle();
    EXPECT_TRUE(TutorialDriver::Shown(widgets::reinforce::kPanelPath));

    CloseTheTurretPanel();
    OnToTheBoost();
    const glm::vec2 boost = TutorialDriver::CentreOf(kBoost);
    player->Press(boost);
    player->Move(boost + glm::vec2(0.0f, 200.0f));
    player->Release(boost + glm::vec2(0.0f, 200.0f));
    player->Seconds(0.3);
    EXPECT_EQ(Highlighted(), "Magic1");
    EXPECT_EQ(prefs::FirstMoFa.Get(), 0);
    CastTheBoost();
    EXPECT_EQ(prefs::FirstMoFa.Get(), 1);
}

// The menu opened while the boost runs covers the frost when its step comes: the
// menu is closed so that the bright spot is the frost itself.
TEST_F(TutorialDeadEndsTest, APanelOverTheHighlightedControlIsClosed) {
    Begin(13);
    // The battle runs under the menu, so the energy and the aimed hint come over it.
    player->engine().store().settings().SetInt(game_settings::kMenuHold, 0);
    ReadThePages();
    OpenTheFirstTurret();
    CloseTheTurretPanel();
    OnToTheBoost();
    CastTheBoost();
    player->Click(widgets::canvas::kMenuButtonPath);
    OnToTheFrost();
    player->Wait(2);
    CastTheFrost();
    EndsWithStart();
}

// Held under the menu (the setting's default), the tutorial waits for no energy until
// the menu closes, then goes on.
TEST_F(TutorialDeadEndsTest, UnderAHeldMenuTheTutorialWaitsAndGoesOnOnceItCloses) {
    Begin(13);
    ReadThePages();
    OpenTheFirstTurret();
    CloseTheTurretPanel();
    OnToTheBoost();
    CastTheBoost();
    player->Click(widgets::canvas::kMenuButtonPath);
    const double held = Time::time();
    player->Seconds(20);
    EXPECT_EQ(Time::time(), held) << "the battle ran under the menu";
    player->Key(KeyCode::Escape);
    OnToTheFrost();
    player->Wait(2);
    CastTheFrost();
    EndsWithStart();
}

}  // namespace
