// Pans the battle camera rig it sits on, with the middle mouse button or one finger,
// and holds UIBool: true while the battlefield view has the player's attention.
// Panels clear it while they are open, the aimed spells while they are aimed and the
// castle when it falls; camera panning by touch and the floating damage numbers run
// only while it is set. Keys N and M play two test sounds.
#pragma once
#include <glm/glm.hpp>

#include "battle/SceneInstance.h"
#include "platform/Component.h"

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

    // Screen position where the current one-finger touch began.
    glm::vec2 m_screenPos{0.0f};
    bool UIBool = true;
    static inline SceneInstance<AndroidTouch> _Instance;

    // UIBool of the registered instance; true when there is none (nothing has taken
    // the player's attention away from the field).
    static bool FieldHasAttention();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PanWithMouse();
    void PlayTestSounds();
    void PanWithTouch();
    void ClampPosition(float maxZ);
};
