/*
 * Turns engine state into one finished frame: the picture atlas is brought up to date, the scene
 * is collected into scene_, and the meshes are drawn before the canvases. The world canvases reuse
 * the camera and the depth values of that scene, so they have to follow both collecting and
 * drawing. Both canvas passes refill the shared geometry_, and the counters in stats_ add up over
 * the whole frame.
 */
#include "platform/gl/Renderer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/gl/GlApi.h"
#include "platform/gl/GlState.h"
#include "platform/render/RenderRegistry.h"
#include "platform/ui/Canvas.h"

namespace {

// Seen while no camera draws the world (a scene of panels only).
constexpr glm::vec4 kEmptyBackground{0.11f, 0.13f, 0.18f, 1.0f};

}  // namespace

// geometry_ is given the two atlases, so font_ and pictures_ must stay declared before it in the
// class: members are built in that order.
Renderer::Renderer() : font_(GameFont()), geometry_(font_, pictures_) {}

void Renderer::Render(Engine& engine, glm::ivec2 size) {
    stats_ = {};
    const PictureSet& pictureSet = engine.System<PictureSet>();
    if (pictureSet.version() != pictures_.builtVersion()) pictures_.Build(pictureSet);
    collector_.Collect(RenderRegistry::Current(), size.y, scene_);
    glViewport(0, 0, size.x, size.y);
    // glClear obeys the depth mask; with writes off, the last frame's depths would survive and
    // hide new meshes.
    glDepthMask(GL_TRUE);
    glClearColor(kEmptyBackground.x, kEmptyBackground.y, kEmptyBackground.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    stats_.drawCalls += sceneRenderer_.Draw(scene_);
    stats_.meshInstances = scene_.instanceCount();
    stats_.meshBatches = scene_.batchCount();
    stats_.particles = static_cast<int>(scene_.particles.size());
    if (scene_.hasCamera) DrawWorldCanvases();
    DrawOverlays(size);
}

// Health bars stand in the world: depth-tested against the meshes, farthest first.
void Renderer::DrawWorldCanvases() {
    std::vector<Canvas*> canvases = Canvas::WorldCanvases();
    glm::vec3 eye = scene_.view.cameraPosition;
    auto distance = [eye](Canvas* c) { return glm::distance(eye, c->gameObject().transform().position()); };
    // A stable sort keeps canvases at equal distance in their given order, so their blending does
    // not swap.
    std::stable_sort(canvases.begin(), canvases.end(), [&](Canvas* a, Canvas* b) { return distance(a) > distance(b); });
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    DrawCanvases(canvases, scene_.view.projection * scene_.view.view);
    glDepthMask(GL_TRUE);
}

void Renderer::DrawOverlays(glm::ivec2 size) {
    glDisable(GL_DEPTH_TEST);
    glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y), -1000.0f, 1000.0f);
    DrawCanvases(Canvas::OverlayCanvasesInDrawOrder(), pixels);
}

void Renderer::DrawCanvases(const std::vector<Canvas*>& canvases, const glm::mat4& transform) {
    geometry_.Clear();
    for (Canvas* canvas : canvases) geometry_.AddCanvas(*canvas);
    interface_.UpdateTextures(font_, pictures_);
    glDisable(GL_CULL_FACE);
    gl_state::StraightAlphaBlending();
    stats_.drawCalls += interface_.Draw(geometry_.vertices(), transform);
    stats_.interfaceVertices += static_cast<int>(geometry_.vertices().size());
}

RgbaImage Renderer::ReadPixels(glm::ivec2 size) const {
    RgbaImage image{size.x, size.y, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4)};
    std::vector<uint8_t> bottomUp(image.pixels.size());
    // Leaves no padding between rows, as the size.x * 4 stride below expects.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    auto rowBytes = static_cast<size_t>(size.x) * 4;
    // OpenGL delivers the bottom row first: of 3 rows, output row 0 is copied from row 2.
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&bottomUp[static_cast<size_t>(size.y - 1 - y) * rowBytes], rowBytes, &image.pixels[y * rowBytes]);
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;  // the window is opaque
    return image;
}
