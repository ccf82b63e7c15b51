// The autoplay player (`gatehold --headless --autoplay`): plays the game as a reasonable
// player would, with nothing but a player's means.
//
// What it sees (autoplay/Sight.h): the battle screen as drawn - the coin and energy
// counters, which panels are open and the prices, levels and requirements they show,
// the cells of the shop bar (locked or not, the card and its level), the spell buttons
// (cooling or not, their cost), the enemies where they stand on the field and where
// they are drawn - and the run's report fields (level, castle hit points, counters).
// What it cannot see: the game's objects behind the screen (turret statistics, enemy
// hit points or kinds, the tables, the store), and nothing it does calls into them.
//
// What it does: clicks, presses and releases on the battle screen's controls, played
// through the scenario script's input path (ScriptPlayer), one move at a time, with a
// pause to think between moves. It plays the tutorial's steps as they are offered, presses
// its "Start" once it shows, closes messages, claims the win panel's reward
// without the video, waits out the game-over countdown, casts spells (SpellCaster.h) and
// buys (Shopper.h). A countdown that stands still (the win panel of a level reached
// after the castle fell stops the game's time) gets the restart button; a battle whose
// time stands still with no panel open ends the run with an error in the report. Its
// choices depend only on what it saw and on its seed, so a run is the same for the
// same seed.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>

#include "autoplay/LevelLog.h"
#include "autoplay/Move.h"
#include "autoplay/Shopper.h"
#include "autoplay/SpellCaster.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/ScenarioScript.h"
#include "platform/headless/ScriptPlayer.h"

namespace autoplay {

struct AutoPlayOptions {
    uint64_t seed = 1;
    // Where the level log goes (LevelLog.h); none: no log.
    std::ostream* log = nullptr;
    // The run ends once this level is held; none: it ends with the run's seconds.
    std::optional<int> untilLevel;
};

class AutoPlayer : public FrameInput {
public:
    explicit AutoPlayer(const AutoPlayOptions& options);
    ~AutoPlayer() override;

    bool Play(Engine& engine, double seconds, std::string& error) override;
    bool Done() const override;

private:
    struct Playing;

    std::optional<Move> Decide(const Sight& sight, double seconds);
    // The tutorial's next step once it is on offer: its page, its hint's button, or the
    // control under the mask (the steps come in a fixed order).
    std::optional<Move> PlayTutorial(const Sight& sight);
    // Waits out the game-over countdown; a clock that stands still gets the restart button.
    std::optional<Move> WaitForRestart(const Sight& sight, double seconds);
    bool StandsStill(Engine& engine, const Sight& sight, double seconds);
    // One frame of the move under way; false with `error` when its input failed.
    bool Continue(Engine& engine, double seconds, std::string& error);

    AutoPlayOptions options_;
    Shopper shopper_;
    SpellCaster caster_;
    LevelLog log_;
    std::unique_ptr<Playing> playing_;
    double nextThink_ = 0.0;
    // The tutorial's steps taken.
    size_t tutorialSteps_ = 0;
    // The game-over clock as last seen, and since when it has read that.
    std::optional<float> overClock_;
    double overClockSince_ = 0.0;
    // The game time as last seen, when it last moved, and whether it stopped for good.
    double lastGameTime_ = -1.0;
    double movedAt_ = 0.0;
    bool stoodStill_ = false;
};

}  // namespace autoplay
