/*
 * Puts a lightning hit at its target, or at the projectile once the target is gone.
 */
#include "scenes/looks/ProjectileLooks.h"

glm::vec3 LightningStrikeLook::HitPoint() const {
    return target() ? target()->transform().position() : transform().position();
}
