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
    mover.LookAt(targetPosition);
    const float remaining = glm::distance(mover.position(), targetPosition);
    // A negative angle about the own x axis lifts the nose; the look-at above resets
    // it every frame, so the pitch follows the remaining distance.
    mover.Rotate(glm::vec3(-PitchFor(remaining, distanceAtLaunch), 0.0f, 0.0f), Space::Self);
    if (remaining < arrivalRadius) return true;
    mover.Translate(glm::vec3(0.0f, 0.0f, std::min(speed * dt, remaining)), Space::Self);
    return false;
}
