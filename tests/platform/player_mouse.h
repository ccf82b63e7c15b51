// A player's mouse on an engine that a test steps frame by frame: each call is one or more
// whole frames (the previous frame's input edges cleared first), the pointer at a screen
// point in pixels, origin bottom-left, and the primary button going down or up if asked.
#pragma once
#include <glm/glm.hpp>

#include "platform/Engine.h"
#include "platform/Input.h"

class PlayerMouse {
public:
    // `frameTime`: the seconds each frame advances the engine.
    explicit PlayerMouse(Engine& engine, float frameTime = 1.0f / 60.0f) : engine_(engine), frameTime_(frameTime) {}

    // `frames` frames without input.
    void Wait(int frames = 1) const {
        for (int n = 0; n < frames; ++n) {
            engine_.input().BeginFrame();
            engine_.RunFrame(frameTime_);
        }
    }
    void Press(glm::vec2 at) const { Frame(at, Button::Down); }
    void Move(glm::vec2 at) const { Frame(at, Button::Held); }
    void Release(glm::vec2 at) const { Frame(at, Button::Up); }
    // Down in one frame, up in the next, in the same place.
    void Click(glm::vec2 at) const {
        Press(at);
        Release(at);
    }

private:
    enum class Button { Held, Down, Up };

    void Frame(glm::vec2 at, Button button) const {
        engine_.input().BeginFrame();
        engine_.input().MoveMouse(at, 0.1f);
        if (button == Button::Down) engine_.input().PressMouse(0);
        if (button == Button::Up) engine_.input().ReleaseMouse(0);
        engine_.RunFrame(frameTime_);
    }

    Engine& engine_;
    float frameTime_;
};
