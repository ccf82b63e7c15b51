// Counts of the run that outlive scene changes, for the headless report: enemies
// released by the spawner and killed, active turrets, turret shots, their hits and
// the damage those hits did. Kept by the engine (made on first use), so each engine,
// and therefore each run or test, starts from zero.
//
// Beside the totals, what each turret did in the current battle (kills, damage, damage
// per second over the last 10 game seconds), for the information panel and the report.
// A turret is known by its object, so the turrets of a battle scene loaded again start
// from zero; a turret that never hurt an enemy has no record.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/EngineSystem.h"
#include "platform/Ref.h"
#include "platform/Time.h"

class BattleStats : public EngineSystem {
public:
    // Game seconds the damage per second of a turret looks back over.
    static constexpr int kDpsSeconds = 10;

    // What one turret did since its object was made.
    class TurretRecord {
    public:
        ObjectRef turret;
        int kills = 0;
        // The damage its hits did (capped by the hit points each enemy had left).
        double damage = 0.0;

        // Adds `amount` of damage done at game time `now` (seconds).
        void AddDamage(double amount, double now) {
            const long second = SecondOf(now);
            RollTo(second);
            perSecond_[Bucket(second)] += amount;
            damage += amount;
        }
        // Damage per second over the current game second and the nine before it: what those
        // seconds took, divided by the time they span (9 s and the part of this one gone).
        double DamagePerSecond(double now) const {
            const long second = SecondOf(now);
            double sum = 0.0;
            for (long s = std::max(0L, second - (kDpsSeconds - 1)); s <= second; ++s)
                if (s <= newestSecond_ && s > newestSecond_ - kDpsSeconds) sum += perSecond_[Bucket(s)];
            return sum / (kDpsSeconds - 1 + (now - static_cast<double>(second)));
        }

    private:
        static long SecondOf(double now) { return static_cast<long>(std::floor(std::max(0.0, now))); }
        static size_t Bucket(long second) { return static_cast<size_t>(second % kDpsSeconds); }
        // Empties the buckets of the seconds between the newest one and `second`.
        void RollTo(long second) {
            if (second <= newestSecond_) return;
            for (long s = std::max(newestSecond_ + 1, second - (kDpsSeconds - 1)); s <= second; ++s)
                perSecond_[Bucket(s)] = 0.0;
            newestSecond_ = second;
        }

        // Damage by game second, the bucket of second s at s % kDpsSeconds.
        std::array<double, kDpsSeconds> perSecond_{};
        long newestSecond_ = 0;
    };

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

    // While one lives, the hits enemies take are a projectile's of `turret` (empty when
    // the turret is unknown or gone: the hit then counts for the totals only).
    class TurretHit {
    public:
        explicit TurretHit(ObjectRef turret) : stats_(Current()), outer_(stats_.hitTurret_) {
            ++stats_.turretHits;
            ++stats_.turretHitDepth_;
            stats_.hitTurret_ = turret;
        }
        ~TurretHit() {
            --stats_.turretHitDepth_;
            stats_.hitTurret_ = outer_;
        }
        TurretHit(const TurretHit&) = delete;
        TurretHit& operator=(const TurretHit&) = delete;

    private:
        BattleStats& stats_;
        ObjectRef outer_;
    };

    // An enemy with `hp` hit points (above 0) takes `damage`; counted only inside a turret hit.
    void EnemyHurt(float damage, float hp) {
        if (turretHitDepth_ == 0) return;
        const double dealt = std::min(damage, hp);
        turretDamage += dealt;
        if (TurretRecord* record = RecordFor(hitTurret_)) record->AddDamage(dealt, Time::time());
    }
    // The enemy hurt last has no hit points left: the kill is the turret's whose hit it was.
    void EnemyKilledByHit() {
        if (turretHitDepth_ == 0) return;
        if (TurretRecord* record = RecordFor(hitTurret_)) ++record->kills;
    }

    // The record of `turret`, or null when it has not hurt an enemy yet.
    const TurretRecord* RecordOf(const ObjectRef& turret) const {
        for (const TurretRecord& record : records_)
            if (record.turret == turret) return &record;
        return nullptr;
    }

private:
    // The record of a live turret, made on its first hit in the place of a turret that is
    // gone, so the table stays as long as the most turrets a battle had at once.
    TurretRecord* RecordFor(const ObjectRef& turret) {
        if (!turret) return nullptr;
        for (TurretRecord& record : records_)
            if (record.turret == turret) return &record;
        auto gone = std::find_if(records_.begin(), records_.end(), [](const TurretRecord& r) { return !r.turret; });
        TurretRecord& record = gone != records_.end() ? *gone : records_.emplace_back();
        record = TurretRecord{};
        record.turret = turret;
        return &record;
    }

    int turretHitDepth_ = 0;
    ObjectRef hitTurret_;
    std::vector<TurretRecord> records_;
};
