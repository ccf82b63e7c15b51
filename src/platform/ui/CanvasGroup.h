// Settings for a whole subtree of widgets: whether it catches pointer hits (a dragged
// card lets the drop test see what lies under it), whether its buttons react, and a
// transparency the renderer multiplies into every widget below.
#pragma once
#include "platform/Component.h"

class CanvasGroup : public Component {
public:
    bool blocksRaycasts = true;
    bool interactable = true;
    float alpha = 1.0f;

    // Whether no enabled group on the object or its ancestors turns catching off.
    static bool BlocksRaycasts(const GameObject& object);
    // Whether no enabled group on the object or its ancestors turns interaction off.
    static bool AllowsInteraction(const GameObject& object);
    // Product of the alphas of the enabled groups on the object and its ancestors.
    static float Alpha(const GameObject& object);
};
