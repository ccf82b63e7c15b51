/*
 * Sizes and drives a round hole in the mask's material. Awake measures the target once and starts
 * the radius at the farthest canvas corner, so the whole canvas lies inside the circle. Update
 * then remeasures if the target or canvas has moved, and eases the current radius towards the
 * measured one. The material receives the centre from the measuring and the radius from Awake and
 * Update.
 */
#include "tutorial/CircleGuidanceController.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/SmoothDamp.h"

namespace {
constexpr const char* kCanvasName = "Canvas";
}  // namespace

void CircleGuidanceController::Awake() {
    Canvas* canvas = MeasureTarget();
    if (!canvas) return;
    glm::vec2 centre(_center);
    for (const glm::vec3& corner : canvas->rectTransform().GetWorldCorners())
        _currentRadius = std::max(glm::distance(WorldToCanvasPos(*canvas, corner), centre), _currentRadius);
    if (_material) _material->SetFloat("_Slider", _currentRadius);
}

Canvas* CircleGuidanceController::MeasureTarget() {
    GameObject* canvasObject = GameObject::Find(kCanvasName);
    Canvas* canvas = canvasObject ? canvasObject->GetComponent<Canvas>() : nullptr;
    Image* target = Target.get();
    if (!canvas || !target) return nullptr;

    _corners = target->rectTransform().GetWorldCorners();
    measuredTarget_ = _corners;
    measuredCanvas_ = canvas->rectTransform().GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite, so a target of 60 by 80 canvas units gives a radius
    // of 50.
    _radius = 0.5f * glm::distance(WorldToCanvasPos(*canvas, _corners[0]), WorldToCanvasPos(*canvas, _corners[2]));
    _center = glm::vec4(guidance::CanvasCentre(*canvas, _corners), 0.0f, 0.0f);
    Image* mask = GetComponent<Image>();
    _material = mask ? mask->material : nullptr;
    if (_material) _material->SetVector("_Center", _center);
    return canvas;
}

void CircleGuidanceController::FollowTarget() {
    GameObject* canvasObject = GameObject::Find(kCanvasName);
    Canvas* canvas = canvasObject ? canvasObject->GetComponent<Canvas>() : nullptr;
    Image* target = Target.get();
    if (!canvas || !target) return;
    if (target->rectTransform().GetWorldCorners() == measuredTarget_ &&
        canvas->rectTransform().GetWorldCorners() == measuredCanvas_)
        return;
    // Only the end radius and centre change here; the current radius stays, so the hole eases to
    // its new size instead of reopening.
    MeasureTarget();
}

void CircleGuidanceController::Update() {
    FollowTarget();
    float r = guidance::SmoothDamp(_currentRadius, _radius, _shrinkVelocity, _shrinkTime, Time::unscaledDeltaTime());
    // Once the steps become negligible, the radius and the material are left alone.
    if (guidance::NearlyEqual(r, _currentRadius)) return;
    _currentRadius = r;
    if (_material) _material->SetFloat("_Slider", r);
}

glm::vec2 CircleGuidanceController::WorldToCanvasPos(Canvas& canvas, glm::vec3 world) {
    return guidance::WorldToCanvasPos(canvas, world);
}
