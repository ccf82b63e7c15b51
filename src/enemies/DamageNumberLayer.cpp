/*
 * Holds the display mode and a map from each enemy to the merged number opened for it. Update
 * first follows the settings, then removes merges that have closed. Between two updates a closed
 * entry can still be in the map, so OpenNumberOf checks the closing time itself.
 */
#include "enemies/DamageNumberLayer.h"

#include <string>

#include "enemies/TextController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Store.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"

DamageNumberMode DamageNumberLayer::ReadMode(const StoreTable& settings) {
    const int stored = settings.GetInt(game_settings::kDamageNumbers, static_cast<int>(DamageNumberMode::EveryHit));
    // The range check relies on the modes being numbered 0 to 2 without gaps, with EveryHit first
    // and Off last.
    if (stored >= static_cast<int>(DamageNumberMode::EveryHit) && stored <= static_cast<int>(DamageNumberMode::Off))
        return static_cast<DamageNumberMode>(stored);
    settings.ReportUnusable(game_settings::kDamageNumbers, "0 (every hit), 1 (merged) or 2 (off)");
    return DamageNumberMode::EveryHit;
}

DamageNumberLayer* DamageNumberLayer::Of(const GameObject* canvas) {
    return canvas ? canvas->GetComponent<DamageNumberLayer>() : nullptr;
}

TextController* DamageNumberLayer::OpenNumberOf(const GameObject& owner) const {
    auto found = merges_.find(KeyOf(owner));
    if (found == merges_.end() || found->second.closesAt <= Time::time()) return nullptr;
    return found->second.number.get();
}

void DamageNumberLayer::OpenMerge(const GameObject& owner, TextController& number) {
    // Replaces an earlier entry of the same owner. The window is not extended by later hits:
    // opened at 10.0 s, it takes hits until just before 10.3 s.
    merges_[KeyOf(owner)] = {&number, Time::time() + kMergeSeconds};
}

void DamageNumberLayer::Awake() { FollowSettings(); }

void DamageNumberLayer::Update() {
    FollowSettings();
    DropClosedMerges();
}

uint64_t DamageNumberLayer::KeyOf(const GameObject& owner) {
    const SlotId id = ObjectRef(&owner).id();
    // Generation in the upper half, slot index in the lower: generation 2 and index 5 give
    // 0x200000005.
    return (static_cast<uint64_t>(id.generation) << 32) | id.index;
}

void DamageNumberLayer::FollowSettings() {
    const StoreTable& settings = Engine::Current().store().settings();
    // Both are compared, since another table could carry the same version number.
    if (settings_ == &settings && settingsVersion_ == settings.version()) return;
    settings_ = &settings;
    settingsVersion_ = settings.version();
    mode_ = ReadMode(settings);
}

void DamageNumberLayer::DropClosedMerges() {
    const double now = Time::time();
    // Entries whose number is already gone are dropped early too.
    std::erase_if(merges_, [now](const auto& entry) { return entry.second.closesAt <= now || !entry.second.number; });
}

void BuildDamageNumberLayer(GameObject& canvas) {
    GameObject& layer = GameObject::Create(std::string(DamageNumberLayer::kName), &canvas);
    RectTransform::Of(layer).StretchToFillParent();
    canvas.AddComponent<DamageNumberLayer>().layer = &layer;
}
