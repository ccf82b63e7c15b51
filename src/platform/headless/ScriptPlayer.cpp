#include "platform/headless/ScriptPlayer.h"

namespace {
// Axis units per pixel of pointer movement, as the desktop front end maps them.
constexpr float kMouseAxisPerPixel = 0.1f;
}  // namespace

bool ScriptPlayer::Play(Engine& engine, double seconds, std::string& error) {
    if (releasePending_) {
        engine.input().ReleaseMouse(0);
        releasePending_ = false;
    }
    const auto& commands = script_.commands();
    for (; next_ < commands.size() && commands[next_].time <= seconds + 1e-9; ++next_) {
        std::string reason;
        if (Apply(engine, commands[next_], reason)) continue;
        error = ScriptErrorText(script_.fileName(), commands[next_].line, reason);
        engine.log().Write(LogLevel::Error, error);
        return false;
    }
    return true;
}

bool ScriptPlayer::Apply(Engine& engine, const ScriptCommand& c, std::string& reason) {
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
                reason = "click: no active widget at '" + c.path + "'";
                return false;
            }
            input.MoveMouse(*centre, kMouseAxisPerPixel);
            input.PressMouse(0);
            releasePending_ = true;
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
