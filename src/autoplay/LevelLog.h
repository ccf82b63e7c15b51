// The autoplay run's log, one CSV line per level event, for tools/balance.py:
//   start  a level begins (also the first level of every battle scene)
//   end    a level is held: the next one begins
//   lost   the castle falls during the level
// Each line gives, in this order: event, game_seconds (played so far), level, the
// report's castle_hp, castle_total_hp, coin, energy, enemies_spawned, enemies_killed,
// turret_damage and shots at that moment, then cells (unlocked), turrets (on cells) and
// turret_levels (their levels added up), and what the player has done so far:
// spent_turrets, spent_castle, spent_spells (coins), purchases, casts, game_overs.
#pragma once
#include <optional>
#include <ostream>

#include "autoplay/Shopper.h"
#include "autoplay/Sight.h"

class Engine;

namespace autoplay {

class LevelLog {
public:
    // `out` may be null: the events are then only counted.
    explicit LevelLog(std::ostream* out);

    // Reads the report each frame and writes the events that happened since the last.
    void Watch(Engine& engine, const Spending& spending, int casts);
    // The highest level held so far (ended with the castle standing), none before.
    std::optional<int> highestHeld() const { return highestHeld_; }
    int gameOvers() const { return gameOvers_; }

    static const char* Header();

private:
    void Write(Engine& engine, const char* event, int level, const Spending& spending, int casts);

    std::ostream* out_;
    int sceneLoads_ = -1;
    std::optional<int> current_;
    std::optional<int> highestHeld_;
    bool fallen_ = false;
    int gameOvers_ = 0;
};

}  // namespace autoplay
