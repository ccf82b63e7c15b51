#include "platform/web/WebApp.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <utility>

#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/SceneManager.h"
#include "platform/gl/Renderer.h"
#include "platform/web/WebAudio.h"

extern "C" void gatehold_page_register(void* app);

namespace {

// A tab brought back after a while, or a long stall, counts as one slow frame, not a jump.
constexpr double kMostFrameMs = 100.0;
// How much of the latest input the status keeps.
constexpr size_t kSeenBytes = 8192;
// The frame times follow about the latest second of frames.
constexpr double kTimeSmoothing = 1.0 / 60.0;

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
    try {
        renderer_ = std::make_unique<Renderer>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gatehold: cannot draw the game: %s\n", e.what());
        return false;
    }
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
    const double sinceLastMs = now - lastFrameMs_;
    const double frameMs = std::min(sinceLastMs, kMostFrameMs);
    lastFrameMs_ = now;
    FollowCanvasSize();
    settings_.FollowAudio();
    NoteInput();
    HostApplication* host = engine_.host();
    // An advert of the host covers the game, which stands still meanwhile.
    const float seconds = static_cast<float>(frameMs / 1000.0);
    engine_.RunFrame(host ? host->GameSecondsOf(seconds) : seconds);
    const double ranMs = emscripten_get_now();
    input_->BeginFrame();
    Draw();
    TimeFrame(sinceLastMs, ranMs - now, emscripten_get_now() - ranMs);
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
    // Against the canvas's own buffer, not the engine's screen: the engine starts at
    // 1280x720, and a page of exactly that size would keep the canvas's 300x150 buffer.
    int bufferWidth = 0, bufferHeight = 0;
    emscripten_get_canvas_element_size(canvas_.c_str(), &bufferWidth, &bufferHeight);
    if (width != bufferWidth || height != bufferHeight)
        emscripten_set_canvas_element_size(canvas_.c_str(), width, height);
    if (width != engine_.screenWidth() || height != engine_.screenHeight()) engine_.SetScreenSize(width, height);
}

void WebApp::Draw() { renderer_->Render(engine_, {engine_.screenWidth(), engine_.screenHeight()}); }

// The first frames load and compile, so the times start from the second.
void WebApp::TimeFrame(double frameMs, double gameMs, double drawMs) {
    const double keep = frames_ < 2 ? 0.0 : 1.0 - kTimeSmoothing;
    frameMs_ = frameMs_ * keep + frameMs * (1.0 - keep);
    gameMs_ = gameMs_ * keep + gameMs * (1.0 - keep);
    drawMs_ = drawMs_ * keep + drawMs * (1.0 - keep);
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
        {"frameMs", JsonNumber(frameMs_)},
        {"gameMs", JsonNumber(gameMs_)},
        {"drawMs", JsonNumber(drawMs_)},
        {"input", "[" + seen + "]"},
    });
    return status_;
}
