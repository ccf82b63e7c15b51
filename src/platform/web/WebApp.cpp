#include "platform/web/WebApp.h"

#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/web/WebAudio.h"

extern "C" void gatehold_page_register(void* app);

namespace {

// Seen while no camera draws the world (a scene of panels only), as on the desktop.
constexpr glm::vec4 kEmptyBackground{0.11f, 0.13f, 0.18f, 1.0f};
// A tab brought back after a while, or a long stall, counts as one slow frame, not a jump.
constexpr double kMostFrameMs = 100.0;
// How much of the latest input the status keeps.
constexpr size_t kSeenBytes = 8192;

const char* PhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Stationary: return "stationary";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Canceled: return "canceled";
    }
    return "";
}

std::string Pair(glm::vec2 v) { return "[" + JsonNumber(v.x) + "," + JsonNumber(v.y) + "]"; }

}  // namespace

// The page asks for the status through this (web/page.js, Module.gateholdStatus).
extern "C" EMSCRIPTEN_KEEPALIVE const char* gatehold_page_status(void* app) {
    return static_cast<WebApp*>(app)->Status().c_str();
}

WebApp::WebApp(Engine& engine, std::string canvas)
    : engine_(engine), canvas_(std::move(canvas)), settings_(engine) {
    auto audio = std::make_unique<WebAudio>(engine_.resources().root());
    audio_ = audio.get();
    engine_.SetAudio(std::move(audio));
}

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
    input_ = std::make_unique<WebInput>(engine_, canvas_, [this] { audio_->Unlock(); });
    emscripten_set_visibilitychange_callback(this, false, &WebApp::OnVisibility);
    gatehold_page_register(this);
    lastFrameMs_ = emscripten_get_now();
    emscripten_set_main_loop_arg(&WebApp::FrameOf, this, 0, false);
    return true;
}

void WebApp::FrameOf(void* app) { static_cast<WebApp*>(app)->Frame(); }

// The events since the last frame were taken in as they came; the frame starts by
// closing the last one's edges (BeginFrame runs after the engine's frame for that).
void WebApp::Frame() {
    const double now = emscripten_get_now();
    const double frameMs = std::min(now - lastFrameMs_, kMostFrameMs);
    lastFrameMs_ = now;
    FollowCanvasSize();
    settings_.FollowAudio();
    NoteInput();
    HostApplication* host = engine_.host();
    // An advert of the host covers the game, which stands still meanwhile.
    const float seconds = static_cast<float>(frameMs / 1000.0);
    engine_.RunFrame(host ? host->GameSecondsOf(seconds) : seconds);
    input_->BeginFrame();
    Draw();
    ++frames_;
    if (!drewFrame_) TellPageOfFirstFrame();
    drewFrame_ = true;
}

// The page takes its loading bar away then (and its tests time the start by it).
void WebApp::TellPageOfFirstFrame() {
    EM_ASM({
        if (Module.onFirstFrame) Module.onFirstFrame();
    });
}

// A hidden tab gets no animation frames, so the game stands still by itself; its sound
// is paused with it, and comes back as the game had it.
int WebApp::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    static_cast<WebApp*>(self)->SetHidden(event->hidden);
    return false;
}

void WebApp::SetHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (hidden) pausedBeforeHiding_ = engine_.audio().paused();
    engine_.audio().SetPaused(hidden || pausedBeforeHiding_);
    lastFrameMs_ = emscripten_get_now();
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

// What this frame's input holds, for the status: each touch that began, moved or ended,
// the keys that went down, the mouse's presses and the wheel.
void WebApp::NoteInput() {
    const InputState& input = engine_.input();
    std::string items;
    for (const Touch& t : input.touches)
        if (t.phase != TouchPhase::Stationary)
            items += "{\"frame\":" + std::to_string(frames_) + ",\"touch\":" + std::to_string(t.fingerId) +
                 ",\"phase\":\"" + PhaseName(t.phase) + "\",\"at\":" + Pair(t.position) + "},";
    for (int k = 0; k < static_cast<int>(KeyCode::Count); ++k)
        if (input.keyDown[k])
            items += "{\"frame\":" + std::to_string(frames_) + ",\"key\":" +
                     JsonQuote(KeyCodeName(static_cast<KeyCode>(k))) + "},";
    for (int b = 0; b < InputState::kMouseButtons; ++b)
        for (bool down : {true, false})
            if (down ? input.mouseDown[b] : input.mouseUp[b])
                items += "{\"frame\":" + std::to_string(frames_) + ",\"button\":" + std::to_string(b) +
                         ",\"down\":" + (down ? "true" : "false") + ",\"at\":" + Pair(input.mousePosition) + "},";
    if (input.wheel != 0.0f)
        items += "{\"frame\":" + std::to_string(frames_) + ",\"wheel\":" + JsonNumber(input.wheel) + "},";
    seen_ += items;
    if (seen_.size() > kSeenBytes) seen_.erase(0, seen_.find("{\"frame\"", seen_.size() - kSeenBytes));
}

const std::string& WebApp::Status() {
    const AudioMix& mix = audio_->mix();
    const std::string seen = seen_.empty() ? "" : seen_.substr(0, seen_.size() - 1);
    status_ = JsonObject({
        {"scene", JsonQuote(SceneManager::activeSceneName())},
        {"frames", std::to_string(frames_)},
        {"screen", "[" + std::to_string(engine_.screenWidth()) + "," + std::to_string(engine_.screenHeight()) + "]"},
        {"soundUnlocked", audio_->unlocked() ? "true" : "false"},
        {"soundPaused", audio_->paused() ? "true" : "false"},
        {"masterVolume", JsonNumber(mix.master)},
        {"input", "[" + seen + "]"},
    });
    return status_;
}
