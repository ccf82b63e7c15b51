/*
 * Copies the number template, places it at the owner's projected position plus the offset, then
 * sets its text and attaches it to the canvas. The text helpers only format values and touch
 * nothing in the scene.
 */
#include "enemies/DamageNumber.h"

#include <cstdio>

#include "battle/GameManager.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "ui/AndroidTouch.h"

GameObject* DamageNumber::Show(glm::vec3 ownerPosition, const std::string& text, bool logPlacement) const {
    if (!AndroidTouch::FieldHasAttention() || !prefabs) return nullptr;
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    GameObject& number = Instantiate(prefabs, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const glm::vec3 onScreen = camera->WorldToScreenPoint(ownerPosition);
    number.transform().SetPosition(onScreen + offset);
    if (logPlacement) {
        GameManager::DebugLog("物体转化后的屏幕坐标" + VectorText(onScreen));
        GameManager::DebugLog("Text控件的屏幕坐标" + VectorText(number.transform().position()));
    }
    if (Text* label = number.GetComponentInChildren<Text>(true)) label->text = text;
    if (canvas) number.transform().SetParent(&canvas->transform(), true);
    return &number;
}

std::string DamageNumber::RealText(float damage) {
    char buffer[32];
    // The sign is turned, so damage 12.5 shows as "-12.5"; seven digits also hide float noise, as
    // 0.1f gives "-0.1".
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(-damage));
    return buffer;
}

std::string DamageNumber::VectorText(glm::vec3 v) {
    char buffer[96];
    // Very large coordinates are cut off at the buffer's end, not written past it.
    std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return buffer;
}
