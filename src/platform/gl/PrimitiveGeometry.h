// Vertex data of the primitive shapes, in the sizes game content expects of them:
// box 1x1x1 and sphere of diameter 1 centred on the origin, capsule and cylinder 2
// high with radius 0.5, cone 1 high with radius 0.5 standing on the origin, plane
// 10x10 in XZ facing up.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // triangles, counter-clockwise seen from outside
};

MeshData BuildBox();
MeshData BuildSphere(int slices = 18, int stacks = 10);
MeshData BuildCapsule(int slices = 16, int capStacks = 4);
MeshData BuildCylinder(int slices = 18);
MeshData BuildCone(int slices = 18);
MeshData BuildPlane();
// A camera-facing unit quad (-0.5..0.5 in x and y) for billboards and blob shadows.
MeshData BuildQuad();
