// A mesh on the GPU with a buffer of per-instance data, so every copy of one shape
// in one material is drawn by a single instanced call.
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/gl/GlApi.h"
#include "platform/gl/PrimitiveGeometry.h"

// What each drawn copy carries: its placement, colour and two free shader values.
struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec4 params{0.0f};  // x: emission (0 lit .. 1 unlit), y: rim light, zw: per-shader
};

class GlMesh {
public:
    explicit GlMesh(const MeshData& data);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    // One draw call for all the instances; returns the number of calls made (0 or 1).
    int DrawInstances(const std::vector<MeshInstance>& instances);

private:
    GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, instanceBuffer_ = 0;
    GLsizei indexCount_ = 0;
    size_t instanceCapacity_ = 0;
};
