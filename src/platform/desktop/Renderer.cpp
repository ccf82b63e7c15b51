/*
 * Clears the window to a flat colour and draws the overlay canvases over it, blended in draw
 * order. A frame first rebuilds the pictures if their set changed, then gathers all canvases into
 * one vertex list, updates the textures and draws. Reading the picture back is a separate step
 * that needs the frame still in the back buffer, so it must come before the swap.
 */
#include "platform/desktop/Renderer.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/ui/Canvas.h"

Renderer::Renderer() : font_(DefaultFontFiles()), geometry_(font_, pictures_) {}

Renderer::~Renderer() = default;

void Renderer::Render(Engine& engine, glm::ivec2 size) {
    stats_ = {};
    const PictureSet& pictureSet = engine.System<PictureSet>();
    if (pictureSet.version() != pictures_.builtVersion()) pictures_.Build(pictureSet);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.55f, 0.75f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawOverlays(size);
}

void Renderer::DrawOverlays(glm::ivec2 size) {
    geometry_.Clear();
    for (Canvas* canvas : Canvas::OverlayCanvasesInDrawOrder()) geometry_.AddCanvas(*canvas);
    interface_.UpdateTextures(font_, pictures_);
    // Without a depth test the order of the vertices decides what covers what, so later canvases
    // land on top.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the cleared 1 stays 1: drawing at 0.5 gives 0.5 + 1 * 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y), -1000.0f, 1000.0f);
    stats_.drawCalls += interface_.Draw(geometry_.vertices(), pixels);
    stats_.interfaceVertices += static_cast<int>(geometry_.vertices().size());
}

RgbaImage Renderer::ReadPixels(glm::ivec2 size) const {
    RgbaImage image{size.x, size.y, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4)};
    std::vector<uint8_t> bottomUp(image.pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    auto rowBytes = static_cast<size_t>(size.x) * 4;
    // OpenGL returns the bottom row first, the image wants the top one: with 3 rows, row 0 comes
    // from row 2.
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&bottomUp[static_cast<size_t>(size.y - 1 - y) * rowBytes], rowBytes, &image.pixels[y * rowBytes]);
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;  // the window is opaque
    return image;
}
