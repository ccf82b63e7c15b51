// Feeds a scenario script's commands to the engine as their times come. Both front ends
// play scripts through it: the headless runner at its fixed steps, the window in real time.
#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/headless/ScenarioScript.h"

class ScriptPlayer {
public:
    // Axis units per pixel of pointer movement, as the desktop front end maps them.
    static constexpr float kMouseAxisPerPixel = 0.1f;

    explicit ScriptPlayer(const ScenarioScript& script) : script_(script) {}
    // After the frame's input began: releases a click made last frame, then applies
    // every command due at `seconds`. False when a command fails (a click on a widget
    // that does not exist): `error` reads "file:line: reason" and is logged as an error
    // of the run, so the report lists it.
    bool Play(Engine& engine, double seconds, std::string& error);
    // What a key, move, wheel or axes command, or a press or release at a position, does
    // to a frame's input; false for the other commands, which need the engine.
    static bool ApplyInput(InputState& input, const ScriptCommand& command);

private:
    // Applies one command to the engine's input (or the host); false with `reason` set.
    bool Apply(Engine& engine, const ScriptCommand& command, std::string& reason);
    bool StartDrag(Engine& engine, const ScriptCommand& command, std::string& reason);
    // One frame of a drag under way: a step towards the target, or the release there.
    void ContinueDrag(InputState& input);

    // A drag moves the pointer over this many frames before it releases.
    static constexpr int kDragFrames = 6;
    struct Drag {
        bool active = false;
        glm::vec2 from{0.0f}, to{0.0f};
        int frame = 0;
    };

    const ScenarioScript& script_;
    size_t next_ = 0;
    bool releasePending_ = false;
    Drag drag_;
};
