// The rectangular hole of the tutorial's highlight mask: NextTarget measures the
// control to highlight in the units of the interface canvas "Canvasui", opens the hole
// at least as large as the whole screen, and every frame shrinks it smoothly onto the
// control (about 0.15 s). It sits on the mask, whose image material darkens everything
// outside "_Center" ± ("_SliderX", "_SliderY"), beside the mask's click filter.
// The hole follows its control when the screen changes under it (a resized window,
// fullscreen), and it shrinks in real time, so the player's pause does not stop it.
#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "common/SceneInstance.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "tutorial/CanvasPosition.h"

class Canvas;
class GuidanceEventPenetrate;
class Image;
class Material;

class RectGuidanceController : public Component {
public:
    // The control to highlight.
    Ref<Image> Target;
    // Corner scratch: bottom-left, top-left, top-right, bottom-right.
    guidance::Corners _corners{};
    // Centre of the hole on the canvas (x, y, 0, 0), as the material takes it.
    glm::vec4 _center{0.0f};
    // Half width and half height of the target: where the hole ends.
    float _targetOffsetX = 0.0f;
    float _targetOffsetY = 0.0f;
    // The material of the mask's own image.
    std::shared_ptr<Material> _material;
    // Half width and half height of the hole now.
    float _currentOffsetX = 0.0f;
    float _currentOffsetY = 0.0f;
    // Smoothing time of the shrinking, seconds.
    float _shrinkTime = 0.15f;
    Ref<GuidanceEventPenetrate> _eventPenetrate;
    static inline SceneInstance<RectGuidanceController> _Instance;
    float _shrinkVelocityX = 0.0f;
    float _shrinkVelocityY = 0.0f;

    void Awake() override;
    void Update() override;

    // Highlights `target`: the hole grows back to screen size and shrinks onto it.
    // While the mask is hidden this only prepares the hole.
    void NextTarget(Image& target);
    // Measures Target and starts the hole; nothing without a target or without the
    // canvas "Canvasui".
    void OnEnables();
    static glm::vec2 WorldToCanvasPos(Canvas& canvas, glm::vec3 world);

private:
    // The hole starts over the whole canvas, and never smaller than it was.
    void CoverCanvas(Canvas& canvas, glm::vec2 centre);
    // Measures where Target is now: the hole's end and centre; false without a canvas
    // or a target.
    bool MeasureTarget(Canvas*& canvas);
    // Measures again when the target or the canvas moved since the last measure.
    void FollowTarget();
    void WriteSliders() const;

    // The target's and the canvas's corners at the last measure.
    guidance::Corners measuredTarget_{};
    guidance::Corners measuredCanvas_{};
};
