/*
 * Turns browser events into calls on `pointer_`, which receives the engine's `InputState` along
 * with them. The constructor registers static handlers with `this` as their user data; each
 * handler casts it back, translates the event's units or codes into the game's own, and forwards
 * the result. The value a handler returns tells Emscripten whether to suppress the browser's
 * default action. Since the browser holds a raw pointer to the object, it must stay alive at one
 * address until its destructor removes the listeners.
 */
#include "platform/web/WebInput.h"

#include <emscripten/html5.h>

#include <cstring>
#include <string_view>
#include <utility>

#include "platform/Engine.h"

namespace {

// Notches of a wheel event by its unit: pixels (about 100 a notch in browsers), lines
// (3 a notch) or pages.
float NotchesOf(const EmscriptenWheelEvent& event) {
    // A browser's deltaY is positive when scrolling down, so the sign is flipped to make scrolling
    // up positive: -100 pixels or -3 lines both give 1 notch.
    switch (event.deltaMode) {
        case DOM_DELTA_PIXEL: return static_cast<float>(-event.deltaY / 100.0);
        case DOM_DELTA_LINE: return static_cast<float>(-event.deltaY / 3.0);
        default: return static_cast<float>(-event.deltaY);
    }
}

// The browser numbers the buttons left 0, middle 1, right 2; the game's are left 0, right 1, middle 2.
int GameButtonOf(unsigned short button) {
    switch (button) {
        case 0: return 0;
        case 1: return 2;
        case 2: return 1;
        // Side buttons and the like have no game number; the -1 is passed on to `pointer_` as it
        // is.
        default: return -1;
    }
}

// Keys whose browser meaning (scrolling, moving the focus, going back) the game replaces.
bool PageWouldUse(KeyCode key) {
    switch (key) {
        case KeyCode::Space: case KeyCode::Tab: case KeyCode::Backspace: case KeyCode::LeftArrow:
        case KeyCode::RightArrow: case KeyCode::UpArrow: case KeyCode::DownArrow:
            return true;
        default:
            return false;
    }
}

// Relies on the letters, the digits and F1 to F12 being consecutive values in `KeyCode`: A plus 3
// must be D.
KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }

}  // namespace

KeyCode KeyCodeOfWebCode(const char* code) {
    const std::string_view c(code);
    // The length is tested first, so the indexing stays inside the text. "KeyD" gives 'D' - 'A' =
    // 3, the key three after A.
    if (c.size() == 4 && c.starts_with("Key") && c[3] >= 'A' && c[3] <= 'Z') return Offset(KeyCode::A, c[3] - 'A');
    if (c.size() == 6 && c.starts_with("Digit") && c[5] >= '0' && c[5] <= '9') return Offset(KeyCode::Alpha0, c[5] - '0');
    if (c.size() >= 2 && c.size() <= 3 && c[0] == 'F' && c[1] >= '1' && c[1] <= '9') {
        // "F5" gives 5 and "F11" gives 1 * 10 + 1 = 11, which is F1 plus 10. A number above 12, as
        // in "F13", falls through to the table, matches nothing there and ends as `None`.
        const int number = c.size() == 2 ? c[1] - '0' : (c[1] - '0') * 10 + (c[2] - '0');
        if (number >= 1 && number <= 12) return Offset(KeyCode::F1, number - 1);
    }
    static constexpr std::pair<std::string_view, KeyCode> kNamed[] = {
        {"Space", KeyCode::Space},         {"Enter", KeyCode::Return},        {"NumpadEnter", KeyCode::Return},
        {"Escape", KeyCode::Escape},       {"Tab", KeyCode::Tab},             {"Backspace", KeyCode::Backspace},
        {"ArrowLeft", KeyCode::LeftArrow}, {"ArrowRight", KeyCode::RightArrow}, {"ArrowUp", KeyCode::UpArrow},
        {"ArrowDown", KeyCode::DownArrow},
    };
    for (const auto& [name, key] : kNamed)
        if (c == name) return key;
    return KeyCode::None;
}

WebInput::WebInput(Engine& engine, std::string canvas, std::function<void()> onGesture)
    : engine_(engine), canvas_(std::move(canvas)), onGesture_(std::move(onGesture)) {
    // Read from the member, because the `canvas` parameter has already been moved from.
    const char* target = canvas_.c_str();
    // Presses are heard on the canvas only, so a click elsewhere on the page does not become a
    // press in the game.
    emscripten_set_mousedown_callback(target, this, true, &WebInput::OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebInput::OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebInput::OnMouse);
    emscripten_set_wheel_callback(target, this, true, &WebInput::OnWheel);
    // Key events reach a canvas only while it has the focus; on the window they arrive without it.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebInput::OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebInput::OnKey);
    emscripten_set_touchstart_callback(target, this, true, &WebInput::OnTouch);
    emscripten_set_touchmove_callback(target, this, true, &WebInput::OnTouch);
    emscripten_set_touchend_callback(target, this, true, &WebInput::OnTouch);
    emscripten_set_touchcancel_callback(target, this, true, &WebInput::OnTouch);
}

// Emscripten removes the listeners registered through its html5 interface as a whole, so any that
// other code set through it go too.
WebInput::~WebInput() { emscripten_html5_remove_all_event_listeners(); }

void WebInput::BeginFrame() { pointer_.BeginFrame(engine_.input()); }

// Asked anew for each event, so a resized canvas is followed at once. A buffer 1600 pixels wide
// shown at 800 CSS pixels gives 2. The width alone decides, and the same factor is used for both
// axes.
float WebInput::PixelScale() const {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(canvas_.c_str(), &cssWidth, &cssHeight);
    // A canvas with no width, or a size query that left the zeros in place, gives 1 instead of a
    // division by zero.
    return cssWidth > 0.0 ? static_cast<float>(engine_.screenWidth() / cssWidth) : 1.0f;
}

// Mouse positions are taken on the canvas even for the window's events, so a drag that
// leaves the canvas still ends.
int WebInput::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& me = *static_cast<WebInput*>(self);
    const glm::vec2 pixel = glm::vec2(event->targetX, event->targetY) * me.PixelScale();
    InputState& input = me.engine_.input();
    const int height = me.engine_.screenHeight();
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        me.pointer_.MouseMove(input, pixel, height);
        // Moves are heard over the whole window and left to the page; they do not count as a
        // gesture either.
        return false;
    }
    me.pointer_.MouseButton(input, GameButtonOf(event->button), type == EMSCRIPTEN_EVENT_MOUSEDOWN, pixel, height);
    // Runs on release as well as on press, so the callback must bear being called repeatedly. It
    // must also hold a function, since calling an empty `std::function` throws.
    me.onGesture_();
    // Only the press is consumed. A release may have happened outside the canvas, so the page
    // still gets it.
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

int WebInput::OnWheel(int, const EmscriptenWheelEvent* event, void* self) {
    auto& me = *static_cast<WebInput*>(self);
    me.pointer_.Wheel(me.engine_.input(), NotchesOf(*event));
    // Consumed, so the page does not scroll under the game.
    return true;
}

int WebInput::OnKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
    auto& me = *static_cast<WebInput*>(self);
    const KeyCode key = KeyCodeOfWebCode(event->code);
    // A held key sends further keydown events. They are not forwarded, so the game sees one press,
    // but they are still consumed where needed: otherwise holding Space would scroll the page.
    if (event->repeat) return PageWouldUse(key);
    me.pointer_.Key(me.engine_.input(), key, type == EMSCRIPTEN_EVENT_KEYDOWN);
    me.onGesture_();
    return PageWouldUse(key);
}

// Only the fingers that changed; handled here, the browser makes no mouse events of them.
int WebInput::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& me = *static_cast<WebInput*>(self);
    const float scale = me.PixelScale();
    InputState& input = me.engine_.input();
    const int height = me.engine_.screenHeight();
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        // The list also holds fingers that merely rest on the screen. With two down and one
        // moving, only the moving one is forwarded.
        if (!point.isChanged) continue;
        const glm::vec2 pixel = glm::vec2(point.targetX, point.targetY) * scale;
        // The identifier stays the same while a finger is down, which ties its moves and its
        // lifting to its start. A cancelled touch also ends the finger, with a flag that tells it
        // from a real lift.
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) me.pointer_.FingerDown(input, point.identifier, pixel, height);
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) me.pointer_.FingerMove(input, point.identifier, pixel, height);
        else me.pointer_.FingerUp(input, point.identifier, pixel, height, type == EMSCRIPTEN_EVENT_TOUCHCANCEL);
    }
    // Browsers count the end of a touch, not its start, as the user action that permits sound.
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) me.onGesture_();
    return true;
}
