// The layer of the battle canvas the floating damage numbers go in: an empty child put
// before every other widget of the canvas, so that a number never covers a panel, a
// hint, a counter or the tutorial's cards (those draw later, on top). It sits with the
// player's choice of how hits are shown, read from the settings table at start and
// followed when it changes, and with the merged numbers still taking hits.
#pragma once
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "platform/Component.h"
#include "platform/Ref.h"

class StoreTable;
class TextController;

// How hits are shown: a number for every hit; the hits one enemy takes within
// kMergeSeconds summed into one number that follows it; none.
enum class DamageNumberMode { EveryHit = 0, Merged = 1, Off = 2 };

namespace game_settings {
inline constexpr const char* kDamageNumbers = "damage_numbers";
}  // namespace game_settings

class DamageNumberLayer : public Component {
public:
    static constexpr std::string_view kName = "DamageNumbers";
    // How long after its first hit a merged number still takes the enemy's hits.
    static constexpr double kMergeSeconds = 0.3;

    // The canvas's child the numbers are attached to.
    ObjectRef layer;

    // The mode stored in `settings`; a value it cannot use reads as every hit, with a warning.
    static DamageNumberMode ReadMode(const StoreTable& settings);
    // The layer component on `canvas`, or null (numbers then go on the canvas itself).
    static DamageNumberLayer* Of(const GameObject* canvas);

    DamageNumberMode mode() const { return mode_; }
    // The merged number still taking the hits of `owner`, or null.
    TextController* OpenNumberOf(const GameObject& owner) const;
    // `number` takes the hits of `owner` for the next kMergeSeconds.
    void OpenMerge(const GameObject& owner, TextController& number);

    void Awake() override;
    void Update() override;

private:
    struct Merge {
        Ref<TextController> number;
        double closesAt = 0.0;
    };
    static uint64_t KeyOf(const GameObject& owner);
    void FollowSettings();
    void DropClosedMerges();

    DamageNumberMode mode_ = DamageNumberMode::EveryHit;
    const StoreTable* settings_ = nullptr;
    uint64_t settingsVersion_ = 0;
    std::unordered_map<uint64_t, Merge> merges_;
};

// Puts the layer on `canvas` as its next child: call before the canvas's widgets are made.
void BuildDamageNumberLayer(GameObject& canvas);
