// Queries and settings of the physics world of the current engine: ray casts, gravity,
// and which layers collide with which. Ray casts see the colliders where the last
// physics step found them (a collider made since is not seen until the next step).
#pragma once
#include <limits>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/Ref.h"
#include "platform/physics/Ray.h"

class Collider;
class Transform;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // surface normal at the point, against the ray
    float distance = 0.0f;               // from the ray's origin
    Ref<Collider> collider;
    ObjectRef gameObject;

    // The hit object's transform; null once the object is gone.
    Transform* transform() const;
};

// Whether a query sees trigger volumes.
enum class QueryTriggerInteraction { Ignore, Collide };

class Physics {
public:
    static constexpr int kAllLayers = ~0;
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider of the mask's layers that the ray meets within maxDistance
    // (infinity, or the largest float, for no limit); triggers only with Collide.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             int layerMask = kDefaultRaycastLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // The same against one layer by name; an unknown name is a logged error and no hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::string_view layerName);

    static glm::vec3 gravity();
    static void SetGravity(glm::vec3 gravity);
    // Colliders of the two layers stop (or start again) reporting to each other.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
};
