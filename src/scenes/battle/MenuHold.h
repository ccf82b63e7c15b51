// Holds the battle while the Upgrades menu or the settings are open, unless the player
// turned the setting "Hold the battle while a menu is open" off. The hold is the game
// clock's pause, the one the speed bar's "Pause" sets, not the time scale: the win
// panel's stop and restart of time neither end it nor are undone by it. The player's
// own pause outlives it: paused before the menu, still paused after; running, running
// again. A pause let go while held (the key P) says what happens after: the game runs
// once the menu closes. The speed bar shows the player's own pause, so "Paused" does
// not come up for the hold. The tutorial's own hold (the time scale) does not depend
// on this.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class StoreTable;

namespace game_settings {
inline constexpr const char* kMenuHold = "menu_hold";
}  // namespace game_settings

class MenuHold : public Component {
public:
    // The panels whose being open holds the battle.
    std::vector<ObjectRef> menus;

    // The setting stored in `settings`: on unless 0; a value other than 0 or 1 reads as
    // on, with a warning.
    static bool ReadSetting(const StoreTable& settings);

    // The player's own pause, the hold apart, for the battle canvas `part` is on.
    static bool PlayerPaused(const GameObject& part);
    // Holds or lets go as the menus and the setting now stand; a menu calls it the
    // moment it opens or closes, and the settings panel when a setting changes, so no
    // frame of the battle runs behind them.
    void Refresh();

    void Awake() override;
    void Update() override;

private:
    bool AnyMenuOpen() const;
    void FollowSettings();
    void KeepPlayersChoice();

    bool wanted_ = true;
    bool holding_ = false;
    bool playerPaused_ = false;
    const StoreTable* settings_ = nullptr;
    uint64_t settingsVersion_ = 0;
};

// Tells its MenuHold when the panel it sits on opens or closes.
class MenuHoldWatch : public Component {
public:
    Ref<MenuHold> hold;

    void OnEnable() override;
    void OnDisable() override;
};

// Puts the hold on `canvas`, watching `menus`.
void HoldBattleWhileOpen(GameObject& canvas, const std::vector<GameObject*>& menus);
