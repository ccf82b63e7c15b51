/*
 * Turns the program's arguments into a checked set of run options, and settles two defaults that
 * depend on more than the arguments: where the settings database goes and which random seed a run
 * uses. Parse reads the arguments in one pass, handing names it does not know to the extension,
 * and then checks the rules that span several options. Faults in the arguments leave as a
 * UsageError. The store location is worked out from plain values by one overload, which the other
 * feeds from the environment and the user database.
 */
#include "platform/headless/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <pwd.h>
#include <unistd.h>

namespace {

// Past this a frame's game time hits the clock's cap at any frame rate worth having.
constexpr double kMostSpeed = 16.0;
// The runner counts its frames and times them as frame number x frame length: past 2^53
// frames neither is exact any more (and the count overflows soon after).
constexpr double kMostFrames = 9007199254740992.0;

// The whole text must be consumed, so "5s" and an empty string are refused. The parser accepts
// "inf" and "nan", hence the separate test for finite values.
double ParseNumber(const std::string& option, const std::string& text, double min) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < min)
        throw UsageError(option + ": '" + text + "' is not a valid number");
    return value;
}

// Six significant digits, for messages only: 1/60 reads 0.0166667.
std::string FormatNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Parsed as an unsigned integer rather than through ParseNumber, because a double cannot hold each
// 64-bit seed exactly. A minus sign or a value past 64 bits is refused.
uint64_t ParseSeed(const std::string& text) {
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw UsageError("--seed: '" + text + "' is not a whole number");
    return value;
}

// The pointer refers into the extension's own list and is valid only as long as that list is.
const CommandLineOption* FindOption(const CommandLineExtension& extension, const std::string& name) {
    for (const auto& option : extension.options)
        if (option.name == name) return &option;
    return nullptr;
}

// "  --name VALUE" padded to the column where the engine's descriptions start.
std::string UsageLine(const CommandLineOption& option) {
    std::string line = "  " + option.name + (option.valueName.empty() ? "" : " " + option.valueName);
    // "  --until-level N" has 17 characters and is padded to 22; a longer name still gets one
    // space before its help.
    line.resize(std::max<size_t>(line.size() + 1, 22), ' ');
    return line + option.help + "\n";
}

}  // namespace

std::string CommandLine::Usage(const CommandLineExtension& extension) {
    std::string text =
        "usage: gatehold [options]            play in a window\n"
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
        "  --monkey            (headless) random taps, drags and keys all over the screen\n"
        "  --trace-frames      (headless) write \"frame N\" on standard error after each frame\n"
        "  --record FILE       write the session's input as a script that replays it\n";
    for (const auto& option : extension.options) text += UsageLine(option);
    return text + "  --help              this text\n";
}

// A repeated option overwrites the earlier value. Reading does not stop at --help, so a bad
// argument after it still throws.
CommandLine CommandLine::Parse(const std::vector<std::string>& args, const CommandLineExtension& extension) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop index on, so call it at most once per option. The next argument is taken
        // whatever it looks like: "--scene --headless" names a scene "--headless".
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        // The engine's names are compared first, so an extension option that shares one of them is
        // not reached.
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
            // The lower bound also keeps the frame count division after the loop away from zero.
            cl.dt = ParseNumber(a, value(), 1e-6);
            if (cl.dt > 1.0) throw UsageError("--dt: at most 1 second");
        } else if (a == "--speed") {
            cl.speed = ParseNumber(a, value(), 0.0);
            if (cl.speed <= 0.0 || cl.speed > kMostSpeed) throw UsageError("--speed: above 0, at most 16");
        } else if (a == "--seed") {
            cl.seed = ParseSeed(value());
            cl.seedGiven = true;
        } else if (a == "--store") cl.store = value();
        else if (a == "--data") cl.data = value();
        else if (a == "--script") cl.script = value();
        else if (a == "--report") cl.report = value();
        else if (a == "--screenshot") cl.screenshot = value();
        else if (const CommandLineOption* option = FindOption(extension, a))
            option->read(option->valueName.empty() ? std::string() : value());
        else throw UsageError("unknown option '" + a + "'");
    }
    // Checked after the loop because --dt may follow --seconds. For example, 1e10 seconds at 1e-6
    // make 1e16 frames, above the limit of about 9e15.
    if (cl.seconds && *cl.seconds / cl.dt > kMostFrames)
        throw UsageError("--seconds: " + FormatNumber(*cl.seconds) + " seconds of " + FormatNumber(cl.dt) +
                         "-second frames are more frames than a run can count (9007199254740992)");
    if (!cl.screenshot.empty() && cl.headless)
        throw UsageError("--screenshot takes a picture of the window: drop --headless");
    if (extension.check) extension.check(cl);
    if (cl.monkey && !cl.headless) throw UsageError("--monkey plays headless: add --headless");
    // An empty scene also means that none was chosen, so the arguments are searched to tell an
    // empty name from an absent option.
    if (cl.scene.empty() && std::find(args.begin(), args.end(), "--scene") != args.end())
        throw UsageError("--scene: empty name");
    return cl;
}

namespace {

// The home folder of the account running the game, from the user database.
std::string AccountHome() {
    // Holds the strings that the entry points to; if it is too small the call fails and the result
    // is empty.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is reported as success with a null result, so both are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
    return found->pw_dir;
}

bool Absolute(const char* path) { return path && path[0] == '/'; }
// An unset variable and an empty one count as the same.
bool Given(const char* value) { return value && *value; }

std::string InDataHome(const std::filesystem::path& dataHome) {
    return (dataHome / "gatehold" / "settings.db").string();
}

}  // namespace

// Depends on its arguments alone. With XDG_DATA_HOME "data" and HOME "/home/u", the path is under
// /home/u/.local/share and the note says that "data" was ignored. An absolute XDG_DATA_HOME wins
// at once, with no note.
StoreLocation DefaultStoreLocation(const char* xdgDataHome, const char* home, const std::string& accountHome) {
    if (Absolute(xdgDataHome)) return {InDataHome(xdgDataHome), ""};
    std::string because;
    if (Given(xdgDataHome)) because = "XDG_DATA_HOME '" + std::string(xdgDataHome) + "' is not an absolute path and is ignored, ";
    std::string homeFolder;
    if (Absolute(home)) {
        homeFolder = home;
    } else {
        // Recorded even when the account's home folder then serves, so that the note explains the
        // unusual place.
        because += Given(home) ? "HOME '" + std::string(home) + "' is not an absolute path" : "HOME is not set";
        if (Absolute(accountHome.c_str())) homeFolder = accountHome;
    }
    // Here the text ends with the clause about HOME, so the sentence can go on from it.
    if (homeFolder.empty())
        return {"", because + " and the account has no home folder: give the settings a place with --store PATH, "
                              "or keep them in memory with --memory-store"};
    std::string path = InDataHome(std::filesystem::path(homeFolder) / ".local/share");
    // The separator is left over when only XDG_DATA_HOME was at fault and HOME was usable.
    if (because.ends_with(", ")) because.resize(because.size() - 2);
    return {path, because.empty() ? "" : because + "; the settings are in " + path};
}

StoreLocation DefaultStoreLocation() {
    return DefaultStoreLocation(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), AccountHome());
}

std::string DefaultStorePath() { return DefaultStoreLocation().path; }

uint64_t RunSeed(const CommandLine& cl, const ScenarioScript& script) {
    // The flag tells an explicit "--seed 1" from the default of 1, which a script's seed line may
    // replace.
    if (cl.seedGiven) return cl.seed;
    return script.seed().value_or(1);
}
