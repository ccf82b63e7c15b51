// Asks the display whether a window manager will make a window fullscreen on request.
// X11 leaves that to the window manager: without one (a bare X server, a kiosk, Xvfb) or
// with an old one that knows no fullscreen state, the request is ignored, and the
// window has to be made as large as the display by hand.
#pragma once

struct SDL_Window;

// True when `window` is on a display whose window manager honours fullscreen requests:
// any display that is not X11 (Wayland, the console), or X11 with a window manager that
// announces the fullscreen state.
bool WindowManagerDoesFullscreen(SDL_Window* window);
