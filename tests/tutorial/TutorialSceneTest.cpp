// The tutorial scene as the game builds it, from a fresh store, driven with the mouse:
// the steps point at the real battle controls, the first close of the turret panel
// brings the next hint, the spell steps follow highlighted presses only, the aimed
// spell's hint waits for the energy, and "Start" comes with the last step only.
#include <gtest/gtest.h>

#include <string>

#include "../platform/player_mouse.h"
#include "../ui/find_widget.h"
#include "names/ReinforceWidgets.h"
#include "names/ShopBarWidgets.h"
#include "names/SpellBarWidgets.h"
#include "names/TutorialWidgets.h"
#include "battle/EnemyManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PrefKeys.h"
#include "scenes/GameContent.h"
#include "scenes/tutorial/TutorialEnd.h"
#include "tutorial/GuidanceEventPenetrate.h"
#include "tutorial/Novice.h"
#include "tutorial/RectGuidanceController.h"

namespace {

namespace tutorial = widgets::tutorial;
using widgets::Under;

constexpr float kDt = 1.0f / 60.0f;
// The intro's pages are 0 .. 3; the last one offers "ShowMe".
constexpr int kLastPage = 3;
// The starter cannon's card on the first cell.
const std::string kBadge = widgets::card::BadgeInSlot(widgets::shop_bar::CellSlotPath(0), 1);
const std::string kCloseHint = Under(tutorial::kCanvas, tutorial::kCloseHint);
const std::string kSpellHint = Under(Under(tutorial::kCanvas, tutorial::kSpellHintHolder), tutorial::kSpellHint);
const std::string kBoostRunning = Under(tutorial::kCanvas, tutorial::kBoostRunning);
const std::string kAimedHint = Under(tutorial::kCanvas, tutorial::kAimedSpellHint);
const std::string kBoost = widgets::spell_bar::ButtonPath(1);

class TutorialSceneTest : public ::testing::Test {
protected:
    // The fixed seed keeps the random choices the same from run to run. The engine is declared
    // before the mouse because members are built in that order and the mouse takes a reference to
    // it.
    Engine engine{EngineSettings{.seed = 3, .dataDir = GATEHOLD_DATA_DIR}};
    PlayerMouse mouse{engine, kDt};
    Novice* novice = nullptr;

    TutorialSceneTest() {
        engine.log().SetEcho(false);
        engine.SetScreenSize(1280, 720);
        // The game's content has to be registered before the scene is loaded by name. One frame
        // then runs before the Novice instance is picked up.
        RegisterGameContent(engine);
        EXPECT_TRUE(engine.LoadSceneNow("GreenHand"));
        Frame();
        novice = Novice::_Instance.get();
    }

    void Frame(int frames = 1) { mouse.Wait(frames); }
    void Click(std::string_view path) {
        auto centre = EventSystem::WidgetCenter(find_widget::Widget(path));
        ASSERT_TRUE(centre.has_value()) << path << " is not on screen";
        mouse.Click(*centre);
    }
    // The first intro page keeps presses off the battle until it is turned.
    static void PutTheIntroAway() { find_widget::Widget(widgets::tutorial::PagePath(0)).SetActive(false); }
    static bool Shown(std::string_view path) {
        GameObject* object = GameObject::Find(path);
        return object && object->activeInHierarchy();
    }
    static std::string PathOf(const Component* c) {
        if (!c) return "<none>";
        std::string path = c->gameObject().name();
        for (const Transform* t = c->transform().parent(); t; t = t->parent())
            path = t->gameObject().name() + "/" + path;
        return path;
    }
    std::string Highlighted() const { return PathOf(RectGuidanceController::_Instance->Target.get()); }
};

TEST_F(TutorialSceneTest, TheStepsPointAtTheBattleControls) {
    ASSERT_NE(novice, nullptr);
    EXPECT_EQ(PathOf(novice->Ta.get()), tutorial::PagePath(kLastPage));
    EXPECT_EQ(PathOf(novice->TaImage2.get()), widgets::reinforce::kClosePath);
    EXPECT_EQ(PathOf(novice->MoFa1.get()), kBoost);
    EXPECT_EQ(PathOf(novice->MoFaImage.get()), widgets::spell_bar::ButtonPath(4));
    PutTheIntroAway();
    novice->FirstTaBtn();
    EXPECT_EQ(Highlighted(), kBadge);
    Frame(30);
    Click(kBadge);
    EXPECT_TRUE(Shown(widgets::reinforce::kPanelPath)) << "the press in the hole opened the turret panel";
}

// Each page's text ends above the button at the card's bottom right, so no word of it
// lies under the button.
TEST_F(TutorialSceneTest, EveryPageTextEndsAboveItsButton) {
    auto bottomOf = [](const std::string& path) {
        return RectTransform::Of(find_widget::Widget(path)).GetWorldCorners()[0].y;
    };
    auto topOf = [](const std::string& path) {
        return RectTransform::Of(find_widget::Widget(path)).GetWorldCorners()[1].y;
    };
    for (int page = 0; page <= kLastPage; ++page) {
        const bool last = page == kLastPage;
        std::string card = tutorial::CardPath(page, kLastPage);
        std::string button = last ? tutorial::ShowMePath(page) : std::string(tutorial::kNextPath);
        ASSERT_TRUE(Shown(card)) << card;
        EXPECT_GT(bottomOf(Under(card, tutorial::kText)), topOf(button)) << card;
        if (!last) Click(tutorial::kNextPath);
    }
}

TEST_F(TutorialSceneTest, TheFirstCloseOfTheTurretPanelBringsTheNextHint) {
    PutTheIntroAway();
    Click(kBadge);
    Click(widgets::reinforce::kClosePath);
    EXPECT_TRUE(Shown(kCloseHint));
    EXPECT_EQ(prefs::InitClose.Get(), 1);
    Click(tutorial::kCloseHintButtonPath);
    EXPECT_FALSE(Shown(kCloseHint));
    EXPECT_TRUE(Shown(kSpellHint));

    Click(kBadge);
    Click(widgets::reinforce::kClosePath);
    EXPECT_FALSE(Shown(kCloseHint)) << "only the first close";
}

TEST_F(TutorialSceneTest, OnlyAHighlightedBoostLeadsToTheAimedSpellHint) {
    PutTheIntroAway();
    Click(kBoost);
    EXPECT_EQ(prefs::FirstMoFa.Get(), 0) << "a boost cast in free play";
    Frame(20 * 60);
    novice->FirstCloseBtn();
    Frame(30);
    Click(kBoost);
    EXPECT_EQ(prefs::FirstMoFa.Get(), 1);
    // The battle is held while the mask is up, until it goes.
    float delay = Novice::kAimedSpellHintDelay + GuidanceEventPenetrate::kCloseDelay;
    Frame(static_cast<int>(delay / kDt) - 2);
    EXPECT_TRUE(Shown(kBoostRunning)) << "the wait is filled";
    EXPECT_FALSE(Shown(kAimedHint));
    Frame(4);
    EXPECT_TRUE(Shown(kAimedHint));
    EXPECT_FALSE(Shown(kBoostRunning));
}

TEST_F(TutorialSceneTest, TheAimedSpellHintWaitsForTheEnergy) {
    prefs::Energy.Set(10);
    novice->ShowNewMofa();
    Frame();
    const std::string_view waiting = tutorial::kAimedSpellHintWaitingPath;
    EXPECT_FALSE(Shown(tutorial::kAimedSpellHintButtonPath));
    EXPECT_TRUE(find_widget::Part<Text>(find_widget::Widget(waiting)).enabled());
    prefs::Energy.Set(60);
    Frame();
    EXPECT_TRUE(Shown(tutorial::kAimedSpellHintButtonPath));
    EXPECT_FALSE(find_widget::Part<Text>(find_widget::Widget(waiting)).enabled());
}

// Levels pass in free play (the first pages put away), but Start waits for the last step.
TEST_F(TutorialSceneTest, StartComesOnlyWithTheLastStepAndLeadsToTheGame) {
    PutTheIntroAway();
    const int first = EnemyManager::_Instance->LeveNum;
    for (int frames = 0; EnemyManager::_Instance->LeveNum == first && frames < 90 * 60; ++frames) Frame();
    ASSERT_GT(EnemyManager::_Instance->LeveNum, first) << "the first level was not cleared in 90 s";
    Frame(60);
    EXPECT_FALSE(Shown(tutorial::kStartPath));
    find_widget::Part<TutorialEnd>(find_widget::Widget(tutorial::kCanvas)).Finish();
    Frame();
    EXPECT_TRUE(Shown(tutorial::kStartPath));
    Click(tutorial::kStartPath);
    EXPECT_EQ(engine.activeScene(), "Game");
    EXPECT_EQ(prefs::Init.Get(), prefs::kInitNormal);
}

}  // namespace
