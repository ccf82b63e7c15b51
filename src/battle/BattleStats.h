// Counts of the run that outlive scene changes, for the headless report: enemies
// released by the spawner and killed, active turrets, turret shots, their hits and
// the damage those hits did. Kept by the engine (made on first use), so each engine,
// and therefore each run or test, starts from zero.
#pragma once
#include <algorithm>

#include "platform/Engine.h"
#include "platform/EngineSystem.h"

class BattleStats : public EngineSystem {
public:
    int enemiesSpawned = 0;
    int enemiesKilled = 0;
    // Turret objects active now (their components are enabled in an active object).
    int turretsActive = 0;
    // Turret projectiles created since the start.
    int shots = 0;
    // "TakeDamage" messages sent by turret projectiles.
    int turretHits = 0;
    // For each turret hit an enemy took: the smaller of the damage and its hit points before it.
    double turretDamage = 0.0;

    // The counts of the current engine.
    static BattleStats& Current() { return Engine::Current().System<BattleStats>(); }

    // While one lives, the hits enemies take are a turret projectile's.
    class TurretHit {
    public:
        TurretHit() : stats_(Current()) {
            ++stats_.turretHits;
            ++stats_.turretHitDepth_;
        }
        ~TurretHit() { --stats_.turretHitDepth_; }
        TurretHit(const TurretHit&) = delete;
        TurretHit& operator=(const TurretHit&) = delete;

    private:
        BattleStats& stats_;
    };

    // An enemy with `hp` hit points (above 0) takes `damage`; counted only inside a turret hit.
    void EnemyHurt(float damage, float hp) {
        if (turretHitDepth_ > 0) turretDamage += std::min(damage, hp);
    }

private:
    int turretHitDepth_ = 0;
};
