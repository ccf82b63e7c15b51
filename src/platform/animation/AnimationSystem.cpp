#include "platform/animation/AnimationSystem.h"

#include "platform/animation/Animator.h"

// Evaluating changes nothing but the animator itself, so nothing is added or removed
// during the pass; the holes close as it goes (only the animators after the first hole
// move, and only they learn their new place).
void AnimationSystem::AnimationPhase(float scaledDt) {
    size_t kept = 0;
    for (size_t i = 0, n = animators_.size(); i < n; ++i) {
        // With thousands of enemies the animators are rarely in the cache: asking for
        // the fields the pass reads a few places ahead overlaps the waits.
        if (i + 8 < n && animators_[i + 8]) {
            __builtin_prefetch(&animators_[i + 8]->current_);
            __builtin_prefetch(&animators_[i + 8]->bools_);
        }
        Animator* animator = animators_[i];
        if (!animator) continue;
        if (kept != i) {
            animator->place_ = static_cast<uint32_t>(kept);
            animators_[kept] = animator;
        }
        ++kept;
        if (animator->playing_) animator->Evaluate(scaledDt);
    }
    animators_.resize(kept);
}

void AnimationSystem::Add(Animator& animator) {
    animator.place_ = static_cast<uint32_t>(animators_.size());
    animators_.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    if (animator.place_ < animators_.size() && animators_[animator.place_] == &animator)
        animators_[animator.place_] = nullptr;
}
