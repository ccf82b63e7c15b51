#include "autoplay/LevelLog.h"

#include "platform/Engine.h"

namespace autoplay {

namespace {

// Report fields copied into every line, in the order of the header.
constexpr const char* kCounters[] = {"castle_hp", "castle_total_hp", "coin", "energy", "enemies_spawned",
                                     "enemies_killed", "turret_damage", "shots"};

}  // namespace

LevelLog::LevelLog(std::ostream* out) : out_(out) {
    if (!out_) return;
    // Damage and seconds in full, not rounded to six digits.
    out_->precision(12);
    *out_ << Header() << "\n";
}

const char* LevelLog::Header() {
    return "event,game_seconds,level,castle_hp,castle_total_hp,coin,energy,enemies_spawned,enemies_killed,"
           "turret_damage,shots,cells,turrets,turret_levels,spent_turrets,spent_castle,spent_spells,purchases,casts,"
           "game_overs";
}

// A new battle scene starts its first level afresh; a fallen castle's level neither
// ends nor goes on until the battle is reloaded.
void LevelLog::Watch(Engine& engine, const Spending& spending, int casts) {
    if (engine.sceneLoads() != sceneLoads_) {
        sceneLoads_ = engine.sceneLoads();
        current_.reset();
        fallen_ = false;
    }
    std::optional<double> level = ReportNumber(engine, "level");
    // The spawner reads level 0 until it has entered the stored level.
    if (!level || *level < 1 || engine.activeScene() != "Game") return;
    int now = static_cast<int>(*level);
    if (!fallen_ && current_ && ReportNumber(engine, "castle_hp").value_or(1.0) <= 0.0) {
        fallen_ = true;
        ++gameOvers_;
        Write(engine, "lost", *current_, spending, casts);
    }
    if (fallen_ || current_ == now) return;
    if (current_) {
        Write(engine, "end", *current_, spending, casts);
        highestHeld_ = std::max(highestHeld_.value_or(*current_), *current_);
    }
    current_ = now;
    Write(engine, "start", now, spending, casts);
}

void LevelLog::Write(Engine& engine, const char* event, int level, const Spending& spending, int casts) {
    if (!out_) return;
    std::ostream& out = *out_;
    out << event << "," << engine.clock().time << "," << level;
    for (const char* counter : kCounters) out << "," << ReportNumber(engine, counter).value_or(0.0);
    Sight sight = Look(engine);
    int cells = 0, turrets = 0, levels = 0;
    for (const CellSight& cell : sight.cells) {
        cells += cell.unlocked ? 1 : 0;
        turrets += cell.kind != 0 ? 1 : 0;
        levels += cell.kind != 0 ? cell.level : 0;
    }
    out << "," << cells << "," << turrets << "," << levels;
    for (long coins : spending.coins) out << "," << coins;
    out << "," << spending.purchases << "," << casts << "," << gameOvers_ << "\n";
}

}  // namespace autoplay
