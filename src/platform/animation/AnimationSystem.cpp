#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animator.h"

void AnimationSystem::AnimationPhase(float scaledDt) {
    for (Animator* animator : animators_)
        if (animator->isActiveAndEnabled()) animator->Evaluate(scaledDt);
}

void AnimationSystem::Add(Animator& animator) { animators_.push_back(&animator); }
void AnimationSystem::Remove(Animator& animator) { std::erase(animators_, &animator); }
