#include "ui/UIManager.h"

#include <string>

#include "battle/GameManager.h"
#include "bridge/IosData.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

void UIManager::Awake() {
    _Instance = this;
    ScreenWidth = static_cast<float>(Engine::Current().screenWidth());
    ScreenHeight = static_cast<float>(Engine::Current().screenHeight());
}

void UIManager::ShowMessage(std::string_view message) {
    GameObject* panel = NoCoin.get();
    if (!panel) return;
    panel->SetActive(true);
    Transform& box = panel->transform();
    if (box.childCount() == 0 || box.GetChild(0).childCount() == 0) return;
    if (auto* line = box.GetChild(0).GetChild(0).gameObject().GetComponent<Text>()) line->text = std::string(message);
}

void UIManager::ShowBuyTaUI(GameObject& ga) {
    const char* debugText = nullptr;
    if (ga.CompareTag("UCell")) debugText = "买塔";
    else if (ga.CompareTag("Depot")) debugText = "仓库买塔";
    if (!debugText) return GameManager::DebugLog(ga.CompareTag("Lock") ? "锁着呢" : ga.tag());
    GameManager::DebugLog(debugText);
    if (GameObject* panel = Purchase.get()) panel->SetActive(true);
    if (GameManager* bootstrap = GameManager::_Instance.get()) bootstrap->UIitem = &ga;
}

void UIManager::OverBtn() {
    Time::SetTimeScale(1.0f);
    SceneManager::LoadScene("Game");
}

void UIManager::AdMagicBtn() {
    if (IosData* bridge = IosData::_Instance.get()) bridge->ShowVideo(kEnergyVideo);
}
