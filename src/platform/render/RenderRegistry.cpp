#include "platform/render/RenderRegistry.h"

#include <algorithm>

#include "platform/Engine.h"

RenderRegistry& RenderRegistry::Current() { return Engine::Current().System<RenderRegistry>(); }

void RenderRegistry::Remove(Camera& camera) { std::erase(cameras_, &camera); }
void RenderRegistry::Remove(MeshRenderer& renderer) { removed_.insert(&renderer); }
void RenderRegistry::Remove(ParticleSystem& effect) { removed_.insert(&effect); }

// A component may be made at the address of one removed in the same frame: the old
// entry must go before the new one is listed.
void RenderRegistry::Add(MeshRenderer& renderer) {
    if (removed_.contains(&renderer)) Sweep();
    meshRenderers_.push_back(&renderer);
}

void RenderRegistry::Add(ParticleSystem& effect) {
    if (removed_.contains(&effect)) Sweep();
    particleSystems_.push_back(&effect);
}

void RenderRegistry::PhysicsPhase(float) { Sweep(); }

void RenderRegistry::Sweep() const {
    if (removed_.empty()) return;
    auto gone = [this](const void* p) { return removed_.contains(p); };
    std::erase_if(meshRenderers_, gone);
    std::erase_if(particleSystems_, gone);
    removed_.clear();
}

const std::vector<MeshRenderer*>& RenderRegistry::meshRenderers() const {
    Sweep();
    return meshRenderers_;
}

const std::vector<ParticleSystem*>& RenderRegistry::particleSystems() const {
    Sweep();
    return particleSystems_;
}
