// Pans the battle camera rig it sits on, with the middle mouse button, one finger or a
// left-button drag that begins on the open battlefield, zooms its camera with the mouse
// wheel or a two-finger pinch, and holds UIBool: true while the battlefield view has
// the player's attention. Panels clear it while they are open, the aimed spells while
// they are aimed and the castle when it falls; panning by touch or left drag, zooming
// and the floating damage numbers run only while it is set. Keys N and M play two test
// sounds.
#pragma once
#include <glm/glm.hpp>

#include "common/SceneInstance.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class AndroidTouch : public Component {
public:
    // Limits of the rig's world position; touch keeps it further back than the mouse.
    static constexpr float kMinX = -22.0f;
    static constexpr float kMaxX = 24.0f;
    static constexpr float kMinZ = -15.0f;
    static constexpr float kMaxZMouse = 10.0f;
    static constexpr float kMaxZTouch = 3.5f;
    // World units per unit of mouse axis movement.
    static constexpr float kMouseSpeed = -5.0f;
    // Zoom is the camera's distance from the point it looks at on the ground, as a share
    // of the distance it was placed at (1: the whole field in view).
    static constexpr float kMinZoom = 0.4f;
    static constexpr float kMaxZoom = 1.0f;
    // Each unit of the wheel axis brings the camera this much closer (a notch is 0.1).
    static constexpr float kZoomPerWheel = 1.5f;

    // Screen position where the current one-finger touch began.
    glm::vec2 m_screenPos{0.0f};
    bool UIBool = true;
    static inline SceneInstance<AndroidTouch> _Instance;

    // UIBool of the registered instance; true when there is none (nothing has taken
    // the player's attention away from the field).
    static bool FieldHasAttention();

    // The current zoom, kMinZoom to kMaxZoom.
    float zoom() const { return zoom_; }
    // Slides the camera to `zoom` (kept within the limits), as the wheel does.
    void SetZoom(float zoom);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PanWithMouse();
    void PlayTestSounds();
    void PanWithTouch();
    void PanWithLeftDrag();
    void ZoomWithWheel();
    void ZoomWithPinch();
    // Moves the rig against a pointer movement of `pixels` this frame, as a finger does.
    void PanByPixels(glm::vec2 pixels);
    void ClampPosition(float maxZ);
    void FindEye();

    // The camera under the rig that zooms, and where it was placed.
    ObjectRef eye_;
    glm::vec3 eyeHome_{0.0f};
    glm::vec3 eyeForward_{0.0f, 0.0f, 1.0f};
    float eyeDistance_ = 0.0f;  // from the eye to the ground along its view
    float zoom_ = 1.0f;
    glm::vec2 lastPointer_{0.0f};
};
