// Advances every active, enabled Animator once a frame in the animation phase (after
// LateUpdate), by the scaled frame time, in the order the animators were created.
#pragma once
#include <vector>

#include "platform/EngineSystem.h"

class Animator;

class AnimationSystem : public EngineSystem {
public:
    void AnimationPhase(float scaledDt) override;
    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    std::vector<Animator*> animators_;
};
