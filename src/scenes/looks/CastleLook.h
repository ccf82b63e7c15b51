// What the castle shows of the fight: its hit points written on its health bar (short
// once they run to eight figures), and a shake and a red flash of its walls when a blow
// lands (blows while the walls shake, or in the short rest after, start no new flash).
// Watches the castle's My component on this object; moves and tints only the castle's
// model, never the castle itself.
#pragma once
#include <cstdint>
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

    // Counts from here on are written short, so that any the castle holds fit its bar.
    static constexpr std::int64_t kExactBelow = 10'000'000;

    // "4812 / 5050": hit points left (rounded up, never below 0) and the full amount.
    static std::string HitPointsText(float hp, float totalHp);
    // A count of hit points as the bar shows it: in full below kExactBelow, else in three
    // figures with a suffix, cut towards zero ("12.4M", "2.14B", "9.22Qi").
    static std::string ShortCount(std::int64_t count);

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
