/*
 * Plays the effect from a single clock: Update adds to age_, and Refresh works out the scales and
 * opacities from that age, the radius and the values Awake recorded. Nothing builds on the
 * previous frame's result, so SetRadius can lay the effect out again at any age.
 */
#include "scenes/looks/HitFlash.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/looks/SegmentRing.h"

void HitFlash::Awake() {
    // The full scales have to be read before the first Refresh, which overwrites them.
    for (const ObjectRef& part : growing)
        if (part) sizes_.emplace_back(part, part->transform().localScale());
    for (const ObjectRef& part : spreading)
        if (part) spreads_.emplace_back(part, part->transform().localScale());
    TakeOwnMaterials();
    Refresh();
    Destroy(&gameObject(), lifetime);
}

// One copy of each material the template's parts share, so that fading this effect
// leaves the other copies of the template alone.
void HitFlash::TakeOwnMaterials() {
    std::map<const Material*, std::shared_ptr<Material>> copies;
    for (MeshRenderer* renderer : gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
        const std::shared_ptr<Material>& shared = renderer->sharedMaterial();
        if (!shared) continue;
        auto [entry, made] = copies.try_emplace(shared.get());
        // Renderers that shared a material go on sharing its one copy, so it is listed, and faded,
        // once.
        if (made) {
            entry->second = std::make_shared<Material>(*shared);
            faded_.push_back({entry->second, shared->color().w});
        }
        renderer->SetSharedMaterial(entry->second);
    }
}

void HitFlash::SetRadius(float radius) {
    radius_ = radius;
    Refresh();
}

void HitFlash::Update() {
    age_ += Time::deltaTime();
    Refresh();
}

void HitFlash::Refresh() {
    // With the defaults, an age of 0.1 s gives 0.3 + 0.7 * 0.5 = 0.65; a growSeconds of 0 means
    // full size at once.
    const float grown = growSeconds > 0.0f ? std::min(1.0f, growFrom + (1.0f - growFrom) * age_ / growSeconds) : 1.0f;
    // Eased out: bright for most of its life, gone quickly at the end.
    const float alpha = std::sqrt(std::clamp(1.0f - age_ / lifetime, 0.0f, 1.0f));
    for (const auto& [part, full] : sizes_)
        if (part) part->transform().SetLocalScale(full * (radius_ * grown));
    for (const auto& [part, full] : spreads_)
        if (part) part->transform().SetLocalScale(full * radius_);
    if (ring) LayRing(*ring, radius_ * grown);
    for (const Faded& f : faded_) {
        glm::vec4 color = f.material->color();
        // Multiplying the template's opacity, not the current one, keeps the fade from compounding
        // frame by frame.
        color.w = f.alpha * alpha;
        f.material->SetColor(color);
    }
}
