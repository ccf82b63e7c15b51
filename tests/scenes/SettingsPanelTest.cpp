// The settings panel: how it opens and closes beside the other panels, and what each of
// its controls stores in the settings table.
#include <gtest/gtest.h>

#include "battle_screen.h"
#include "platform/PlayerSettings.h"
#include "platform/ui/Slider.h"

namespace battle_screen {
namespace {

// Drives the panel as a player would, with Escape and clicks on control paths, then checks the
// screen, the settings table and the flag that gives the field its input. The fixture's
// constructor opens the battle screen with no panel up, so each test first brings the panel up
// itself, by Escape or through the menu. A click is followed by a read of the table, so a choice
// has to be stored at once, with no closing or confirming step in between.
class SettingsPanelTest : public BattleScreen {
protected:
    SettingsPanelTest() { Open(); }
    bool SettingsShown() const { return Shown("Canvasui/Settings"); }
    const StoreTable& Stored() { return engine.store().settings(); }
    // True while no panel is up; the tests expect it to drop when the settings open and to come
    // back when they close.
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

TEST_F(SettingsPanelTest, EscapeClosesAnOpenPanelFirstAndTheMenusGearOpensIt) {
    OpenTab("MF");
    Escape();
    EXPECT_FALSE(MenuShown());
    EXPECT_FALSE(SettingsShown()) << "one press, one panel";
    OpenTab("CB");
    Click("Canvasui/MainMenu/Settings");
    EXPECT_FALSE(MenuShown()) << "the menu makes way";
    EXPECT_TRUE(SettingsShown());
    Click("Canvasui/Settings/Box/Close");
    EXPECT_FALSE(SettingsShown());
    EXPECT_TRUE(FieldHasAttention());
}

TEST_F(SettingsPanelTest, VolumeButtonsStepByTenWithinNoneAndFull) {
    Escape();
    Click("Canvasui/Settings/Box/Music/Plus");
    EXPECT_EQ(Stored().GetInt(setting_keys::kMusicVolume), 100) << "full stays full";
    for (int n = 0; n < 3; ++n) Click("Canvasui/Settings/Box/Music/Minus");
    EXPECT_EQ(Stored().GetInt(setting_keys::kMusicVolume), 70);
    EXPECT_EQ(TextAt("Canvasui/Settings/Box/Music/Value"), "70%");
    EXPECT_FLOAT_EQ(Find("Canvasui/Settings/Box/Music/Bar/Track").GetComponent<Slider>()->value(), 0.7f);
    // From 70, seven presses reach 0 and the last two must leave it there instead of going to -20.
    for (int n = 0; n < 9; ++n) Click("Canvasui/Settings/Box/Music/Minus");
    EXPECT_EQ(Stored().GetInt(setting_keys::kMusicVolume), 0);
    EXPECT_FALSE(Stored().HasKey(setting_keys::kMasterVolume)) << "the other volumes are left alone";
}

TEST_F(SettingsPanelTest, EachChoiceIsStoredAndLit) {
    struct Case {
        const char* path;
        const char* key;
        int stored;
    };
    // Mute and the frame cap are each pressed twice, so the second choice has to overwrite the
    // first: 1 becomes 0, and 30 becomes 0 for no limit.
    const Case cases[] = {
        {"Mute/On", setting_keys::kMute, 1},        {"Mute/Off", setting_keys::kMute, 0},
        {"FrameCap/30", setting_keys::kFrameCap, 30}, {"FrameCap/Unlimited", setting_keys::kFrameCap, 0},
        {"Vsync/Off", setting_keys::kVsync, 0},     {"Fullscreen/On", setting_keys::kFullscreen, 1},
    };
    Escape();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string path = std::string("Canvasui/Settings/Box/") + c.path;
        Click(path);
        // The fallback of -1 tells a stored 0 from a missing key, which matters for Mute/Off,
        // FrameCap/Unlimited and Vsync/Off.
        EXPECT_EQ(Stored().GetInt(c.key, -1), c.stored);
        EXPECT_TRUE(Lit(path));
    }
    EXPECT_FALSE(Lit("Canvasui/Settings/Box/FrameCap/60"));
    EXPECT_FALSE(AudioSystem::paused()) << "mute is not the sound button's global pause";
    Click("Canvasui/Settings/Box/Language/Chinese");
    EXPECT_EQ(Stored().GetString("language"), "zh");
    EXPECT_TRUE(Lit("Canvasui/Settings/Box/Language/Chinese"));
}

TEST_F(SettingsPanelTest, ItShowsWhatIsStoredAndADamagedValueAsItsDefault) {
    // Both values are written before the panel opens, so what it shows must come from the table
    // and not from a click.
    engine.store().settings().SetInt(setting_keys::kEffectsVolume, 40);
    engine.store().settings().SetString(setting_keys::kFrameCap, "fast");
    Escape();
    EXPECT_EQ(TextAt("Canvasui/Settings/Box/Effects/Value"), "40%");
    // Text under a key that needs a number lights 60, the default cap, and the log names the key
    // and the text it held.
    EXPECT_TRUE(Lit("Canvasui/Settings/Box/FrameCap/60"));
    EXPECT_TRUE(Logged("Player setting 'frame_cap' holds the text \"fast\", not a whole number; the game uses its default"));
}

}  // namespace
}  // namespace battle_screen
