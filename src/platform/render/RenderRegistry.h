// The cameras, mesh renderers and particle effects of an engine, in creation order, so
// that the desktop renderer can draw them without walking the scene. Each registers
// itself on Awake and leaves on destruction; check isActiveAndEnabled() before drawing.
#pragma once
#include <unordered_set>
#include <vector>

#include "platform/EngineSystem.h"

class Camera;
class MeshRenderer;
class ParticleSystem;

class RenderRegistry : public EngineSystem {
public:
    // The registry of the current engine, made on first use.
    static RenderRegistry& Current();

    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<MeshRenderer*>& meshRenderers() const;
    const std::vector<ParticleSystem*>& particleSystems() const;

    void Add(Camera& camera) { cameras_.push_back(&camera); }
    void Remove(Camera& camera);
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Add(ParticleSystem& effect);
    void Remove(ParticleSystem& effect);

    // Start of each frame: sweep out the removals of the last one.
    void PhysicsPhase(float scaledDt) override;

private:
    // Removals are gathered and swept out once, on the next read: a frame in which
    // hundreds of enemy parts die would otherwise search the whole list for each.
    void Sweep() const;

    std::vector<Camera*> cameras_;
    mutable std::vector<MeshRenderer*> meshRenderers_;
    mutable std::vector<ParticleSystem*> particleSystems_;
    mutable std::unordered_set<const void*> removed_;
};
