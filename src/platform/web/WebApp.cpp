#include "platform/web/WebApp.h"

#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/Engine.h"
#include "platform/render/Camera.h"

namespace {

// Seen while no camera draws the world (a scene of panels only), as on the desktop.
constexpr glm::vec4 kEmptyBackground{0.11f, 0.13f, 0.18f, 1.0f};
// A tab brought back after a while, or a long stall, counts as one slow frame, not a jump.
constexpr double kMostFrameMs = 100.0;

}  // namespace

WebApp::WebApp(Engine& engine, std::string canvas) : engine_(engine), canvas_(std::move(canvas)) {}

WebApp::~WebApp() {
    emscripten_cancel_main_loop();
    if (context_) emscripten_webgl_destroy_context(context_);
}

bool WebApp::Start() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.antialias = true;
    context_ = emscripten_webgl_create_context(canvas_.c_str(), &attributes);
    if (context_ <= 0) {
        std::fprintf(stderr, "gatehold: this browser gives the page no WebGL 2 (error %d)\n", context_);
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    FollowCanvasSize();
    lastFrameMs_ = emscripten_get_now();
    emscripten_set_main_loop_arg(&WebApp::FrameOf, this, 0, false);
    return true;
}

void WebApp::FrameOf(void* app) { static_cast<WebApp*>(app)->Frame(); }

void WebApp::Frame() {
    const double now = emscripten_get_now();
    const double frameMs = std::min(now - lastFrameMs_, kMostFrameMs);
    lastFrameMs_ = now;
    FollowCanvasSize();
    engine_.RunFrame(static_cast<float>(frameMs / 1000.0));
    Draw();
    if (!drewFrame_) TellPageOfFirstFrame();
    drewFrame_ = true;
}

// The page takes its loading bar away then (and its tests time the start by it).
void WebApp::TellPageOfFirstFrame() {
    EM_ASM({
        if (Module.onFirstFrame) Module.onFirstFrame();
    });
}

// The drawing buffer is the canvas's size on the page in device pixels.
void WebApp::FollowCanvasSize() {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(canvas_.c_str(), &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    if (width == engine_.screenWidth() && height == engine_.screenHeight()) return;
    emscripten_set_canvas_element_size(canvas_.c_str(), width, height);
    engine_.SetScreenSize(width, height);
}

void WebApp::Draw() {
    const Camera* camera = Camera::main();
    const glm::vec4 background = camera ? camera->backgroundColor() : kEmptyBackground;
    glViewport(0, 0, engine_.screenWidth(), engine_.screenHeight());
    glClearColor(background.x, background.y, background.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
