// What hurt the castle in this battle: the hit points each enemy kind took from it (a
// kind's boss version apart), for the game-over panel's "what did the most damage". The
// castle's TakeDamage has one argument, the damage, so whoever hurts the castle says who
// is hitting for the length of that call (a Hitter); the castle then books the hit points
// it really lost, the overkill of the last blow left out. A kind's projectiles are
// signed by the enemy that fires them, so a shot that lands after its thrower died still
// counts for the thrower's kind.
#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "battle/EnemyManager.h"
#include "platform/Component.h"

class GameObject;

// An enemy kind (0 .. 20 in the spawner's kind order) and whether it is a boss version;
// kind -1 when the hit came from something else.
struct Attacker {
    static constexpr int kUnknown = -1;
    int kind = kUnknown;
    bool boss = false;

    bool known() const { return kind != kUnknown; }
    bool operator==(const Attacker&) const = default;
};

class CastleDamage {
public:
    // One line of the share: a kind, or (for `others`) every kind past the first ones.
    struct Share {
        Attacker who;
        bool others = false;
        double damage = 0.0;
        // Whole percents of the total; the lines of one share add up to 100.
        int percent = 0;
    };

    // While one lives, the hit points the castle loses are `who`'s.
    class Hitter {
    public:
        Hitter(CastleDamage& damage, Attacker who) : damage_(damage), outer_(damage.hitter_) { damage.hitter_ = who; }
        ~Hitter() { damage_.hitter_ = outer_; }
        Hitter(const Hitter&) = delete;
        Hitter& operator=(const Hitter&) = delete;

    private:
        CastleDamage& damage_;
        Attacker outer_;
    };

    // The castle lost `hitPoints` (nothing for zero or less): booked to the hitter.
    void Book(double hitPoints);
    double total() const { return total_; }
    // Damage of `who` so far.
    double Of(Attacker who) const;
    // The kinds that did damage, most first (on a tie the lower kind, the ordinary before
    // the boss), the first `shown` by name and the rest, with the hits of unknown
    // origin, on one line `others` (left out when empty). Empty when nothing hurt the castle.
    std::vector<Share> Shares(std::size_t shown = 3) const;

private:
    static constexpr std::size_t kKinds = EnemyManager::kEnemyKinds;
    // Per kind, ordinary and boss, and the hits of unknown origin.
    std::array<std::array<double, 2>, kKinds> byKind_{};
    double unknown_ = 0.0;
    double total_ = 0.0;
    Attacker hitter_;
};

// Carried by an enemy projectile: the kind of the enemy that fired it.
class CastleAttacker : public Component {
public:
    Attacker who;
};

namespace castle_damage {

// Who `object` is hitting for: the signature of a projectile (on it or a parent), else
// the enemy kind whose template the spawner made it from (ordinary or boss), else unknown.
Attacker AttackerOf(const GameObject& object);
// Signs the projectile `shot` with the kind of `shooter`.
void SignShot(GameObject& shot, const GameObject& shooter);

}  // namespace castle_damage
