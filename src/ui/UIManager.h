// The battle scene's interface singleton: it owns the panels other components open
// (the game-over panel, the one-line message panel, the boss banner), restarts the
// battle after a defeat, opens the purchase panel for a clicked slot and asks the host
// for the rewarded video that grants energy.
#pragma once
#include <string_view>

#include "battle/SceneInstance.h"
#include "platform/Component.h"
#include "platform/Message.h"
#include "platform/Ref.h"

class UIManager : public Component {
public:
    // Rewarded video number of the energy button.
    static constexpr int kEnergyVideo = 1;

    static inline SceneInstance<UIManager> _Instance;
    // Turret information panel (see UPickup for its layout).
    ObjectRef Reinforce;
    // Turret purchase panel: its buttons buy a turret for GameManager's UIitem.
    ObjectRef Purchase;
    // Game-over panel: child 1 holds the countdown image, its child 0 the countdown text.
    ObjectRef Over;
    // Message panel: showing a message activates it and sets the text of its first grandchild.
    ObjectRef NoCoin;
    // Boss warning banner, shown by the spawner.
    ObjectRef BoosAnima;
    float ScreenWidth = 0.0f;
    float ScreenHeight = 0.0f;
    // Cell-slot level: "TurretNums" − 3.
    int PTLV = 0;

    void Awake() override;
    // Shows one short message ("Short Coins", "Can't sell"...) on the message panel.
    void ShowMessage(std::string_view message);
    // A click on slot `ga`: an unlocked cell ("UCell") or a warehouse slot ("Depot")
    // opens the purchase panel and makes `ga` the slot the next purchase goes to; a
    // locked or any other slot does nothing.
    void ShowBuyTaUI(GameObject& ga);
    // Restarts the battle: time runs again and the scene "Game" is loaded.
    void OverBtn();
    // Asks the host for the rewarded video that grants energy.
    void AdMagicBtn();

    MESSAGE_HANDLERS(ON_MESSAGE(UIManager, OverBtn), ON_MESSAGE(UIManager, AdMagicBtn))
};
