/*
 * Uploads ready-made interface triangles and draws them in a single call with one shader. The
 * constructor records the vertex layout and ties the two samplers to units 0 and 1, where Draw
 * binds the picture and glyph textures. UpdateTextures has to run before Draw for new atlas
 * contents to show.
 */
#include "platform/gl/InterfaceRenderer.h"

#include <cstddef>

#include "platform/gl/GlState.h"
#include "platform/gl/ShaderSources.h"

namespace {

void Attribute(GLuint slot, GLint components, size_t offset) {
    gl_state::FloatAttribute(slot, components, sizeof(InterfaceVertex), offset);
}

}  // namespace

InterfaceRenderer::InterfaceRenderer()
    : shader_("interface", shader_source::kInterfaceVertex, shader_source::kInterfaceFragment) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Each attribute call stores the currently bound buffer in the bound vertex array, so both
    // bindings must come first.
    Attribute(0, 3, offsetof(InterfaceVertex, position));
    Attribute(1, 2, offsetof(InterfaceVertex, uv));
    Attribute(2, 2, offsetof(InterfaceVertex, local));
    Attribute(3, 4, offsetof(InterfaceVertex, color));
    Attribute(4, 4, offsetof(InterfaceVertex, data));
    Attribute(5, 4, offsetof(InterfaceVertex, extra));
    glBindVertexArray(0);
    shader_.Use();
    shader_.Set("uPicture", 0);
    shader_.Set("uGlyphs", 1);
}

InterfaceRenderer::~InterfaceRenderer() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

void InterfaceRenderer::UpdateTextures(const FontAtlas& font, const PictureAtlas& pictures) {
    glyphs_.Update(font.size(), font.pixels(), font.version());
    // The + 1 turns a version of -1 into 0; cast directly, -1 would equal GlTexture's starting
    // version and the upload would be skipped.
    pictures_.Update(pictures.size(), pictures.pixels(), static_cast<uint64_t>(pictures.builtVersion() + 1));
}

int InterfaceRenderer::Draw(const std::vector<InterfaceVertex>& vertices, const glm::mat4& transform) {
    if (vertices.empty()) return 0;
    shader_.Use();
    shader_.Set("uTransform", transform);
    pictures_.Bind(0);
    glyphs_.Bind(1);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    if (vertices.size() > capacity_) {
        // Doubling leaves room to grow: 600 vertices after an empty start reserve 1200, and later
        // draws up to that size reuse the storage.
        capacity_ = vertices.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(InterfaceVertex)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(InterfaceVertex)), vertices.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    return 1;
}
