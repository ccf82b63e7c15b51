/*
 * Ties the autoplay options to the engine's command-line parser. GameCommandLine hands over a
 * callback per option, which stores its value in the caller's GameOptions, and a check that reads
 * those values beside the engine's own; a bad value or combination throws UsageError.
 */
#include "app/GameOptions.h"

#include <charconv>
#include <utility>
#include <vector>

namespace {

// The whole text must be the number: "12" gives 12, while "", "12x", "0" and a number too large
// for an int throw.
int ParseLevel(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1)
        throw UsageError("--until-level: '" + text + "' is not a level (1 or more)");
    return value;
}

void CheckWithEngineOptions(const GameOptions& game, const CommandLine& cl) {
    if ((!game.autoplayLog.empty() || game.untilLevel) && !game.autoplay)
        throw UsageError("--autoplay-log and --until-level go with --autoplay");
    if (game.autoplay && !cl.headless) throw UsageError("--autoplay plays headless: add --headless");
    if (game.autoplay && cl.monkey) throw UsageError("--monkey and --autoplay both play: give one");
}

}  // namespace

CommandLineExtension GameCommandLine(GameOptions& into) {
    // The callbacks outlive this call, so they hold a copied pointer to the caller's object.
    GameOptions* game = &into;
    std::vector<CommandLineOption> options{
        {"--autoplay", "", "(headless) the autoplay player plays, seeded by --seed",
         [game](const std::string&) { game->autoplay = true; }},
        {"--autoplay-log", "FILE", "(autoplay) one CSV line per level begun, held or lost",
         [game](const std::string& path) { game->autoplayLog = path; }},
        {"--until-level", "N", "(autoplay) end the run once level N is held",
         [game](const std::string& level) { game->untilLevel = ParseLevel(level); }}};
    return {std::move(options), [game](const CommandLine& cl) { CheckWithEngineOptions(*game, cl); }};
}
