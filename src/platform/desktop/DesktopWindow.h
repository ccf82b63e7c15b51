// The game's SDL2 window with its OpenGL 3.3 core context (through libepoxy):
// resizable, 1280x720 by default, vsync where the driver offers it, F11 fullscreen.
#pragma once
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowSettings {
    std::string title = "Gatehold";
    int width = 1280;
    int height = 720;
    bool vsync = true;
};

class DesktopWindow {
public:
    // Opens the window and makes its context current; throws WindowError when there is
    // no display to show it on, or SDL or the driver cannot give an OpenGL 3.3 core context.
    explicit DesktopWindow(const WindowSettings& settings);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Size of the drawable surface in pixels.
    glm::ivec2 drawableSize() const;
    void ToggleFullscreen();
    void SwapBuffers();
    SDL_Window* handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};
