// A small scene of our own that shows what the desktop renderer draws: a ground,
// boxes and the other shapes, things walking about, a particle effect, a health
// bar on a world canvas and an overlay canvas with a panel, labels and buttons.
#pragma once
#include <glm/glm.hpp>

#include "platform/Engine.h"

struct RendererTestSceneLayout {
    glm::vec3 groundPoint{-7.0f, 0.0f, 6.0f};  // bare ground, nothing stands there
    glm::vec3 redBox{0.0f, 0.75f, 2.0f};       // centre of the big red box
    glm::vec2 labelCentre{170.0f, 650.0f};      // reference units, origin bottom-left
    glm::vec2 labelSize{300.0f, 60.0f};
};

// Registers the scene "RendererTest" with `walkers` enemies walking in rings.
void RegisterRendererTestScene(Engine& engine, int walkers = 12);
const RendererTestSceneLayout& RendererTestLayout();
