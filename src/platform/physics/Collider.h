// Base of the collision shapes attached to objects. A solid collider blocks rigid
// bodies and is seen by ray casts; a trigger (isTrigger) is a volume that reports
// what starts and stops overlapping it: OnTriggerEnter(Collider&) and
// OnTriggerExit(Collider&) go to the enabled components of both objects during the
// physics step (two overlapping triggers report each other too; colliders on the
// same object never do). Colliders follow their object's transform; changes of their settings
// (radius, height, centre, trigger flag) take effect at the next physics step.
// A collider that is disabled, deactivated or destroyed leaves the world at once and
// reports no exit; when it comes back, its overlaps are reported as new entries.
#pragma once
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"
#include "platform/physics/Shape.h"

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) {
        isTrigger_ = trigger;
        SettingsChanged();
    }
    // Centre of the shape in the object's local space.
    glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 localCenter) {
        center_ = localCenter;
        SettingsChanged();
    }
    // The rigid body on this collider's own object, if any.
    Rigidbody* attachedRigidbody() const;
    // World bounds as of the last physics step (empty box at the origin before the first).
    Aabb bounds() const;

    // The shape in world space from the transform and settings as they are now.
    virtual WorldShape ComputeWorldShape() const = 0;

    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    // The object's world position, rotation and scale, read once per shape.
    struct Placement {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;  // absolute values
        glm::vec3 Apply(glm::vec3 local) const { return position + rotation * (scale * local); }
    };
    Placement WorldPlacement() const;
    // Logs a warning naming the setting and returns false when `value` is not above 0.
    bool AcceptPositive(float value, const char* setting) const;
    // Every setter of the shape calls it, so the world rebuilds the shape at its next step
    // (it skips colliders whose settings and world placement stayed as they were).
    void SettingsChanged();

private:
    friend class PhysicsWorld;
    static constexpr uint32_t kNoProxy = UINT32_MAX;
    PhysicsWorld* world_ = nullptr;
    uint32_t proxy_ = kNoProxy;
    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};
};
