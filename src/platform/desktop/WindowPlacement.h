// Where the game's window opens and how it is remembered between runs: the largest 16:9
// window a display has room for, or the place the player left it in last time when that
// still fits one of the displays. Rectangles are the window's inside (the drawable area,
// without the window manager's frame), in screen pixels. No SDL here, so it is tested
// without a display.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// The thickness of the window manager's frame on each side; all 0 without one.
struct FrameBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
    bool operator==(const FrameBorders&) const = default;
};

struct WindowPlacement {
    ScreenRect rect;
    bool fullscreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

// Smaller windows are not offered and not restored: the interface would not fit.
inline constexpr int kMinimumWindowWidth = 480;
inline constexpr int kMinimumWindowHeight = 270;

// The largest 16:9 window whose frame fits in `usable` (a display's area without its
// panels), centred there.
ScreenRect LargestWideWindow(ScreenRect usable, FrameBorders borders);

// Where the window opens on the `usable` areas of the displays (the first is the main
// one): the saved placement when its window, frame included, fits inside one display,
// moved back onto that display when it hangs off; otherwise the largest 16:9 window on
// the main display. A saved window smaller than the minimum is not restored.
WindowPlacement ChoosePlacement(const std::optional<WindowPlacement>& saved, const std::vector<ScreenRect>& usable,
                                FrameBorders borders);

// The text kept in the placement file, and back; nothing when the text is not a whole
// placement (a file cut short or edited by hand), so the window opens as on a first run.
std::string FormatPlacement(const WindowPlacement& placement);
std::optional<WindowPlacement> ParsePlacement(std::string_view text);

// The placement file: missing or unreadable reads as nothing; a write that fails
// returns false.
std::optional<WindowPlacement> LoadPlacement(const std::string& path);
bool SavePlacement(const std::string& path, const WindowPlacement& placement);
