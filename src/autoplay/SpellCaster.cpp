#include "autoplay/SpellCaster.h"

#include <string>

namespace autoplay {

namespace {

enum Spell { kBoost = 0, kHeal = 1, kMeteor = 2, kFrost = 3 };
// The radius of the meteor's and the frost's ring on the ground.
constexpr float kSpellRadius = 4.0f;
// Fewer enemies than this in the ring are not worth an aimed spell.
constexpr int kWorthACrowd = 3;
// The boost is cast when at least this many enemies are on the field.
constexpr int kWorthABoost = 6;
constexpr double kHealBelow = 0.5;
// While the castle is below this share, the heal's energy is kept back.
constexpr double kKeepHealBelow = 0.75;
constexpr const char* kNames[] = {"boost", "heal", "meteor", "frost"};

}  // namespace

Crowd DensestCrowd(const std::vector<EnemySight>& enemies, float radius) {
    Crowd best;
    for (const EnemySight& centre : enemies) {
        if (!centre.onScreen) continue;
        Crowd crowd;
        glm::vec2 sum{0.0f};
        for (const EnemySight& other : enemies) {
            glm::vec2 apart{other.ground.x - centre.ground.x, other.ground.z - centre.ground.z};
            if (!other.onScreen || glm::dot(apart, apart) > radius * radius) continue;
            ++crowd.size;
            sum += other.screen;
        }
        crowd.screen = sum / static_cast<float>(crowd.size);
        if (crowd.size > best.size) best = crowd;
    }
    return best;
}

std::optional<Move> SpellCaster::Next(const Sight& sight) {
    if (sight.enemies.empty() || sight.castleTotalHp <= 0.0) return std::nullopt;
    auto affordable = [&](int spell, int keep) {
        const SpellSight& button = sight.spells[spell];
        return button.ready && button.cost > 0 && sight.energy >= button.cost + keep;
    };
    double health = sight.castleHp / sight.castleTotalHp;
    if (health < kHealBelow && affordable(kHeal, 0)) return Cast(kHeal, std::nullopt);
    int keep = health < kKeepHealBelow && sight.spells[kHeal].ready ? sight.spells[kHeal].cost : 0;
    Crowd crowd = DensestCrowd(sight.enemies, kSpellRadius);
    if (crowd.size >= kWorthACrowd) {
        if (affordable(kMeteor, keep)) return Cast(kMeteor, crowd.screen);
        if (affordable(kFrost, keep)) return Cast(kFrost, crowd.screen);
    }
    if (static_cast<int>(sight.enemies.size()) >= kWorthABoost && affordable(kBoost, keep))
        return Cast(kBoost, std::nullopt);
    return std::nullopt;
}

std::optional<Move> SpellCaster::Cast(int spell, std::optional<glm::vec2> aim) {
    ++casts_;
    std::string what = std::string("cast the ") + kNames[spell];
    return aim ? Aim(paths::Spell(spell), *aim, what) : Click(paths::Spell(spell), what);
}

}  // namespace autoplay
