// Where a tooltip goes on the screen: beside the control it names, inside the screen,
// and never where the pointer covers it. The mouse's cursor hangs down and to the right
// of its point; a finger covers its point and everything below it, down to the screen's
// edge it comes from. So the tip goes above the control; where the screen's top leaves
// no room, below it for the mouse (clear of the cursor) and beside the finger for touch.
#pragma once
#include <glm/glm.hpp>

#include "platform/ui/RectTransform.h"

struct TooltipPlacement {
    // Reference units (of the 1280x720 layout), scaled with the canvas.
    static constexpr float kGap = 8.0f;
    static constexpr float kMargin = 4.0f;
    static constexpr float kFingerRadius = 56.0f;
    // The cursor's picture below and right of its point, at least this many pixels.
    static constexpr glm::vec2 kCursor{24.0f, 32.0f};

    UIRect control;           // the control's rectangle, screen pixels
    glm::vec2 pointer{0.0f};  // where the pointer is, screen pixels
    glm::vec2 size{0.0f};     // the tip's size, screen pixels
    glm::vec2 screen{0.0f};   // the screen's size, pixels
    float scale = 1.0f;       // screen pixels per reference unit
    bool finger = false;      // a touch, not the mouse

    // The tip's rectangle, screen pixels.
    UIRect Place() const;
    // What the pointer covers: the cursor's box, or the finger's strip from its point down.
    UIRect Covered() const;
};
