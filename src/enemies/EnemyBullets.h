// An enemy projectile that homes in on the castle along an arc and hurts it on
// arrival. The firing enemy sends "SetTarget" (the castle) and "SetHarm" (the damage);
// their order does not matter, the damage is read only on arrival.
#pragma once
#include "names/Messages.h"
#include "platform/Component.h"
#include "platform/Message.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class EnemyBullets : public Component {
public:
    ObjectRef target;
    float speed = 10.0f;
    // Distance to the target when the flight began.
    float distanceToTarget = 0.0f;
    bool move = true;
    int Harm = 0;

    // Starts the flight to `_target`; a missing target removes the projectile.
    void SetTarget(ObjectRef _target);
    void SetHarm(int harm);
    // Hurts the castle by Harm; the projectile stays where it stopped for half a second.
    void DisBull();

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::enemy_projectile, EnemyBullets, SetTarget),
                     ON_NAMED_MESSAGE(messages::enemy_projectile, EnemyBullets, SetHarm),
                     ON_NAMED_MESSAGE(messages::enemy_projectile, EnemyBullets, DisBull))

private:
    Routine Fly();
};
