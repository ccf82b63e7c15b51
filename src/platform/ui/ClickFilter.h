// Implemented by a component that decides, point by point, whether the widget on its
// object (or below it) catches the pointer there: the tutorial mask catches presses
// everywhere but in its hole. The event system asks every enabled filter on the hit
// widget's object and its ancestors; any refusal lets the pointer through to what
// lies underneath.
#pragma once
#include <glm/glm.hpp>

class ClickFilter {
public:
    virtual ~ClickFilter() = default;
    // True: the widget catches a pointer at `screenPoint` (pixels, origin bottom-left).
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint) = 0;

protected:
    ClickFilter() = default;
    ClickFilter(const ClickFilter&) = default;
    ClickFilter& operator=(const ClickFilter&) = default;
};
