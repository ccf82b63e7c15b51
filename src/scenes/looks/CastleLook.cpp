#include "scenes/looks/CastleLook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "battle/My.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "progress/Wallet.h"

namespace {

constexpr glm::vec4 kHitTint{1.0f, 0.25f, 0.15f, 1.0f};
constexpr float kHitTintAmount = 0.5f;
constexpr float kShakeUnits = 0.15f;

}  // namespace

std::string CastleLook::ShortCount(std::int64_t count) {
    if (count < kExactBelow) return std::to_string(count);
    // Millions, billions, trillions, quadrillions, quintillions: an int64 ends there.
    constexpr std::array<const char*, 5> kSuffixes = {"M", "B", "T", "Qa", "Qi"};
    std::int64_t unit = 1'000'000;
    size_t step = 0;
    while (step + 1 < kSuffixes.size() && count / unit >= 1000) {
        unit *= 1000;
        ++step;
    }
    // Three figures, cut rather than rounded, so the bar never shows more than is left.
    const std::int64_t whole = count / unit;
    const int decimals = whole >= 100 ? 0 : whole >= 10 ? 1 : 2;
    std::string text = std::to_string(whole);
    if (decimals > 0) {
        const std::int64_t fraction = (count % unit) / (unit / (decimals == 1 ? 10 : 100));
        std::string digits = std::to_string(fraction);
        text += "." + std::string(static_cast<size_t>(decimals) - digits.size(), '0') + digits;
    }
    return text + kSuffixes[step];
}

std::string CastleLook::HitPointsText(float hp, float totalHp) {
    // A castle raised by hand can hold more points than an int.
    const std::int64_t left = std::max<std::int64_t>(0, prefs::SaturateToInt64(std::ceil(hp)));
    return ShortCount(left) + " / " + ShortCount(std::max<std::int64_t>(0, prefs::SaturateToInt64(std::ceil(totalHp))));
}

void CastleLook::Start() {
    castle_ = GetComponent<My>();
    if (My* castle = castle_.get()) lastHp_ = castle->hp;
    GameObject* walls = model.get();
    if (!walls) return;
    modelHome_ = walls->transform().localPosition();
    // The castle's parts each have a material of their own, so they can be tinted alone.
    for (MeshRenderer* part : walls->GetComponentsInChildren<MeshRenderer>(true))
        if (part->sharedMaterial()) walls_.push_back({part->sharedMaterial(), part->sharedMaterial()->color()});
}

void CastleLook::Update() {
    My* castle = castle_.get();
    if (!castle) return;
    const float dt = Time::deltaTime();
    seconds_ += dt;
    // Under a hail of blows the walls still settle between two flashes.
    if (castle->hp < lastHp_ && hitLeft_ <= -kRestSeconds) hitLeft_ = kHitSeconds;
    lastHp_ = castle->hp;
    if (Text* text = label.get()) text->text = HitPointsText(castle->hp, castle->totalHp);
    hitLeft_ = std::max(-kRestSeconds, hitLeft_ - dt);
    Shake(std::max(0.0f, hitLeft_) / kHitSeconds);
}

// A quick wobble that dies away, and a red flash of the walls that fades faster still,
// so that blows in quick succession read as pulses rather than a castle turned pink.
void CastleLook::Shake(float strength) {
    if (GameObject* walls = model.get()) {
        const glm::vec3 wobble(std::sin(seconds_ * 57.0f), 0.0f, std::cos(seconds_ * 43.0f));
        walls->transform().SetLocalPosition(modelHome_ + wobble * (kShakeUnits * strength));
    }
    for (const Tinted& wall : walls_)
        wall.material->SetColor(glm::mix(wall.colour, kHitTint, kHitTintAmount * strength * strength * strength));
}
