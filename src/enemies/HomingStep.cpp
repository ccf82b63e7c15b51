#include "enemies/HomingStep.h"

#include <algorithm>

#include "platform/Transform.h"

namespace {

// Nose-up pitch as the rotation Rotate(Space::Self) would add: a negative angle about the
// own x axis lifts the nose. Flattened, so that the turns by zero about y and z fold away.
[[gnu::flatten]] glm::quat NoseUp(float degrees) { return QuatFromEuler(glm::vec3(-degrees, 0.0f, 0.0f)); }

// The step through the world values, for a mover under a parent. The look-at resets the
// pitch every frame, so the pitch follows the remaining distance.
bool AdvanceInWorld(Transform& mover, const HomingStep::Aim& aim, float speed, float dt) {
    mover.LookAt(aim.target + glm::vec3(0.0f, aim.height, 0.0f));
    const float remaining = glm::distance(mover.position(), aim.target);
    if (aim.arc) mover.Rotate(glm::vec3(-HomingStep::PitchFor(remaining, aim.distanceAtLaunch), 0.0f, 0.0f), Space::Self);
    if (remaining < aim.arrivalRadius) return true;
    mover.Translate(glm::vec3(0.0f, 0.0f, std::min(speed * dt, remaining)), Space::Self);
    return false;
}

// The same step for a mover without parent (every flight in the game), whose world
// values are its own: the same arithmetic on its own values, written once each, without
// the rounds through the world cache that turning and moving in steps would make.
bool AdvanceAsRoot(Transform& mover, const HomingStep::Aim& aim, float speed, float dt) {
    const glm::vec3 at = mover.localPosition();
    const std::optional<glm::quat> facing = LookRotation(at, aim.target + glm::vec3(0.0f, aim.height, 0.0f));
    const float remaining = glm::distance(at, aim.target);
    if (aim.arc) {
        // Setting the facing rotation would normalise it before the pitch is added.
        const glm::quat turned = facing ? glm::normalize(*facing) : mover.localRotation();
        mover.SetLocalRotation(turned * NoseUp(HomingStep::PitchFor(remaining, aim.distanceAtLaunch)));
    } else if (facing) {
        mover.SetLocalRotation(*facing);
    }
    if (remaining < aim.arrivalRadius) return true;
    mover.SetLocalPosition(at + mover.localRotation() * glm::vec3(0.0f, 0.0f, std::min(speed * dt, remaining)));
    return false;
}

}  // namespace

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
    return mover.parent() ? AdvanceInWorld(mover, aim, speed, dt) : AdvanceAsRoot(mover, aim, speed, dt);
}
