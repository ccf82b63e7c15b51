// Advances every active, enabled Animator once a frame in the animation phase (after
// LateUpdate), by the scaled frame time, in the order the animators were created.
// An animator knows itself whether it plays (its enable and disable hooks tell it) and
// where it stands in the list, so the pass reads no object's active flag and a removal
// costs no search: it leaves a hole that the next pass closes.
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
    std::vector<Animator*> animators_;  // may hold holes (null) until the next pass
};
