// Entry point: parses the command line and runs the headless or the desktop front end.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "autoplay/AutoPlayer.h"
#include "bridge/DesktopHost.h"
#include "platform/ClipCatalog.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/headless/CommandLine.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/InputRecorder.h"
#include "platform/headless/Monkey.h"
#include "platform/headless/RunReport.h"
#include "scenes/GameContent.h"
#if GATEHOLD_HAS_DESKTOP
#include "platform/desktop/DesktopApp.h"
#endif

namespace {

namespace fs = std::filesystem;

// Where the data folder may be when --data does not say: data/ next to the executable (a
// build folder), then the game's folder of the install prefix the executable sits in
// (bin/ -> share/gatehold/), so an installed or moved prefix finds its own data.
std::vector<fs::path> DataFolderPlaces(const char* argv0) {
    // The executable's real path comes from the /proc link, so starting through a symlink still
    // finds the folder beside the real file. If that link cannot be read, argv0 is resolved
    // against the current directory instead.
    std::error_code ec;
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0);
    fs::path dir = exe.parent_path();
    // For an executable in /opt/game/bin, the first place is /opt/game/bin/data. The second is
    // normalised as text only, so its ".." parts are folded without the folder having to exist.
    return {dir / "data", (dir / GATEHOLD_INSTALLED_DATA).lexically_normal()};
}

// The separator goes in front of a name once something has been written: "a" and "b" give "a, b",
// and an empty list gives an empty string.
std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// The first place holding the game's tables; empty (after one message naming every
// place looked in) when there is none.
std::string FindDataFolder(const CommandLine& cl, const char* argv0) {
    // A folder given with --data replaces the default places, so a wrong one is reported and never
    // silently swapped for another folder.
    std::vector<fs::path> places = cl.data.empty() ? DataFolderPlaces(argv0) : std::vector<fs::path>{cl.data};
    std::vector<std::string> looked;
    for (const auto& place : places) {
        std::error_code ec;
        // The error_code overload makes a missing or unreadable place count as "not here", so the
        // search goes on instead of throwing.
        if (fs::is_directory(place / "Cfg", ec)) return place.string();
        looked.push_back(place.string());
    }
    std::fprintf(stderr, "gatehold: no data folder (a folder with the game's Cfg/ tables) in %s%s\n",
                 JoinNames(looked).c_str(), cl.data.empty() ? "; give one with --data DIR" : "");
    return {};
}

// Opens the settings database for this run only (a second game on it is refused); false
// (after a message) when it cannot be used.
bool OpenStore(Engine& engine, const CommandLine& cl) {
    if (cl.memoryStore) return true;
    std::string path = cl.store;
    if (path.empty()) {
        const StoreLocation where = DefaultStoreLocation();
        if (!where.note.empty()) std::fprintf(stderr, "gatehold: %s\n", where.note.c_str());
        if (where.path.empty()) return false;
        path = where.path;
    }
    try {
        if (cl.store.empty()) std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        engine.SetStore(std::make_unique<SettingsStore>(path, StoreAccess::TheRunOnly));
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gatehold: %s\n", e.what());
        return false;
    }
}

void AddRecordingReports(Engine& engine) {
    engine.AddReportField("sounds", [&engine] {
        auto* audio = dynamic_cast<RecordingAudio*>(&engine.audio());
        return JsonNumber(audio ? static_cast<double>(audio->playCount()) : 0.0);
    });
    engine.AddReportField("host_requests", [&engine] {
        std::vector<std::string> items;
        if (auto* host = dynamic_cast<RecordingHost*>(engine.host()))
            for (const auto& r : host->requests()) {
                std::string line = r.method;
                for (const auto& a : r.args) line += " " + a;
                items.push_back(line);
            }
        return JsonStringArray(items);
    });
}

// A failed script command is logged by the runner (standard error and the report's
// "errors"), so it is not printed again here.
// A recording plays all its frames unless --seconds says otherwise.
double HeadlessSeconds(const CommandLine& cl, const ScenarioScript& script) {
    // With no --seconds and no script steps the run lasts 10 seconds; with steps the limit is
    // infinite, so the time limit never cuts the script short.
    return cl.seconds.value_or(script.steps().empty() ? 10.0 : std::numeric_limits<double>::infinity());
}

// How a message names where the report goes.
std::string ReportPlace(const std::string& target) {
    return target.empty() || target == "-" ? "standard output" : "'" + target + "'";
}

// The log is checked once flushed and closed: a full disk only shows then.
bool CloseLevelLog(std::ofstream& levelLog, const std::string& path) {
    if (!levelLog.is_open()) return true;
    levelLog.close();
    if (levelLog) return true;
    std::fprintf(stderr, "gatehold: cannot write the autoplay log to '%s'\n", path.c_str());
    return false;
}

int RunHeadless(Engine& engine, const CommandLine& cl, const GameOptions& game, const ScenarioScript& script,
                uint64_t seed) {
    HeadlessOptions options{HeadlessSeconds(cl, script), cl.dt, script, cl.speed};
    std::ofstream levelLog;
    if (!game.autoplayLog.empty()) {
        levelLog.open(game.autoplayLog);
        if (!levelLog) {
            std::fprintf(stderr, "gatehold: cannot write the autoplay log to '%s'\n", game.autoplayLog.c_str());
            return 1;
        }
    }
    std::optional<autoplay::AutoPlayer> player;
    if (game.autoplay) {
        player.emplace(autoplay::AutoPlayOptions{cl.seed, levelLog.is_open() ? &levelLog : nullptr, game.untilLevel});
        options.player = &*player;
    }
    std::optional<Monkey> monkey;
    if (cl.monkey) {
        monkey.emplace(seed);
        options.player = &*monkey;
    }
    options.traceFrames = cl.traceFrames;
    std::optional<InputRecorder> recorder;
    if (!cl.record.empty()) {
        recorder.emplace(cl.record, seed);
        if (!recorder->ok()) {
            std::fprintf(stderr, "gatehold: cannot write the recording to '%s'\n", cl.record.c_str());
            return 1;
        }
        options.recorder = &*recorder;
    }
    HeadlessRunner runner(engine);
    std::string error;
    bool ok = runner.Run(options, error);
    // The last save before the report, so that a failure is among its errors.
    bool saved = engine.store().FinalSave();
    bool written = WriteRunReport(cl.report, runner.ReportJson());
    engine.Shutdown();
    saved = engine.store().FinalSave() && saved;
    bool logged = CloseLevelLog(levelLog, game.autoplayLog);
    if (!written) {
        std::fprintf(stderr, "gatehold: cannot write the report to %s\n", ReportPlace(cl.report).c_str());
        return 1;
    }
    if (recorder && !recorder->Finish()) {
        std::fprintf(stderr, "gatehold: cannot write the recording to '%s'\n", cl.record.c_str());
        return 1;
    }
    if (!logged || !saved) return 1;
    return ok ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl;
    GameOptions game;
    const CommandLineExtension gameOptions = GameCommandLine(game);
    try {
        cl = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), gameOptions);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "gatehold: %s\n%s", e.what(), CommandLine::Usage(gameOptions).c_str());
        return 2;
    }
    if (cl.help) {
        std::fputs(CommandLine::Usage(gameOptions).c_str(), stdout);
        return 0;
    }
    ScenarioScript script;
    try {
        if (!cl.script.empty()) script = ScenarioScript::Load(cl.script);
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "gatehold: %s\n", e.what());
        return 2;
    }
    std::string dataDir = FindDataFolder(cl, argv[0]);
    if (dataDir.empty()) return 4;
    EngineSettings settings{.seed = RunSeed(cl, script), .dataDir = dataDir};
    Engine engine(settings);
    RegisterGameContent(engine);
    std::string scene = cl.scene.empty() ? FirstSceneName() : cl.scene;
    if (!engine.scenes().Find(scene)) {
        std::fprintf(stderr, "gatehold: unknown scene '%s'; known scenes: %s\n", scene.c_str(),
                     JoinNames(engine.scenes().names()).c_str());
        return 2;
    }
    if (!OpenStore(engine, cl)) return 1;
    if (cl.headless) {
        if (!cl.noHost) engine.SetHost(std::make_unique<RecordingHost>());
        LoadClipCatalog(static_cast<RecordingAudio&>(engine.audio()), settings.dataDir);
        AddRecordingReports(engine);
        engine.LoadSceneNow(scene);
        return RunHeadless(engine, cl, game, script, settings.seed);
    }
#if GATEHOLD_HAS_DESKTOP
    if (!cl.noHost) engine.SetHost(std::make_unique<DesktopHost>());
    return RunDesktop(engine, cl, script, scene);
#else
    std::fprintf(stderr, "gatehold: this build has no desktop front end; use --headless\n");
    return 2;
#endif
}
