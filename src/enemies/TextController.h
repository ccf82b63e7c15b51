// Moves a floating damage number up and removes it half a second after the last hit it
// shows. A number anchored to the world stays over its point (or over the enemy it
// follows) while the camera pans and zooms, paused or not, and rises from there; an
// unanchored one rises from where it was put on the screen.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

class Camera;

class TextController : public Component {
public:
    // Game seconds a number stays after the last hit it shows.
    static constexpr float kLifetimeSeconds = 0.5f;

    // Rising speed in units per second.
    float speed = 60.0f;

    // Keeps the number over `point`, `offset` screen pixels from where `camera`
    // shows it.
    void AnchorAt(glm::vec3 point, glm::vec3 offset, const Camera& camera);
    // Keeps the anchored number over `owner` while it lives, then over where it was last.
    void Follow(const GameObject& owner);
    // Shows one more hit in the number's total; the number stays another lifetime.
    void AddHit(float damage);
    // The damage the number shows before any hit is added: its first hit.
    void SetTotal(float damage) { total_ = damage; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    // The anchor's screen position this frame (the last one without a camera).
    glm::vec3 AnchorOnScreen();

    // What the screen position was worked out from: the point and the camera's place.
    struct Seen {
        glm::vec3 point{0.0f};
        glm::vec3 eye{0.0f};
        glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
        bool operator==(const Seen&) const = default;
    };

    ObjectRef owner_;
    // Kept, not looked up: a fight has a thousand numbers to place every frame.
    Ref<Camera> camera_;
    glm::vec3 point_{0.0f};
    glm::vec3 offset_{0.0f};
    // The screen position the number rises from.
    glm::vec3 base_{0.0f};
    bool anchored_ = false;
    bool projected_ = false;
    Seen seen_;
    float risen_ = 0.0f;
    float lifeLeft_ = kLifetimeSeconds;
    float total_ = 0.0f;
};
