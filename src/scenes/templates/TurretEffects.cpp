// The hit effects, built from primitives and particle bursts. Sizes are in world units
// for radius 1 (HitFlash scales them); colours follow the turret that fired: hot orange
// for the cannon and the mortar, ice for the frost mortar, violet for the reaper, white
// gold for lightning and lime green for the ricochet orb. See docs/turrets.md.
#include "scenes/templates/TurretEffects.h"

#include <array>
#include <cmath>
#include <memory>

#include <glm/gtx/quaternion.hpp>

#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/templates/MeshPart.h"
#include "scenes/looks/HitFlash.h"
#include "scenes/looks/SegmentRing.h"

namespace {

// One burst of particles flying out from the centre. They travel about
// speed × lifetime / 2 before they fade, so speed = 2 × reach / lifetime.
struct Burst {
    int count;
    float size;
    float reach;
    float lifetime;
    glm::vec4 color;
};

GameObject& AddBurst(GameObject& parent, const char* name, const Burst& b, glm::vec3 position = glm::vec3(0.0f)) {
    GameObject& holder = GameObject::Create(name, &parent);
    holder.transform().SetLocalPosition(position);
    auto& effect = holder.AddComponent<ParticleSystem>();
    effect.main().duration = b.lifetime;
    effect.main().loop = false;
    effect.main().startLifetime = b.lifetime;
    effect.main().startSpeed = 2.0f * b.reach / b.lifetime;
    effect.main().startSize = b.size;
    effect.main().startColor = b.color;
    effect.emission().rateOverTime = 0.0f;
    effect.emission().burstCount = b.count;
    return holder;
}

// The root of an effect and its timing; parts are added by the caller.
HitFlash& Flash(GameObject& root, float lifetime, float growFrom, float growSeconds) {
    auto& flash = root.AddComponent<HitFlash>();
    flash.lifetime = lifetime;
    flash.growFrom = growFrom;
    flash.growSeconds = growSeconds;
    return flash;
}

// A ball of light and sparks around it: the hits of single shots. Shots at a ground
// enemy end at its feet, so the light is raised by `lift` to where its body is seen.
TemplateRef SparkTemplate(const char* name, float ball, float lift, Burst sparks, glm::vec4 light) {
    auto material = GlowMaterial(light);
    return TemplateRef::Make(name, [=](GameObject& root) {
        HitFlash& flash = Flash(root, sparks.lifetime + 0.05f, 0.4f, 0.08f);
        const glm::vec3 centre(0.0f, lift, 0.0f);
        flash.growing.push_back(&MeshPart("Light", &root, PrimitiveType::Sphere, centre, glm::vec3(ball), material));
        flash.spreading.push_back(&AddBurst(root, "Sparks", sparks, centre));
    });
}

TemplateRef BlastRingTemplate() {
    auto fire = GlowMaterial({1.0f, 0.55f, 0.12f, 0.95f});
    auto heat = GlowMaterial({1.0f, 0.62f, 0.25f, 0.35f});
    auto core = GlowMaterial({1.0f, 0.85f, 0.45f, 0.85f});
    return TemplateRef::Make("BlastRing", [=](GameObject& root) {
        HitFlash& flash = Flash(root, 0.55f, 0.25f, 0.18f);
        flash.ring = &BuildRing("Ring", root, 40, {0.28f, 0.12f}, fire);
        flash.growing.push_back(&MeshPart("Heat", &root, PrimitiveType::Cylinder, {0.0f, 0.03f, 0.0f}, {2.0f, 0.02f, 2.0f}, heat));
        flash.growing.push_back(&MeshPart("Core", &root, PrimitiveType::Sphere, {0.0f, 0.2f, 0.0f}, glm::vec3(0.7f), core));
        flash.spreading.push_back(&AddBurst(root, "Debris", {30, 0.45f, 1.0f, 0.45f, {0.45f, 0.35f, 0.28f, 0.9f}}));
        flash.spreading.push_back(&AddBurst(root, "Embers", {16, 0.45f, 0.8f, 0.35f, {1.0f, 0.6f, 0.2f, 1.0f}}));
    });
}

TemplateRef FrostBurstTemplate() {
    auto frost = GlowMaterial({0.8f, 0.94f, 1.0f, 0.6f});
    auto rim = GlowMaterial({0.7f, 0.93f, 1.0f, 0.97f});
    auto ice = GlowMaterial({0.62f, 0.88f, 1.0f, 0.95f}, 0.5f);
    return TemplateRef::Make("FrostBurst", [=](GameObject& root) {
        HitFlash& flash = Flash(root, 0.8f, 0.3f, 0.2f);
        flash.ring = &BuildRing("Ring", root, 40, {0.3f, 0.1f}, rim);
        flash.growing.push_back(&MeshPart("Frost", &root, PrimitiveType::Cylinder, {0.0f, 0.03f, 0.0f}, {2.0f, 0.03f, 2.0f}, frost));
        GameObject& spikes = GameObject::Create("Spikes", &root);
        for (int i = 0; i < 7; ++i) {
            const float angle = glm::radians(51.4f * static_cast<float>(i) + 10.0f);
            const float out = i % 2 == 0 ? 0.55f : 0.35f;
            MeshPart("Spike", &spikes, PrimitiveType::Cone, {out * std::sin(angle), 0.0f, out * std::cos(angle)},
                     {0.22f, i % 2 == 0 ? 0.7f : 0.5f, 0.22f}, ice);
        }
        flash.growing.push_back(&spikes);
        flash.spreading.push_back(&AddBurst(root, "Snow", {36, 0.45f, 1.0f, 0.6f, {0.9f, 0.97f, 1.0f, 1.0f}}));
    });
}

TemplateRef KillFlashTemplate() {
    auto beam = GlowMaterial({0.72f, 0.3f, 1.0f, 0.7f});
    auto core = GlowMaterial({0.97f, 0.9f, 1.0f, 0.9f});
    auto burst = GlowMaterial({0.9f, 0.7f, 1.0f, 0.75f});
    auto shock = GlowMaterial({0.75f, 0.35f, 1.0f, 0.95f});
    return TemplateRef::Make("KillFlash", [=](GameObject& root) {
        HitFlash& flash = Flash(root, 0.9f, 0.2f, 0.22f);
        // Pillars centred on the ground: the lower half is hidden below it.
        flash.growing.push_back(&MeshPart("Pillar", &root, PrimitiveType::Cylinder, glm::vec3(0.0f), {1.7f, 9.0f, 1.7f}, beam));
        flash.growing.push_back(&MeshPart("Core", &root, PrimitiveType::Cylinder, glm::vec3(0.0f), {0.7f, 9.5f, 0.7f}, core));
        flash.growing.push_back(&MeshPart("Burst", &root, PrimitiveType::Sphere, {0.0f, 1.2f, 0.0f}, glm::vec3(2.6f), burst));
        flash.ring = &BuildRing("Shock", root, 32, {0.3f, 0.1f}, shock);
        flash.spreading.push_back(&AddBurst(root, "Souls", {40, 0.7f, 3.0f, 0.7f, {0.5f, 0.15f, 0.7f, 1.0f}}, {0.0f, 1.2f, 0.0f}));
    });
}

// The bolt's bends, from the cloud to the ground (world units above the target).
constexpr std::array<glm::vec3, 7> kBoltPoints = {{{0.0f, 16.0f, 0.0f}, {0.9f, 13.2f, 0.3f}, {-0.5f, 10.1f, -0.3f},
                                                   {0.7f, 7.2f, 0.4f}, {-0.6f, 4.3f, -0.2f}, {0.35f, 1.9f, 0.1f},
                                                   {0.0f, 0.0f, 0.0f}}};

// One straight piece of the bolt between two bends: a thin box along the piece.
void BoltPiece(GameObject& parent, glm::vec3 from, glm::vec3 to, float width, const std::shared_ptr<Material>& material) {
    const glm::vec3 along = to - from;
    GameObject& piece = MeshPart("Piece", &parent, PrimitiveType::Box, (from + to) * 0.5f,
                                 {width, width, glm::length(along)}, material);
    piece.transform().SetLocalRotation(glm::rotation(glm::vec3(0.0f, 0.0f, 1.0f), glm::normalize(along)));
}

TemplateRef LightningBoltTemplate() {
    auto core = GlowMaterial({1.0f, 1.0f, 0.8f, 0.97f});
    auto glow = GlowMaterial({1.0f, 0.9f, 0.35f, 0.35f});
    auto light = GlowMaterial({1.0f, 0.95f, 0.55f, 0.8f});
    return TemplateRef::Make("LightningBolt", [=](GameObject& root) {
        HitFlash& flash = Flash(root, 0.45f, 0.5f, 0.06f);
        GameObject& bolt = GameObject::Create("Bolt", &root);
        for (size_t i = 0; i + 1 < kBoltPoints.size(); ++i) {
            BoltPiece(bolt, kBoltPoints[i], kBoltPoints[i + 1], 0.22f, core);
            BoltPiece(bolt, kBoltPoints[i], kBoltPoints[i + 1], 0.7f, glow);
        }
        flash.growing.push_back(&MeshPart("Strike", &root, PrimitiveType::Sphere, {0.0f, 0.3f, 0.0f}, glm::vec3(1.8f), light));
        flash.spreading.push_back(&AddBurst(root, "Sparks", {24, 0.45f, 1.6f, 0.35f, {1.0f, 0.95f, 0.5f, 1.0f}}, {0.0f, 0.3f, 0.0f}));
    });
}

}  // namespace

std::shared_ptr<Material> GlowMaterial(glm::vec4 color, float emission) {
    auto material = Material::Make("Standard", color);
    material->SetFloat("_Emission", emission);
    return material;
}

TurretEffects MakeTurretEffects() {
    TurretEffects e;
    e.spark = SparkTemplate("Spark", 1.4f, 1.0f, {18, 0.5f, 1.5f, 0.32f, {1.0f, 0.75f, 0.3f, 1.0f}}, {1.0f, 0.88f, 0.45f, 0.9f});
    e.blastRing = BlastRingTemplate();
    e.frostBurst = FrostBurstTemplate();
    e.reaperHit = SparkTemplate("ReaperHit", 1.2f, 1.0f, {14, 0.45f, 1.3f, 0.3f, {0.6f, 0.25f, 0.85f, 1.0f}}, {0.8f, 0.5f, 1.0f, 0.85f});
    e.killFlash = KillFlashTemplate();
    e.lightningBolt = LightningBoltTemplate();
    e.orbHop = SparkTemplate("OrbHop", 1.7f, 0.5f, {18, 0.55f, 1.7f, 0.32f, {0.6f, 1.0f, 0.3f, 1.0f}}, {0.65f, 1.0f, 0.35f, 0.9f});
    return e;
}
