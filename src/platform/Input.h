// Input for the current frame: keys that went down, mouse buttons, pointer position,
// the axes "Mouse X"/"Mouse Y", the wheel and touches. Front ends fill an InputState
// before each frame; game code reads it through Input.
#pragma once
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace, LeftArrow, RightArrow, UpArrow, DownArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// "A", "Space", "Alpha1", "F11"...; KeyCode::None when unknown.
KeyCode KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
    glm::vec2 deltaPosition{0.0f};  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// Everything the front end reports for one frame. Screen pixels have their origin
// at the bottom-left corner, y up.
struct InputState {
    static constexpr int kMouseButtons = 3;
    bool keyHeld[static_cast<int>(KeyCode::Count)] = {};
    bool keyDown[static_cast<int>(KeyCode::Count)] = {};
    bool mouseHeld[kMouseButtons] = {};
    bool mouseDown[kMouseButtons] = {};
    bool mouseUp[kMouseButtons] = {};
    glm::vec2 mousePosition{0.0f};
    glm::vec2 mouseAxes{0.0f};  // "Mouse X", "Mouse Y" for this frame
    float wheel = 0.0f;
    std::vector<Touch> touches;

    // Clears the per-frame edges (down/up, axes, wheel) and ends finished touches.
    void BeginFrame();
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void PressMouse(int button);
    void ReleaseMouse(int button);
    // Moves the pointer; the axes gather the movement scaled by `axisScale` per pixel.
    void MoveMouse(glm::vec2 position, float axisScale);
};

class Input {
public:
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();
    // "Mouse X", "Mouse Y" or "Mouse ScrollWheel"; 0 for an unknown axis (logged once).
    static float GetAxis(std::string_view axis);
    static int touchCount();
    static Touch GetTouch(int index);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
};
