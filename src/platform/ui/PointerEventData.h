// What the interface's event system tells a component about the primary pointer
// (mouse or first touch) when it delivers a press, release, click or drag hook.
#pragma once
#include <glm/glm.hpp>

#include "platform/Ref.h"

enum class PointerButton { Left, Right, Middle };

// The topmost widget that caught the pointer, and where.
struct RaycastResult {
    ObjectRef gameObject;  // empty when nothing caught the pointer
    glm::vec2 screenPosition{0.0f};
};

struct PointerEventData {
    int pointerId = -1;                 // -1 for the mouse, else the touch's finger id
    PointerButton button = PointerButton::Left;
    glm::vec2 position{0.0f};           // screen pixels, origin bottom-left
    glm::vec2 delta{0.0f};              // movement since the last frame, pixels
    glm::vec2 pressPosition{0.0f};      // where the current press began
    ObjectRef pointerPress;             // object that received the press (its handler)
    ObjectRef rawPointerPress;          // widget that caught the press
    ObjectRef pointerDrag;              // object that receives the drag hooks
    RaycastResult pointerCurrentRaycast;  // widget under the pointer in this frame
    RaycastResult pointerPressRaycast;    // widget under the pointer when pressed
    bool eligibleForClick = false;      // the press may still end in a click
    bool dragging = false;              // a drag has begun for this press
};
