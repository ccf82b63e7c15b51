/*
 * Makes a ray's direction unit length, testing the length first because 0/0 would give NaN.
 */
#include "platform/physics/Ray.h"

Ray::Ray(glm::vec3 rayOrigin, glm::vec3 rayDirection) : origin(rayOrigin) {
    float length = glm::length(rayDirection);
    direction = length > 0.0f ? rayDirection / length : glm::vec3(0.0f, 0.0f, 1.0f);
}
