// A perspective camera on its object. Conventions, shared with the desktop renderer:
//   - left-handed world, +X right, +Y up, +Z forward; the camera looks along its
//     transform's forward (+Z) with its up (+Y) on screen;
//   - view matrix = inverse of the camera's world position and rotation (scale ignored),
//     the same as glm::lookAtLH(eye, eye + forward, up);
//   - projection = glm::perspectiveLH_NO(radians(fieldOfView), aspect, near, far),
//     fieldOfView vertical in degrees, aspect = screen width / height, depth -1..1;
//   - screen points are pixels with the origin at the bottom-left corner, y up, for the
//     screen size Engine::Current().screenWidth()/screenHeight().
// Camera::main() is the first active camera tagged "MainCamera", else the first active one.
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/physics/Ray.h"

class RenderRegistry;

class Camera : public Component {
public:
    static Camera* main();

    float fieldOfView() const { return fieldOfView_; }
    // Degrees, kept within 1..179.
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return near_; }
    float farClipPlane() const { return far_; }
    // near > 0 and far > near, else logged warning and unchanged.
    void SetClipPlanes(float nearPlane, float farPlane);
    glm::vec4 backgroundColor() const { return background_; }
    void SetBackgroundColor(glm::vec4 color) { background_ = color; }

    float aspect() const;
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

    // x, y in screen pixels; z the distance in front of the camera along its forward axis
    // (negative behind it).
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // The world point at screen pixel (x, y), z units in front of the camera.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    // The ray from the camera through screen pixel (x, y) (z is ignored).
    Ray ScreenPointToRay(glm::vec3 screen) const;
    Ray ScreenPointToRay(glm::vec2 screen) const { return ScreenPointToRay(glm::vec3(screen, 0.0f)); }

    void Awake() final;
    void OnDestroy() final;

private:
    RenderRegistry* registry_ = nullptr;
    glm::vec2 screenSize() const;

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    glm::vec4 background_{0.19f, 0.30f, 0.47f, 1.0f};
};
