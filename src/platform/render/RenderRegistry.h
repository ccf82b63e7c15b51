// The cameras, mesh renderers and particle effects of an engine, in creation order, so
// that the desktop renderer can draw them without walking the scene. Each registers
// itself on Awake and leaves on destruction; check isActiveAndEnabled() before drawing.
#pragma once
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
    const std::vector<MeshRenderer*>& meshRenderers() const { return meshRenderers_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_; }

    void Add(Camera& camera) { cameras_.push_back(&camera); }
    void Remove(Camera& camera);
    void Add(MeshRenderer& renderer) { meshRenderers_.push_back(&renderer); }
    void Remove(MeshRenderer& renderer);
    void Add(ParticleSystem& effect) { particleSystems_.push_back(&effect); }
    void Remove(ParticleSystem& effect);

private:
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> meshRenderers_;
    std::vector<ParticleSystem*> particleSystems_;
};
