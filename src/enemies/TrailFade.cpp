/*
 * Checks each frame whether its parent is gone, then schedules its removal once.
 */
#include "enemies/TrailFade.h"

#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/render/ParticleSystem.h"

void TrailFade::Update() {
    if (fading_ || transform().parent()) return;
    fading_ = true;
    // Stays 0 without a particle system, so nothing delays the removal.
    float lastParticle = 0.0f;
    if (auto* particles = GetComponent<ParticleSystem>()) {
        particles->Stop();
        lastParticle = particles->main().startLifetime;
    }
    Destroy(&gameObject(), lastParticle);
}
