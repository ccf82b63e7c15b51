#include "ui/AndroidTouch.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "sound/Audioman.h"

namespace {

// A press the interface saw land on no widget: the open battlefield under the mouse.
bool MousePressOnOpenField() {
    const PointerEventData& pointer = EventSystem::current().pointer();
    return pointer.pointerId == -1 && !pointer.rawPointerPress;
}

}  // namespace

bool AndroidTouch::FieldHasAttention() {
    AndroidTouch* touch = _Instance.get();
    return !touch || touch->UIBool;
}

void AndroidTouch::Awake() { _Instance = this; }

void AndroidTouch::Start() {
    Input::SetMultiTouchEnabled(true);
    FindEye();
}

// The camera under the rig, and where it was placed: zoom slides it from there.
void AndroidTouch::FindEye() {
    Camera* camera = GetComponentInChildren<Camera>();
    if (!camera || &camera->gameObject() == &gameObject()) return;
    Transform& eye = camera->transform();
    eye_ = &camera->gameObject();
    eyeHome_ = eye.localPosition();
    eyeForward_ = eye.localRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    // Looking down, the ground (the rig's own height) lies this far along the view.
    eyeDistance_ = eyeForward_.y < -0.01f ? eyeHome_.y / -eyeForward_.y : 0.0f;
}

void AndroidTouch::Update() {
    PanWithMouse();
    PlayTestSounds();
    PanWithTouch();
    PanWithLeftDrag();
    ZoomWithWheel();
    ZoomWithPinch();
}

void AndroidTouch::PanWithMouse() {
    if (!Input::GetMouseButton(2)) return;
    transform().Translate(glm::vec3(-1, 0, 0) * Input::GetAxis("Mouse X") * kMouseSpeed);
    transform().Translate(glm::vec3(0, 0, -1) * Input::GetAxis("Mouse Y") * kMouseSpeed);
    ClampPosition(kMaxZMouse);
}

void AndroidTouch::PlayTestSounds() {
    if (Input::GetKeyDown(KeyCode::N)) {
        GameManager::DebugLog("22");
        if (Audioman* sounds = Audioman::Instance()) sounds->Play("ScoreMedium_SFX");
    }
    if (Input::GetKeyDown(KeyCode::M)) {
        if (Audioman* sounds = Audioman::Instance()) sounds->Play("VOC_Warrior_Combo_001");
        GameManager::DebugLog("55");
    }
}

void AndroidTouch::PanWithTouch() {
    if (!UIBool || Input::touchCount() != 1) return;
    Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) m_screenPos = touch.position;
    if (touch.phase != TouchPhase::Moved) return;
    PanByPixels(touch.deltaPosition);
}

// The left button drags the field like a finger, once the interface has seen the press
// land on no widget (the frame after it went down); a press on a card or a button, or
// while a finger is down (whose mouse copy this would be), never pans.
void AndroidTouch::PanWithLeftDrag() {
    const glm::vec2 pointer = Input::mousePosition();
    const glm::vec2 moved = pointer - lastPointer_;
    lastPointer_ = pointer;
    if (!UIBool || Input::touchCount() != 0 || !Input::GetMouseButton(0) || Input::GetMouseButtonDown(0)) return;
    if (moved != glm::vec2(0.0f) && MousePressOnOpenField()) PanByPixels(moved);
}

void AndroidTouch::PanByPixels(glm::vec2 pixels) {
    float t = Time::deltaTime();
    transform().Translate(glm::vec3(-pixels.x * t, 0, -pixels.y * t));
    ClampPosition(kMaxZTouch);
}

void AndroidTouch::ClampPosition(float maxZ) {
    glm::vec3 p = transform().position();
    p.x = std::clamp(p.x, kMinX, kMaxX);
    p.z = std::clamp(p.z, kMinZ, maxZ);
    transform().SetPosition(p);
}

void AndroidTouch::ZoomWithWheel() {
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (UIBool && wheel != 0.0f) SetZoom(zoom_ * std::exp(-wheel * kZoomPerWheel));
}

// Fingers spreading apart bring the camera closer, by the ratio of their distances.
void AndroidTouch::ZoomWithPinch() {
    if (!UIBool || Input::touchCount() != 2) return;
    const Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    if (a.phase != TouchPhase::Moved && b.phase != TouchPhase::Moved) return;
    const float now = glm::distance(a.position, b.position);
    const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    if (now > 1.0f && before > 1.0f) SetZoom(zoom_ * before / now);
}

// The camera slides along its view, so the point it looks at stays where it is.
void AndroidTouch::SetZoom(float zoom) {
    if (!eye_) FindEye();
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (GameObject* eye = eye_.get())
        eye->transform().SetLocalPosition(eyeHome_ + eyeForward_ * (eyeDistance_ * (1.0f - zoom_)));
}
