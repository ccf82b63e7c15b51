#include "scenes/battle/TooltipPlacement.h"

#include <algorithm>
#include <array>

namespace {

bool Overlap(const UIRect& a, const UIRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// `at` moved into the screen (kept at its low edge when the tip is larger than the screen).
UIRect KeptOnScreen(UIRect at, glm::vec2 screen, float margin) {
    at.x = std::max(margin, std::min(at.x, screen.x - margin - at.width));
    at.y = std::max(margin, std::min(at.y, screen.y - margin - at.height));
    return at;
}

}  // namespace

UIRect TooltipPlacement::Covered() const {
    if (finger) {
        float r = kFingerRadius * scale;
        return {pointer.x - r, 0.0f, 2 * r, pointer.y + r};
    }
    glm::vec2 cursor = kCursor * std::max(1.0f, scale);
    return {pointer.x, pointer.y - cursor.y, cursor.x, cursor.y};
}

UIRect TooltipPlacement::Place() const {
    const float gap = kGap * scale, margin = kMargin * scale;
    const UIRect covered = Covered();
    auto fits = [&](const UIRect& r) {
        return r.x >= margin - 0.5f && r.y >= margin - 0.5f && r.x + r.width <= screen.x - margin + 0.5f &&
               r.y + r.height <= screen.y - margin + 0.5f && !Overlap(r, covered);
    };
    // A row at height `y`, centred over the pointer and moved sideways into the screen.
    auto row = [&](float y) {
        float x = std::max(margin, std::min(pointer.x - size.x / 2, screen.x - margin - size.x));
        return UIRect{x, y, size.x, size.y};
    };
    UIRect above = row(std::max(control.y + control.height, covered.y + covered.height) + gap);
    if (fits(above)) return above;
    if (!finger) {
        UIRect below = row(std::min(control.y, covered.y) - gap - size.y);
        if (fits(below)) return below;
    }
    // Beside, level with the pointer: first on the side with more room.
    float y = pointer.y - size.y / 2;
    UIRect right = KeptOnScreen({std::max(control.x + control.width, covered.x + covered.width) + gap, y, size.x, size.y},
                                screen, margin);
    UIRect left = KeptOnScreen({std::min(control.x, covered.x) - gap - size.x, y, size.x, size.y}, screen, margin);
    bool rightFirst = screen.x - pointer.x >= pointer.x;
    for (const UIRect& r : rightFirst ? std::array{right, left} : std::array{left, right})
        if (fits(r)) return r;
    // A tip too large for every place: inside the screen, whatever it covers.
    return KeptOnScreen(above, screen, margin);
}
