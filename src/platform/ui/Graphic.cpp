/*
 * Gives drawn widgets their final colour and their hit test, both worked out from the groups and
 * filters up the hierarchy on each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ClickFilter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace {
bool FiltersAccept(const GameObject& object, glm::vec2 screenPoint) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (Component* c : t->gameObject().GetComponents<Component>()) {
            auto* filter = dynamic_cast<ClickFilter*>(c);
            if (filter && c->isActiveAndEnabled() && !filter->IsRaycastLocationValid(screenPoint)) return false;
        }
    return true;
}
}  // namespace

void Graphic::Awake() {
    // Called for its effect: a missing rectangle is added here, and the next line creates the
    // event system if there is none yet.
    RectTransform::Of(gameObject());
    EventSystem::current();
}

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

glm::vec4 Graphic::drawColor() const {
    glm::vec4 c = color;
    c.w *= CanvasGroup::Alpha(gameObject());
    return c;
}

bool Graphic::CatchesPointerAt(glm::vec2 screenPoint) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    // ContainsScreenPoint answers false off an overlay canvas.
    const GameObject& object = gameObject();
    // The filters come last because asking one may have effects: they run only for a point inside
    // the rectangle that no group has blocked.
    return CanvasGroup::BlocksRaycasts(object) && rectTransform().ContainsScreenPoint(screenPoint) &&
           FiltersAccept(object, screenPoint);
}
