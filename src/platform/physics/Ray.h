// A half-line in world space: an origin and a unit direction. Made by the camera from
// a screen point and cast against the physics world.
#pragma once
#include <glm/glm.hpp>

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    // The direction is normalised; a zero direction becomes +Z.
    Ray(glm::vec3 rayOrigin, glm::vec3 rayDirection);
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};
