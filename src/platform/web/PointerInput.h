// Feeds the engine's per-frame InputState from a front end's own events, already turned
// into plain values: keys, the mouse (window pixels, origin top-left), the wheel in
// notches, and fingers by the front end's own ids. It keeps the rules of the engine's
// input: finger ids are the lowest free small numbers, a finger that goes up in the frame
// it came down ends in the next frame (so the game sees it begin), and the mouse axes
// gather the movement. Depends on no window system, so it can be checked anywhere.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/Input.h"

class PointerInput {
public:
    // Axis units per pixel of pointer movement, and per notch of the wheel, as on the desktop.
    static constexpr float kMouseAxisPerPixel = 0.1f;
    static constexpr float kWheelPerNotch = 0.1f;

    // Starts a frame: clears the edges of the last one and ends the held-back taps.
    void BeginFrame(InputState& input);
    void Key(InputState& input, KeyCode key, bool down);
    // `button`: the game's numbering (left 0, right 1, middle 2).
    void MouseMove(InputState& input, glm::vec2 windowPixel, int screenHeight);
    void MouseButton(InputState& input, int button, bool down, glm::vec2 windowPixel, int screenHeight);
    // Positive notches turn the wheel away from the player.
    void Wheel(InputState& input, float notches);
    void FingerDown(InputState& input, int64_t finger, glm::vec2 windowPixel, int screenHeight);
    void FingerMove(InputState& input, int64_t finger, glm::vec2 windowPixel, int screenHeight);
    // `canceled`: the system took the finger (a call, a gesture of the browser's own).
    void FingerUp(InputState& input, int64_t finger, glm::vec2 windowPixel, int screenHeight, bool canceled);

private:
    struct Finger {
        int64_t frontEndId = 0;
        int fingerId = 0;
    };
    Touch* Follow(InputState& input, int64_t finger, glm::vec2 windowPixel, int screenHeight);
    int NewFingerId(int64_t frontEndId);

    std::vector<Finger> fingers_;
    std::vector<int> endNextFrame_;
};

// Screen pixel (origin bottom-left) of a window pixel (origin top-left).
glm::vec2 ScreenPixelOfWindow(glm::vec2 windowPixel, int screenHeight);
