/*
 * Keeps an object's local placement and derives its world placement from the chain of parents when
 * it is read. Changes of local values or of the parent go through Invalidate, which marks cached
 * world values stale; World then calls RefreshWorld, which pulls the parent's values first. World
 * setters convert to the parent's space and store local values, so the local ones remain the
 * single source. Re-parenting and sibling order edit the parent's child list, or the engine's root
 * list for objects without a parent.
 */
#include "platform/Transform.h"

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"

// Inverse of QuatFromEuler: R = Ry * Rx * Rz, angles wrapped to [0, 360).
glm::vec3 EulerFromQuat(glm::quat q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Column-major: m[col][row]. R(1,2) = -sin(x).
    float sx = -m[2][1];
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    sx = glm::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Beyond about 89.2 degrees of pitch, yaw and roll turn about nearly the same axis and the
    // usual terms approach zero. The other branch puts the whole turn into y: angles (90, 30, 10)
    // come back as (90, 20, 0).
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float rad) {
        float deg = glm::degrees(rad);
        deg = std::fmod(deg, 360.0f);
        if (deg < 0.0f) deg += 360.0f;
        // Tiny negative angles would otherwise read as almost 360; -30 still becomes 330.
        if (deg >= 359.9995f) deg = 0.0f;
        return deg;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

// ---- local values and the world cache ----

glm::vec3 Transform::localEulerAngles() const { return EulerFromQuat(localRotation_); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { AssignLocalRotation(QuatFromEuler(degrees)); }

void Transform::RefreshWorld() const {
    if (!parent_) {
        world_ = {localPosition_, localRotation_, localScale_};
    } else {
        const Transform& up = parent_->transform();
        // Recurses up through stale ancestors. With an unrotated parent at x = 10 and scale 2, a
        // local x of 1 lands at 12.
        const WorldPlacement& at = up.World();
        world_ = {at.position + at.rotation * (at.scale * localPosition_), at.rotation * localRotation_,
                  at.scale * localScale_};
        // Without this mark the parent's next Invalidate would stop before reaching this child,
        // leaving its cached values outdated.
        up.childrenRead_ = true;
    }
    worldStale_ = false;
}

void Transform::Invalidate() {
    // Several changes between two reads raise the version only once. Code that watches
    // worldVersion must also read a world value, or later changes leave the number as it is.
    if (worldStale_) return;
    worldStale_ = true;
    ++worldVersion_;
    if (!childrenRead_) return;
    childrenRead_ = false;
    for (GameObject* child : children_) child->transform().Invalidate();
}

Transform* Transform::parent() const { return parent_ ? &parent_->transform() : nullptr; }

void Transform::SetPosition(glm::vec3 world) {
    SetLocalPosition(parent_ ? parent_->transform().InverseTransformPoint(world) : world);
}

void Transform::SetRotation(glm::quat world) {
    world = glm::normalize(world);
    // Normalised again because AssignLocalRotation stores its argument as given, and rounding in
    // the product would otherwise build up.
    AssignLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->transform().rotation()) * world) : world);
}

glm::vec3 Transform::eulerAngles() const { return EulerFromQuat(rotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    const WorldPlacement& w = World();
    return w.position + w.rotation * (w.scale * local);
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    glm::vec3 scale = lossyScale();
    glm::vec3 unrotated = glm::inverse(rotation()) * (world - position());
    // An axis with scale near zero is divided by 1, which avoids infinities; the lost coordinate
    // cannot be recovered.
    auto safe = [](float s) { return std::abs(s) > 1e-12f ? s : 1.0f; };
    return unrotated / glm::vec3(safe(scale.x), safe(scale.y), safe(scale.z));
}

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position()) * glm::mat4_cast(rotation());
    return glm::scale(m, lossyScale());
}

std::optional<glm::quat> LookRotation(glm::vec3 from, glm::vec3 target, glm::vec3 worldUp) {
    glm::vec3 dir = target - from;
    if (glm::dot(dir, dir) < 1e-12f) return std::nullopt;
    dir = glm::normalize(dir);
    // A direction almost parallel to the up vector leaves the roll undefined, so +Z stands in, as
    // when looking straight up with the default up.
    if (std::abs(glm::dot(dir, glm::normalize(worldUp))) > 0.9999f) worldUp = glm::vec3(0, 0, 1);
    return glm::quatLookAtLH(dir, worldUp);
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
    if (const std::optional<glm::quat> facing = LookRotation(position(), target, worldUp)) SetRotation(*facing);
}

void Transform::LookAt(const Transform& target, glm::vec3 worldUp) { LookAt(target.position(), worldUp); }

void Transform::Translate(glm::vec3 offset, Space space) {
    // Self turns the offset by the rotation but does not scale it.
    glm::vec3 worldOffset = space == Space::Self ? rotation() * offset : offset;
    SetPosition(position() + worldOffset);
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space space) {
    glm::quat delta = QuatFromEuler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * delta);
    else
        SetRotation(delta * rotation());
}

void Transform::Rotate(glm::vec3 axis, float degrees, Space space) {
    // The axis may have any length except zero, which cannot be normalised.
    glm::quat delta = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * delta);
    else
        SetRotation(delta * rotation());
}

// Leaves the object in neither list and its cache untouched; SetParent, the caller here, adds it
// to the new list and invalidates.
void Transform::Detach() {
    if (!parent_) {
        owner_->engine_->RemoveRoot(*owner_);
        return;
    }
    std::erase(parent_->transform().children_, owner_);
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    if (target == parent_) return;
    for (Transform* t = newParent; t; t = t->parent())
        if (t == this) return;  // would make a cycle
    // Read before Detach, while the old parent still defines them.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();
    Detach();
    parent_ = target;
    if (target)
        target->transform().children_.push_back(owner_);
    else
        owner_->engine_->AddRoot(*owner_);
    // The world values were composed through the old parent.
    Invalidate();
    // Without this the local values stay and the object may jump in the world. A world scale of 6
    // under a parent of scale 2 is stored as 3.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 ps = target ? target->transform().lossyScale() : glm::vec3(1.0f);
        auto safe = [](float s) { return std::abs(s) > 1e-12f ? s : 1.0f; };
        SetLocalScale(worldScale / glm::vec3(safe(ps.x), safe(ps.y), safe(ps.z)));
    }
    // Comes last, once the object is in its new list; a root has no parent to switch it off, hence
    // true.
    owner_->RefreshActiveInHierarchy(target ? target->activeInHierarchy() : true);
}

// A negative index turns into a huge unsigned one, so at() throws for it as for one past the end.
Transform& Transform::GetChild(int index) const { return children_.at(static_cast<size_t>(index))->transform(); }

// An empty path returns this transform. The first child with a matching name is taken with no
// backtracking, so "A/B" fails if only a second "A" holds "B".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (GameObject* child : current->children_)
            if (child->name() == name) {
                next = &child->transform();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->transform().children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i] == owner_) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->transform().children_;
    std::erase(siblings, owner_);
    // Clamped after the erase, so index is the final position: moving A to 1 in A, B, C gives B,
    // A, C.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, owner_);
}

// Relies on the clamp to bring the large index down to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent()) t = t->parent();
    return *t;
}
