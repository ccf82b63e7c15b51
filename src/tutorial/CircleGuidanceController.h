// A round highlight hole around a fixed control, on a mask of the canvas "Canvas":
// made, it measures its Target and opens the hole over the whole screen, then shrinks
// it every frame onto a circle through the target's corners (about 0.5 s, real time).
// It only draws: it has no click filter and is never retargeted, but it follows its
// target when the screen changes under it (a resized window, fullscreen).
#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "tutorial/CanvasPosition.h"

class Canvas;
class Image;
class Material;

class CircleGuidanceController : public Component {
public:
    // The control the hole is around; set before the mask is made.
    Ref<Image> Target;
    guidance::Corners _corners{};
    glm::vec4 _center{0.0f};
    // Final radius: half the target's diagonal.
    float _radius = 0.0f;
    std::shared_ptr<Material> _material;
    float _currentRadius = 0.0f;
    float _shrinkTime = 0.5f;
    float _shrinkVelocity = 0.0f;

    // Measures the hole; nothing without a target or without the canvas "Canvas".
    void Awake() override;
    void Update() override;
    static glm::vec2 WorldToCanvasPos(Canvas& canvas, glm::vec3 world);

private:
    // Measures the target's circle and centre; the canvas measured on, or null.
    Canvas* MeasureTarget();
    void FollowTarget();

    guidance::Corners measuredTarget_{};
    guidance::Corners measuredCanvas_{};
};
