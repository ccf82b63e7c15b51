#include "ui/UIManager.h"

#include <string>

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

void UIManager::OverBtn() {
    Time::SetTimeScale(1.0f);
    SceneManager::LoadScene("Game");
}

void UIManager::AdMagicBtn() {
    if (IosData* bridge = IosData::_Instance.get()) bridge->ShowVideo(kEnergyVideo);
}
