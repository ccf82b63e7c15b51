// The browser front end: runs the engine once per animation frame of the page and draws
// into the page's canvas with WebGL 2. The canvas follows its size on the page at the
// device's pixel ratio; the page's pointer, touch, keys and wheel reach the engine's
// input; sound plays through Web Audio once the player first presses or taps; a hidden
// tab stops the game's frames and its sound. The world and the interface are drawn by the
// renderer the desktop uses. The page can read the game's state as JSON
// (Module.gateholdStatus()), the frame times included.
#pragma once
#include <memory>
#include <string>

#include "platform/PlayerSettings.h"
#include "platform/web/WebInput.h"

class Engine;
class Renderer;
class WebAudio;

class WebApp {
public:
    // `canvas`: the CSS selector of the page's canvas. Gives the engine its Web Audio back end.
    WebApp(Engine& engine, std::string canvas);
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    // Makes the WebGL 2 context and hands the frames to the browser, returning at once;
    // false (after a message) when the browser gives no WebGL 2. The app must then live
    // as long as the page.
    bool Start();

    // The state a test of the page reads: the scene, the screen, the sound, the latest
    // touches and keys the engine took in.
    const std::string& Status();

private:
    static void FrameOf(void* app);
    void Frame();
    void FollowCanvasSize();
    void Draw();
    void TimeFrame(double frameMs, double gameMs, double drawMs);
    void NoteInput();
    static void TellPageOfFirstFrame();
    static int OnVisibility(int type, const struct EmscriptenVisibilityChangeEvent* event, void* self);
    void SetHidden(bool hidden);

    Engine& engine_;
    std::string canvas_;
    WebAudio* audio_;  // the engine's back end, kept by the engine
    std::unique_ptr<WebInput> input_;
    std::unique_ptr<Renderer> renderer_;  // made once the context is
    SettingsFollower settings_;
    int context_ = 0;  // the WebGL context's handle
    double lastFrameMs_ = 0.0;
    bool drewFrame_ = false;
    bool hidden_ = false;
    bool pausedBeforeHiding_ = false;
    long frames_ = 0;
    // Milliseconds a frame, followed over the latest frames: from one animation frame to
    // the next, the engine's frame, and the drawing calls.
    double frameMs_ = 0.0, gameMs_ = 0.0, drawMs_ = 0.0;
    std::string seen_;    // the latest frames' touches and keys, as JSON array items
    std::string status_;  // the last status handed to the page
};
