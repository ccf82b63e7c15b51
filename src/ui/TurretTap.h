// Opens a turret's information panel when the player clicks or taps the turret's model
// on the field, by running the badge of its card, so the panel, its sound and the
// tutorial's hooks are exactly the badge's. A press opens something only when it is a
// tap on the open field: one finger or the left button, caught by no widget (not a
// card, a button or the tutorial's mask), the field having the player's attention when
// it begins and ends (no panel open, no spell aimed), released within the interface's
// drag distance of where it began (farther, it panned the camera). The turret is the
// first one on a cell slot that the ray from the camera through the release point
// meets: each is taken as the box round its model's parts, grown for a finger.
// Sits on the camera rig; the main camera is the one under it.
#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "platform/Component.h"

class GameObject;
struct Ray;

class TurretTap : public Component {
public:
    // World units a turret's box reaches beyond its model.
    static constexpr float kReach = 0.35f;

    // The card (on a cell slot, its turret active) whose turret's box the ray meets
    // nearest, or null.
    static GameObject* CardHit(const Ray& ray);
    // Runs the click of `card`'s badge, as a click on it would; false when it has no
    // badge that takes clicks now.
    static bool PressBadge(GameObject& card);

    void Update() override;

private:
    struct Press {
        int finger = -1;  // -1: the mouse
        glm::vec2 start{0.0f};
        bool tap = true;
    };
    void Begin();
    void Follow();
    void Open(glm::vec2 screenPoint) const;

    std::optional<Press> press_;
};
