/*
 * Translates SDL events into the engine's input state. BeginFrame has to run before the frame's
 * events go through Handle, which passes keys and fingers to their own methods and deals with the
 * mouse and the window itself. Mouse and finger positions both go through ScreenPointFromWindow,
 * so they share one origin. For touches, fingers_ ties SDL's ids to small ids while a finger is
 * down, and endNextFrame_ keeps the ids whose end is put off by a frame.
 */
#include "platform/desktop/SdlInput.h"

#include <algorithm>

#include <SDL.h>

namespace {

// The three ranges work by offset, so KeyCode must keep its letters, digits and function keys
// consecutive: SDLK_c is 2 past SDLK_a and gives KeyCode::A + 2. Keys without a match give None,
// which HandleKey drops.
KeyCode KeyCodeFromSdl(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    switch (sym) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        default: return KeyCode::None;
    }
}

// SDL numbers the buttons left 1, middle 2, right 3; the game's are left 0, right 1, middle 2.
int MouseButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

void MoveMouseTo(InputState& input, int x, int y, int screenHeight) {
    input.MoveMouse(ScreenPointFromWindow(static_cast<float>(x), static_cast<float>(y), screenHeight),
                    SdlInput::kMouseAxisPerPixel);
}

// Finished touches are skipped because ids are reused: when a finger lifts and another lands in
// the same frame, the list can hold an ended touch and a new one with the same id.
Touch* FindTouch(InputState& input, int fingerId) {
    for (auto& t : input.touches)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

}  // namespace

// The - 1 keeps rows within the screen: at height 720, row 0 becomes 719 and row 719 becomes 0.
glm::vec2 ScreenPointFromWindow(float x, float y, int screenHeight) {
    return {x, static_cast<float>(screenHeight - 1) - y};
}

void SdlInput::BeginFrame(InputState& input) {
    input.BeginFrame();
    // Done after input.BeginFrame, so that the Ended phase belongs to the frame now starting.
    for (int fingerId : endNextFrame_)
        if (Touch* t = FindTouch(input, fingerId)) t->phase = TouchPhase::Ended;
    // Until this point NewFingerId counts these ids as taken; from here on they are free again.
    endNextFrame_.clear();
}

void SdlInput::Handle(const SDL_Event& event, Engine& engine) {
    InputState& input = engine.input();
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event, input);
            break;
        case SDL_MOUSEMOTION:
            MoveMouseTo(input, event.motion.x, event.motion.y, engine.screenHeight());
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The event carries its own position, and moving there first makes the click count at
            // the place where it happened.
            MoveMouseTo(input, event.button.x, event.button.y, engine.screenHeight());
            int button = MouseButtonFromSdl(event.button.button);
            if (event.type == SDL_MOUSEBUTTONDOWN) input.PressMouse(button);
            else input.ReleaseMouse(button);
            break;
        }
        case SDL_MOUSEWHEEL: {
            float notches = event.wheel.preciseY;
            // With flipped ("natural") scrolling SDL reports the opposite sign; turning it back
            // gives one meaning to up and down.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            // Added rather than assigned, so several wheel events in one frame sum up: two single
            // notches add 0.2.
            input.wheel += notches * kWheelPerNotch;
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event, engine);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                engine.SetScreenSize(event.window.data1, event.window.data2);
            break;
        default:
            break;
    }
}

void SdlInput::HandleKey(const SDL_Event& event, InputState& input) {
    KeyCode key = KeyCodeFromSdl(event.key.keysym.sym);
    if (key == KeyCode::None) return;
    if (event.type == SDL_KEYDOWN) input.PressKey(key);
    else input.ReleaseKey(key);
}

void SdlInput::HandleFinger(const SDL_Event& event, Engine& engine) {
    const SDL_TouchFingerEvent& f = event.tfinger;
    InputState& input = engine.input();
    // Finger coordinates run 0..1 across the window: onto the pixels 0..size-1.
    glm::vec2 last(static_cast<float>(engine.screenWidth() - 1), static_cast<float>(engine.screenHeight() - 1));
    glm::vec2 position = ScreenPointFromWindow(f.x * last.x, f.y * last.y, engine.screenHeight());
    if (event.type == SDL_FINGERDOWN) {
        // NewFingerId also records the finger in fingers_, which is how later motion and up events
        // find this touch.
        input.touches.push_back(Touch{NewFingerId(f.fingerId), position, glm::vec2(0.0f), TouchPhase::Began});
        return;
    }
    auto finger = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& known) { return known.sdlId == f.fingerId; });
    if (finger == fingers_.end()) return;  // a finger that came down before the window saw it
    Touch* touch = FindTouch(input, finger->fingerId);
    if (!touch) return;
    // Must come before the position is overwritten. It accumulates, so moves of 3 and 4 pixels
    // arriving together count as 7.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    if (event.type == SDL_FINGERMOTION) {
        // A touch that has just begun keeps that phase even if it moves at once, or the game would
        // miss its start.
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
        return;
    }
    if (touch->phase == TouchPhase::Began) endNextFrame_.push_back(finger->fingerId);
    else touch->phase = TouchPhase::Ended;
    // The SDL finger is forgotten in both cases; if the end was put off, endNextFrame_ still
    // reserves the small id.
    fingers_.erase(finger);
}

// Finger ids are small numbers, the lowest free one for a new finger, as touch code
// that indexes by finger expects.
int SdlInput::NewFingerId(int64_t sdlId) {
    // Ids waiting for their late end count as taken too, so two live touches do not share one.
    // With 0 and 2 in use, the next finger gets 1.
    auto taken = [this](int id) {
        return std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.fingerId == id; }) ||
               std::find(endNextFrame_.begin(), endNextFrame_.end(), id) != endNextFrame_.end();
    };
    int id = 0;
    while (taken(id)) ++id;
    fingers_.push_back(Finger{sdlId, id});
    return id;
}
