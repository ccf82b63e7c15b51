#include "enemies/EnemyBullets.h"

#include "enemies/BattleLinks.h"
#include "enemies/HomingStep.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/Time.h"

namespace {
// How long a projectile that has arrived stays before it is removed.
constexpr float kLingerSeconds = 0.5f;
}  // namespace

void EnemyBullets::SetTarget(ObjectRef _target) {
    target = _target;
    if (!target) {
        Destroy(&gameObject());
        return;
    }
    distanceToTarget = glm::distance(transform().position(), target->transform().position());
    StartCoroutine(Fly());
}

void EnemyBullets::SetHarm(int harm) { Harm = harm; }

Routine EnemyBullets::Fly() {
    // The flight takes its first step in the routine phase, once the firing enemy has
    // sent the damage too: a shot fired from within the arrival radius would otherwise
    // land before it knows its damage.
    co_await NextFrame{};
    while (move) {
        // A castle that is gone takes the projectile with it, without damage.
        const GameObject* castle = target.get();
        if (!castle) {
            Destroy(&gameObject());
            co_return;
        }
        if (HomingStep::Advance(transform(), castle->transform().position(), distanceToTarget, speed,
                                Time::deltaTime())) {
            move = false;
            DisBull();
        }
        co_await NextFrame{};
    }
}

void EnemyBullets::DisBull() {
    battle_links::HurtCastle(target.get(), static_cast<float>(Harm), gameObject());
    Destroy(&gameObject(), kLingerSeconds);
}
