#include "enemies/TextController.h"

#include "enemies/DamageNumber.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

void TextController::AnchorAt(glm::vec3 point, glm::vec3 offset, const Camera& camera) {
    point_ = point;
    offset_ = offset;
    camera_ = &camera;
    anchored_ = true;
}

void TextController::Follow(const GameObject& owner) { owner_ = &owner; }

void TextController::AddHit(float damage) {
    total_ += damage;
    lifeLeft_ = kLifetimeSeconds;
    if (Text* label = GetComponentInChildren<Text>(true)) label->text = DamageNumber::RealText(total_);
}

// Where the number was put stands for its anchor until one is given.
void TextController::Start() {
    if (!anchored_) base_ = transform().position();
}

void TextController::Update() {
    risen_ += speed * Time::deltaTime();
    lifeLeft_ -= Time::deltaTime();
    if (lifeLeft_ <= 0.0f) Destroy(&gameObject());
}

// After every update, so that the camera has moved for the frame before the number is
// placed over its point.
void TextController::LateUpdate() {
    if (anchored_) base_ = AnchorOnScreen();
    const glm::vec3 up = transform().rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    transform().SetPosition(base_ + risen_ * up);
}

// Projected again only when the point or the camera moved: most frames of a fight
// move neither under most of its numbers.
glm::vec3 TextController::AnchorOnScreen() {
    if (const GameObject* owner = owner_.get()) point_ = owner->transform().position();
    const Camera* camera = camera_.get();
    if (!camera) return base_;
    const Transform& eye = camera->transform();
    const Seen seen{point_, eye.position(), eye.rotation()};
    if (projected_ && seen == seen_) return base_;
    seen_ = seen;
    projected_ = true;
    return camera->WorldToScreenPoint(point_) + offset_;
}
