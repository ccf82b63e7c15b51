/*
 * Runs the play clock from which emission and the end of the effect are worked out.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/Time.h"
#include "platform/render/RenderRegistry.h"

void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0.0f;
}

void ParticleSystem::Stop() { playing_ = false; }

bool ParticleSystem::isEmitting() const { return playing_ && (main_.loop || time_ < main_.duration); }

void ParticleSystem::Awake() {
    registry_ = &RenderRegistry::Current();
    registry_->Add(*this);
    if (main_.playOnAwake) Play();
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    // With duration 5 and startLifetime 5, emission ends at 5 seconds but playing lasts until 10,
    // letting the last particles fade.
    if (!main_.loop && time_ >= main_.duration + main_.startLifetime) playing_ = false;
}

void ParticleSystem::OnDestroy() {
    if (registry_) registry_->Remove(*this);
}
