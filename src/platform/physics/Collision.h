// What OnCollisionEnter reports: the other object and collider, and the contact points.
// Each side gets its own Collision; its normals point from the other collider's surface
// towards the receiving object.
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/Ref.h"

class Collider;

struct ContactPoint {
    glm::vec3 point{0.0f};   // on the other collider's surface
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
};

struct Collision {
    ObjectRef gameObject;        // the other object
    Ref<Collider> collider;      // the other collider
    glm::vec3 relativeVelocity{0.0f};  // velocity of the receiver relative to the other
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(index); }
};
