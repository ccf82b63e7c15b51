// Position, rotation and scale of a GameObject relative to its parent, and the
// hierarchy itself. Conventions: +Y up, +Z forward, +X right; Euler angles in degrees
// applied Z, then X, then Y; a positive angle about X pitches the nose down.
// World values are cached: a change of local values or of the parent marks the object
// and its descendants stale, and a read recomputes them from the parent's (the same
// arithmetic as composing through the parents on every read, so the results are equal).
#pragma once
#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/BlockPool.h"

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    // The list of children takes its memory from `pool`.
    Transform(GameObject& owner, BlockPool& pool) : owner_(&owner), children_(PoolAllocator<GameObject*>(pool)) {}

    glm::vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 p);
    glm::quat localRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat q);
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 s);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const { return World().position; }
    void SetPosition(glm::vec3 world);
    glm::quat rotation() const { return World().rotation; }
    void SetRotation(glm::quat world);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    // Product of the scales up the hierarchy (ignores skew, as the game never shears).
    glm::vec3 lossyScale() const { return World().scale; }
    // Changes whenever the world position, rotation or scale may have changed since it
    // was last read (so a reader that compares it with what it saw can skip the work).
    uint32_t worldVersion() const { return worldVersion_; }

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    // Turns so that forward points at the target, keeping up as close to `worldUp` as possible.
    void LookAt(glm::vec3 target, glm::vec3 worldUp = glm::vec3(0, 1, 0));
    void LookAt(const Transform& target, glm::vec3 worldUp = glm::vec3(0, 1, 0));
    void Translate(glm::vec3 offset, Space space = Space::Self);
    void Rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
    void Rotate(glm::vec3 axis, float degrees, Space space = Space::Self);

    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const { return rotation() * local; }
    glm::mat4 localToWorldMatrix() const;

    Transform* parent() const;
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const;
    // Finds a descendant by a path of child names ("Main Camera/Coin"), active or not.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();

    GameObject& gameObject() const { return *owner_; }

private:
    friend class GameObject;
    friend class Engine;
    struct WorldPlacement {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    const WorldPlacement& World() const {
        if (worldStale_) RefreshWorld();
        return world_;
    }
    void RefreshWorld() const;
    // Takes a rotation that is normalised already.
    void AssignLocalRotation(glm::quat q);
    // Exact comparison, so that even the sign of a zero is kept when a value is set again.
    template <typename T>
    static bool SameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    // Marks this object and its descendants stale. A stale object's descendants are all
    // stale, so the walk stops at one that already is.
    void Invalidate();
    // Leaves the parent's children, or the engine's roots for a root.
    void Detach();

    GameObject* owner_;
    GameObject* parent_ = nullptr;
    // The local values and the marks a change of them writes sit together: models with
    // many moving parts set them every frame, mostly on transforms not in the cache.
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    uint32_t worldVersion_ = 0;
    mutable bool worldStale_ = true;
    // Set when a child computes its world values, cleared when the children are marked
    // stale: while it is clear no child has values to drop, and marking stops here.
    mutable bool childrenRead_ = false;
    PoolVector<GameObject*> children_;
    mutable WorldPlacement world_{};
};

// The local setters are inline: a crowd's models set thousands of them a frame. Setting
// a value it already has changes nothing, so what was read from it stays valid.
inline void Transform::SetLocalPosition(glm::vec3 p) {
    if (SameBits(p, localPosition_)) return;
    localPosition_ = p;
    Invalidate();
}

inline void Transform::SetLocalRotation(glm::quat q) { AssignLocalRotation(glm::normalize(q)); }

inline void Transform::AssignLocalRotation(glm::quat q) {
    if (SameBits(q, localRotation_)) return;
    localRotation_ = q;
    Invalidate();
}

inline void Transform::SetLocalScale(glm::vec3 s) {
    if (SameBits(s, localScale_)) return;
    localScale_ = s;
    Invalidate();
}

// Unity-style Euler conversion (Z, X, Y order, degrees). QuatFromEuler is inline so that
// a caller turning about one axis pays for that axis alone: the sine and cosine of a
// constant zero angle fold away, and the rest of the arithmetic, and so the result, is
// the same as for any angles.
inline glm::quat QuatFromEuler(glm::vec3 d) {
    const auto about = [](float degrees, glm::vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); };
    return about(d.y, {0, 1, 0}) * about(d.x, {1, 0, 0}) * about(d.z, {0, 0, 1});
}
glm::vec3 EulerFromQuat(glm::quat q);

// The world rotation LookAt turns to, standing at `from` and facing `target` (not yet
// normalised, as SetRotation does that); none when the two are too close to tell a
// direction, and LookAt then keeps the rotation.
std::optional<glm::quat> LookRotation(glm::vec3 from, glm::vec3 target, glm::vec3 worldUp = glm::vec3(0, 1, 0));
