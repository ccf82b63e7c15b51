// Shapes are a core grown by a radius: a sphere is a point, a capsule a segment, a box
// an oriented box with radius 0. Overlap and sweep work on the closest points of the
// cores, which are exact for every pair but box against box; that pair uses the 15
// separating axes of two boxes.
#include "platform/physics/ShapeQueries.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr float kEpsilon = 1e-9f;
constexpr float kSweepTolerance = 1e-4f;
constexpr int kSweepIterations = 64;

struct CorePoints {
    glm::vec3 onA;
    glm::vec3 onB;
};

float CoreRadius(const WorldShape& s) { return s.kind == ShapeKind::Box ? 0.0f : s.radius; }
glm::vec3 ToBoxSpace(const WorldShape& box, glm::vec3 p) { return glm::transpose(box.rotation) * (p - box.center); }
glm::vec3 FromBoxSpace(const WorldShape& box, glm::vec3 p) { return box.center + box.rotation * p; }

glm::vec3 ClosestOnBox(const WorldShape& box, glm::vec3 p) {
    glm::vec3 local = glm::clamp(ToBoxSpace(box, p), -box.halfExtents, box.halfExtents);
    return FromBoxSpace(box, local);
}

// Closest points of segments p1q1 and p2q2, degenerate segments included.
CorePoints SegmentSegment(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2) {
    glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kEpsilon && e <= kEpsilon) return {p1, p2};
    if (a <= kEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2), denom = a * e - b * b;
            s = denom > kEpsilon ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return {p1 + d1 * s, p2 + d2 * t};
}

float SquaredOutside(glm::vec3 local, glm::vec3 half) {
    glm::vec3 d = local - glm::clamp(local, -half, half);
    return glm::dot(d, d);
}

// The squared distance from p0 + t*dir to the box is a quadratic between the values of t
// where the segment crosses a face plane; the least of the pieces' minima is exact.
float ClosestSegmentParameterToBox(glm::vec3 p0, glm::vec3 dir, glm::vec3 half) {
    std::array<float, 8> cuts{};
    cuts.fill(1.0f);
    cuts[0] = 0.0f;
    size_t count = 2;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(dir[i]) <= kEpsilon) continue;
        for (float plane : {-half[i], half[i]}) {
            float t = (plane - p0[i]) / dir[i];
            if (t > 0.0f && t < 1.0f) cuts[count++] = t;
        }
    }
    // The unused tail holds 1s, so sorting all eight keeps the cuts in order.
    std::sort(cuts.begin(), cuts.end());
    count = cuts.size();
    float bestT = 0.0f, best = SquaredOutside(p0, half);
    for (size_t k = 0; k + 1 < count; ++k) {
        float t0 = cuts[k], t1 = cuts[k + 1], mid = 0.5f * (t0 + t1);
        float qa = 0.0f, qb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            float x = p0[i] + dir[i] * mid;
            if (x > half[i] || x < -half[i]) {
                float offset = p0[i] - (x > half[i] ? half[i] : -half[i]);
                qa += dir[i] * dir[i];
                qb += 2.0f * offset * dir[i];
            }
        }
        float t = qa > kEpsilon ? std::clamp(-qb / (2.0f * qa), t0, t1) : t1;
        float value = SquaredOutside(p0 + dir * t, half);
        if (value < best) best = value, bestT = t;
    }
    return bestT;
}

CorePoints SegmentBox(glm::vec3 a, glm::vec3 b, const WorldShape& box) {
    glm::vec3 p0 = ToBoxSpace(box, a), dir = ToBoxSpace(box, b) - p0;
    float t = ClosestSegmentParameterToBox(p0, dir, box.halfExtents);
    glm::vec3 onSegment = a + (b - a) * t;
    return {onSegment, ClosestOnBox(box, onSegment)};
}

// Closest points of the cores of two shapes that are not both boxes.
CorePoints ClosestCores(const WorldShape& a, const WorldShape& b) {
    if (b.kind == ShapeKind::Box) return SegmentBox(a.SegmentStart(), a.SegmentEnd(), b);
    if (a.kind == ShapeKind::Box) {
        CorePoints swapped = SegmentBox(b.SegmentStart(), b.SegmentEnd(), a);
        return {swapped.onB, swapped.onA};
    }
    return SegmentSegment(a.SegmentStart(), a.SegmentEnd(), b.SegmentStart(), b.SegmentEnd());
}

struct BoxAxis {
    float separation;  // > 0: the boxes are apart along it by at least this much
    glm::vec3 normal;  // unit, from b towards a
};

float ProjectedRadius(const WorldShape& box, glm::vec3 axis) {
    return box.halfExtents.x * std::abs(glm::dot(box.rotation[0], axis)) +
           box.halfExtents.y * std::abs(glm::dot(box.rotation[1], axis)) +
           box.halfExtents.z * std::abs(glm::dot(box.rotation[2], axis));
}

// The separating axis of greatest separation among the 15 candidates of two boxes.
BoxAxis BestBoxAxis(const WorldShape& a, const WorldShape& b) {
    glm::vec3 between = a.center - b.center;
    BoxAxis best{-INFINITY, glm::vec3(0.0f, 1.0f, 0.0f)};
    auto consider = [&](glm::vec3 axis) {
        float length = glm::length(axis);
        if (length < 1e-6f) return;  // parallel edges: a face axis covers them
        axis /= length;
        float distance = glm::dot(between, axis);
        float separation = std::abs(distance) - ProjectedRadius(a, axis) - ProjectedRadius(b, axis);
        if (separation > best.separation) best = {separation, distance < 0.0f ? -axis : axis};
    };
    for (int i = 0; i < 3; ++i) consider(a.rotation[i]);
    for (int i = 0; i < 3; ++i) consider(b.rotation[i]);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) consider(glm::cross(a.rotation[i], b.rotation[j]));
    return best;
}

struct Separation {
    float distance;     // a lower bound of the gap; <= 0 when touching or overlapping
    glm::vec3 normal;   // from b towards a
    glm::vec3 pointOnB;
};

Separation Separate(const WorldShape& a, const WorldShape& b, glm::vec3 fallbackNormal) {
    if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) {
        BoxAxis axis = BestBoxAxis(a, b);
        glm::vec3 deepest = a.center - axis.normal * ProjectedRadius(a, axis.normal);
        return {axis.separation, axis.normal, ClosestOnBox(b, deepest)};
    }
    CorePoints cores = ClosestCores(a, b);
    glm::vec3 gap = cores.onA - cores.onB;
    float length = glm::length(gap);
    glm::vec3 normal = length > 1e-6f ? gap / length : fallbackNormal;
    float rb = CoreRadius(b);
    return {length - CoreRadius(a) - rb, normal, cores.onB + normal * rb};
}

WorldShape Translated(WorldShape shape, glm::vec3 offset) {
    shape.center += offset;
    return shape;
}

std::optional<float> RaySphere(glm::vec3 origin, glm::vec3 dir, glm::vec3 center, float radius) {
    glm::vec3 m = origin - center;
    float b = glm::dot(m, dir), c = glm::dot(m, m) - radius * radius;
    if (c > 0.0f && b > 0.0f) return std::nullopt;
    float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    return std::max(0.0f, -b - std::sqrt(disc));
}

std::optional<RayShapeHit> RaycastSphere(const WorldShape& s, const Ray& ray) {
    auto t = RaySphere(ray.origin, ray.direction, s.center, s.radius);
    if (!t) return std::nullopt;
    return RayShapeHit{*t, glm::normalize(ray.GetPoint(*t) - s.center)};
}

std::optional<RayShapeHit> RaycastCapsule(const WorldShape& s, const Ray& ray) {
    glm::vec3 a = s.SegmentStart(), u = s.axis;
    float length = 2.0f * s.halfLength;
    std::optional<RayShapeHit> best;
    auto offer = [&](float t, glm::vec3 normal) {
        if (!best || t < best->distance) best = RayShapeHit{t, glm::normalize(normal)};
    };
    for (glm::vec3 cap : {a, s.SegmentEnd()})
        if (auto t = RaySphere(ray.origin, ray.direction, cap, s.radius)) offer(*t, ray.GetPoint(*t) - cap);
    glm::vec3 m = ray.origin - a;
    glm::vec3 dPerp = ray.direction - u * glm::dot(ray.direction, u), mPerp = m - u * glm::dot(m, u);
    float qa = glm::dot(dPerp, dPerp), qb = glm::dot(mPerp, dPerp), qc = glm::dot(mPerp, mPerp) - s.radius * s.radius;
    if (qa > kEpsilon && qb * qb - qa * qc >= 0.0f) {
        float t = std::max(0.0f, (-qb - std::sqrt(qb * qb - qa * qc)) / qa);
        float along = glm::dot(ray.GetPoint(t) - a, u);
        if (along >= 0.0f && along <= length) offer(t, mPerp + dPerp * t);
    }
    return best;
}

std::optional<RayShapeHit> RaycastBox(const WorldShape& box, const Ray& ray) {
    glm::vec3 o = ToBoxSpace(box, ray.origin), d = glm::transpose(box.rotation) * ray.direction;
    float tEnter = 0.0f, tExit = INFINITY;
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        float h = box.halfExtents[i];
        if (std::abs(d[i]) < kEpsilon) {
            if (o[i] < -h || o[i] > h) return std::nullopt;
            continue;
        }
        float t0 = (-h - o[i]) / d[i], t1 = (h - o[i]) / d[i];
        float sign = -1.0f;
        if (t0 > t1) std::swap(t0, t1), sign = 1.0f;
        if (t0 > tEnter) tEnter = t0, enterAxis = i, enterSign = sign;
        tExit = std::min(tExit, t1);
        if (tEnter > tExit) return std::nullopt;
    }
    if (enterAxis < 0) return std::nullopt;  // the ray starts inside
    return RayShapeHit{tEnter, box.rotation[enterAxis] * enterSign};
}

}  // namespace

Aabb BoundsOf(const WorldShape& s) {
    glm::vec3 extent;
    glm::vec3 low = s.center, high = s.center;
    if (s.kind == ShapeKind::Box) {
        glm::mat3 r = s.rotation;
        for (int i = 0; i < 3; ++i)
            extent[i] = std::abs(r[0][i]) * s.halfExtents.x + std::abs(r[1][i]) * s.halfExtents.y +
                        std::abs(r[2][i]) * s.halfExtents.z;
    } else {
        extent = glm::abs(s.axis) * s.halfLength + glm::vec3(s.radius);
    }
    return {low - extent, high + extent};
}

bool OverlapWithin(const WorldShape& a, const WorldShape& b, float margin) {
    if (a.kind == ShapeKind::Sphere && b.kind == ShapeKind::Sphere) {
        glm::vec3 d = a.center - b.center;
        float reach = a.radius + b.radius + 2.0f * margin;
        return glm::dot(d, d) <= reach * reach;
    }
    if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) return BestBoxAxis(a, b).separation <= 2.0f * margin;
    CorePoints cores = ClosestCores(a, b);
    glm::vec3 d = cores.onA - cores.onB;
    float reach = CoreRadius(a) + CoreRadius(b) + 2.0f * margin;
    return glm::dot(d, d) <= reach * reach;
}

std::optional<RayShapeHit> RaycastShape(const WorldShape& shape, const Ray& ray, float maxDistance) {
    std::optional<RayShapeHit> hit;
    switch (shape.kind) {
        case ShapeKind::Sphere: hit = RaycastSphere(shape, ray); break;
        case ShapeKind::Capsule: hit = RaycastCapsule(shape, ray); break;
        case ShapeKind::Box: hit = RaycastBox(shape, ray); break;
    }
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    // A ray that starts inside a shape does not hit it.
    if (hit->distance == 0.0f && shape.kind != ShapeKind::Box) return std::nullopt;
    return hit;
}

// Conservative advancement: the gap can shrink by at most |displacement| per unit of
// the fraction, so moving on by gap / |displacement| never passes the first contact.
std::optional<SweepContact> Sweep(const WorldShape& moving, glm::vec3 displacement, const WorldShape& other) {
    float length = glm::length(displacement);
    glm::vec3 fallback = length > kEpsilon ? -displacement / length : glm::vec3(0.0f, 1.0f, 0.0f);
    float fraction = 0.0f;
    for (int i = 0; i < kSweepIterations; ++i) {
        Separation s = Separate(Translated(moving, displacement * fraction), other, fallback);
        if (s.distance <= kSweepTolerance) {
            // Already touching and moving apart: no contact to report.
            if (i == 0 && glm::dot(displacement, s.normal) >= 0.0f) return std::nullopt;
            return SweepContact{fraction, s.pointOnB, s.normal};
        }
        if (length <= kEpsilon) return std::nullopt;
        fraction += s.distance / length;
        if (fraction > 1.0f) return std::nullopt;
    }
    return std::nullopt;
}
