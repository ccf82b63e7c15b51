#include "turrets/Bullets6.h"

#include <cmath>
#include <cstddef>

#include "platform/Random.h"

namespace {
// The bounce waits this long after a hit.
constexpr double kBounceDelay = 0.01;
}  // namespace

void Bullets6::Arrived() {
    if (HitCurrentTarget()) StartCoroutine(Shoot12345());
}

void Bullets6::DisBull() { HitCurrentTarget(); }

bool Bullets6::HitCurrentTarget() {
    if (!target) return false;
    ReleaseTarget();
    const Turret6* turret = FiringTurret();
    if (!turret) return false;
    // (10 − i) tenths of Harm, multiplied before dividing so whole tenths stay exact.
    const float share = std::trunc(turret->Harm * static_cast<float>(10 - i) / 10.0f);
    Hurt(*target, DamageFor(share));
    CountHit();
    return true;
}

Routine Bullets6::Shoot12345() {
    co_await WaitSeconds{kBounceDelay};
    if (i < iMax) {
        ForgetHitTarget();
        if (!enemys.empty()) {
            move = true;
            ++i;
            target = enemys[static_cast<size_t>(Random::Range(0, static_cast<int>(enemys.size())))];
            StartCoroutine(Shoot());
            co_return;
        }
    }
    RemoveAfterHit();
}

// The index moves on after every test, so an entry right after a removed one stays.
void Bullets6::ForgetHitTarget() {
    for (size_t n = 0; n < enemys.size(); ++n)
        if (enemys[n] == target) enemys.erase(enemys.begin() + static_cast<std::ptrdiff_t>(n));
}
