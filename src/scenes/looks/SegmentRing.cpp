#include "scenes/looks/SegmentRing.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/GameObject.h"
#include "scenes/templates/MeshPart.h"

namespace {
// Neighbouring segments overlap by this share of their length, so the corners of a
// polygon with few sides show no gaps.
constexpr float kOverlap = 1.08f;
}  // namespace

GameObject& BuildRing(const std::string& name, GameObject& parent, int segments, glm::vec2 section,
                      std::shared_ptr<Material> material) {
    GameObject& ring = GameObject::Create(name, &parent);
    for (int i = 0; i < segments; ++i)
        MeshPart("Segment", &ring, PrimitiveType::Box, glm::vec3(0.0f), {section.x, section.y, 1.0f}, material);
    LayRing(ring, 1.0f);
    return ring;
}

void LayRing(GameObject& ring, float radius) {
    Transform& t = ring.transform();
    const int n = t.childCount();
    if (n == 0) return;
    const float step = glm::two_pi<float>() / static_cast<float>(n);
    const float length = 2.0f * radius * std::tan(step * 0.5f) * kOverlap;
    for (int i = 0; i < n; ++i) {
        Transform& segment = t.GetChild(i);
        const float angle = step * static_cast<float>(i);
        const glm::vec3 scale = segment.localScale();
        segment.SetLocalPosition({radius * std::sin(angle), scale.y * 0.5f, radius * std::cos(angle)});
        // Each box lies along the tangent: its length axis (z) turned a quarter from the radius.
        segment.SetLocalEulerAngles({0.0f, glm::degrees(angle) + 90.0f, 0.0f});
        segment.SetLocalScale({scale.x, scale.y, length});
    }
}
