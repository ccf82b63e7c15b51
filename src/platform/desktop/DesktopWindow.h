// The game's SDL2 window with its OpenGL 3.3 core context (through libepoxy):
// resizable, opened at the largest 16:9 size the main display has room for or where the
// player left it (see WindowPlacement.h), vsync where the driver offers it, and F11
// fullscreen at the desktop's size, which comes back to the same window with or without
// a window manager.
#pragma once
#include <optional>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "platform/desktop/WindowPlacement.h"

struct SDL_Window;
struct _XDisplay;

// Exit code of a window run that failed: no display, no OpenGL 3.3 context, the
// drawing could not start, the display went away, or the screenshot was not written.
inline constexpr int kWindowFailedExit = 3;

class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowSettings {
    std::string title = "Gatehold";
    bool vsync = true;
    std::optional<WindowPlacement> saved;  // where the window was when the game last closed
};

class DesktopWindow {
public:
    // Opens the window and makes its context current; throws WindowError when there is
    // no display to show it on, or SDL or the driver cannot give an OpenGL 3.3 core context.
    // Should an X display go away while the window is open, the process ends with
    // kWindowFailedExit and a message.
    explicit DesktopWindow(const WindowSettings& settings);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Size of the drawable surface in pixels.
    glm::ivec2 drawableSize() const;
    // Called once a frame after its events: a window manager frames a window a few frames
    // after it opened or left fullscreen, and then the window is placed again to fit
    // frame and all.
    void AfterEvents();
    void ToggleFullscreen();
    void SetFullscreen(bool on) {
        if (on != fullscreen()) ToggleFullscreen();
    }
    bool fullscreen() const;
    // Waits for the display's refresh at each buffer swap, where the driver offers it.
    void SetVsync(bool on);
    // What to remember: the window as it is, or, in fullscreen, the window F11 goes back to.
    WindowPlacement placement() const;
    void SwapBuffers();
    SDL_Window* handle() const { return window_; }

private:
    void CreateWithContext(const WindowSettings& settings, const WindowPlacement& first);
    void LeaveFullscreen();
    // Places the window at `rect` (frame and all kept on the display) once it is framed.
    void AwaitFrame(ScreenRect rect);
    ScreenRect WindowRect() const;
    void MoveTo(ScreenRect rect);

    using DisplayLostHandler = int (*)(_XDisplay*);
    DisplayLostHandler previousDisplayLost_ = nullptr;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    ScreenRect windowed_;  // the window's place before it went fullscreen
    bool filledByHand_ = false;  // fullscreen without a window manager to ask
    std::optional<ScreenRect> awaitingFrame_;  // where to put the window once it is framed
    int framingChecksLeft_ = 0;
};
