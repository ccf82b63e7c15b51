// The page's pointer, touch, keyboard and wheel events, through Emscripten's html5
// interface, into the engine's input (PointerInput keeps the engine's rules). Positions
// are taken on the canvas in CSS pixels and turned into the drawing buffer's pixels.
// The first press, tap or key is also when the page may start its sound.
#pragma once
#include <functional>
#include <string>

#include "platform/web/PointerInput.h"

class Engine;
struct EmscriptenMouseEvent;
struct EmscriptenWheelEvent;
struct EmscriptenKeyboardEvent;
struct EmscriptenTouchEvent;

class WebInput {
public:
    // `onGesture`: called on each press, tap or key (the browser lets a page start its
    // sound only then).
    WebInput(Engine& engine, std::string canvas, std::function<void()> onGesture);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Before the events of a frame are taken in.
    void BeginFrame();

private:
    static int OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static int OnWheel(int type, const EmscriptenWheelEvent* event, void* self);
    static int OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static int OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    // Drawing-buffer pixels per CSS pixel of the canvas.
    float PixelScale() const;

    Engine& engine_;
    std::string canvas_;
    std::function<void()> onGesture_;
    PointerInput pointer_;
};

// The game's key for a KeyboardEvent.code ("KeyA", "Digit1", "Space", "ArrowLeft", "F11").
KeyCode KeyCodeOfWebCode(const char* code);
