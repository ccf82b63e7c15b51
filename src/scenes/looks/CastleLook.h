// What the castle shows of the fight: its hit points written on its health bar, and a
// shake and a red flash of its walls when a blow lands (blows while the walls shake, or
// in the short rest after, start no new flash). Watches the castle's My component on this object;
// moves and tints only the castle's model, never the castle itself.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

class Material;
class My;
class Text;

class CastleLook : public Component {
public:
    static constexpr float kHitSeconds = 0.3f;
    static constexpr float kRestSeconds = 0.2f;
    // The object holding the castle's meshes, and the label on its health bar.
    ObjectRef model;
    Ref<Text> label;

    // "4812 / 5050": hit points left (rounded up, never below 0) and the full amount.
    static std::string HitPointsText(float hp, float totalHp);

    void Start() override;
    void Update() override;

private:
    struct Tinted {
        std::shared_ptr<Material> material;
        glm::vec4 colour;
    };
    void Shake(float strength);

    Ref<My> castle_;
    std::vector<Tinted> walls_;
    glm::vec3 modelHome_{0.0f};
    float lastHp_ = 0.0f;
    float hitLeft_ = -kRestSeconds;
    float seconds_ = 0.0f;
};
