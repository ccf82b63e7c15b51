/*
 * Answers each question by walking from the object up to its root on each call, so a change to a
 * group counts from the next call.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/GameObject.h"

namespace {
template <typename Test>
bool EveryGroupUp(const GameObject& object, Test test) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>())
            if (group->enabled() && !test(*group)) return false;
    // An object with no enabled group on it or above it gets here too, so the default is to allow.
    return true;
}
}  // namespace

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    return EveryGroupUp(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    return EveryGroupUp(object, [](const CanvasGroup& g) { return g.interactable; });
}

float CanvasGroup::Alpha(const GameObject& object) {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    float alpha = 1.0f;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>())
            if (group->enabled()) alpha *= group->alpha;
    return alpha;
}
