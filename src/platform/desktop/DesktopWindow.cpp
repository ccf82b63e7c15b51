#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

namespace {

constexpr const char* kNoDisplay = "no display: use --headless, or run under a display";

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// A game nobody can see must not run. Without X11 or Wayland, SDL would fall back to
// drivers that draw nowhere (and libwayland complains on the way there); a driver named
// in SDL_VIDEODRIVER is the player's choice (KMSDRM on a console, offscreen on purpose).
bool DisplayAnnounced() { return Set("SDL_VIDEODRIVER") || Set("DISPLAY") || Set("WAYLAND_DISPLAY"); }

// SDL also falls back when the announced display does not answer (a stale DISPLAY).
bool ShowsOnScreen(const char* driver) {
    std::string name = driver ? driver : "";
    bool invisible = name == "offscreen" || name == "dummy" || name == "evdev";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return !invisible || (asked && name == asked);
}

void RequestCoreContext(bool multisample) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisample ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisample ? 4 : 0);
}

// Mesa's software rasteriser pays for every sample; edges stay acceptable without.
bool SoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    std::string renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos;
}

}  // namespace

DesktopWindow::DesktopWindow(const WindowSettings& settings) {
    if (!DisplayAnnounced()) throw WindowError(kNoDisplay);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw WindowError(std::string("cannot start SDL video: ") + SDL_GetError());
    if (!ShowsOnScreen(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError(kNoDisplay);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
    // Multisampling smooths the edges of the low-poly shapes; fall back without it.
    for (bool multisample : {true, false}) {
        RequestCoreContext(multisample);
        window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   settings.width, settings.height, flags);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        if (context_ && !(multisample && SoftwareRenderer())) break;
        if (context_) SDL_GL_DeleteContext(context_);
        context_ = nullptr;
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (!context_) {
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError("cannot open an OpenGL 3.3 window: " + reason);
    }
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
}

DesktopWindow::~DesktopWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 DesktopWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void DesktopWindow::ToggleFullscreen() {
    bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void DesktopWindow::SwapBuffers() { SDL_GL_SwapWindow(window_); }
