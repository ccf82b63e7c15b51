/*
 * Reads the list of supported features from the X11 root window and looks for the fullscreen state
 * in it. When SDL gives no window information, or the window is not on X11, the answer is true
 * without a look at the root window.
 */
#include "platform/desktop/WindowManagerProbe.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The atoms a window manager lists on the root window as the things it supports.
bool RootAnnounces(Display* display, const char* wanted) {
    // True means "only if it exists": an atom nobody has created comes back as None, so it cannot
    // be announced.
    Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    Atom atom = XInternAtom(display, wanted, True);
    if (supported == None || atom == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM, &type, &format,
                           &count, &left, &data) == Success &&
        data && format == 32) {
        // Xlib hands out format 32 items as longs, also where a long has 64 bits, so they are read
        // as Atom and not as 32-bit integers.
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == atom;
    }
    if (data) XFree(data);
    return found;
}

}  // namespace

bool WindowManagerDoesFullscreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL needs the version filled in before the call below, which checks it.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    return RootAnnounces(info.info.x11.display, "_NET_WM_STATE_FULLSCREEN");
}
