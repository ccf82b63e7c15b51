// The design of the four soldier kinds (Enemy7 to Enemy10): every attack strikes a
// blow, and an enemy with a projectile template fires a projectile as well, so it
// hurts the castle twice per attack.
#pragma once
#include "enemies/EnemyBase.h"

class ProjectileMeleeEnemy : public EnemyBase {
public:
    std::array<ObjectRef, 3>& Color = looks_;

    void Attack() override;
};
