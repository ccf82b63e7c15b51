/*
 * Keeps the aim marker under the held pointer. While keydown is true, each frame turns the pointer
 * into a camera ray and moves `fire` to the ground point it hits. A press pays first and then
 * replaces the marker; a cast reads the place back through AboveMarker.
 */
#include "spells/AimPlan.h"

#include <limits>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"
#include "spells/SpellSupport.h"

void AimPlan::Start() { keydown = true; }

void AimPlan::Update() {
    if (!keydown) return;
    if (std::optional<glm::vec2> pointer = HeldPointer()) FollowPointer(*pointer);
}

std::optional<glm::vec2> AimPlan::HeldPointer() {
    if (Input::touchCount() > 0) {
        Touch first = Input::GetTouch(0);
        // A lifted finger counts as no pointer, so the marker stays where the last held frame put
        // it.
        if (first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled) return std::nullopt;
        return first.position;
    }
    if (!Input::GetMouseButton(0)) return std::nullopt;
    return Input::mousePosition();
}

void AimPlan::FollowPointer(glm::vec2 pointer) {
    Camera* camera = Camera::main();
    if (!camera) return;
    ray = camera->ScreenPointToRay(pointer);
    std::optional<RaycastHit> found = Physics::Raycast(ray, std::numeric_limits<float>::max(), kGroundLayer);
    // A miss resets `hit` but leaves the marker at its last ground point.
    hit = found.value_or(RaycastHit{});
    if (!found || !fire) return;
    fire->transform().SetPosition(glm::vec3(found->point.x, kMarkerHeight, found->point.z));
}

void AimPlan::PayAndShowMarker(std::int64_t cost) {
    if (!keydown) {
        spells::RefuseCooling();
        return;
    }
    // The old marker goes only after the payment, so a refused press leaves it alone.
    if (!spells::PayEnergy(cost)) return;
    Destroy(fire.get());
    fire = NewMarker();
}

GameObject* AimPlan::NewMarker() {
    GameObject* marker = spells::SpawnEffect(firesprite, glm::vec3(0.0f), nullptr, "the aim marker");
    if (marker) marker->transform().Rotate(glm::vec3(90.0f, 0.0f, 0.0f));
    return marker;
}

glm::vec3 AimPlan::AboveMarker(float height) const {
    // Without a marker the point lies above the world origin.
    glm::vec3 at = fire ? fire->transform().position() : glm::vec3(0.0f);
    return {at.x, height, at.z};
}
