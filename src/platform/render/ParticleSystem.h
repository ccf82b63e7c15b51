// A particle effect: emission settings and its play clock. Plain data: the desktop
// renderer emits and draws the particles from these settings (see RenderRegistry);
// the engine keeps only whether it plays and for how long. The game destroys effect
// copies "after the duration" of their effect: main().duration.
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"

class RenderRegistry;

class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;  // seconds of one emission cycle
        bool loop = true;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        glm::vec4 startColor{1.0f};
        bool playOnAwake = true;
    };
    struct EmissionModule {
        float rateOverTime = 10.0f;  // particles per second while emitting
        int burstCount = 0;          // particles emitted at once at each cycle's start
    };

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }

    // Restarts the effect at time 0.
    void Play();
    // Stops emitting; the effect counts as finished at once.
    void Stop();
    // Playing from Play until Stop, or (not looping) until duration + startLifetime,
    // when the last particle has died.
    bool isPlaying() const { return playing_; }
    // Seconds since Play, in scaled time.
    float time() const { return time_; }
    // True while new particles are being emitted (within a cycle's duration).
    bool isEmitting() const;

    void Awake() final;
    void Update() final;
    void OnDestroy() final;

private:
    friend class RenderRegistry;
    RenderRegistry* registry_ = nullptr;
    size_t registryIndex_ = 0;  // its place in the registry's list
    MainModule main_;
    EmissionModule emission_;
    bool playing_ = false;
    float time_ = 0.0f;
};
