#include "turrets/Bullets4.h"

#include "platform/Random.h"

namespace {
// The damage of an instant kill: more than any enemy's hit points.
constexpr float kInstantKill = 9999999.0f;
}  // namespace

void Bullets4::DisBull() {
    ReleaseTarget();
    // The kill chance is the last-created reaper's; only the plain hit needs the firing one.
    const int roll = Random::Range(0, 101);
    if (Turret4::_Instance.values().SecKill > static_cast<float>(roll)) {
        if (target) Hurt(*target, kInstantKill);
    } else {
        const Turret4* turret = FiringTurret();
        if (!turret) return;
        if (target) Hurt(*target, DamageFor(turret->Harm));
    }
    if (target) CountHit();
    PlaySound("t4-2");
    RemoveAfterHit();
}
