// A hit effect that plays once and removes itself: its growing parts swell from a
// fraction of their size to their full size, an optional ring runs out to the effect's
// radius, every mesh fades out, and the object goes when `lifetime` is over (scaled
// time, so it waits while the game is paused). The one who creates the copy may give it
// a radius (the blast radius of a shell) before its first frame: growing parts, the ring
// and the spread of its particle effects are laid out for radius 1 and scale with it.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

class Material;

class HitFlash : public Component {
public:
    float lifetime = 0.5f;
    // Growing parts start at this share of their size and reach it after `growSeconds`.
    float growFrom = 0.3f;
    float growSeconds = 0.2f;
    std::vector<ObjectRef> growing;
    // A ring (SegmentRing.h) that runs from growFrom × radius out to the radius.
    ObjectRef ring;
    // Particle holders whose particles fly out as far as the radius says.
    std::vector<ObjectRef> spreading;

    // The radius the effect covers; takes effect at once.
    void SetRadius(float radius);
    float radius() const { return radius_; }

    void Awake() override;
    void Update() override;

private:
    void TakeOwnMaterials();
    // Lays the parts out and fades them for the effect's age.
    void Refresh();

    struct Faded {
        std::shared_ptr<Material> material;
        float alpha;  // as the template gave it
    };
    std::vector<Faded> faded_;
    std::vector<std::pair<ObjectRef, glm::vec3>> sizes_;  // growing parts and their full scales
    std::vector<std::pair<ObjectRef, glm::vec3>> spreads_;
    float radius_ = 1.0f;
    float age_ = 0.0f;
};
