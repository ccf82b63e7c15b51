// The battle screen's own keys, pressed through the engine's input in the battle the
// game builds: the spells cast or are refused as their buttons are, U opens and closes
// the Upgrades menu, F1 and H show and hide the help overlay, and under the tutorial's
// canvas none of them acts.
#include <gtest/gtest.h>

#include <string>

#include "battle_screen.h"
#include "names/HelpWidgets.h"
#include "names/SettingsWidgets.h"
#include "names/SpellBarWidgets.h"
#include "names/Texts.h"
#include "names/TutorialWidgets.h"
#include "spells/Magic3.h"
#include "spells/Magic3Plan.h"
#include "spells/SpellButton.h"
#include "ui/Hotkeys.h"

namespace {

// Screen pixels of open ground in front of the castle at 1280 x 720.
constexpr glm::vec2 kGroundA{600.0f, 380.0f};
// Far enough from kGroundA (90 pixels across, 40 vertically) that an aim moved between the two
// shifts the marker by more than the 0.5 units the meteor test asks for.
constexpr glm::vec2 kGroundB{690.0f, 420.0f};

// Splits a key press into separate down, held and release frames, each with its own pointer
// position, for the spells that are aimed. Keys that act at once go through the inherited Key.
class HotkeysTest : public battle_screen::BattleScreen {
protected:
    void Down(KeyCode key, glm::vec2 pointer = kGroundA) { KeyFrame(key, true, pointer); }
    void Up(KeyCode key, glm::vec2 pointer = kGroundA) { KeyFrame(key, false, pointer); }
    // A frame with the key held and the pointer at `pointer`.
    void Hold(glm::vec2 pointer) {
        // No key event is sent here, so a key put down by an earlier Down stays down until its Up.
        engine.input().BeginFrame();
        engine.input().MoveMouse(pointer, 1.0f);
        engine.RunFrame(kDt);
    }
    static SpellButton& Spell(int spell) {
        return find_widget::Part<SpellButton>(Find(widgets::spell_bar::ButtonPath(spell)));
    }
    static std::string Tip() { return TextAt(widgets::canvas::kSpellTips); }
    // Where the aiming marker stands, or -999 on each axis when there is no plan or it holds no
    // marker, so a test can tell "no marker" from a real place.
    static glm::vec3 Marker() {
        GameObject* marker = Magic3Plan::_Instance ? Magic3Plan::_Instance->fire.get() : nullptr;
        return marker ? marker->transform().position() : glm::vec3(-999.0f);
    }

private:
    // One key event and one frame. The pointer is moved before the event and the frame runs last,
    // so the code handling the key already finds the pointer in place.
    void KeyFrame(KeyCode key, bool down, glm::vec2 pointer) {
        engine.input().BeginFrame();
        engine.input().MoveMouse(pointer, 1.0f);
        if (down)
            engine.input().PressKey(key);
        else
            engine.input().ReleaseKey(key);
        engine.RunFrame(kDt);
    }
};

TEST_F(HotkeysTest, TheInstantSpellKeysCastAsTheirButtonsAndAreRefusedAsThem) {
    struct Case {
        KeyCode key;
        int spell;
        int cost;
    };
    // Both costs are above the 40 energy the battle opens with, so the first loop must see each
    // key refused.
    constexpr Case kCases[] = {{Hotkeys::kBoostKey, 1, 50}, {Hotkeys::kHealKey, 2, 100}};
    Open({{"Energy", 40}});
    for (Case c : kCases) {
        SCOPED_TRACE(c.spell);
        Key(c.key);
        EXPECT_FALSE(Spell(c.spell).CD_Trigger);
        EXPECT_EQ(Tip(), texts::message::kMpLow.english);
        EXPECT_EQ(prefs::Energy.Get(), 40);
    }
    prefs::Energy.Set(300);
    // Tracks the expected balance through the loop: 300 - 50 = 250 after the boost, then 250 - 100
    // = 150 after the heal.
    int energy = 300;
    for (Case c : kCases) {
        SCOPED_TRACE(c.spell);
        Key(c.key);
        energy -= c.cost;
        EXPECT_EQ(prefs::Energy.Get(), energy);
        EXPECT_TRUE(Spell(c.spell).CD_Trigger);
        // The 250 or 150 left would still pay for a second cast, so only the cooldown can refuse
        // this press.
        Key(c.key);
        EXPECT_EQ(prefs::Energy.Get(), energy) << "a second press while cooling takes nothing";
        EXPECT_EQ(Tip(), texts::message::kSkillCooling.english);
    }
}

TEST_F(HotkeysTest, TheMeteorKeyPressesAimsWithThePointerWhileHeldAndCastsOnRelease) {
    Open({{"Energy", 300}});
    Down(Hotkeys::kMeteorKey, kGroundA);
    // The meteor costs 80: 300 - 80 = 220.
    EXPECT_EQ(prefs::Energy.Get(), 220) << "paid on the press, as the button's";
    EXPECT_FALSE(Spell(3).CD_Trigger) << "not cast before the release";
    glm::vec3 first = Marker();
    // Fatal, because the distance below would otherwise be measured from the -999 placeholder and
    // pass for no reason.
    ASSERT_NE(first, glm::vec3(-999.0f)) << "the marker shows on the press";
    Hold(kGroundB);
    glm::vec3 moved = Marker();
    // Measured over x and z alone, so a change of height does not count as following the pointer.
    EXPECT_GT(glm::length(glm::vec2(moved.x - first.x, moved.z - first.z)), 0.5f) << "the marker follows the pointer";
    Up(Hotkeys::kMeteorKey, kGroundB);
    EXPECT_TRUE(Spell(3).CD_Trigger) << "the release casts";
    ASSERT_TRUE(Magic3Plan::_Instance->par) << "the meteor falls";
    glm::vec3 meteor = Magic3Plan::_Instance->par->transform().position();
    // Released at the same point as the last Hold, so the meteor must be over the marker's last
    // place; its height is left out.
    EXPECT_NEAR(meteor.x, moved.x, 1e-3f);
    EXPECT_NEAR(meteor.z, moved.z, 1e-3f);

    // 220 energy covers another 80, so the unchanged balance and the tip both come from the
    // cooldown.
    Down(Hotkeys::kMeteorKey);
    Up(Hotkeys::kMeteorKey);
    EXPECT_EQ(prefs::Energy.Get(), 220);
    EXPECT_EQ(Tip(), texts::message::kSkillCooling.english);
}

TEST_F(HotkeysTest, TheFrostKeyIsRefusedWithTooLittleEnergyAndCastsWithEnough) {
    Open({{"Energy", 10}});
    Down(Hotkeys::kFrostKey);
    Up(Hotkeys::kFrostKey);
    EXPECT_FALSE(Spell(4).CD_Trigger);
    EXPECT_EQ(Tip(), texts::message::kMpLow.english);

    // The refused press left no cooldown behind, so the next one can cast without a wait.
    prefs::Energy.Set(300);
    Down(Hotkeys::kFrostKey);
    Up(Hotkeys::kFrostKey);
    // The frost costs 60, which the 10 energy above could not pay: 300 - 60 = 240.
    EXPECT_EQ(prefs::Energy.Get(), 240);
    EXPECT_TRUE(Spell(4).CD_Trigger);
}

TEST_F(HotkeysTest, TheMenuKeyOpensAndClosesTheUpgradesMenuAndSpellKeysWaitUnderIt) {
    Open({{"Energy", 300}});
    Key(Hotkeys::kMenuKey);
    EXPECT_TRUE(MenuShown());
    // 300 energy would pay the boost's 50, so an unchanged balance means the key was not acted on.
    Key(Hotkeys::kBoostKey);
    EXPECT_EQ(prefs::Energy.Get(), 300) << "the menu covers the spell bar";
    Key(Hotkeys::kMenuKey);
    EXPECT_FALSE(MenuShown());
}

TEST_F(HotkeysTest, TheHelpKeysShowAndHideTheOverlayAndEscapeOrAClickClosesIt) {
    Open({{"Energy", 300}});
    ASSERT_FALSE(Shown(widgets::help::kPanelPath));
    Key(KeyCode::F1);
    ASSERT_TRUE(Shown(widgets::help::kPanelPath));
    EXPECT_EQ(TextAt(widgets::help::LinePath(0)), texts::help::kBoostKey.english);
    Key(Hotkeys::kBoostKey);
    EXPECT_EQ(prefs::Energy.Get(), 300) << "the overlay takes the other keys";
    // Opened with F1 and closed with H: either key toggles the same overlay.
    Key(KeyCode::H);
    EXPECT_FALSE(Shown(widgets::help::kPanelPath));

    Key(KeyCode::H);
    Escape();
    EXPECT_FALSE(Shown(widgets::help::kPanelPath));
    EXPECT_FALSE(Shown(widgets::settings::kPanelPath)) << "Escape closed the overlay, not opened the settings";

    Key(KeyCode::F1);
    ClickAt({100.0f, 100.0f});
    EXPECT_FALSE(Shown(widgets::help::kPanelPath));
}

TEST_F(HotkeysTest, UnderTheTutorialsCanvasNoKeyActs) {
    prefs::Energy.Set(300);
    ASSERT_TRUE(engine.LoadSceneNow("GreenHand"));
    Frame(2);
    ASSERT_TRUE(Shown(widgets::tutorial::kCanvas));
    // Read again once the scene is up, so the check compares with what the tutorial starts from,
    // whatever loading it did to the 300.
    int energy = prefs::Energy.Get();
    for (KeyCode key : {KeyCode::F1, Hotkeys::kMenuKey, Hotkeys::kBoostKey, Hotkeys::kHealKey}) Key(key);
    // The meteor casts on release, so it needs the whole press and release to show that neither
    // half acts.
    Down(Hotkeys::kMeteorKey);
    Up(Hotkeys::kMeteorKey);
    EXPECT_FALSE(Shown(widgets::help::kPanelPath));
    EXPECT_FALSE(UIManager::_Instance->Main->gameObject().activeSelf());
    EXPECT_EQ(prefs::Energy.Get(), energy);
    for (int spell = 1; spell <= 4; ++spell) EXPECT_FALSE(Spell(spell).CD_Trigger) << spell;
}

}  // namespace
