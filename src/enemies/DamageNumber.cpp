/*
 * Turns a hit into a floating number on the canvas. ShowHit follows the mode of the canvas's
 * layer: it adds the damage to an open merged number, or has Show place a new copy and then gives
 * that copy's TextController the numeric damage. A canvas without a layer component gets a number
 * for every hit. Show repeats the attention and mode checks, so it also holds when called
 * directly.
 */
#include "enemies/DamageNumber.h"

#include <cstdio>

#include "battle/GameManager.h"
#include "enemies/DamageNumberLayer.h"
#include "enemies/TextController.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "ui/AndroidTouch.h"

GameObject* DamageNumber::ShowHit(const GameObject& owner, float damage, bool logPlacement) const {
    DamageNumberLayer* layer = DamageNumberLayer::Of(canvas.get());
    const DamageNumberMode mode = layer ? layer->mode() : DamageNumberMode::EveryHit;
    if (mode == DamageNumberMode::Off || !AndroidTouch::FieldHasAttention()) return nullptr;
    if (mode == DamageNumberMode::Merged) {
        // Without an open number this falls through, and the new number made below opens the next
        // merge.
        if (TextController* open = layer->OpenNumberOf(owner)) {
            open->AddHit(damage);
            return &open->gameObject();
        }
    }
    GameObject* number = Show(owner.transform().position(), RealText(damage), logPlacement);
    TextController* mover = number ? number->GetComponent<TextController>() : nullptr;
    if (!mover) return number;
    mover->SetTotal(damage);
    // Merged can only have come from an existing layer, so `layer` is not null here.
    if (mode == DamageNumberMode::Merged) {
        mover->Follow(owner);
        layer->OpenMerge(owner, *mover);
    }
    return number;
}

GameObject* DamageNumber::Show(glm::vec3 ownerPosition, const std::string& text, bool logPlacement) const {
    if (!AndroidTouch::FieldHasAttention() || !prefabs) return nullptr;
    DamageNumberLayer* layer = DamageNumberLayer::Of(canvas.get());
    if (layer && layer->mode() == DamageNumberMode::Off) return nullptr;
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    GameObject& number = Instantiate(prefabs, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const glm::vec3 onScreen = camera->WorldToScreenPoint(ownerPosition);
    // The offset is added after projection, so it stays the same on screen however far away the
    // owner stands.
    number.transform().SetPosition(onScreen + offset);
    if (logPlacement) {
        GameManager::DebugLog("物体转化后的屏幕坐标" + VectorText(onScreen));
        GameManager::DebugLog("Text控件的屏幕坐标" + VectorText(number.transform().position()));
    }
    if (Text* label = number.GetComponentInChildren<Text>(true)) label->text = text;
    if (TextController* mover = number.GetComponent<TextController>()) mover->AnchorAt(ownerPosition, offset, *camera);
    // A layer component whose layer object is gone falls back to the canvas; with neither, the
    // copy stays without a parent.
    GameObject* parent = layer && layer->layer ? layer->layer.get() : canvas.get();
    if (parent) number.transform().SetParent(&parent->transform(), true);
    return &number;
}

std::string DamageNumber::RealText(float damage) {
    char buffer[32];
    // %.7g drops trailing zeros: 12.5 becomes "-12.5" and 10 becomes "-10".
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(-damage));
    return buffer;
}

std::string DamageNumber::VectorText(glm::vec3 v) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return buffer;
}
