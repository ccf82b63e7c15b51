// Placement of a floating damage number: a copy of the number template put at its
// owner's screen position plus an offset, showing a text, attached to the damage-number
// layer of the interface canvas (or to the canvas when it has none). The number stays
// over its world point as the camera moves. Numbers appear only while the battlefield
// has the player's attention, and as the player chose (DamageNumberLayer.h): for every
// hit, merged per enemy, or not at all.
#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/Ref.h"
#include "platform/Template.h"

class GameObject;

struct DamageNumber {
    TemplateRef prefabs;     // the number template: a text widget and a TextController
    glm::vec3 offset{0.0f};  // screen-space offset from the owner's screen position
    ObjectRef canvas;        // the canvas the copy is attached to

    // Shows a hit of `damage` on the enemy `owner`: a number of its own over the point
    // of the hit, or, merged, added to the number following `owner` while it is open.
    // `logPlacement` as for Show. Returns the number showing the hit, or null.
    GameObject* ShowHit(const GameObject& owner, float damage, bool logPlacement) const;
    // Shows `text` over `ownerPosition`; with `logPlacement` (and the debug switch on)
    // logs the projected and the placed positions. Returns the copy, or null when
    // nothing was shown.
    GameObject* Show(glm::vec3 ownerPosition, const std::string& text, bool logPlacement) const;

    // The text of a real-number damage: negated, up to seven significant digits.
    static std::string RealText(float damage);
    // A vector in the log's form: "(1.0, 2.5, -3.0)".
    static std::string VectorText(glm::vec3 v);
};
