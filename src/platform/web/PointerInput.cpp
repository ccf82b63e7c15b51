/*
 * Turns a front end's raw events into changes of the engine's per-frame InputState. Pointer
 * positions are flipped to a bottom-left origin on the way in. A finger is tracked in fingers_
 * from down to up, which links the front end's id to the small id its touch carries. endNextFrame_
 * holds the ids of touches lifted while still in their Began phase, and BeginFrame must run once a
 * frame to end them.
 */
#include "platform/web/PointerInput.h"

#include <algorithm>

namespace {

// Finished touches are skipped because an id is free again once its finger lifts, so a new touch
// may share it with an ended one still listed.
Touch* FindTouch(InputState& input, int fingerId) {
    for (auto& t : input.touches)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

}  // namespace

glm::vec2 ScreenPixelOfWindow(glm::vec2 windowPixel, int screenHeight) {
    // With a height of 720, window row 0 becomes 719 and row 719 becomes 0.
    return {windowPixel.x, static_cast<float>(screenHeight - 1) - windowPixel.y};
}

void PointerInput::BeginFrame(InputState& input) {
    input.BeginFrame();
    // Runs after the edges are cleared, so the Ended phase belongs to the new frame.
    for (int fingerId : endNextFrame_)
        if (Touch* t = FindTouch(input, fingerId)) t->phase = TouchPhase::Ended;
    endNextFrame_.clear();
}

void PointerInput::Key(InputState& input, KeyCode key, bool down) {
    if (key == KeyCode::None) return;
    if (down) input.PressKey(key);
    else input.ReleaseKey(key);
}

void PointerInput::MouseMove(InputState& input, glm::vec2 windowPixel, int screenHeight) {
    input.MoveMouse(ScreenPixelOfWindow(windowPixel, screenHeight), kMouseAxisPerPixel);
}

void PointerInput::MouseButton(InputState& input, int button, bool down, glm::vec2 windowPixel, int screenHeight) {
    // Moving first puts the press or release at the event's own position, even for a button
    // ignored below.
    MouseMove(input, windowPixel, screenHeight);
    if (button < 0 || button >= InputState::kMouseButtons) return;
    if (down) input.PressMouse(button);
    else input.ReleaseMouse(button);
}

void PointerInput::Wheel(InputState& input, float notches) { input.wheel += notches * kWheelPerNotch; }

void PointerInput::FingerDown(InputState& input, int64_t finger, glm::vec2 windowPixel, int screenHeight) {
    const glm::vec2 position = ScreenPixelOfWindow(windowPixel, screenHeight);
    input.touches.push_back(Touch{NewFingerId(finger), position, glm::vec2(0.0f), TouchPhase::Began});
}

void PointerInput::FingerMove(InputState& input, int64_t finger, glm::vec2 windowPixel, int screenHeight) {
    Touch* touch = Follow(input, finger, windowPixel, screenHeight);
    // Began stays until the next frame, though Follow has already added the movement.
    if (touch && touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
}

void PointerInput::FingerUp(InputState& input, int64_t finger, glm::vec2 windowPixel, int screenHeight, bool canceled) {
    Touch* touch = Follow(input, finger, windowPixel, screenHeight);
    auto known = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.frontEndId == finger; });
    if (!touch || known == fingers_.end()) return;
    // The finger is forgotten below in either case, so this list alone keeps the id reserved.
    if (touch->phase == TouchPhase::Began) endNextFrame_.push_back(known->fingerId);
    else touch->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    fingers_.erase(known);
}

// The finger's touch, moved to where the finger is; null for a finger that came down
// before the page saw it.
Touch* PointerInput::Follow(InputState& input, int64_t finger, glm::vec2 windowPixel, int screenHeight) {
    auto known = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.frontEndId == finger; });
    if (known == fingers_.end()) return nullptr;
    Touch* touch = FindTouch(input, known->fingerId);
    if (!touch) return nullptr;
    const glm::vec2 position = ScreenPixelOfWindow(windowPixel, screenHeight);
    // Sums several moves in one frame: x going 10, 13, 18 gives 3 + 5 = 8.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    return touch;
}

// The lowest free id for a new finger, as touch code that indexes by finger expects.
int PointerInput::NewFingerId(int64_t frontEndId) {
    // With ids 0 and 2 taken, the new finger gets 1.
    auto taken = [this](int id) {
        return std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.fingerId == id; }) ||
               std::find(endNextFrame_.begin(), endNextFrame_.end(), id) != endNextFrame_.end();
    };
    int id = 0;
    while (taken(id)) ++id;
    fingers_.push_back(Finger{frontEndId, id});
    return id;
}
