// The settings panel "Settings" over the battle screen: master, music and effects volume
// (buttons "Minus" and "Plus" in steps of 10 %, a bar and the value), mute, the frame
// cap (30, 60, unlimited), vsync, fullscreen, the interface language, English or
// Chinese, how damage numbers show (every hit, merged, off) and whether the battle holds
// while a menu is open. Every change is stored at once in the store's settings table, which the
// front ends and the labels follow. The sound button's global pause is not touched:
// mute is the player's own.
//
// It opens from the gear "Settings" of the main menu (which closes the menu) and with
// Escape when no panel is open; Escape or its button "Close" closes it. The battlefield
// does not pan while it is open. docs/interface.md lists its controls by path.
#pragma once
#include <array>

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class GameObject;
class Image;
class PictureSet;
class Slider;
class Text;
class UIManager;

class SettingsPanel : public Component {
public:
    // The volume rows: master, music, effects.
    struct VolumeRow {
        const char* key = nullptr;
        Ref<Slider> bar;
        Ref<Text> value;
    };
    // A lit-or-unlit button standing for one value of a setting.
    struct Choice {
        const char* key = nullptr;
        int value = 0;
        Ref<Image> face;
    };
    std::array<VolumeRow, 3> volumes;
    std::vector<Choice> choices;

    void OnEnable() override;
    void Update() override;

    // Hides the panel and gives the battlefield its attention back (not to a fallen castle's).
    void Close();
    // Steps a volume setting by `step` percent, kept within 0..100.
    void StepVolume(const char* key, int step);
    // Stores `value` under `key` of the settings table (the language through TextTable).
    void Set(const char* key, int value);

private:
    void Show();
};

// Builds the panel on `canvas`, hidden, puts the gear on the main menu, and has Escape
// open the panel when no other panel is open. Returns the panel.
GameObject& BuildSettingsPanel(GameObject& canvas, UIManager& manager);

namespace pictures {

inline constexpr const char* kGear = "gear";

void RegisterSettingsPictures(PictureSet& set);

}  // namespace pictures
