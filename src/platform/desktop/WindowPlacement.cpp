/*
 * Computes window rectangles with plain integer arithmetic and keeps the chosen one in a small
 * text file. LoadPlacement reads the file through ParsePlacement, ChoosePlacement checks the
 * result against the displays, and SavePlacement writes it back through FormatPlacement. Stored
 * rectangles leave the frame out, so the frame is added before a rectangle is compared with a
 * display and taken off again afterwards.
 */
#include "platform/desktop/WindowPlacement.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace {

constexpr const char* kFileHeading = "# The game's window when it last closed: its inside, in screen pixels.";

// The window with its frame around it.
ScreenRect Framed(ScreenRect inside, FrameBorders borders) {
    return {inside.x - borders.left, inside.y - borders.top, inside.width + borders.left + borders.right,
            inside.height + borders.top + borders.bottom};
}

bool Holds(ScreenRect area, int x, int y) {
    // The right and bottom edges are excluded, so a point on the border of two adjoining displays
    // belongs to one of them only.
    return x >= area.x && y >= area.y && x < area.x + area.width && y < area.y + area.height;
}

// The display the middle of the window is on, if any.
const ScreenRect* DisplayUnder(ScreenRect framed, const std::vector<ScreenRect>& usable) {
    int cx = framed.x + framed.width / 2, cy = framed.y + framed.height / 2;
    auto found = std::find_if(usable.begin(), usable.end(), [&](const ScreenRect& d) { return Holds(d, cx, cy); });
    // The pointer leads into the caller's vector and is valid only as long as that vector is
    // unchanged.
    return found == usable.end() ? nullptr : &*found;
}

// The saved window, moved as little as needed to lie wholly on `display`; none when it
// is larger than the display.
std::optional<ScreenRect> OnDisplay(ScreenRect inside, FrameBorders borders, ScreenRect display) {
    ScreenRect framed = Framed(inside, borders);
    // This has to come before the clamps: std::clamp needs its lower bound not to exceed its upper
    // one, which a frame larger than the display would break.
    if (framed.width > display.width || framed.height > display.height) return std::nullopt;
    // On a display from 0 to 1920, a framed width of 800 at x = 1500 moves to 1120; at x = -50 it
    // moves to 0.
    framed.x = std::clamp(framed.x, display.x, display.x + display.width - framed.width);
    framed.y = std::clamp(framed.y, display.y, display.y + display.height - framed.height);
    return ScreenRect{framed.x + borders.left, framed.y + borders.top, inside.width, inside.height};
}

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters such as "12px"; a number too large for an int sets
    // the error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "name value" lines; comments and blank lines skipped; none when a line is not one.
std::optional<std::map<std::string, int>> NamedNumbers(std::string_view text) {
    std::map<std::string, int> numbers;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string name, value, extra;
        if (!(words >> name) || name[0] == '#') continue;
        if (!(words >> value) || (words >> extra)) return std::nullopt;
        std::optional<int> number = WholeNumber(value);
        if (!number) return std::nullopt;
        // A name given twice keeps its last value.
        numbers[name] = *number;
    }
    return numbers;
}

}  // namespace

ScreenRect LargestWideWindow(ScreenRect usable, FrameBorders borders) {
    // Frames thicker than the usable area would leave no room or a negative one; one pixel is the
    // least.
    int roomW = std::max(1, usable.width - borders.left - borders.right);
    int roomH = std::max(1, usable.height - borders.top - borders.bottom);
    // Compares the shapes by cross-multiplying, without fractions. A room of 1920 by 1050 gives
    // 17280 against 16800, so the height decides: 1050 high, 1866 wide, with 27 pixels left free
    // at the left.
    bool widthBound = static_cast<long>(roomW) * 9 <= static_cast<long>(roomH) * 16;
    int width = widthBound ? roomW : roomH * 16 / 9;
    int height = widthBound ? roomW * 9 / 16 : roomH;
    return {usable.x + borders.left + (roomW - width) / 2, usable.y + borders.top + (roomH - height) / 2, width, height};
}

WindowPlacement ChoosePlacement(const std::optional<WindowPlacement>& saved, const std::vector<ScreenRect>& usable,
                                FrameBorders borders) {
    // With no display known, the window is sized as if for a single area of 1280 by 720.
    if (usable.empty()) return {LargestWideWindow({0, 0, 1280, 720}, borders), false};
    WindowPlacement fresh{LargestWideWindow(usable.front(), borders), false};
    if (!saved || saved->rect.width < kMinimumWindowWidth || saved->rect.height < kMinimumWindowHeight) return fresh;
    // The middle of the framed window picks the display; if it lies on none, the saved placement
    // is dropped, fullscreen flag included.
    const ScreenRect* display = DisplayUnder(Framed(saved->rect, borders), usable);
    if (!display) return fresh;
    std::optional<ScreenRect> rect = OnDisplay(saved->rect, borders, *display);
    if (!rect) return fresh;
    return {*rect, saved->fullscreen};
}

std::string FormatPlacement(const WindowPlacement& placement) {
    const ScreenRect& r = placement.rect;
    std::ostringstream out;
    // The names written here must match those ParsePlacement looks up; the heading starts with
    // '#', so reading skips it.
    out << kFileHeading << "\nx " << r.x << "\ny " << r.y << "\nwidth " << r.width << "\nheight " << r.height
        << "\nfullscreen " << (placement.fullscreen ? 1 : 0) << "\n";
    return out.str();
}

std::optional<WindowPlacement> ParsePlacement(std::string_view text) {
    std::optional<std::map<std::string, int>> numbers = NamedNumbers(text);
    if (!numbers) return std::nullopt;
    // The four numbers of the rectangle are required. A missing "fullscreen" reads as false, and
    // unknown names are ignored.
    for (const char* needed : {"x", "y", "width", "height"})
        if (!numbers->count(needed)) return std::nullopt;
    WindowPlacement placement{{numbers->at("x"), numbers->at("y"), numbers->at("width"), numbers->at("height")},
                              numbers->count("fullscreen") && numbers->at("fullscreen") != 0};
    // Only impossible sizes are refused here; the minimum window size is applied in
    // ChoosePlacement.
    if (placement.rect.width <= 0 || placement.rect.height <= 0) return std::nullopt;
    return placement;
}

std::optional<WindowPlacement> LoadPlacement(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return ParsePlacement(text.str());
}

bool SavePlacement(const std::string& path, const WindowPlacement& placement) {
    std::ofstream out(path, std::ios::trunc);
    out << FormatPlacement(placement);
    // Flushing first brings out write errors that buffering would hide; a file that did not open
    // also ends up as false here.
    return static_cast<bool>(out.flush());
}
