#include "platform/desktop/DesktopApp.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "platform/Json.h"
#include "platform/PlayerSettings.h"
#include "platform/Store.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/SdlInput.h"
#include "platform/desktop/audio/SdlAudio.h"
#include "platform/gl/PngFile.h"
#include "platform/gl/Renderer.h"
#include "platform/headless/InputRecorder.h"
#include "platform/headless/RunReport.h"
#include "platform/headless/ScriptPlayer.h"

namespace {

// A stall (a dragged window, a slow disk) must not move the world by seconds at once.
constexpr float kMaxFrameSeconds = 0.1f;

enum class Exit { Running, Quit, ScriptFailed };

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// What the frames of a window run cost, for its report and the screenshot's summary.
struct FrameCosts {
    long frames = 0;
    double totalMs = 0.0;
    double worstMs = 0.0;
    double gameMs = 0.0;  // the engine's share, the rest is drawing and waiting for the display
    int mostDrawCalls = 0;

    void Add(double frameMs, double engineMs, int drawCalls) {
        ++frames;
        totalMs += frameMs;
        worstMs = std::max(worstMs, frameMs);
        gameMs += engineMs;
        mostDrawCalls = std::max(mostDrawCalls, drawCalls);
    }
    double PerFrame(double total) const { return frames > 0 ? total / static_cast<double>(frames) : 0.0; }
};

class DesktopLoop {
public:
    DesktopLoop(Engine& engine, DesktopWindow& window, const ScenarioScript& script, const std::string& report,
                InputRecorder* recorder)
        : engine_(engine), window_(window), script_(script), report_(report), recorder_(recorder), settings_(engine) {}

    int RunInteractive(std::optional<double> seconds);
    int RunScreenshot(double seconds, double dt, const std::string& path);

private:
    Exit PollEvents();
    // One frame: input, the script, the engine, the drawing, and the buffer swap unless
    // the frame's picture is to be read back.
    Exit Frame(double scriptSeconds, float dt, bool swap);
    std::string ReportJson() const;
    int Finish(Exit exit);
    void ToggleFullscreen();
    // Applies the player's settings after a change: volumes, vsync and fullscreen (the
    // frame cap is read by the loop). Screenshots keep the window as it opened.
    void FollowSettings(bool window);
    // Waits out what is left of the frame under the player's frame cap.
    void KeepFrameCap(std::chrono::steady_clock::time_point frameStart) const;

    Engine& engine_;
    DesktopWindow& window_;
    Renderer renderer_;
    SdlInput input_;
    ScriptPlayer script_;
    std::string report_;
    InputRecorder* recorder_;
    std::string error_;
    FrameCosts costs_;
    SettingsFollower settings_;
    int frameCap_ = PlayerSettings::kUnlimitedFrames;
};

Exit DesktopLoop::PollEvents() {
    SDL_Event event;
    Exit exit = Exit::Running;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) exit = Exit::Quit;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) ToggleFullscreen();
        input_.Handle(event, engine_);
    }
    window_.AfterEvents();
    return exit;
}

// F11 and the settings panel's switch agree: the key stores what it did.
void DesktopLoop::ToggleFullscreen() {
    window_.ToggleFullscreen();
    engine_.store().settings().SetInt(setting_keys::kFullscreen, window_.fullscreen() ? 1 : 0);
}

void DesktopLoop::FollowSettings(bool window) {
    bool changed = false;
    const PlayerSettings& settings = settings_.Current(changed);
    if (!changed) return;
    engine_.audio().SetMix(settings.Mix());
    frameCap_ = settings.frameCap;
    if (!window) return;
    window_.SetVsync(settings.vsync);
    window_.SetFullscreen(settings.fullscreen);
}

void DesktopLoop::KeepFrameCap(std::chrono::steady_clock::time_point frameStart) const {
    if (frameCap_ == PlayerSettings::kUnlimitedFrames) return;
    std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                   std::chrono::duration<double>(1.0 / frameCap_)));
}

Exit DesktopLoop::Frame(double scriptSeconds, float dt, bool swap) {
    auto start = std::chrono::steady_clock::now();
    input_.BeginFrame(engine_.input());
    Exit exit = PollEvents();
    if (!script_.Play(engine_, scriptSeconds, error_)) return Exit::ScriptFailed;
    auto engineStart = std::chrono::steady_clock::now();
    // An advert of the host covers the game, which stands still meanwhile.
    float frameSeconds = engine_.host() ? engine_.host()->GameSecondsOf(dt) : dt;
    if (recorder_) recorder_->Record(engine_, frameSeconds);
    engine_.RunFrame(frameSeconds);
    double engineMs = MillisecondsSince(engineStart);
    // The host application may end the game (its "QuitGame"), as closing the window does.
    if (engine_.host() && engine_.host()->quitRequested()) exit = Exit::Quit;
    glm::ivec2 size = window_.drawableSize();
    engine_.SetScreenSize(size.x, size.y);
    renderer_.Render(engine_, size);
    if (swap) window_.SwapBuffers();
    costs_.Add(MillisecondsSince(start), engineMs, renderer_.stats().drawCalls);
    return exit;
}

std::string DesktopLoop::ReportJson() const {
    return RunReportJson(engine_, {
                                      {"frames", JsonNumber(static_cast<double>(costs_.frames))},
                                      {"wall_ms", JsonNumber(costs_.totalMs)},
                                      {"mean_frame_ms", JsonNumber(costs_.PerFrame(costs_.totalMs))},
                                      {"worst_frame_ms", JsonNumber(costs_.worstMs)},
                                      {"mean_game_ms", JsonNumber(costs_.PerFrame(costs_.gameMs))},
                                      {"draw_calls", JsonNumber(costs_.mostDrawCalls)},
                                      {"game_seconds", JsonNumber(engine_.clock().time)},
                                      {"window_width", JsonNumber(window_.drawableSize().x)},
                                      {"window_height", JsonNumber(window_.drawableSize().y)},
                                  });
}

// The report is read before the engine shuts down: the game's fields read live objects.
// The last save comes first, so that a failure to make it is among the report's errors.
int DesktopLoop::Finish(Exit exit) {
    bool saved = engine_.store().FinalSave();
    bool reported = report_.empty() || WriteRunReport(report_, ReportJson());
    engine_.Shutdown();
    saved = engine_.store().FinalSave() && saved;
    if (!reported) {
        std::fprintf(stderr, "gatehold: cannot write the report to '%s'\n", report_.c_str());
        return 1;
    }
    if (recorder_ && !recorder_->Finish()) {
        std::fprintf(stderr, "gatehold: cannot write the recording to '%s'\n", recorder_->path().c_str());
        return 1;
    }
    if (!saved) return 1;
    return exit == Exit::ScriptFailed ? 2 : 0;
}

// A window that the placement file opened in fullscreen, before the settings knew of
// fullscreen, tells them so; from then on the setting rules.
int DesktopLoop::RunInteractive(std::optional<double> seconds) {
    using Clock = std::chrono::steady_clock;
    StoreTable& stored = engine_.store().settings();
    if (!stored.HasKey(setting_keys::kFullscreen)) stored.SetInt(setting_keys::kFullscreen, window_.fullscreen() ? 1 : 0);
    auto start = Clock::now(), last = start;
    Exit exit = Exit::Running;
    while (exit == Exit::Running) {
        auto now = Clock::now();
        float dt = std::min(std::chrono::duration<float>(now - last).count(), kMaxFrameSeconds);
        double elapsed = std::chrono::duration<double>(now - start).count();
        last = now;
        if (seconds && elapsed >= *seconds) break;
        FollowSettings(true);
        exit = Frame(elapsed, dt, true);
        KeepFrameCap(now);
    }
    return Finish(exit);
}

// Fixed steps make the picture the same on every run; frame times are printed so the
// renderer's cost can be followed.
int DesktopLoop::RunScreenshot(double seconds, double dt, const std::string& path) {
    long frames = std::max(1L, static_cast<long>(std::llround(seconds / dt)));
    Exit exit = Exit::Running;
    for (long frame = 0; frame < frames && exit == Exit::Running; ++frame) {
        FollowSettings(false);
        exit = Frame(static_cast<double>(frame) * dt, static_cast<float>(dt), frame + 1 < frames);
    }
    if (exit == Exit::ScriptFailed) return Finish(exit);
    if (exit == Exit::Quit) {
        Finish(exit);
        std::fprintf(stderr, "gatehold: the run ended before the screenshot was due\n");
        return kWindowFailedExit;
    }
    RgbaImage image = renderer_.ReadPixels(window_.drawableSize());
    bool written = WritePng(path, image, error_);
    std::fprintf(stderr, "gatehold: %ld frames, %.2f ms a frame (game %.2f, drawing %.2f), %d draw calls in the last frame\n",
                 costs_.frames, costs_.PerFrame(costs_.totalMs), costs_.PerFrame(costs_.gameMs),
                 costs_.PerFrame(costs_.totalMs - costs_.gameMs), renderer_.stats().drawCalls);
    int code = Finish(exit);
    if (written) return code;
    std::fprintf(stderr, "gatehold: %s\n", error_.c_str());
    return kWindowFailedExit;
}

// The window's place is kept in a file beside the settings database and named after it
// ("settings.db.window"), not in the store: it belongs to this computer's screen rather
// than to the player's progress, and the game's keys stay the game's. Runs that keep no
// settings (--memory-store) and screenshots (the same picture on every run) neither read
// nor write it.
std::string PlacementPath(const CommandLine& cl) {
    if (cl.memoryStore || !cl.screenshot.empty()) return "";
    return (cl.store.empty() ? DefaultStorePath() : cl.store) + ".window";
}

void RememberPlacement(const std::string& path, const DesktopWindow& window) {
    if (!path.empty() && !SavePlacement(path, window.placement()))
        std::fprintf(stderr, "gatehold: cannot remember the window's place in '%s'\n", path.c_str());
}

}  // namespace

int RunDesktop(Engine& engine, const CommandLine& cl, const ScenarioScript& script, const std::string& firstScene) {
    bool screenshot = !cl.screenshot.empty();
    std::string placementPath = PlacementPath(cl);
    std::optional<InputRecorder> recorder;
    if (!cl.record.empty()) {
        recorder.emplace(cl.record, RunSeed(cl, script));
        if (!recorder->ok()) {
            std::fprintf(stderr, "gatehold: cannot write the recording to '%s'\n", cl.record.c_str());
            return 1;
        }
    }
    try {
        WindowSettings settings{.vsync = !screenshot};
        if (!placementPath.empty()) settings.saved = LoadPlacement(placementPath);
        DesktopWindow window(settings);
        glm::ivec2 size = window.drawableSize();
        engine.SetScreenSize(size.x, size.y);
        engine.SetAudio(CreateSdlAudio(engine.resources().root()));
        engine.clock().playerSpeed = static_cast<float>(cl.speed);
        DesktopLoop loop(engine, window, script, cl.report, recorder ? &*recorder : nullptr);
        engine.LoadSceneNow(firstScene);
        if (screenshot) return loop.RunScreenshot(cl.seconds.value_or(10.0), cl.dt, cl.screenshot);
        int code = loop.RunInteractive(cl.seconds);
        RememberPlacement(placementPath, window);
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gatehold: %s\n", e.what());
        return kWindowFailedExit;
    }
}
