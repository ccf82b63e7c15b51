/*
 * Plays due script commands into a frame's input, the host or the engine. Play first finishes what
 * earlier calls left open, a click's release or a drag's next step, and then applies commands from
 * next_ on until one lies in the future. Apply offers a command to ApplyInput, which needs only
 * the input state, and handles the rest through widget lookups and engine calls.
 */
#include "platform/headless/ScriptPlayer.h"

#include <algorithm>
#include <optional>

namespace {
// Screen centre of the active widget at `path`, or none.
std::optional<glm::vec2> WidgetCentre(Engine& engine, const std::string& path) {
    // Without a widgetCenter hook the result is none for an existing widget too, so the command
    // fails with the same reason as for a missing one.
    GameObject* widget = GameObject::Find(path);
    if (!widget || !engine.widgetCenter) return std::nullopt;
    return engine.widgetCenter(*widget);
}
}  // namespace

bool ScriptPlayer::Play(Engine& engine, double seconds, std::string& error) {
    if (releasePending_) {
        engine.input().ReleaseMouse(0);
        releasePending_ = false;
    }
    if (drag_.active) ContinueDrag(engine.input());
    const auto& commands = script_.commands();
    // The margin allows for a clock summed from steps: ten times 0.1 gives 0.9999999999999999, and
    // a command at 1 still plays then. A failing command returns before ++next_, so another call
    // would try it again.
    for (; next_ < commands.size() && commands[next_].time <= seconds + 1e-9; ++next_) {
        std::string reason;
        if (Apply(engine, commands[next_], reason)) continue;
        error = ScriptErrorText(script_.fileName(), commands[next_].line, reason);
        engine.log().Write(LogLevel::Error, error);
        return false;
    }
    return true;
}

bool ScriptPlayer::ApplyInput(InputState& input, const ScriptCommand& c) {
    switch (c.kind) {
        case ScriptCommand::Kind::Key:
            input.PressKey(KeyCodeFromName(c.key));
            input.ReleaseKey(KeyCodeFromName(c.key));  // held for this one frame: down edge stays
            return true;
        case ScriptCommand::Kind::Press:
            // A press on a widget carries no position; false hands it to Apply, which looks up the
            // centre.
            if (!c.hasPosition) return false;
            input.MoveMouse({c.x, c.y}, kMouseAxisPerPixel);
            input.PressMouse(c.button);
            return true;
        case ScriptCommand::Kind::Move:
            input.MoveMouse({c.x, c.y}, kMouseAxisPerPixel);
            return true;
        case ScriptCommand::Kind::Release:
            if (c.hasPosition) input.MoveMouse({c.x, c.y}, kMouseAxisPerPixel);
            input.ReleaseMouse(c.button);
            return true;
        case ScriptCommand::Kind::Wheel:
            input.wheel += c.x;
            return true;
        case ScriptCommand::Kind::Axes:
            input.mouseAxes = {c.x, c.y};
            return true;
        default:
            return false;
    }
}

bool ScriptPlayer::Apply(Engine& engine, const ScriptCommand& c, std::string& reason) {
    if (ApplyInput(engine.input(), c)) return true;
    switch (c.kind) {
        case ScriptCommand::Kind::Click: {
            std::optional<glm::vec2> centre = WidgetCentre(engine, c.path);
            if (!centre) {
                reason = "click: no active widget at '" + c.path + "'";
                return false;
            }
            engine.input().MoveMouse(*centre, kMouseAxisPerPixel);
            engine.input().PressMouse(0);
            releasePending_ = true;
            return true;
        }
        case ScriptCommand::Kind::Press: {
            std::optional<glm::vec2> at = WidgetCentre(engine, c.path);
            if (!at) {
                reason = "press: no active widget at '" + c.path + "'";
                return false;
            }
            engine.input().MoveMouse(*at, kMouseAxisPerPixel);
            // Unlike a click, this leaves releasePending_ alone, so the button stays down after
            // the next Play begins.
            engine.input().PressMouse(0);
            return true;
        }
        case ScriptCommand::Kind::Host:
            Host::Callback(c.path, c.method, c.text);
            return true;
        case ScriptCommand::Kind::Drag:
            return StartDrag(engine, c, reason);
        case ScriptCommand::Kind::Screen:
            engine.SetScreenSize(static_cast<int>(c.x), static_cast<int>(c.y));
            return true;
        case ScriptCommand::Kind::Speed:
            engine.clock().playerSpeed = c.x;
            return true;
        default:
            return true;
    }
}

// Both ends are found when the drag starts: the release goes where the target was then,
// even if the widget moves meanwhile.
bool ScriptPlayer::StartDrag(Engine& engine, const ScriptCommand& c, std::string& reason) {
    std::optional<glm::vec2> from = WidgetCentre(engine, c.path);
    std::optional<glm::vec2> to = WidgetCentre(engine, c.target);
    // Both ends are checked before the input is touched, so a failed drag presses nothing. With
    // both missing, the message names the start.
    if (!from || !to) {
        reason = "drag: no active widget at '" + (from ? c.target : c.path) + "'";
        return false;
    }
    engine.input().MoveMouse(*from, kMouseAxisPerPixel);
    engine.input().PressMouse(0);
    drag_ = Drag{true, *from, *to, 0};
    return true;
}

// The steps begin with the Play after StartDrag, which leaves frame at 0. Calls 1 to 6 move the
// pointer to 1/6 up to 6/6 of the way; call 7 has a share of 7/6, cut to 1, so the pointer stays
// on the target while the button is released.
void ScriptPlayer::ContinueDrag(InputState& input) {
    ++drag_.frame;
    float share = static_cast<float>(drag_.frame) / static_cast<float>(kDragFrames);
    input.MoveMouse(drag_.from + (drag_.to - drag_.from) * std::min(share, 1.0f), kMouseAxisPerPixel);
    if (drag_.frame <= kDragFrames) return;
    input.ReleaseMouse(0);
    drag_.active = false;
}
