// Draws interface geometry with the interface shader: one call for every overlay
// canvas together, one for the world-space canvases.
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/gl/GlApi.h"
#include "platform/gl/GlShader.h"
#include "platform/gl/GlTexture.h"
#include "platform/gl/InterfaceGeometry.h"

class InterfaceRenderer {
public:
    InterfaceRenderer();
    ~InterfaceRenderer();
    InterfaceRenderer(const InterfaceRenderer&) = delete;
    InterfaceRenderer& operator=(const InterfaceRenderer&) = delete;

    // Brings the atlas textures up to date with their images.
    void UpdateTextures(const FontAtlas& font, const PictureAtlas& pictures);
    // Draws the vertices with `transform` (world to clip); returns the draw calls made.
    int Draw(const std::vector<InterfaceVertex>& vertices, const glm::mat4& transform);

private:
    GlShader shader_;
    GlTexture glyphs_{1};
    GlTexture pictures_{4};
    GLuint vao_ = 0, buffer_ = 0;
    size_t capacity_ = 0;
};
