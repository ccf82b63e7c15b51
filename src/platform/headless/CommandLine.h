// The engine's command line of the gatehold executable (see README.md), and the options a
// front end adds to it.
#pragma once
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/ScenarioScript.h"

struct CommandLine;

// An option a front end adds to the engine's (the game's own, say). It is read in the
// same pass as the engine's rather than from the arguments the engine leaves over: only
// then does an option that takes a value swallow the next argument the same way whoever
// declares it, and the first fault in a line is the one reported.
struct CommandLineOption {
    std::string name;       // "--until-level"
    std::string valueName;  // empty: a flag; else what the usage text calls its value ("N")
    std::string help;       // the rest of its usage line
    std::function<void(const std::string& value)> read;  // a flag reads ""; throws UsageError
};

// What a front end adds: its options, listed after the engine's in the usage text, and
// its check of how they go with the engine's, run once every option is read (after the
// engine's checks of the run's length and the window, before those of --monkey and
// --scene, so that of several faults the one reported stays the same).
struct CommandLineExtension {
    std::vector<CommandLineOption> options;
    std::function<void(const CommandLine&)> check;  // throws UsageError; may be empty
};

struct CommandLine {
    bool headless = false;
    bool help = false;
    std::string scene;          // empty: the game's first scene
    std::optional<double> seconds;
    double dt = 1.0 / 60.0;
    double speed = 1.0;         // the player's game speed the run starts at
    uint64_t seed = 1;
    bool seedGiven = false;
    std::string store;          // empty: the default path in the user's data folder
    std::string data;           // empty: next to the executable or installed
    std::string script;
    std::string report;         // "-": standard output; empty: standard output headless, none in a window
    std::string screenshot;     // desktop: write a PNG after `seconds`
    bool noHost = false;        // run without a host application
    bool memoryStore = false;   // keep settings in memory only
    bool monkey = false;        // headless: careless random input (soak runs)
    bool traceFrames = false;   // headless: "frame N" on standard error after each frame
    std::string record;         // a script of the session's input goes there

    // Throws UsageError on an unknown or malformed option, the engine's or the extension's.
    static CommandLine Parse(const std::vector<std::string>& args, const CommandLineExtension& extension = {});
    static std::string Usage(const CommandLineExtension& extension = {});
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the settings database goes when --store is not given, by the XDG base directory
// rules: $XDG_DATA_HOME/gatehold/settings.db, else $HOME/.local/share/gatehold/settings.db
// (a relative value of either is ignored), else the same under the account's home folder.
// `note` says why when it is not the usual place; without any home folder `path` is
// empty and `note` says what to do instead.
struct StoreLocation {
    std::string path;
    std::string note;
};
StoreLocation DefaultStoreLocation(const char* xdgDataHome, const char* home, const std::string& accountHome);
// The same from the process's environment and the user database.
StoreLocation DefaultStoreLocation();
// DefaultStoreLocation().path.
std::string DefaultStorePath();

// The run's random seed: --seed, else the script's seed line (a recording's), else 1.
uint64_t RunSeed(const CommandLine& cl, const ScenarioScript& script);
