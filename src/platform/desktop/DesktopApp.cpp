#include "platform/desktop/DesktopApp.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/PngFile.h"
#include "platform/desktop/Renderer.h"
#include "platform/desktop/ScriptPlayer.h"
#include "platform/desktop/SdlInput.h"
#include "platform/desktop/audio/SdlAudio.h"

namespace {

// A stall (a dragged window, a slow disk) must not move the world by seconds at once.
constexpr float kMaxFrameSeconds = 0.1f;

enum class Exit { Running, Quit, ScriptFailed };

class DesktopLoop {
public:
    DesktopLoop(Engine& engine, DesktopWindow& window, const ScenarioScript& script)
        : engine_(engine), window_(window), script_(script) {}

    int RunInteractive(std::optional<double> seconds);
    int RunScreenshot(double seconds, double dt, const std::string& path);

private:
    Exit PollEvents();
    Exit StepFrame(double scriptSeconds, float dt);
    int Finish(Exit exit);

    Engine& engine_;
    DesktopWindow& window_;
    Renderer renderer_;
    SdlInput input_;
    ScriptPlayer script_;
    std::string error_;
    double gameMs_ = 0.0;  // time spent in the engine's frames, the rest is drawing
};

Exit DesktopLoop::PollEvents() {
    SDL_Event event;
    Exit exit = Exit::Running;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) exit = Exit::Quit;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) window_.ToggleFullscreen();
        input_.Handle(event, engine_);
    }
    return exit;
}

Exit DesktopLoop::StepFrame(double scriptSeconds, float dt) {
    input_.BeginFrame(engine_.input());
    Exit exit = PollEvents();
    if (!script_.Play(engine_, scriptSeconds, error_)) return Exit::ScriptFailed;
    auto start = std::chrono::steady_clock::now();
    engine_.RunFrame(dt);
    gameMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The host application may end the game (its "QuitGame"), as closing the window does.
    if (engine_.host() && engine_.host()->quitRequested()) exit = Exit::Quit;
    glm::ivec2 size = window_.drawableSize();
    engine_.SetScreenSize(size.x, size.y);
    renderer_.Render(engine_, size);
    return exit;
}

int DesktopLoop::Finish(Exit exit) {
    engine_.Shutdown();
    if (exit != Exit::ScriptFailed) return 0;
    std::fprintf(stderr, "gatehold: script: %s\n", error_.c_str());
    return 2;
}

int DesktopLoop::RunInteractive(std::optional<double> seconds) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now(), last = start;
    Exit exit = Exit::Running;
    while (exit == Exit::Running) {
        auto now = Clock::now();
        float dt = std::min(std::chrono::duration<float>(now - last).count(), kMaxFrameSeconds);
        double elapsed = std::chrono::duration<double>(now - start).count();
        last = now;
        if (seconds && elapsed >= *seconds) break;
        exit = StepFrame(elapsed, dt);
        window_.SwapBuffers();
    }
    return Finish(exit);
}

// Fixed steps make the picture the same on every run; frame times are reported so
// the renderer's cost can be followed.
int DesktopLoop::RunScreenshot(double seconds, double dt, const std::string& path) {
    long frames = std::max(1L, static_cast<long>(std::llround(seconds / dt)));
    auto start = std::chrono::steady_clock::now();
    Exit exit = Exit::Running;
    for (long frame = 0; frame < frames && exit == Exit::Running; ++frame) {
        exit = StepFrame(static_cast<double>(frame) * dt, static_cast<float>(dt));
        if (frame + 1 < frames) window_.SwapBuffers();
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (exit == Exit::ScriptFailed) return Finish(exit);
    if (exit == Exit::Quit) {
        Finish(exit);
        std::fprintf(stderr, "gatehold: the run ended before the screenshot was due\n");
        return 1;
    }
    RgbaImage image = renderer_.ReadPixels(window_.drawableSize());
    bool written = WritePng(path, image, error_);
    auto perFrame = [frames](double total) { return total / static_cast<double>(frames); };
    std::fprintf(stderr, "gatehold: %ld frames, %.2f ms a frame (game %.2f, drawing %.2f), %d draw calls in the last frame\n",
                 frames, perFrame(ms), perFrame(gameMs_), perFrame(ms - gameMs_), renderer_.stats().drawCalls);
    int code = Finish(exit);
    if (written) return code;
    std::fprintf(stderr, "gatehold: %s\n", error_.c_str());
    return 1;
}

}  // namespace

int RunDesktop(Engine& engine, const CommandLine& cl, const ScenarioScript& script, const std::string& firstScene) {
    bool screenshot = !cl.screenshot.empty();
    try {
        DesktopWindow window(WindowSettings{.vsync = !screenshot});
        glm::ivec2 size = window.drawableSize();
        engine.SetScreenSize(size.x, size.y);
        engine.SetAudio(CreateSdlAudio(engine.resources().root()));
        DesktopLoop loop(engine, window, script);
        engine.LoadSceneNow(firstScene);
        if (screenshot) return loop.RunScreenshot(cl.seconds.value_or(10.0), cl.dt, cl.screenshot);
        return loop.RunInteractive(cl.seconds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gatehold: %s\n", e.what());
        return 1;
    }
}
