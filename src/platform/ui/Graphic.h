// Base of the drawn widgets (Image, Text): a colour, and whether it catches pointer
// hits. Disabling the component hides the widget and stops it catching.
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    glm::vec4 color{1.0f};       // linear RGBA multiplied into the widget
    bool raycastTarget = true;   // false: the pointer passes through this widget

    void Awake() override;

    // The widget's rectangle (added when missing).
    RectTransform& rectTransform() const;
    // The canvas the widget belongs to, or null when it is on none.
    Canvas* canvas() const;
    // Colour with the alpha of the enclosing canvas groups applied: what to draw.
    glm::vec4 drawColor() const;
    // Whether the widget catches a pointer at this screen point: drawn, a raycast
    // target on an overlay canvas, not blocked by a canvas group, inside its rectangle
    // and accepted by every click filter on its object and ancestors.
    bool CatchesPointerAt(glm::vec2 screenPoint) const;
};
