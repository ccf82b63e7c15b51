// The aiming that the aimed spells (Magic3Plan, Magic4Plan) and the prototype (Test)
// share: while the plan may aim and the primary pointer (the first finger down, else
// the left mouse button) is held, a ray from the main camera through the pointer is cast
// against the layer "Character" (the ground), and the aim marker stands where it hits.
// A marker lies flat: it is made upright at the world origin and turned 90 degrees
// about its own x axis, so its model is built in its x-y plane.
#pragma once
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Template.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Ray.h"

class AimPlan : public Component {
public:
    // Name of the layer of the ground that the aim follows.
    static constexpr const char* kGroundLayer = "Character";
    // Height of a marker above the ground.
    static constexpr float kMarkerHeight = 0.1f;

    // What a cast creates.
    TemplateRef particle;
    // The last ground hit under the pointer, and the last pointer ray.
    RaycastHit hit;
    Ray ray;
    // True when the spell can be aimed (ready, not cooling).
    bool keydown = false;
    // The copy of `particle` made by the last cast.
    ObjectRef par;
    // The aim marker's template, and the current marker.
    TemplateRef firesprite;
    ObjectRef fire;

    void Start() override;
    void Update() override;

    // Where the primary pointer is while it is held; none while it is up.
    static std::optional<glm::vec2> HeldPointer();
    // Puts the marker on the ground under `pointer` (screen pixels): what the held
    // pointer does each frame, and what an aiming key does with the pointer it finds.
    void FollowPointer(glm::vec2 pointer);

protected:
    // The press of an aimed spell that costs `cost`: refused with a tip while the plan
    // may not aim or the energy is short; else pays and replaces the marker by a new one.
    void PayAndShowMarker(std::int64_t cost);
    // A new marker at the world origin, laid flat; null when the scene gave no template.
    GameObject* NewMarker();
    // The point under the marker at `height`, where a cast creates its effect.
    glm::vec3 AboveMarker(float height) const;
};
