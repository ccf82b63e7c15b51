/*
 * Takes over the game clock's pause while a watched panel is open and puts the player's own pause
 * back afterwards. Refresh compares the wanted state with holding_ and acts only on a change; it
 * is reached each frame from Update, and at once from MenuHoldWatch when a panel is enabled or
 * disabled.
 */
#include "scenes/battle/MenuHold.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Store.h"
#include "platform/Time.h"

bool MenuHold::ReadSetting(const StoreTable& settings) {
    const int stored = settings.GetInt(game_settings::kMenuHold, 1);
    if (stored != 0 && stored != 1) settings.ReportUnusable(game_settings::kMenuHold, "0 (off) or 1 (on)");
    return stored != 0;
}

bool MenuHold::PlayerPaused(const GameObject& part) {
    const MenuHold* hold = part.GetComponentInParent<MenuHold>();
    return hold && hold->holding_ ? hold->playerPaused_ : Time::paused();
}

void MenuHold::Refresh() {
    FollowSettings();
    const bool hold = wanted_ && AnyMenuOpen();
    // Only a change passes; a second call while held would otherwise save the hold's own pause as
    // the player's.
    if (hold == holding_) return;
    holding_ = hold;
    if (hold) {
        playerPaused_ = Time::paused();
        Time::SetPaused(true);
    } else {
        Time::SetPaused(playerPaused_);
    }
}

void MenuHold::Awake() { FollowSettings(); }

void MenuHold::Update() {
    // Must come first: if the pause was let go and Refresh then ends the hold, it would restore a
    // stale playerPaused_.
    KeepPlayersChoice();
    Refresh();
}

bool MenuHold::AnyMenuOpen() const {
    for (const ObjectRef& menu : menus)
        if (const GameObject* panel = menu.get(); panel && panel->activeInHierarchy()) return true;
    return false;
}

void MenuHold::FollowSettings() {
    const StoreTable& settings = Engine::Current().store().settings();
    // Both are compared because another table could carry the same version number. Unchanged
    // settings are not read again, so an unusable value is not reported every frame.
    if (settings_ == &settings && settingsVersion_ == settings.version()) return;
    settings_ = &settings;
    settingsVersion_ = settings.version();
    wanted_ = ReadSetting(settings);
}

// The pause let go while held (the speed bar's button or key) is the player's: the
// battle stays held and runs once the menus close.
void MenuHold::KeepPlayersChoice() {
    if (!holding_ || Time::paused()) return;
    playerPaused_ = false;
    Time::SetPaused(true);
}

void MenuHoldWatch::OnEnable() {
    if (MenuHold* menuHold = hold.get()) menuHold->Refresh();
}

void MenuHoldWatch::OnDisable() {
    if (MenuHold* menuHold = hold.get()) menuHold->Refresh();
}

void HoldBattleWhileOpen(GameObject& canvas, const std::vector<GameObject*>& menus) {
    MenuHold& hold = canvas.AddComponent<MenuHold>();
    for (GameObject* menu : menus) {
        if (!menu) continue;
        hold.menus.emplace_back(menu);
        menu->AddComponent<MenuHoldWatch>().hold = &hold;
    }
}
