#include "enemies/HomingStep.h"

#include <algorithm>

#include "platform/Transform.h"

float HomingStep::PitchFor(float remaining, float distanceAtLaunch) {
    // A flight launched at its target has no arc to fly.
    if (distanceAtLaunch <= 0.0f) return 0.0f;
    const float fraction = std::min(1.0f, remaining / distanceAtLaunch);
    return std::clamp(kPitchPerFraction * fraction, -kMaxPitch, kMaxPitch);
}

bool HomingStep::Advance(Transform& mover, glm::vec3 targetPosition, float distanceAtLaunch, float speed, float dt,
                         float arrivalRadius) {
    return Advance(mover, Aim{targetPosition, 0.0f, distanceAtLaunch, arrivalRadius, true}, speed, dt);
}

bool HomingStep::Advance(Transform& mover, const Aim& aim, float speed, float dt) {
    mover.LookAt(aim.target + glm::vec3(0.0f, aim.height, 0.0f));
    const float remaining = glm::distance(mover.position(), aim.target);
    // A negative angle about the own x axis lifts the nose; the look-at above resets
    // it every frame, so the pitch follows the remaining distance.
    if (aim.arc) mover.Rotate(glm::vec3(-PitchFor(remaining, aim.distanceAtLaunch), 0.0f, 0.0f), Space::Self);
    if (remaining < aim.arrivalRadius) return true;
    mover.Translate(glm::vec3(0.0f, 0.0f, std::min(speed * dt, remaining)), Space::Self);
    return false;
}
