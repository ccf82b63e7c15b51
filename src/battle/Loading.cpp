#include "battle/Loading.h"

#include "names/Messages.h"
#include "platform/SceneManager.h"
#include "progress/PrefKeys.h"

void Loading::Start() {
    if (prefs::greenhand.Get() != 0) {
        Invoke(messages::loading::Loda, kWaitSeconds);
        return;
    }
    // Stored before the tutorial opens, so a launch after an interrupted tutorial goes to the battle.
    prefs::greenhand.Set(1);
    Invoke(messages::loading::LodaGreenHands, kWaitSeconds);
}

void Loading::Loda() { SceneManager::LoadScene("Game"); }

void Loading::LodaGreenHands() { SceneManager::LoadScene("GreenHand"); }
