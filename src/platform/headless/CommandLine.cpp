/*
 * Turns the program's arguments into a CommandLine and settles the defaults that depend on the
 * environment or a script. Parse goes through the arguments once, has the number parsers check
 * each numeric value, and then tests the combinations of options; bad input leaves it as a
 * UsageError. DefaultStorePath and RunSeed are called separately, and RunSeed relies on the
 * seedGiven flag that Parse sets.
 */
#include "platform/headless/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

// Past this a frame's game time hits the clock's cap at any frame rate worth having.
constexpr double kMostSpeed = 16.0;

double ParseNumber(const std::string& option, const std::string& text, double min) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "1.5x" stops early and is refused, and so is an empty text.
    // from_chars also accepts "inf" and "nan", which is why isfinite is tested. The minimum itself
    // is allowed.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < min)
        throw UsageError(option + ": '" + text + "' is not a valid number");
    return value;
}

uint64_t ParseSeed(const std::string& text) {
    uint64_t value = 0;
    // For an unsigned type from_chars takes no minus sign, so "-1" is refused, as is a number
    // beyond 64 bits.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw UsageError("--seed: '" + text + "' is not a whole number");
    return value;
}

int ParseLevel(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1)
        throw UsageError("--until-level: '" + text + "' is not a level (1 or more)");
    return value;
}

}  // namespace

const char* CommandLine::Usage() {
    // This text is separate from the chain of options in Parse, so a new option needs an entry in
    // both.
    return "usage: gatehold [options]            play in a window\n"
           "       gatehold --headless [options] run without a window and print a JSON report\n"
           "options:\n"
           "  --scene NAME        first scene (default: the game's first scene)\n"
           "  --seconds S         simulated seconds to run (unscaled)\n"
           "  --dt S              fixed frame time of headless runs (default 1/60)\n"
           "  --speed N           game speed to start at, as the speed buttons set it (default 1)\n"
           "  --seed N            random seed\n"
           "  --store PATH        the settings database (default: " "$XDG_DATA_HOME/gatehold/settings.db)\n"
           "  --memory-store      keep settings in memory only\n"
           "  --data DIR          data folder (default: data/ next to the executable, else\n"
           "                      share/gatehold/ of the prefix it is installed in)\n"
           "  --script FILE       scenario script (timed input and host callbacks)\n"
           "  --report FILE|-     where the JSON report goes (headless default: standard output;\n"
           "                      a window run writes one only when asked)\n"
           "  --screenshot FILE   write a PNG of the window after --seconds, then exit\n"
           "  --no-host           run without a host application\n"
           "  --autoplay          (headless) the autoplay player plays, seeded by --seed\n"
           "  --autoplay-log FILE (autoplay) one CSV line per level begun, held or lost\n"
           "  --until-level N     (autoplay) end the run once level N is held\n"
           "  --monkey            (headless) random taps, drags and keys all over the screen\n"
           "  --trace-frames      (headless) write \"frame N\" on standard error after each frame\n"
           "  --record FILE       write the session's input as a script that replays it\n"
           "  --help              this text\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop does not read it as an option. The next argument is
        // taken whatever it looks like: "--scene --headless" names a scene "--headless".
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        // Options are handled from left to right, and a repeated one with a value keeps the last.
        // --help only sets its flag, so a wrong option after it still throws.
        if (a == "--headless") cl.headless = true;
        else if (a == "--help" || a == "-h") cl.help = true;
        else if (a == "--no-host") cl.noHost = true;
        else if (a == "--memory-store") cl.memoryStore = true;
        else if (a == "--monkey") cl.monkey = true;
        else if (a == "--trace-frames") cl.traceFrames = true;
        else if (a == "--record") cl.record = value();
        else if (a == "--scene") cl.scene = value();
        else if (a == "--seconds") cl.seconds = ParseNumber(a, value(), 0.0);
        else if (a == "--dt") {
            // The lower limit keeps the frame time above zero; the upper one is checked on the
            // next line, so the range is 0.000001 to 1 second.
            cl.dt = ParseNumber(a, value(), 1e-6);
            if (cl.dt > 1.0) throw UsageError("--dt: at most 1 second");
        } else if (a == "--speed") {
            cl.speed = ParseNumber(a, value(), 0.0);
            // ParseNumber lets its minimum through, so a speed of 0 has to be refused here.
            if (cl.speed <= 0.0 || cl.speed > kMostSpeed) throw UsageError("--speed: above 0, at most 16");
        } else if (a == "--seed") {
            cl.seed = ParseSeed(value());
            // Set only after the seed has parsed. It lets RunSeed tell a given seed, whatever its
            // value, from none.
            cl.seedGiven = true;
        } else if (a == "--store") cl.store = value();
        else if (a == "--data") cl.data = value();
        else if (a == "--script") cl.script = value();
        else if (a == "--report") cl.report = value();
        else if (a == "--screenshot") cl.screenshot = value();
        else if (a == "--autoplay") cl.autoplay = true;
        else if (a == "--autoplay-log") cl.autoplayLog = value();
        else if (a == "--until-level") cl.untilLevel = ParseLevel(value());
        else throw UsageError("unknown option '" + a + "'");
    }
    // These checks wait until all arguments are read, so the order does not matter: "--until-level
    // 5 --autoplay --headless" passes although --autoplay comes second.
    if ((!cl.autoplayLog.empty() || cl.untilLevel) && !cl.autoplay)
        throw UsageError("--autoplay-log and --until-level go with --autoplay");
    if (cl.autoplay && !cl.headless) throw UsageError("--autoplay plays headless: add --headless");
    if (cl.monkey && !cl.headless) throw UsageError("--monkey plays headless: add --headless");
    if (cl.monkey && cl.autoplay) throw UsageError("--monkey and --autoplay both play: give one");
    // An empty scene looks the same whether the option was left out or given an empty name, so the
    // arguments themselves are searched for it.
    if (cl.scene.empty() && std::find(args.begin(), args.end(), "--scene") != args.end())
        throw UsageError("--scene: empty name");
    return cl;
}

std::string DefaultStorePath() {
    namespace fs = std::filesystem;
    fs::path base;
    // A variable that is set but empty counts as unset and passes to the next choice. With only
    // HOME=/home/player the result is /home/player/.local/share/gatehold/settings.db. The path is
    // only put together here; no folder is created.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) base = fs::path(home) / ".local/share";
    else base = fs::current_path();
    return (base / "gatehold" / "settings.db").string();
}

uint64_t RunSeed(const CommandLine& cl, const ScenarioScript& script) {
    // The command line wins over the script's seed. With neither, the seed is 1, so runs without a
    // seed all start from the same one.
    if (cl.seedGiven) return cl.seed;
    return script.seed().value_or(1);
}
