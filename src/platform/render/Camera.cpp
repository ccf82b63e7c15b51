/*
 * Picks the main camera and converts between world points and screen pixels. Projecting goes
 * through the view and projection matrices and the division by w; the way back needs no matrix
 * inverse, as it builds a direction from the pixel, field of view and aspect. Transform and screen
 * size are read on each call, so results follow any change at once.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/render/RenderRegistry.h"

Camera* Camera::main() {
    Camera* first = nullptr;
    // Creation order decides between several candidates; without an active camera the result is
    // null.
    for (Camera* camera : RenderRegistry::Current().cameras()) {
        if (!camera->isActiveAndEnabled()) continue;
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    return first;
}

void Camera::SetFieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, 1.0f, 179.0f); }

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    // NaN fails these comparisons too, so it also ends in the warning.
    if (nearPlane > 0.0f && farPlane > nearPlane) {
        near_ = nearPlane;
        far_ = farPlane;
        return;
    }
    Debug::LogWarning("Camera '" + gameObject().name() + "': clip planes need 0 < near < far; unchanged");
}

glm::vec2 Camera::screenSize() const {
    const Engine& engine = Engine::Current();
    return {static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight())};
}

float Camera::aspect() const {
    glm::vec2 size = screenSize();
    return size.x / size.y;
}

glm::mat4 Camera::viewMatrix() const {
    glm::mat4 world = glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView_), aspect(), near_, far_);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = projectionMatrix() * view;
    // With this projection w equals the view-space z, so a point level with the camera would
    // divide by zero. Points behind keep a negative w, which mirrors their x and y: check z first.
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    glm::vec2 ndc = glm::vec2(clip) / w;
    glm::vec2 pixels = (ndc * 0.5f + 0.5f) * screenSize();
    return {pixels, view.z};
}

namespace {
// The camera-space direction through a screen pixel, scaled to 1 along the view axis.
glm::vec3 ViewDirection(glm::vec2 screen, glm::vec2 size, float fieldOfView, float aspect) {
    glm::vec2 ndc = screen / size * 2.0f - 1.0f;
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Left unnormalised: with z at 1, multiplying by a depth lands on the plane at that depth for
    // every pixel.
    return {ndc.x * tanHalf * aspect, ndc.y * tanHalf, 1.0f};
}
}  // namespace

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    glm::vec3 direction = ViewDirection(glm::vec2(screen), screenSize(), fieldOfView_, aspect());
    return transform().position() + transform().rotation() * (direction * screen.z);
}

// The ray starts on the near plane, as nothing nearer is drawn.
Ray Camera::ScreenPointToRay(glm::vec3 screen) const {
    glm::vec3 direction = transform().rotation() * ViewDirection(glm::vec2(screen), screenSize(), fieldOfView_, aspect());
    return Ray(transform().position() + direction * near_, direction);
}

void Camera::Awake() {
    registry_ = &RenderRegistry::Current();
    registry_->Add(*this);
}

void Camera::OnDestroy() {
    if (registry_) registry_->Remove(*this);
}
