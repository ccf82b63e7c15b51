#include "platform/headless/HeadlessRunner.h"

#include <unistd.h>

#include <chrono>
#include <cmath>

#include "platform/Json.h"
#include "platform/PlayerSettings.h"
#include "platform/headless/InputRecorder.h"
#include "platform/headless/RunReport.h"
#include "platform/headless/ScriptPlayer.h"

namespace {

// One write of the whole line, so a reader never sees half of it, even after a kill.
void TraceFrame(long frame) {
    std::string line = "frame " + std::to_string(frame) + "\n";
    ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
    (void)written;  // a trace nobody reads is no failure of the run
}

}  // namespace

// Fixed steps count frames rather than add up their lengths, so a command's time
// meets its frame however long the run; recorded steps add up as the recording did.
std::optional<float> HeadlessRunner::FrameLength(const HeadlessOptions& options, long frame, double now) {
    const std::vector<float>& steps = options.script.steps();
    if (steps.empty()) {
        if (frame >= std::llround(options.seconds / options.dt)) return std::nullopt;
        return static_cast<float>(options.dt);
    }
    if (static_cast<size_t>(frame) >= steps.size() || now >= options.seconds - 1e-9) return std::nullopt;
    return steps[static_cast<size_t>(frame)];
}

bool HeadlessRunner::Run(const HeadlessOptions& options, std::string& error) {
    auto start = std::chrono::steady_clock::now();
    ScriptPlayer script(options.script);
    engine_.clock().playerSpeed = static_cast<float>(options.speed);
    SettingsFollower settings(engine_);
    bool recorded = !options.script.steps().empty();
    bool ok = true;
    double now = 0.0;
    for (long frame = 0;; ++frame) {
        std::optional<float> dt = FrameLength(options, frame, now);
        if (!dt) break;
        engine_.input().BeginFrame();
        // A command runs in the first frame that starts at or after its time.
        ok = script.Play(engine_, now, error);
        if (ok && options.player) ok = options.player->Play(engine_, now, error);
        if (!ok) break;
        if (options.recorder) options.recorder->Record(engine_, *dt);
        settings.FollowAudio();
        engine_.RunFrame(*dt);
        ++frames_;
        now = recorded ? now + static_cast<double>(*dt) : static_cast<double>(frames_) * options.dt;
        simSeconds_ = now;
        if (options.traceFrames) TraceFrame(frames_);
        if (options.afterFrame && !options.afterFrame()) break;
        if (options.player && options.player->Done()) break;
    }
    wallMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return ok;
}

std::string HeadlessRunner::ReportJson() const {
    return RunReportJson(engine_, {
                                      {"frames", JsonNumber(static_cast<double>(frames_))},
                                      {"sim_seconds", JsonNumber(simSeconds_)},
                                      {"game_seconds", JsonNumber(engine_.clock().time)},
                                      {"wall_ms", JsonNumber(wallMs_)},
                                  });
}
