// The cameras, mesh renderers and particle effects of an engine, in creation order, so
// that the desktop renderer can draw them without walking the scene. Each registers
// itself on Awake and leaves on destruction; check isActiveAndEnabled() before drawing.
#pragma once
#include <cstddef>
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
    const std::vector<MeshRenderer*>& meshRenderers() const { return meshRenderers_.Listed(); }
    const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_.Listed(); }

    void Add(Camera& camera) { cameras_.push_back(&camera); }
    void Remove(Camera& camera);
    void Add(MeshRenderer& renderer) { meshRenderers_.Add(renderer); }
    void Remove(MeshRenderer& renderer) { meshRenderers_.Remove(renderer); }
    void Add(ParticleSystem& effect) { particleSystems_.Add(effect); }
    void Remove(ParticleSystem& effect) { particleSystems_.Remove(effect); }

private:
    // Members in creation order. Each keeps its position in the list (registryIndex_),
    // so leaving costs no search: it leaves a hole, and the holes are closed on the next
    // read or once they outnumber the members (a frame in which hundreds of enemy parts
    // die then costs one pass over the list, not one per part).
    template <typename T>
    class Roster {
    public:
        void Add(T& member);
        void Remove(T& member);
        const std::vector<T*>& Listed() const;

    private:
        void Close() const;
        mutable std::vector<T*> members_;
        mutable size_t holes_ = 0;
    };

    std::vector<Camera*> cameras_;
    Roster<MeshRenderer> meshRenderers_;
    Roster<ParticleSystem> particleSystems_;
};
