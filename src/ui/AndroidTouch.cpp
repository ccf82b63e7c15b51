#include "ui/AndroidTouch.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "sound/Audioman.h"

bool AndroidTouch::FieldHasAttention() {
    AndroidTouch* touch = _Instance.get();
    return !touch || touch->UIBool;
}

void AndroidTouch::Awake() { _Instance = this; }

void AndroidTouch::Start() { Input::SetMultiTouchEnabled(true); }

void AndroidTouch::Update() {
    PanWithMouse();
    PlayTestSounds();
    PanWithTouch();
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
    float t = Time::deltaTime();
    transform().Translate(glm::vec3(-touch.deltaPosition.x * t, 0, -touch.deltaPosition.y * t));
    ClampPosition(kMaxZTouch);
}

void AndroidTouch::ClampPosition(float maxZ) {
    glm::vec3 p = transform().position();
    p.x = std::clamp(p.x, kMinX, kMaxX);
    p.z = std::clamp(p.z, kMinZ, maxZ);
    transform().SetPosition(p);
}
