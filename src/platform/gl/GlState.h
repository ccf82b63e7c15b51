// OpenGL state that the scene and interface renderers set up the same way.
#pragma once
#include <cstddef>

#include "platform/gl/GlApi.h"

namespace gl_state {

// A float vertex attribute read from the bound array buffer; per-instance ones advance
// once per drawn copy.
inline void FloatAttribute(GLuint slot, GLint components, GLsizei stride, size_t offset, bool perInstance = false) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, components, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(slot, perInstance ? 1 : 0);
}

// Colours with straight (not premultiplied) alpha over what is drawn.
inline void StraightAlphaBlending() {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace gl_state
