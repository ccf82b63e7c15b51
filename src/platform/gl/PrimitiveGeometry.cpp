/*
 * Builds the vertices and indices of simple solids and flat shapes around the local origin. Flat
 * faces come from AddQuad and AddDisc, and curved sides from rings of vertices that StitchRings
 * joins into triangles. The helpers append to the same mesh and index from its current vertex
 * count, so a shape is made by calling them in turn. Triangles run counter-clockwise seen from the
 * side their normals face.
 */
#include "platform/gl/PrimitiveGeometry.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace {

void AddQuad(MeshData& mesh, glm::vec3 origin, glm::vec3 right, glm::vec3 up, glm::vec3 normal) {
    // The winding follows right x up, so that product must point along the normal; the normal
    // itself is stored as given, not derived.
    auto base = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({origin, normal, {0, 0}});
    mesh.vertices.push_back({origin + right, normal, {1, 0}});
    mesh.vertices.push_back({origin + right + up, normal, {1, 1}});
    mesh.vertices.push_back({origin + up, normal, {0, 1}});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Joins ring `a` to ring `b` (each `slices + 1` vertices) with quads.
void StitchRings(MeshData& mesh, uint32_t a, uint32_t b, int slices) {
    // Ring a must be the lower one. The angle grows to the right as seen from outside, so swapping
    // the rings would turn the triangles inward.
    for (uint32_t i = 0; i < static_cast<uint32_t>(slices); ++i)
        mesh.indices.insert(mesh.indices.end(), {a + i, a + i + 1, b + i + 1, a + i, b + i + 1, b + i});
}

// Angle 0 points along +z and a quarter turn along +x; the winding in StitchRings and AddDisc
// relies on this direction.
glm::vec3 Around(float angle) { return {std::sin(angle), 0.0f, std::cos(angle)}; }

// A ring of `slices + 1` vertices (the seam doubled for the texture coordinate).
uint32_t AddRing(MeshData& mesh, int slices, float y, float radius, glm::vec3 normalUp, float v, float normalRadius = 1.0f) {
    auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (int i = 0; i <= slices; ++i) {
        float u = static_cast<float>(i) / static_cast<float>(slices);
        glm::vec3 dir = Around(u * glm::two_pi<float>());
        // normalRadius weighs the outward part against normalUp. It is separate from radius so
        // that a ring shrunk to a point can still have slanted normals.
        glm::vec3 normal = glm::normalize(dir * normalRadius + normalUp);
        mesh.vertices.push_back({dir * radius + glm::vec3(0, y, 0), normal, {u, v}});
    }
    return first;
}

// A flat disc facing up (+1) or down (-1) at height y.
void AddDisc(MeshData& mesh, int slices, float y, float radius, float facing) {
    auto centre = static_cast<uint32_t>(mesh.vertices.size());
    glm::vec3 normal(0, facing, 0);
    mesh.vertices.push_back({{0, y, 0}, normal, {0.5f, 0.5f}});
    for (int i = 0; i <= slices; ++i) {
        glm::vec3 dir = Around(static_cast<float>(i) / static_cast<float>(slices) * glm::two_pi<float>());
        mesh.vertices.push_back({dir * radius + glm::vec3(0, y, 0), normal, {0.5f + dir.x * 0.5f, 0.5f + dir.z * 0.5f}});
    }
    // The rim starts right after the centre vertex, hence i from 1. A disc facing down swaps the
    // last two corners to keep its front side outward.
    for (uint32_t i = 1; i <= static_cast<uint32_t>(slices); ++i)
        if (facing > 0) mesh.indices.insert(mesh.indices.end(), {centre, i + centre, i + centre + 1});
        else mesh.indices.insert(mesh.indices.end(), {centre, i + centre + 1, i + centre});
}

// Rings of a sphere of `radius` from latitude `from` to `to` (radians, -pi/2 south
// pole), centred at height `centreY`.
void AddSphereBand(MeshData& mesh, int slices, int stacks, float radius, float centreY, float from, float to) {
    uint32_t previous = 0;
    // The latitudes must rise from `from` to `to`, since each ring is stitched as the upper one to
    // the ring before it. stacks must be at least 1, as it is a divisor.
    for (int s = 0; s <= stacks; ++s) {
        float lat = from + (to - from) * static_cast<float>(s) / static_cast<float>(stacks);
        float ringRadius = std::cos(lat) * radius;
        glm::vec3 up(0, std::sin(lat), 0);
        uint32_t ring = AddRing(mesh, slices, centreY + std::sin(lat) * radius, ringRadius, up,
                                (lat + glm::half_pi<float>()) / glm::pi<float>(), std::cos(lat));
        // At a pole the ring collapses to a point, so one triangle of each quad there has no area.
        if (s > 0) StitchRings(mesh, previous, ring, slices);
        previous = ring;
    }
}

}  // namespace

MeshData BuildBox() {
    MeshData mesh;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (glm::vec3 n : normals) {
        // For the top and bottom faces a vertical up would be parallel to the normal and the cross
        // product would vanish, so z is used instead.
        glm::vec3 up = n.y != 0.0f ? glm::vec3(0, 0, n.y) : glm::vec3(0, 1, 0);
        glm::vec3 right = glm::cross(up, n);  // right x up = n: counter-clockwise from outside
        AddQuad(mesh, n * 0.5f - right * 0.5f - up * 0.5f, right, up, n);
    }
    return mesh;
}

MeshData BuildSphere(int slices, int stacks) {
    MeshData mesh;
    AddSphereBand(mesh, slices, stacks, 0.5f, 0.0f, -glm::half_pi<float>(), glm::half_pi<float>());
    return mesh;
}

MeshData BuildCapsule(int slices, int capStacks) {
    MeshData mesh;
    AddSphereBand(mesh, slices, capStacks, 0.5f, -0.5f, -glm::half_pi<float>(), 0.0f);
    // The side reuses the lower cap's last ring, whose normals are already horizontal. With 16
    // slices and 4 cap stacks the cap has 5 rings of 17 vertices, 85 in all, and this ring starts
    // at 68.
    auto bottom = static_cast<uint32_t>(mesh.vertices.size() - static_cast<size_t>(slices) - 1);
    uint32_t top = AddRing(mesh, slices, 0.5f, 0.5f, glm::vec3(0), 0.75f);
    StitchRings(mesh, bottom, top, slices);
    AddSphereBand(mesh, slices, capStacks, 0.5f, 0.5f, 0.0f, glm::half_pi<float>());
    return mesh;
}

MeshData BuildCylinder(int slices) {
    MeshData mesh;
    uint32_t bottom = AddRing(mesh, slices, -1.0f, 0.5f, glm::vec3(0), 0.0f);
    uint32_t top = AddRing(mesh, slices, 1.0f, 0.5f, glm::vec3(0), 1.0f);
    StitchRings(mesh, bottom, top, slices);
    // The caps have their own rim vertices because their normals are vertical while the side's are
    // horizontal; sharing them would smooth the edge.
    AddDisc(mesh, slices, 1.0f, 0.5f, 1.0f);
    AddDisc(mesh, slices, -1.0f, 0.5f, -1.0f);
    return mesh;
}

MeshData BuildCone(int slices) {
    MeshData mesh;
    // Side normals lean up by the slope: radius 0.5 over height 1.
    uint32_t base = AddRing(mesh, slices, 0.0f, 0.5f, glm::vec3(0, 0.5f, 0), 0.0f);
    // The tip is a full ring of radius 0, not one vertex, so each slice keeps its own normal and u
    // there.
    uint32_t tip = AddRing(mesh, slices, 1.0f, 0.0f, glm::vec3(0, 0.5f, 0), 1.0f);
    StitchRings(mesh, base, tip, slices);
    AddDisc(mesh, slices, 0.0f, 0.5f, -1.0f);
    return mesh;
}

MeshData BuildPlane() {
    MeshData mesh;
    // Covers 10 by 10 units centred on the origin; up runs towards -z so that right x up gives +y.
    AddQuad(mesh, {-5, 0, 5}, {10, 0, 0}, {0, 0, -10}, {0, 1, 0});
    return mesh;
}

MeshData BuildQuad() {
    MeshData mesh;
    AddQuad(mesh, {-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    return mesh;
}
