/*
 * Turns the pending state of a strike's delayed call into a hit count that latches at one.
 */
#include "scenes/look/ProjectileLooks.h"

int LightningStrikeLook::HitsSoFar() {
    if (!strike_) return 0;
    if (strike_->IsInvoking("DisBull"))
        pending_ = true;
    else if (pending_)
        struck_ = true;
    return struck_ ? 1 : 0;
}

glm::vec3 LightningStrikeLook::HitPoint() const {
    return target() ? target()->transform().position() : transform().position();
}
