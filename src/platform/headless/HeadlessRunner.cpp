#include "platform/headless/HeadlessRunner.h"

#include <unistd.h>

#include <chrono>
#include <cmath>

#include "platform/Json.h"
#include "platform/PlayerSettings.h"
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

bool HeadlessRunner::Run(const HeadlessOptions& options, std::string& error) {
    auto start = std::chrono::steady_clock::now();
    ScriptPlayer script(options.script);
    engine_.clock().playerSpeed = static_cast<float>(options.speed);
    SettingsFollower settings(engine_);
    long frameTotal = static_cast<long>(std::llround(options.seconds / options.dt));
    bool ok = true;
    for (long frame = 0; frame < frameTotal; ++frame) {
        double now = static_cast<double>(frame) * options.dt;
        engine_.input().BeginFrame();
        // A command runs in the first frame that starts at or after its time.
        ok = script.Play(engine_, now, error);
        if (ok && options.player) ok = options.player->Play(engine_, now, error);
        if (!ok) break;
        settings.FollowAudio();
        engine_.RunFrame(static_cast<float>(options.dt));
        ++frames_;
        simSeconds_ = now + options.dt;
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
