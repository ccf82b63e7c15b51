// The tutorial scene as the game builds it, from a fresh store, driven with the mouse:
// the steps point at the real battle controls, the first close of the turret panel
// brings the next hint, the spell steps follow highlighted presses only, the aimed
// spell's hint waits for the energy, and "Start" comes with the last step only.
#include <gtest/gtest.h>

#include <string>

#include "../platform/player_mouse.h"
#include "../ui/find_widget.h"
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
#include "scenes/TutorialEnd.h"
#include "tutorial/GuidanceEventPenetrate.h"
#include "tutorial/Novice.h"
#include "tutorial/RectGuidanceController.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr const char* kBadge = "Canvasui/ShopBar/Cells/Cell0/Slot/1/Btn";

class TutorialSceneTest : public ::testing::Test {
protected:
    Engine engine{EngineSettings{.seed = 3, .dataDir = GATEHOLD_DATA_DIR}};
    PlayerMouse mouse{engine, kDt};
    Novice* novice = nullptr;

    TutorialSceneTest() {
        engine.log().SetEcho(false);
        engine.SetScreenSize(1280, 720);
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
    static bool Shown(const std::string& path) {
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
    EXPECT_EQ(PathOf(novice->Ta.get()), "Canvas/Intro/Page3");
    EXPECT_EQ(PathOf(novice->TaImage2.get()), "Canvasui/Reinforce/Info/Close");
    EXPECT_EQ(PathOf(novice->MoFa1.get()), "Canvasui/SpellBar/Magic1");
    EXPECT_EQ(PathOf(novice->MoFaImage.get()), "Canvasui/SpellBar/Magic4");
    PutTheIntroAway();
    novice->FirstTaBtn();
    EXPECT_EQ(Highlighted(), kBadge);
    Frame(30);
    Click(kBadge);
    EXPECT_TRUE(Shown("Canvasui/Reinforce")) << "the press in the hole opened the turret panel";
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
    for (int page = 0; page <= 3; ++page) {
        std::string card = "Canvas/Intro/Page" + std::to_string(page) + (page < 3 ? "/Card" : "");
        std::string button = page < 3 ? "Canvas/Intro/Next" : card + "/ShowMe";
        ASSERT_TRUE(Shown(card)) << card;
        EXPECT_GT(bottomOf(card + "/Text"), topOf(button)) << card;
        if (page < 3) Click("Canvas/Intro/Next");
    }
}

TEST_F(TutorialSceneTest, TheFirstCloseOfTheTurretPanelBringsTheNextHint) {
    PutTheIntroAway();
    Click(kBadge);
    Click("Canvasui/Reinforce/Info/Close");
    EXPECT_TRUE(Shown("Canvas/NewbieClose"));
    EXPECT_EQ(prefs::InitClose.Get(), 1);
    Click("Canvas/NewbieClose/Btn");
    EXPECT_FALSE(Shown("Canvas/NewbieClose"));
    EXPECT_TRUE(Shown("Canvas/Xinshoumf/Hint"));

    Click(kBadge);
    Click("Canvasui/Reinforce/Info/Close");
    EXPECT_FALSE(Shown("Canvas/NewbieClose")) << "only the first close";
}

TEST_F(TutorialSceneTest, OnlyAHighlightedBoostLeadsToTheAimedSpellHint) {
    PutTheIntroAway();
    Click("Canvasui/SpellBar/Magic1");
    EXPECT_EQ(prefs::FirstMoFa.Get(), 0) << "a boost cast in free play";
    Frame(20 * 60);
    novice->FirstCloseBtn();
    Frame(30);
    Click("Canvasui/SpellBar/Magic1");
    EXPECT_EQ(prefs::FirstMoFa.Get(), 1);
    // The battle is held while the mask is up, until it goes.
    float delay = Novice::kAimedSpellHintDelay + GuidanceEventPenetrate::kCloseDelay;
    Frame(static_cast<int>(delay / kDt) - 2);
    EXPECT_TRUE(Shown("Canvas/BoostRunning")) << "the wait is filled";
    EXPECT_FALSE(Shown("Canvas/FirstNewMoFa"));
    Frame(4);
    EXPECT_TRUE(Shown("Canvas/FirstNewMoFa"));
    EXPECT_FALSE(Shown("Canvas/BoostRunning"));
}

TEST_F(TutorialSceneTest, TheAimedSpellHintWaitsForTheEnergy) {
    prefs::Energy.Set(10);
    novice->ShowNewMofa();
    Frame();
    EXPECT_FALSE(Shown("Canvas/FirstNewMoFa/Btn"));
    EXPECT_TRUE(find_widget::Part<Text>(find_widget::Widget("Canvas/FirstNewMoFa/Waiting")).enabled());
    prefs::Energy.Set(60);
    Frame();
    EXPECT_TRUE(Shown("Canvas/FirstNewMoFa/Btn"));
    EXPECT_FALSE(find_widget::Part<Text>(find_widget::Widget("Canvas/FirstNewMoFa/Waiting")).enabled());
}

// Levels pass in free play (the first pages put away), but Start waits for the last step.
TEST_F(TutorialSceneTest, StartComesOnlyWithTheLastStepAndLeadsToTheGame) {
    PutTheIntroAway();
    const int first = EnemyManager::_Instance->LeveNum;
    for (int frames = 0; EnemyManager::_Instance->LeveNum == first && frames < 90 * 60; ++frames) Frame();
    ASSERT_GT(EnemyManager::_Instance->LeveNum, first) << "the first level was not cleared in 90 s";
    Frame(60);
    EXPECT_FALSE(Shown("Canvas/Start"));
    find_widget::Part<TutorialEnd>(find_widget::Widget(widgets::tutorial::kCanvas)).Finish();
    Frame();
    EXPECT_TRUE(Shown("Canvas/Start"));
    Click("Canvas/Start");
    EXPECT_EQ(engine.activeScene(), "Game");
    EXPECT_EQ(prefs::Init.Get(), prefs::kInitNormal);
}

}  // namespace
