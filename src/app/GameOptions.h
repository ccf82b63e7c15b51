// The game's own options on the gatehold command line, those of the autoplay player
// (src/autoplay/AutoPlayer.h). The engine's parser reads them beside its own options and
// lists them in its usage text; the engine knows nothing of what they mean.
#pragma once
#include <optional>
#include <string>

#include "platform/headless/CommandLine.h"

struct GameOptions {
    bool autoplay = false;          // headless: the autoplay player plays the game
    std::string autoplayLog;        // autoplay: one CSV line per level event goes there
    std::optional<int> untilLevel;  // autoplay: the run ends once this level is held
};

// The game's options and their checks against the engine's, for CommandLine::Parse and
// CommandLine::Usage; parsing writes into `into`, which must outlive the extension.
CommandLineExtension GameCommandLine(GameOptions& into);
