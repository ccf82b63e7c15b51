/*
 * Keeps two half sizes of a rectangular hole, the current one and the one it ends at, and passes
 * the current one to the mask's material. NextTarget stores the control and runs OnEnables, which
 * arms the click filter, measures the control and then widens the hole over the canvas. From then
 * on Update remeasures after any movement and eases each axis on its own.
 */
#include "tutorial/RectGuidanceController.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/GuidanceEventPenetrate.h"
#include "tutorial/SmoothDamp.h"

namespace {
// The canvas the hole is measured on.
constexpr const char* kCanvasName = "Canvasui";

Canvas* MeasuringCanvas() {
    GameObject* canvasObject = GameObject::Find(kCanvasName);
    return canvasObject ? canvasObject->GetComponent<Canvas>() : nullptr;
}
}  // namespace

void RectGuidanceController::Awake() { _Instance = this; }

void RectGuidanceController::NextTarget(Image& target) {
    Target = &target;
    OnEnables();
}

void RectGuidanceController::OnEnables() {
    _eventPenetrate = GetComponent<GuidanceEventPenetrate>();
    // The filter gets the target before the measuring can fail, so a close pending from the last
    // step is dropped even without a canvas.
    if (GuidanceEventPenetrate* filter = _eventPenetrate.get()) filter->SetTargetImage(Target.get());
    Canvas* canvas = nullptr;
    if (!MeasureTarget(canvas)) return;
    CoverCanvas(*canvas, glm::vec2(_center));
    WriteSliders();
}

bool RectGuidanceController::MeasureTarget(Canvas*& canvas) {
    canvas = MeasuringCanvas();
    Image* target = Target.get();
    // Leaving before any field is written keeps the previous measure intact.
    if (!canvas || !target) return false;
    _corners = target->rectTransform().GetWorldCorners();
    // A separate copy is needed because CoverCanvas reuses _corners for the canvas, while
    // FollowTarget must compare against the target.
    measuredTarget_ = _corners;
    measuredCanvas_ = canvas->rectTransform().GetWorldCorners();
    // Corners 0 and 3 span the bottom edge, 0 and 1 the left edge: a 200 by 80 control gives 100
    // and 40.
    _targetOffsetX =
        0.5f * glm::distance(WorldToCanvasPos(*canvas, _corners[0]), WorldToCanvasPos(*canvas, _corners[3]));
    _targetOffsetY =
        0.5f * glm::distance(WorldToCanvasPos(*canvas, _corners[0]), WorldToCanvasPos(*canvas, _corners[1]));
    glm::vec2 centre = guidance::CanvasCentre(*canvas, _corners);
    _center = glm::vec4(centre, 0.0f, 0.0f);
    Image* mask = GetComponent<Image>();
    _material = mask ? mask->material : nullptr;
    if (_material) _material->SetVector("_Center", _center);
    return true;
}

void RectGuidanceController::FollowTarget() {
    Canvas* canvas = MeasuringCanvas();
    Image* target = Target.get();
    if (!canvas || !target) return;
    if (target->rectTransform().GetWorldCorners() == measuredTarget_ &&
        canvas->rectTransform().GetWorldCorners() == measuredCanvas_)
        return;
    // The current offsets are not touched, so the hole glides to the new size without covering the
    // canvas again.
    MeasureTarget(canvas);
}

glm::vec2 RectGuidanceController::WorldToCanvasPos(Canvas& canvas, glm::vec3 world) {
    return guidance::WorldToCanvasPos(canvas, world);
}

// The even corners (bottom-left, top-right) reach both side edges, the odd ones both
// the top and the bottom, so the hole starts over the whole screen.
void RectGuidanceController::CoverCanvas(Canvas& canvas, glm::vec2 centre) {
    _corners = canvas.rectTransform().GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        float d = glm::distance(WorldToCanvasPos(canvas, _corners[i]), centre);
        float& offset = i % 2 == 0 ? _currentOffsetX : _currentOffsetY;
        // With a centred target on an 800 by 600 canvas each corner is 500 away, so both offsets
        // become at least 500.
        offset = std::max(d, offset);
    }
}

void RectGuidanceController::WriteSliders() const {
    if (!_material) return;
    _material->SetFloat("_SliderX", _currentOffsetX);
    _material->SetFloat("_SliderY", _currentOffsetY);
}

void RectGuidanceController::Update() {
    FollowTarget();
    float dt = Time::unscaledDeltaTime();
    float x = guidance::SmoothDamp(_currentOffsetX, _targetOffsetX, _shrinkVelocityX, _shrinkTime, dt);
    float y = guidance::SmoothDamp(_currentOffsetY, _targetOffsetY, _shrinkVelocityY, _shrinkTime, dt);
    // At a half width of 100, a step below about 0.0001 counts as settled and is not written.
    if (!guidance::NearlyEqual(x, _currentOffsetX)) {
        _currentOffsetX = x;
        if (_material) _material->SetFloat("_SliderX", x);
    }
    if (!guidance::NearlyEqual(y, _currentOffsetY)) {
        _currentOffsetY = y;
        if (_material) _material->SetFloat("_SliderY", y);
    }
}
