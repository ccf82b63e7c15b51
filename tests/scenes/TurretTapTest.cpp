// A click or tap on a turret's model on the field opens its information panel through
// its card's badge; presses that were something else (a pan, a card's drag, a spell's
// aim, a press the tutorial's mask catches) open nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_screen.h"
#include "names/ShopBarWidgets.h"
#include "names/SpellBarWidgets.h"
#include "names/TutorialWidgets.h"
#include "platform/render/Camera.h"
#include "ui/Hotkeys.h"
#include "ui/TurretTap.h"
#include "ui/UPickup.h"

namespace {

namespace bar = widgets::shop_bar;

// Open ground in front of the castle, well apart, where the test stands its turrets.
const std::vector<glm::vec3> kStands = {{-12.0f, 0.0f, -11.0f}, {0.0f, 0.0f, -13.0f}, {12.0f, 0.0f, -11.0f}};

class TurretTapTest : public battle_screen::BattleScreen {
protected:
    // A battle with a cannon, a frost mortar and a lightning tower, their cards on
    // cells 0, 1 and 2, each turret stood on its own patch of open ground.
    void OpenWithThreeTurrets() {
        for (const char* kind : {"T1", "T3", "T5"}) {
            PlayerPrefs::SetString(kind, "1");
            PlayerPrefs::SetInt(std::string(kind) + "Name", 1);
        }
        Open({{"Coin", 100000}, {"Energy", 300}});
        StandApart();
    }
    void StandApart() {
        for (size_t cell = 0; cell < kStands.size(); ++cell) TurretOn(static_cast<int>(cell)).transform().SetPosition(kStands[cell]);
        Frame();
    }
    GameObject& CardOn(int cell) { return find_widget::ChildOf(Find(bar::CellSlotPath(cell)), bar::kCardChild); }
    GameObject& TurretOn(int cell) {
        GameObject* turret = UPickup::TurretOf(CardOn(cell));
        if (!turret) throw std::runtime_error("the card on cell " + std::to_string(cell) + " has no turret");
        return *turret;
    }
    // Where the middle of a turret's model is on the screen.
    static glm::vec2 OnScreen(GameObject& turret) {
        return glm::vec2(Camera::main()->WorldToScreenPoint(turret.transform().position() + glm::vec3(0.0f, 1.5f, 0.0f)));
    }
    static GameObject* CardUnder(glm::vec2 point) { return TurretTap::CardHit(Camera::main()->ScreenPointToRay(point)); }
    void KeyFrame(KeyCode key, bool down) {
        engine.input().BeginFrame();
        if (down)
            engine.input().PressKey(key);
        else
            engine.input().ReleaseKey(key);
        engine.RunFrame(kDt);
    }
    bool PanelShown() const { return ui->Reinforce && ui->Reinforce->activeSelf(); }
    static GameObject* Selected() { return UPickup::_Instance->Selected(); }
    void Touch(glm::vec2 at, TouchPhase phase) {
        engine.input().BeginFrame();
        if (engine.input().touches.empty())
            engine.input().touches = {::Touch{0, at, glm::vec2(0.0f), phase}};
        else
            engine.input().touches[0].phase = phase;
        engine.RunFrame(kDt);
    }
};

TEST_F(TurretTapTest, ATapOnATurretOpensThePanelItsCardsBadgeOpens) {
    OpenWithThreeTurrets();
    for (int cell = 0; cell < 3; ++cell) {
        SCOPED_TRACE(cell);
        GameObject& turret = TurretOn(cell);
        Click(widgets::card::BadgeInSlot(bar::CellSlotPath(cell), turret.name()[1] - '0'));
        ASSERT_TRUE(PanelShown());
        ASSERT_EQ(Selected(), &turret);
        Escape();
        ASSERT_FALSE(PanelShown());

        const int sounds = ButtonSounds();
        ClickAt(OnScreen(turret));
        EXPECT_TRUE(PanelShown());
        EXPECT_EQ(Selected(), &turret);
        EXPECT_EQ(ButtonSounds(), sounds + 1) << "the badge's own handler ran";
        Escape();
    }
    // With the panel open, a tap on another turret shows that one, as its badge would.
    ClickAt(OnScreen(TurretOn(0)));
    ClickAt(OnScreen(TurretOn(1)));
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Selected(), &TurretOn(1));
    Escape();
    // A finger's tap does the same.
    Touch(OnScreen(TurretOn(2)), TouchPhase::Began);
    Touch(OnScreen(TurretOn(2)), TouchPhase::Ended);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Selected(), &TurretOn(2));
    Escape();
    // Grass between the turrets opens nothing.
    ClickAt((OnScreen(TurretOn(0)) + OnScreen(TurretOn(1))) * 0.5f);
    EXPECT_FALSE(PanelShown());
}

TEST_F(TurretTapTest, APressThatPannedDraggedACardOrAimedASpellOpensNothing) {
    OpenWithThreeTurrets();
    GameObject& turret = TurretOn(1);

    // A pan: away and back, released over the turret.
    mouse.Press(OnScreen(turret));
    mouse.Move(OnScreen(turret) + glm::vec2(60.0f, 0.0f));
    mouse.Move(OnScreen(turret));
    ASSERT_EQ(CardUnder(OnScreen(turret)), &CardOn(1));
    mouse.Release(OnScreen(turret));
    EXPECT_FALSE(PanelShown()) << "after a pan";

    // A card dragged from its slot and let go over the turret.
    const glm::vec2 card = *EventSystem::WidgetCenter(CardOn(0));
    mouse.Press(card);
    for (int step = 1; step <= 6; ++step) mouse.Move(glm::mix(card, OnScreen(turret), step / 6.0f));
    mouse.Release(OnScreen(turret));
    EXPECT_FALSE(PanelShown()) << "after a card's drag";

    // The meteor aimed from its button and cast on the turret.
    const glm::vec2 meteor = *EventSystem::WidgetCenter(Find(widgets::spell_bar::ButtonPath(3)));
    mouse.Press(meteor);
    for (int step = 1; step <= 6; ++step) mouse.Move(glm::mix(meteor, OnScreen(turret), step / 6.0f));
    mouse.Release(OnScreen(turret));
    EXPECT_FALSE(PanelShown()) << "after a spell's aim";

    // A click while the meteor is aimed by its key: the click is no tap.
    KeyFrame(Hotkeys::kMeteorKey, true);
    ClickAt(OnScreen(turret));
    EXPECT_FALSE(PanelShown()) << "while a spell is aimed";
    KeyFrame(Hotkeys::kMeteorKey, false);

    // Still a tap, after all of that.
    ClickAt(OnScreen(turret));
    EXPECT_TRUE(PanelShown());
}

TEST_F(TurretTapTest, UnderTheTutorialsMaskATapOpensNothing) {
    ASSERT_TRUE(engine.LoadSceneNow("GreenHand"));
    Frame(2);
    ui = UIManager::_Instance.get();
    ASSERT_TRUE(Shown(widgets::tutorial::kCanvas));
    GameObject& turret = TurretOn(0);
    turret.transform().SetPosition(kStands[1]);
    Frame();
    ClickAt(OnScreen(turret));
    EXPECT_FALSE(PanelShown());

    Find(widgets::tutorial::kCanvas).SetActive(false);
    ClickAt(OnScreen(turret));
    EXPECT_TRUE(PanelShown()) << "the mask alone kept the tap";
}

}  // namespace
