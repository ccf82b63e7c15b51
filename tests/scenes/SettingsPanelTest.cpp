// The settings panel: how it opens and closes beside the other panels, and what each of
// its controls stores in the settings table.
#include <gtest/gtest.h>

#include "battle_screen.h"
#include "enemies/DamageNumberLayer.h"
#include "names/MainMenuWidgets.h"
#include "names/SettingsWidgets.h"
#include "platform/PlayerSettings.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/ui/Slider.h"
#include "scenes/battle/MenuHold.h"

namespace battle_screen {
namespace {

namespace settings = widgets::settings;
using settings::ControlPath;

// Googletest builds a new fixture object for each test, so every test body starts after its own
// Open() in the constructor and none depends on the order of the others.
class SettingsPanelTest : public BattleScreen {
protected:
    SettingsPanelTest() { Open(); }
    bool SettingsShown() const { return Shown(settings::kPanelPath); }
    // Gives a const reference, not a copy, so each call after a click sees what the panel has just
    // written. Tests that plant a value go through engine.store().settings() instead.
    const StoreTable& Stored() { return engine.store().settings(); }
    // True while the field takes the touches: the tests expect it false with the settings open and
    // true again once they close.
    bool FieldHasAttention() const { return AndroidTouch::_Instance->UIBool; }
};

TEST_F(SettingsPanelTest, EscapeOpensItWhenNoPanelIsOpenAndClosesItAgain) {
    Escape();
    EXPECT_TRUE(SettingsShown());
    EXPECT_FALSE(FieldHasAttention()) << "the field does not pan under the panel";
    Escape();
    EXPECT_FALSE(SettingsShown());
    EXPECT_TRUE(FieldHasAttention());
}

// Escape does one thing per press. With the menu open it closes the menu and must not go on to
// open the settings, so the menu has to be opened again before its gear can be clicked.
TEST_F(SettingsPanelTest, EscapeClosesAnOpenPanelFirstAndTheMenusGearOpensIt) {
    OpenTab(widgets::main_menu::kSpellsTab);
    Escape();
    EXPECT_FALSE(MenuShown());
    EXPECT_FALSE(SettingsShown()) << "one press, one panel";
    OpenTab(widgets::main_menu::kCastleTab);
    Click(widgets::main_menu::kSettingsPath);
    EXPECT_FALSE(MenuShown()) << "the menu makes way";
    EXPECT_TRUE(SettingsShown());
    Click(settings::kClosePath);
    EXPECT_FALSE(SettingsShown());
    EXPECT_TRUE(FieldHasAttention());
}

TEST_F(SettingsPanelTest, VolumeButtonsStepByTenWithinNoneAndFull) {
    Escape();
    // The volume starts at full, so this press tries the upper limit: the result must be 100, not
    // 110.
    Click(ControlPath(settings::kMusic, settings::kPlus));
    EXPECT_EQ(Stored().GetInt(setting_keys::kMusicVolume), 100) << "full stays full";
    // Three steps of ten down from 100 give 70, which the text must show as a percentage.
    for (int n = 0; n < 3; ++n) Click(ControlPath(settings::kMusic, settings::kMinus));
    EXPECT_EQ(Stored().GetInt(setting_keys::kMusicVolume), 70);
    EXPECT_EQ(TextAt(ControlPath(settings::kMusic, settings::kValue)), "70%");
    // The slider works in a fraction from 0 to 1, so a stored 70 must appear as 0.7. The float
    // comparison allows for rounding.
    const std::string track = widgets::Under(ControlPath(settings::kMusic, settings::kBar), "Track");
    EXPECT_FLOAT_EQ(Find(track).GetComponent<Slider>()->value(), 0.7f);
    // Seven presses take 70 down to 0, and the last two must leave it there instead of reaching
    // -20.
    for (int n = 0; n < 9; ++n) Click(ControlPath(settings::kMusic, settings::kMinus));
    EXPECT_EQ(Stored().GetInt(setting_keys::kMusicVolume), 0);
    // Asks for the key and not its value, because a default written by mistake would look the same
    // as an untouched setting.
    EXPECT_FALSE(Stored().HasKey(setting_keys::kMasterVolume)) << "the other volumes are left alone";
}

TEST_F(SettingsPanelTest, EachChoiceIsStoredAndLit) {
    // One click and its result: the button named by row and choice must leave the number `stored`
    // under `key`.
    struct Case {
        std::string_view row;
        std::string_view choice;
        const char* key;
        int stored;
    };
    // The cases run in order in one open panel, so a later case on the same row replaces the
    // earlier choice. The number is not the button's position: Merged stores 1, Off stores 2 and
    // EveryHit stores 0.
    const Case cases[] = {
        {settings::kMute, settings::kOn, setting_keys::kMute, 1},
        {settings::kMute, settings::kOff, setting_keys::kMute, 0},
        {settings::kFrameCap, settings::kCap30, setting_keys::kFrameCap, 30},
        {settings::kFrameCap, settings::kUnlimited, setting_keys::kFrameCap, 0},
        {settings::kVsync, settings::kOff, setting_keys::kVsync, 0},
        {settings::kFullscreen, settings::kOn, setting_keys::kFullscreen, 1},
        {settings::kDamageNumbers, settings::kMerged, game_settings::kDamageNumbers, 1},
        {settings::kDamageNumbers, settings::kOff, game_settings::kDamageNumbers, 2},
        {settings::kDamageNumbers, settings::kEveryHit, game_settings::kDamageNumbers, 0},
        {settings::kMenuHold, settings::kOff, game_settings::kMenuHold, 0},
    };
    Escape();
    for (const Case& c : cases) {
        const std::string path = ControlPath(c.row, c.choice);
        SCOPED_TRACE(path);
        Click(path);
        // No case expects -1, so a key that was never written fails here and cannot pass for a
        // stored 0.
        EXPECT_EQ(Stored().GetInt(c.key, -1), c.stored);
        EXPECT_TRUE(Lit(path));
    }
    // The last frame cap chosen above was Unlimited, so the 60 button, lit by default, must have
    // gone dark.
    EXPECT_FALSE(Lit(ControlPath(settings::kFrameCap, settings::kCap60)));
    EXPECT_FALSE(AudioSystem::paused()) << "mute is not the sound button's global pause";
    // The language is checked apart from the table because it is stored as text, while a Case
    // holds a whole number.
    Click(ControlPath(settings::kLanguage, settings::kChinese));
    EXPECT_EQ(Stored().GetString("language"), "zh");
    EXPECT_TRUE(Lit(ControlPath(settings::kLanguage, settings::kChinese)));
}

TEST_F(SettingsPanelTest, ItShowsWhatIsStoredAndADamagedValueAsItsDefault) {
    // Both values are planted before the panel opens, so what it shows must come from the table
    // and not from a click.
    engine.store().settings().SetInt(setting_keys::kEffectsVolume, 40);
    engine.store().settings().SetString(setting_keys::kFrameCap, "fast");
    Escape();
    EXPECT_EQ(TextAt(ControlPath(settings::kEffects, settings::kValue)), "40%");
    // The text "fast" cannot be read as a number, so the row falls back to its default of 60, and
    // the log names the key and the text it found.
    EXPECT_TRUE(Lit(ControlPath(settings::kFrameCap, settings::kCap60)));
    EXPECT_TRUE(Logged("Player setting 'frame_cap' holds the text \"fast\", not a whole number; the game uses its default"));
}

// The battle's own choices are read when a battle starts: a new battle shows numbers
// and holds the menu as the player last chose.
TEST_F(SettingsPanelTest, TheBattlesChoicesAreReadBackByTheNextBattle) {
    // Both choices differ from what a battle uses by default, so finding them after the reload
    // shows that they were read from the table.
    Escape();
    Click(ControlPath(settings::kDamageNumbers, settings::kMerged));
    Click(ControlPath(settings::kMenuHold, settings::kOff));
    SceneManager::LoadScene("Game");
    Frame(2);
    // Looked up only after the new scene has had its frames, since a layer found earlier would
    // belong to the old battle.
    const DamageNumberLayer* layer = DamageNumberLayer::Of(GameObject::Find(widgets::kCanvas));
    // An assertion that ends the test, because the next line reads through the pointer.
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->mode(), DamageNumberMode::Merged);
    Escape();
    EXPECT_TRUE(Lit(ControlPath(settings::kDamageNumbers, settings::kMerged)));
    EXPECT_TRUE(Lit(ControlPath(settings::kMenuHold, settings::kOff)));
    EXPECT_FALSE(Lit(ControlPath(settings::kMenuHold, settings::kOn)));
    EXPECT_FALSE(Time::paused()) << "the settings open, and the battle runs";
}

}  // namespace
}  // namespace battle_screen
