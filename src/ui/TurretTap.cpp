#include "ui/TurretTap.h"

#include <limits>

#include "names/ShopBarWidgets.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/physics/ShapeQueries.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "ui/AndroidTouch.h"
#include "ui/UPickup.h"

namespace {

namespace bar_names = widgets::shop_bar;
namespace card_names = widgets::card;

// The child of a turret that holds its model (its range ring and volume are not part of it).
constexpr const char* kModelName = "Model";

GameObject* ChildAt(GameObject& parent, int index) {
    Transform& t = parent.transform();
    return t.childCount() > index ? &t.GetChild(index).gameObject() : nullptr;
}

// The corners of a primitive's extent in its own space (see MeshRenderer.h).
Aabb LocalExtent(PrimitiveType shape) {
    switch (shape) {
        case PrimitiveType::Capsule:
        case PrimitiveType::Cylinder: return {{-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}};
        case PrimitiveType::Cone: return {{-0.5f, 0.0f, -0.5f}, {0.5f, 1.0f, 0.5f}};
        case PrimitiveType::Plane: return {{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}};
        default: return {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
    }
}

// The world box round every part of the model that is drawn now; none without one.
std::optional<Aabb> ModelBounds(GameObject& turret) {
    Transform* model = turret.transform().Find(kModelName);
    if (!model) return std::nullopt;
    std::optional<Aabb> bounds;
    for (MeshRenderer* part : model->gameObject().GetComponentsInChildren<MeshRenderer>()) {
        const Aabb local = LocalExtent(part->shape());
        const glm::mat4 toWorld = part->transform().localToWorldMatrix();
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 at((corner & 1) ? local.max.x : local.min.x, (corner & 2) ? local.max.y : local.min.y,
                               (corner & 4) ? local.max.z : local.min.z);
            const glm::vec3 world(toWorld * glm::vec4(at, 1.0f));
            if (!bounds) bounds = Aabb{world, world};
            bounds->min = glm::min(bounds->min, world);
            bounds->max = glm::max(bounds->max, world);
        }
    }
    return bounds;
}

std::optional<float> DistanceTo(GameObject& turret, const Ray& ray) {
    const std::optional<Aabb> bounds = ModelBounds(turret);
    if (!bounds) return std::nullopt;
    WorldShape box;
    box.kind = ShapeKind::Box;
    box.center = (bounds->min + bounds->max) * 0.5f;
    box.halfExtents = (bounds->max - bounds->min) * 0.5f + glm::vec3(TurretTap::kReach);
    const std::optional<RayShapeHit> hit = RaycastShape(box, ray, std::numeric_limits<float>::infinity());
    if (!hit) return std::nullopt;
    return hit->distance;
}

// The touch of `finger` in this frame; none once it has left the screen.
std::optional<Touch> FingerNow(int finger) {
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Touch touch = Input::GetTouch(i); touch.fingerId == finger) return touch;
    return std::nullopt;
}

}  // namespace

GameObject* TurretTap::CardHit(const Ray& ray) {
    UPickup* pickup = UPickup::_Instance.get();
    if (!pickup) return nullptr;
    GameObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const ObjectRef& place : pickup->cells) {
        GameObject* slot = place ? ChildAt(*place, bar_names::kSlotChild) : nullptr;
        GameObject* card = slot ? ChildAt(*slot, bar_names::kCardChild) : nullptr;
        GameObject* turret = card ? UPickup::TurretOf(*card) : nullptr;
        if (!turret || !turret->activeInHierarchy()) continue;
        if (std::optional<float> distance = DistanceTo(*turret, ray); distance && *distance < nearestDistance) {
            nearest = card;
            nearestDistance = *distance;
        }
    }
    return nearest;
}

bool TurretTap::PressBadge(GameObject& card) {
    GameObject* badge = ChildAt(card, card_names::kBadgeChild);
    Button* button = badge ? badge->GetComponent<Button>() : nullptr;
    if (!button || !button->IsInteractable()) return false;
    button->onClick.Invoke();
    return true;
}

void TurretTap::Update() {
    if (press_)
        Follow();
    else
        Begin();
}

// A press that ends in the frame it begins never reached the interface, which could
// not tell whether a widget caught it: it is left alone.
void TurretTap::Begin() {
    if (Input::touchCount() == 1) {
        const Touch touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Began) press_ = Press{touch.fingerId, touch.position};
    } else if (Input::touchCount() == 0 && Input::GetMouseButtonDown(0) && !Input::GetMouseButtonUp(0)) {
        press_ = Press{-1, Input::mousePosition()};
    }
    if (press_) press_->tap = AndroidTouch::FieldHasAttention();
}

void TurretTap::Follow() {
    Press& press = *press_;
    glm::vec2 at = Input::mousePosition();
    bool ended = false;
    if (press.finger >= 0) {
        const std::optional<Touch> touch = FingerNow(press.finger);
        ended = !touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled;
        if (touch) at = touch->position;
        if (!touch || touch->phase == TouchPhase::Canceled || Input::touchCount() > 1) press.tap = false;
    } else {
        ended = !Input::GetMouseButton(0);
        if (Input::touchCount() > 0) press.tap = false;
    }
    // The interface has seen the press since the frame it began: a widget that caught it
    // keeps it (a card's drag, a button, the tutorial's mask).
    const EventSystem& events = EventSystem::current();
    if (events.pointer().rawPointerPress) press.tap = false;
    if (glm::distance(at, press.start) >= events.dragThreshold) press.tap = false;
    if (!AndroidTouch::FieldHasAttention()) press.tap = false;
    if (!ended) return;
    const bool tap = press.tap;
    press_.reset();
    if (tap) Open(at);
}

void TurretTap::Open(glm::vec2 screenPoint) const {
    Camera* camera = GetComponentInChildren<Camera>();
    if (!camera) return;
    if (GameObject* card = CardHit(camera->ScreenPointToRay(screenPoint))) PressBadge(*card);
}
