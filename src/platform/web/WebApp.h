// The browser front end: runs the engine once per animation frame of the page and draws
// into the page's canvas with WebGL 2. The canvas follows its size on the page at the
// device's pixel ratio. For now a frame shows only the clear colour of the scene's camera;
// the world and the interface come once the desktop's drawing code is shared.
#pragma once
#include <string>

class Engine;

class WebApp {
public:
    // `canvas`: the CSS selector of the page's canvas.
    WebApp(Engine& engine, std::string canvas);
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    // Makes the WebGL 2 context and hands the frames to the browser, returning at once;
    // false (after a message) when the browser gives no WebGL 2. The app must then live
    // as long as the page.
    bool Start();

private:
    static void FrameOf(void* app);
    void Frame();
    void FollowCanvasSize();
    void Draw();
    static void TellPageOfFirstFrame();

    Engine& engine_;
    std::string canvas_;
    int context_ = 0;  // the WebGL context's handle
    double lastFrameMs_ = 0.0;
    bool drewFrame_ = false;
};
