/*
 * Uploads a mesh once and redraws it with fresh instance data. The constructor records in one
 * vertex array where vertices, indices and instances are read from, so drawing only has to bind
 * it, refill the instance buffer and issue the call. Building, drawing and destroying all need the
 * OpenGL context to be current.
 */
#include "platform/gl/GlMesh.h"

#include <cstddef>

#include "platform/gl/GlState.h"

namespace {

using gl_state::FloatAttribute;

// Vertex attribute slots shared with every mesh shader.
enum Attribute : GLuint { kPosition = 0, kNormal = 1, kUv = 2, kModel = 3, kColor = 7, kParams = 8 };

}  // namespace

GlMesh::GlMesh(const MeshData& data) : indexCount_(static_cast<GLsizei>(data.indices.size())) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    // An attribute remembers the array buffer bound at this moment, so the vertex buffer must be
    // bound here and the instance buffer for the later ones.
    FloatAttribute(kPosition, 3, stride, offsetof(MeshVertex, position));
    FloatAttribute(kNormal, 3, stride, offsetof(MeshVertex, normal));
    FloatAttribute(kUv, 2, stride, offsetof(MeshVertex, uv));
    glGenBuffers(1, &indexBuffer_);
    // The vertex array records this binding, so it must not be undone while vao_ is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    constexpr auto instanceStride = static_cast<GLsizei>(sizeof(MeshInstance));
    // A matrix takes four slots, one per column: 3 to 6, at byte offsets 0, 16, 32 and 48 within
    // the model.
    for (GLuint column = 0; column < 4; ++column)
        FloatAttribute(kModel + column, 4, instanceStride, offsetof(MeshInstance, model) + column * sizeof(glm::vec4), true);
    FloatAttribute(kColor, 4, instanceStride, offsetof(MeshInstance, color), true);
    FloatAttribute(kParams, 4, instanceStride, offsetof(MeshInstance, params), true);
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vao_);
}

int GlMesh::DrawInstances(const std::vector<MeshInstance>& instances) {
    if (instances.empty()) return 0;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance));
    // Leaves room to spare so a slowly growing count does not reallocate every frame: 10 instances
    // make room for 20, and 21 then make room for 42. The buffer keeps its name, so the recorded
    // attributes stay valid.
    if (instances.size() > instanceCapacity_) {
        instanceCapacity_ = instances.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(MeshInstance)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
    // The null pointer is offset 0 in the index buffer. The instance count keeps leftovers of a
    // longer earlier list from being drawn.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(instances.size()));
    glBindVertexArray(0);
    return 1;
}
