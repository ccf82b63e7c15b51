// Draws one frame of the engine into the current OpenGL context: the sky and the
// meshes seen by the main camera with their blob shadows and particles, then the
// world-space canvases (health bars), then the overlay canvases on top.
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/Engine.h"
#include "platform/gl/FontAtlas.h"
#include "platform/gl/InterfaceGeometry.h"
#include "platform/gl/InterfaceRenderer.h"
#include "platform/gl/PictureAtlas.h"
#include "platform/gl/RgbaImage.h"
#include "platform/gl/SceneCollector.h"
#include "platform/gl/SceneRenderer.h"

struct RenderStats {
    int drawCalls = 0;
    int meshInstances = 0;
    int meshBatches = 0;
    int particles = 0;
    int interfaceVertices = 0;
};

class Renderer {
public:
    // Needs a current OpenGL 3.3 core or OpenGL ES 3.0 context; throws ShaderError or
    // FontError.
    Renderer();

    void Render(Engine& engine, glm::ivec2 size);
    // The last frame's pixels, top row first.
    RgbaImage ReadPixels(glm::ivec2 size) const;
    const RenderStats& stats() const { return stats_; }

private:
    void DrawWorldCanvases();
    void DrawOverlays(glm::ivec2 size);
    // Lays out the canvases' widgets and draws them in one call, with the depth state set by the caller.
    void DrawCanvases(const std::vector<Canvas*>& canvases, const glm::mat4& transform);

    FontAtlas font_;
    PictureAtlas pictures_;
    InterfaceGeometry geometry_;
    InterfaceRenderer interface_;
    SceneCollector collector_;
    SceneFrame scene_;
    SceneRenderer sceneRenderer_;
    RenderStats stats_;
};
