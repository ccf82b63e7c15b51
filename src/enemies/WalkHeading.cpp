#include "enemies/WalkHeading.h"

#include <cstring>

#include "platform/Transform.h"

void WalkHeading::TurnToward(Transform& walker, glm::vec3 aim) {
    // The aim is compared to the bit, as the turn itself would see it.
    const bool sameAim = std::memcmp(&aim, &aim_, sizeof aim) == 0;
    if (steps_ < kStepsKept && sameAim && walker.worldVersion() == steppedVersion_) return;
    walker.LookAt(aim);
    aim_ = aim;
    steps_ = 0;
}

void WalkHeading::Stepped(const Transform& walker) {
    // Reading the world values brings them up to date, so that a change made after this
    // (to the walker or a parent) moves the version on.
    (void)walker.position();
    steppedVersion_ = walker.worldVersion();
    if (steps_ < kStepsKept) ++steps_;
}
