// The battle screen's own keys, each standing for a control the player could press
// instead: Q the boost and E the heal (a click on their buttons), R the meteor and T
// the frost (key down is the press on the button, the aim marker follows the pointer
// while the key is held, key up is the release that casts), U the Upgrades menu (opens
// it, or closes it when open), F1 or H the help overlay (shows or hides it). The keys
// do nothing while the tutorial's canvas shows, and only the help keys act while the
// overlay is open. The spell keys and U are not taken while a panel covers the screen
// (the settings, the end-of-battle panels, and, for the spells, the Upgrades menu),
// as a click could not reach their buttons then.
#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Ref.h"

class SpellButton;

class Hotkeys : public Component {
public:
    static constexpr KeyCode kBoostKey = KeyCode::Q;
    static constexpr KeyCode kHealKey = KeyCode::E;
    static constexpr KeyCode kMeteorKey = KeyCode::R;
    static constexpr KeyCode kFrostKey = KeyCode::T;
    static constexpr KeyCode kMenuKey = KeyCode::U;
    static constexpr std::array kHelpKeys{KeyCode::F1, KeyCode::H};

    // The help overlay the help keys show and hide.
    ObjectRef help;

    void Start() override;
    void Update() override;

private:
    // The tutorial's canvas, in the tutorial's battle only.
    ObjectRef tutorialCanvas_;
    // The aimed spell whose key is held, and that key: its release is still to come.
    Ref<SpellButton> aiming_;
    KeyCode aimKey_ = KeyCode::None;

    bool Swallowed() const;
    void ReadKeys();
    void ToggleHelp() const;
    void MenuKey() const;
    void SpellKeys();
    void StartAim(int spell, KeyCode key);
    void KeepAiming();
};
