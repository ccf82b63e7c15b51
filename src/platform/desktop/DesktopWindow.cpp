#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/desktop/WindowManagerProbe.h"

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

// The areas of the displays that windows may use (without panels and docks), the main
// display first.
std::vector<ScreenRect> UsableDisplayAreas() {
    std::vector<ScreenRect> areas;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

// All 0 without a window manager, or while it has not framed the window yet.
FrameBorders BordersOf(SDL_Window* window) {
    FrameBorders b;
    if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0) return {};
    return b;
}

// Xlib ends the process with code 1 when the X connection breaks (the server quit or
// went away) and would go on to end it if this returned. Progress is committed at the
// end of every frame, so ending here loses the frame under way; the report and the
// recording of the run are not written.
int OnDisplayLost(Display*) {
    static constexpr char kMessage[] = "gatehold: the display went away; the game ends\n";
    ssize_t written = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    (void)written;  // nothing more can be done about a message that cannot be written
    _exit(kWindowFailedExit);
}

}  // namespace

// A window manager frames a window within a few frames of showing it; a second is plenty.
constexpr int kFramingChecks = 60;

DesktopWindow::DesktopWindow(const WindowSettings& settings) {
    if (!DisplayAnnounced()) throw WindowError(kNoDisplay);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw WindowError(std::string("cannot start SDL video: ") + SDL_GetError());
    if (!ShowsOnScreen(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError(kNoDisplay);
    }
    WindowPlacement first = ChoosePlacement(settings.saved, UsableDisplayAreas(), {});
    CreateWithContext(settings, first);
    if (!context_) {
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError("cannot open an OpenGL 3.3 window: " + reason);
    }
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") previousDisplayLost_ = XSetIOErrorHandler(OnDisplayLost);
    SetVsync(settings.vsync);
    SDL_SetWindowMinimumSize(window_, kMinimumWindowWidth, kMinimumWindowHeight);
    windowed_ = first.rect;
    MoveTo(windowed_);
    AwaitFrame(windowed_);
    if (first.fullscreen) ToggleFullscreen();
}

void DesktopWindow::CreateWithContext(const WindowSettings& settings, const WindowPlacement& first) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
    const ScreenRect& r = first.rect;
    // Multisampling smooths the edges of the low-poly shapes; fall back without it.
    for (bool multisample : {true, false}) {
        RequestCoreContext(multisample);
        window_ = SDL_CreateWindow(settings.title.c_str(), r.x, r.y, r.width, r.height, flags);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        if (context_ && !(multisample && SoftwareRenderer())) return;
        if (context_) SDL_GL_DeleteContext(context_);
        context_ = nullptr;
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
}

// A window manager puts the frame of a window where the window was asked to be, and tells
// the frame's size a little later; moving the window then places its inside, as a
// placement means. Without a window manager there is no frame to wait for.
void DesktopWindow::AfterEvents() {
    if (!awaitingFrame_ || fullscreen()) return;
    if (framingChecksLeft_-- <= 0) {
        awaitingFrame_.reset();
        return;
    }
    FrameBorders borders = BordersOf(window_);
    if (borders == FrameBorders{}) return;
    windowed_ = ChoosePlacement(WindowPlacement{*awaitingFrame_, false}, UsableDisplayAreas(), borders).rect;
    awaitingFrame_.reset();
    MoveTo(windowed_);
}

void DesktopWindow::AwaitFrame(ScreenRect rect) {
    awaitingFrame_ = rect;
    framingChecksLeft_ = kFramingChecks;
}

DesktopWindow::~DesktopWindow() {
    if (previousDisplayLost_) XSetIOErrorHandler(previousDisplayLost_);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 DesktopWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

bool DesktopWindow::fullscreen() const {
    return filledByHand_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Fullscreen at the desktop's size, asked of the window manager; where none will do it,
// the window is made as large as its display by hand (there is no frame to hide then).
void DesktopWindow::ToggleFullscreen() {
    if (fullscreen()) {
        LeaveFullscreen();
        return;
    }
    windowed_ = WindowRect();
    if (WindowManagerDoesFullscreen(window_)) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_Rect display;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0) return;
    filledByHand_ = true;
    MoveTo({display.x, display.y, display.w, display.h});
    SDL_RaiseWindow(window_);
}

// Without a window manager nobody gives the window its old size back, so it is set here;
// a window manager gives it back, framed again, which is awaited to place it exactly.
void DesktopWindow::LeaveFullscreen() {
    if (filledByHand_) {
        filledByHand_ = false;
        MoveTo(windowed_);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    AwaitFrame(windowed_);
}

WindowPlacement DesktopWindow::placement() const {
    bool full = fullscreen();
    return {full ? windowed_ : WindowRect(), full};
}

ScreenRect DesktopWindow::WindowRect() const {
    ScreenRect r;
    SDL_GetWindowPosition(window_, &r.x, &r.y);
    SDL_GetWindowSize(window_, &r.width, &r.height);
    return r;
}

void DesktopWindow::MoveTo(ScreenRect rect) {
    SDL_SetWindowSize(window_, rect.width, rect.height);
    SDL_SetWindowPosition(window_, rect.x, rect.y);
}

void DesktopWindow::SwapBuffers() { SDL_GL_SwapWindow(window_); }

void DesktopWindow::SetVsync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }
