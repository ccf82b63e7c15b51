#include "battle/GameManager.h"

#include <string>

#include "config/ConfigError.h"
#include "config/DataCtrl.h"
#include "platform/Debug.h"
#include "platform/Input.h"
#include "platform/ui/Text.h"
#include "progress/KavrelPlayerprefs.h"
#include "progress/PrefKeys.h"

bool GameManager::DebugOn() {
    GameManager* manager = _Instance.get();
    return manager && manager->DebugSwitch;
}

void GameManager::DebugLog(std::string_view text) {
    if (DebugOn()) Debug::Log(text);
}

void GameManager::DebugLogWarning(std::string_view text) {
    if (DebugOn()) Debug::LogWarning(text);
}

int GameManager::EnergyCap(int bigCB, int baseLimit) {
    return static_cast<int>((static_cast<float>(bigCB) / 100.0f + 1.0f) * static_cast<float>(baseLimit));
}

float GameManager::DamageFactor(int bigCB, int multiplying) {
    return static_cast<float>(bigCB) / 100.0f + 1.0f + static_cast<float>(multiplying) / 100.0f;
}

void GameManager::Awake() {
    _Instance = this;
    // A table that cannot be read stops the bootstrap here. The battle scene still
    // opens (the spawner reports that it has no levels) rather than the game dying.
    try {
        DataCtrl::Instance().LoadAllCfg();
    } catch (const ConfigError& error) {
        Debug::LogError(std::string("the configuration tables could not be loaded: ") + error.what());
    }
}

void GameManager::Update() {
    ShowCoins();
    ShowEnergy();
    RecomputeDamageMultipler();
    LogFirstT2OnW();
}

void GameManager::ShowCoins() {
    if (Text* label = CoinText.get()) label->text = std::to_string(prefs::Coin.Get());
}

void GameManager::ShowEnergy() {
    int cap = EnergyCap(prefs::BigCB.Get(), prefs::MFLVNum.Get());
    if (prefs::Energy.Get() >= cap) prefs::Energy.Set(cap);
    if (Text* label = EnergyText.get()) label->text = std::to_string(prefs::Energy.Get()) + "/" + std::to_string(cap);
}

// The damage spell's boost joins the factor once the spell exists in the scene; until
// one is registered the factor keeps its value.
void GameManager::RecomputeDamageMultipler() {
    DebugLog("Magic1._Instance: Null");
}

void GameManager::LogFirstT2OnW() {
    if (!DebugOn() || !Input::GetKeyDown(KeyCode::W)) return;
    try {
        std::vector<int32_t> ids = KavrelPlayerprefs::GetIntArray("T2");
        if (!ids.empty()) Debug::Log("T2" + std::to_string(ids.front()));
    } catch (const PrefsFormatError& error) {
        Debug::LogWarning(error.what());
    }
}
