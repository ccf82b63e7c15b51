// Turns SDL events into the engine's per-frame InputState: keys going down, mouse
// buttons and position (origin bottom-left), the "Mouse X"/"Mouse Y" axes, the wheel,
// touches from finger events, and window resizes (the engine's screen size).
// Works on plain SDL_Event values, so it needs no window.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/Engine.h"

union SDL_Event;

class SdlInput {
public:
    // Axis units per pixel of pointer movement (a classic mouse sensitivity).
    static constexpr float kMouseAxisPerPixel = 0.1f;
    // Axis units per notch of the wheel.
    static constexpr float kWheelPerNotch = 0.1f;

    // Starts a frame: clears the edges of the last one and ends the touches whose
    // finger went up in the same frame it came down (so the game saw it begin).
    void BeginFrame(InputState& input);
    // Applies one event to the engine's input (or screen size).
    void Handle(const SDL_Event& event, Engine& engine);

private:
    struct Finger {
        int64_t sdlId = 0;
        int fingerId = 0;
    };
    void HandleKey(const SDL_Event& event, InputState& input);
    void HandleFinger(const SDL_Event& event, Engine& engine);
    int NewFingerId(int64_t sdlId);

    std::vector<Finger> fingers_;
    std::vector<int> endNextFrame_;
};

// Screen pixel (origin bottom-left) of an SDL window point (origin top-left).
glm::vec2 ScreenPointFromWindow(float x, float y, int screenHeight);
