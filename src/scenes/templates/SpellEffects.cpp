#include "scenes/templates/SpellEffects.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/templates/MeshPart.h"
#include "spells/Aerolite.h"
#include "spells/SpellArea.h"

namespace spell_effects {
namespace {

// ---- the effect that plays once and goes ---------------------------------------------

// Grows `body` (its own object when unset) from one scale to another over its lifetime
// while every part fades out, then removes its object: the heal, the impact and the
// frost end by themselves.
class PlayOnce : public Component {
public:
    float lifetime = 1.0f;
    float fromScale = 1.0f;
    float toScale = 1.0f;
    ObjectRef body;

    void Start() override {
        for (MeshRenderer* part : gameObject().GetComponentsInChildren<MeshRenderer>(true))
            parts_.push_back({part, part->sharedMaterial() ? part->sharedMaterial()->color() : glm::vec4(1.0f)});
        Destroy(&gameObject(), lifetime);
    }

    void Update() override {
        age_ += Time::deltaTime();
        float t = std::min(age_ / lifetime, 1.0f);
        GameObject* grown = body ? body.get() : &gameObject();
        grown->transform().SetLocalScale(glm::vec3(fromScale + (toScale - fromScale) * t));
        // Full strength for the first third, then an even fade to nothing.
        float strength = std::clamp(1.5f * (1.0f - t), 0.0f, 1.0f);
        for (Part& part : parts_)
            if (MeshRenderer* renderer = part.renderer.get())
                renderer->material().SetColor(glm::vec4(glm::vec3(part.color), part.color.w * strength));
    }

private:
    struct Part {
        Ref<MeshRenderer> renderer;
        glm::vec4 color;
    };
    std::vector<Part> parts_;
    float age_ = 0.0f;
};

// Hides the meteor's model once it has landed: it sinks on below the ground until it
// is removed, and its trail would stand out of the ground the while.
class HideWhenLanded : public Component {
public:
    void Update() override {
        Aerolite* fall = GetComponent<Aerolite>();
        if (!fall || fall->isTrigger) return;
        for (int n = 0; n < transform().childCount(); ++n) transform().GetChild(n).gameObject().SetActive(false);
        SetEnabled(false);
    }
};

// ---- materials and particles ------------------------------------------------------------

// A flat, glowing colour; see-through when alpha is below 1.
std::shared_ptr<Material> Glow(glm::vec4 color, float emission = 1.0f) {
    auto material = Material::Make("Standard", color);
    material->SetFloat("_Emission", emission);
    return material;
}

ParticleSystem& Sparks(GameObject& object, glm::vec4 color, float size, float speed, float lifetime, int burst,
                       float rate = 0.0f) {
    auto& sparks = object.AddComponent<ParticleSystem>();
    sparks.main().duration = lifetime;
    sparks.main().loop = rate > 0.0f;
    sparks.main().startLifetime = lifetime;
    sparks.main().startSpeed = speed;
    sparks.main().startSize = size;
    sparks.main().startColor = color;
    sparks.emission().rateOverTime = rate;
    sparks.emission().burstCount = burst;
    return sparks;
}

// A disc lying on the ground (a thin cylinder), `radius` wide, `lift` above its parent.
GameObject& GroundDisc(const char* name, GameObject& parent, float radius, float lift,
                       std::shared_ptr<Material> material) {
    return MeshPart(name, &parent, PrimitiveType::Cylinder, {0.0f, lift, 0.0f}, {2 * radius, 0.02f, 2 * radius},
                    std::move(material));
}

// ---- the markers ------------------------------------------------------------------------

constexpr int kRingSegments = 48;
constexpr float kRingWidth = 0.28f;

// A ring of the area's size in the marker's x-y plane (the marker is laid flat by a
// quarter turn about its x axis), a faint disc inside it, and the area itself.
template <typename Area>
void BuildMarker(GameObject& root, glm::vec4 color) {
    root.AddComponent<Area>();
    SphereCollider& area = root.AddComponent<SphereCollider>();
    area.SetRadius(kAreaRadius);
    area.SetIsTrigger(true);
    auto edge = Glow(glm::vec4(glm::vec3(color), 0.9f));
    float length = 2.0f * glm::pi<float>() * kAreaRadius / kRingSegments * 1.08f;
    for (int n = 0; n < kRingSegments; ++n) {
        float angle = 2.0f * glm::pi<float>() * static_cast<float>(n) / kRingSegments;
        glm::vec3 place{kAreaRadius * std::cos(angle), kAreaRadius * std::sin(angle), 0.0f};
        GameObject& piece = MeshPart("Ring", &root, PrimitiveType::Box, place, {length, kRingWidth, 0.06f}, edge);
        piece.transform().SetLocalEulerAngles({0.0f, 0.0f, glm::degrees(angle) + 90.0f});
    }
    GameObject& inside = MeshPart("Inside", &root, PrimitiveType::Cylinder, glm::vec3(0.0f),
                                  {2 * kAreaRadius, 0.02f, 2 * kAreaRadius}, Glow(glm::vec4(glm::vec3(color), 0.22f)));
    inside.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    MeshPart("Centre", &root, PrimitiveType::Cylinder, glm::vec3(0.0f), {0.5f, 0.03f, 0.5f}, edge)
        .transform()
        .SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
}

}  // namespace

// ---- the templates -------------------------------------------------------------------------

TemplateRef BoostGlow() {
    auto gold = Glow({1.0f, 0.78f, 0.22f, 0.55f});
    auto haze = Glow({1.0f, 0.70f, 0.15f, 0.16f});
    return TemplateRef::Make("GWEff", [=](GameObject& root) {
        GroundDisc("Ring", root, 6.2f, 0.03f, gold);
        MeshPart("Aura", &root, PrimitiveType::Cylinder, {0.0f, 5.0f, 0.0f}, {12.0f, 5.0f, 12.0f}, haze);
        GameObject& sparks = GameObject::Create("Sparks", &root);
        sparks.transform().SetLocalPosition({0.0f, 4.0f, 0.0f});
        Sparks(sparks, {1.0f, 0.85f, 0.3f, 1.0f}, 0.45f, 2.5f, 1.6f, 0, 40.0f);
    });
}

TemplateRef HealLight() {
    auto column = Glow({0.35f, 1.0f, 0.45f, 0.35f});
    auto ground = Glow({0.45f, 1.0f, 0.55f, 0.6f});
    return TemplateRef::Make("HPEff", [=](GameObject& root) {
        MeshPart("Column", &root, PrimitiveType::Cylinder, {0.0f, 7.0f, 0.0f}, {11.0f, 7.0f, 11.0f}, column);
        GroundDisc("Glow", root, 6.0f, 0.04f, ground);
        GameObject& sparks = GameObject::Create("Sparks", &root);
        sparks.transform().SetLocalPosition({0.0f, 6.0f, 0.0f});
        Sparks(sparks, {0.7f, 1.0f, 0.7f, 1.0f}, 0.6f, 4.0f, kHealSeconds, 60);
        PlayOnce& play = root.AddComponent<PlayOnce>();
        play.lifetime = kHealSeconds;
        play.fromScale = 0.7f;
        play.toScale = 1.1f;
    });
}

TemplateRef MeteorImpact() {
    auto fire = Glow({1.0f, 0.50f, 0.10f, 0.9f});
    auto heart = Glow({1.0f, 0.90f, 0.45f, 0.9f});
    auto wave = Glow({1.0f, 0.62f, 0.20f, 0.55f});
    return TemplateRef::Make("AeroliteBoobEff", [=](GameObject& root) {
        // The copy is made where the meteor went below the ground, up to 0.4 under it:
        // its body stands on the ground and grows.
        GameObject& body = GameObject::Create("Body", &root);
        body.transform().SetLocalPosition({0.0f, 0.3f, 0.0f});
        MeshPart("Fireball", &body, PrimitiveType::Sphere, {0.0f, 0.6f, 0.0f}, glm::vec3(4.0f), fire);
        MeshPart("Heart", &body, PrimitiveType::Sphere, {0.0f, 0.6f, 0.0f}, glm::vec3(2.2f), heart);
        GroundDisc("Shockwave", body, kAreaRadius, 0.05f, wave);
        GameObject& sparks = GameObject::Create("Sparks", &root);
        sparks.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        Sparks(sparks, {1.0f, 0.7f, 0.2f, 1.0f}, 1.0f, 9.0f, kImpactSeconds, 90);
        GameObject& smoke = GameObject::Create("Smoke", &root);
        smoke.transform().SetLocalPosition({0.0f, 2.5f, 0.0f});
        Sparks(smoke, {0.45f, 0.40f, 0.36f, 0.45f}, 1.6f, 3.5f, kImpactSeconds, 14);
        PlayOnce& play = root.AddComponent<PlayOnce>();
        play.lifetime = kImpactSeconds;
        play.fromScale = 0.6f;
        play.toScale = 1.3f;
        play.body = &body;
    });
}

TemplateRef Meteor() {
    auto rock = Glow({0.40f, 0.20f, 0.12f, 1.0f}, 0.2f);
    auto core = Glow({1.0f, 0.85f, 0.35f, 1.0f});
    auto tail = Glow({1.0f, 0.45f, 0.08f, 0.5f});
    auto inner = Glow({1.0f, 0.80f, 0.30f, 0.75f});
    TemplateRef impact = MeteorImpact();
    return TemplateRef::Make("Aerolite", [=](GameObject& root) {
        Aerolite& fall = root.AddComponent<Aerolite>();
        fall.Speed = kMeteorSpeed;
        fall.AeroliteBoobEff = impact;
        root.AddComponent<HideWhenLanded>();
        MeshPart("Rock", &root, PrimitiveType::Sphere, glm::vec3(0.0f), glm::vec3(2.4f), rock);
        MeshPart("Core", &root, PrimitiveType::Sphere, {0.0f, -0.45f, 0.0f}, glm::vec3(1.8f), core);
        // The trail: cones standing on the rock, pointing back up the way it came.
        MeshPart("Trail", &root, PrimitiveType::Cone, {0.0f, 0.3f, 0.0f}, {1.9f, 9.0f, 1.9f}, tail);
        MeshPart("Flame", &root, PrimitiveType::Cone, {0.0f, 0.3f, 0.0f}, {1.2f, 5.0f, 1.2f}, inner);
        GameObject& embers = GameObject::Create("Embers", &root);
        embers.transform().SetLocalPosition({0.0f, 1.5f, 0.0f});
        Sparks(embers, {1.0f, 0.6f, 0.15f, 1.0f}, 0.5f, 1.5f, 0.6f, 0, 60.0f);
    });
}

TemplateRef FrostStrike() {
    auto ice = Glow({0.70f, 0.90f, 1.0f, 0.85f}, 0.5f);
    auto frost = Glow({0.55f, 0.85f, 1.0f, 0.45f});
    return TemplateRef::Make("FrostEff", [=](GameObject& root) {
        // The copy stands 1 above the ground; its body stands on the ground and grows.
        GameObject& body = GameObject::Create("Body", &root);
        body.transform().SetLocalPosition({0.0f, -1.0f, 0.0f});
        GroundDisc("Frost", body, kAreaRadius, 0.05f, frost);
        constexpr int kSpikes = 9;
        for (int n = 0; n < kSpikes; ++n) {
            float angle = 2.0f * glm::pi<float>() * static_cast<float>(n) / kSpikes;
            float reach = (n % 2 ? 0.55f : 0.8f) * kAreaRadius;
            float height = n % 3 ? 2.4f : 3.4f;
            glm::vec3 place{reach * std::cos(angle), 0.0f, reach * std::sin(angle)};
            MeshPart("Spike", &body, PrimitiveType::Cone, place, {1.0f, height, 1.0f}, ice);
        }
        MeshPart("Spike", &body, PrimitiveType::Cone, glm::vec3(0.0f), {1.5f, 4.4f, 1.5f}, ice);
        GameObject& flakes = GameObject::Create("Flakes", &root);
        Sparks(flakes, {0.85f, 0.95f, 1.0f, 1.0f}, 0.45f, 4.0f, kFrostSeconds, 60);
        PlayOnce& play = root.AddComponent<PlayOnce>();
        play.lifetime = kFrostSeconds;
        play.fromScale = 0.6f;
        play.toScale = 1.0f;
        play.body = &body;
    });
}

TemplateRef MeteorMarker() {
    return TemplateRef::Make("Magic3Sprite", [](GameObject& root) {
        BuildMarker<Magic3PlanSprite>(root, {1.0f, 0.42f, 0.10f, 1.0f});
    });
}

TemplateRef FrostMarker() {
    return TemplateRef::Make("Magic4Sprite", [](GameObject& root) {
        BuildMarker<Magic4PlanSprite>(root, {0.40f, 0.80f, 1.0f, 1.0f});
    });
}

}  // namespace spell_effects
