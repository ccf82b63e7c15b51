#include "platform/headless/HeadlessRunner.h"

#include <chrono>

#include "platform/Json.h"

namespace {
// Axis units per pixel of pointer movement, as the desktop front end maps them.
constexpr float kMouseAxisPerPixel = 0.1f;
}  // namespace

bool HeadlessRunner::Apply(Engine& engine, const ScriptCommand& c, bool& releaseNextFrame, std::string& error) {
    InputState& input = engine.input();
    switch (c.kind) {
        case ScriptCommand::Kind::Key:
            input.PressKey(KeyCodeFromName(c.key));
            input.ReleaseKey(KeyCodeFromName(c.key));  // held for this one frame: down edge stays
            return true;
        case ScriptCommand::Kind::Click: {
            GameObject* widget = GameObject::Find(c.path);
            std::optional<glm::vec2> centre;
            if (widget && engine.widgetCenter) centre = engine.widgetCenter(*widget);
            if (!centre) {
                error = "line " + std::to_string(c.line) + ": click: no active widget at '" + c.path + "'";
                return false;
            }
            input.MoveMouse(*centre, kMouseAxisPerPixel);
            input.PressMouse(0);
            releaseNextFrame = true;
            return true;
        }
        case ScriptCommand::Kind::Press:
            input.MoveMouse({c.x, c.y}, kMouseAxisPerPixel);
            input.PressMouse(0);
            return true;
        case ScriptCommand::Kind::Move:
            input.MoveMouse({c.x, c.y}, kMouseAxisPerPixel);
            return true;
        case ScriptCommand::Kind::Release:
            if (c.hasPosition) input.MoveMouse({c.x, c.y}, kMouseAxisPerPixel);
            input.ReleaseMouse(0);
            return true;
        case ScriptCommand::Kind::Host:
            Host::Callback(c.path, c.method, c.text);
            return true;
    }
    return true;
}

bool HeadlessRunner::Run(const HeadlessOptions& options, std::string& error) {
    auto start = std::chrono::steady_clock::now();
    const auto& commands = options.script.commands();
    size_t next = 0;
    bool releasePending = false;
    long frameTotal = static_cast<long>(std::llround(options.seconds / options.dt));
    bool ok = true;
    for (long frame = 0; frame < frameTotal && ok; ++frame) {
        double now = static_cast<double>(frame) * options.dt;
        engine_.input().BeginFrame();
        if (releasePending) {
            engine_.input().ReleaseMouse(0);
            releasePending = false;
        }
        // A command runs in the first frame that starts at or after its time.
        for (; next < commands.size() && commands[next].time <= now + 1e-9; ++next)
            if (!Apply(engine_, commands[next], releasePending, error)) {
                ok = false;
                break;
            }
        if (!ok) break;
        engine_.RunFrame(static_cast<float>(options.dt));
        ++frames_;
        simSeconds_ = now + options.dt;
    }
    wallMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return ok;
}

std::string HeadlessRunner::ReportJson() const {
    std::vector<std::pair<std::string, std::string>> fields = {
        {"scene", JsonQuote(engine_.activeScene())},
        {"frames", JsonNumber(static_cast<double>(frames_))},
        {"sim_seconds", JsonNumber(simSeconds_)},
        {"wall_ms", JsonNumber(wallMs_)},
        {"errors", JsonStringArray(engine_.log().errors())},
        {"time_scale", JsonNumber(engine_.clock().timeScale)},
        {"scene_loads", JsonNumber(engine_.sceneLoads())},
    };
    for (const auto& f : engine_.reportFields()) fields.emplace_back(f.name, f.json());
    return JsonObject(fields, true) + "\n";
}
