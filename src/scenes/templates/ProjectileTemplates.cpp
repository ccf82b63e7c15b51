// The projectile models and their looks. Every model is bright or glowing and bigger
// than a real shell would be, so that it reads against the grass from the battle camera.
#include "scenes/templates/ProjectileTemplates.h"

#include <memory>

#include "platform/GameObject.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/templates/MeshPart.h"
#include "scenes/templates/TurretEffects.h"
#include "scenes/templates/TurretTuning.h"
#include "scenes/looks/ProjectileLooks.h"

namespace {

using namespace turret_tuning;

// A glow that moves with the projectile: particles born around it all the time.
void Halo(GameObject& root, float size, glm::vec4 color) {
    // The particles sit on a child object, so the root carries just the look, the projectile
    // component and, where there is one, the trigger volume.
    GameObject& holder = GameObject::Create("Halo", &root);
    auto& effect = holder.AddComponent<ParticleSystem>();
    effect.main().duration = 1.0f;
    effect.main().loop = true;
    effect.main().startLifetime = 0.25f;
    effect.main().startSpeed = 1.2f;
    effect.main().startSize = size;
    effect.main().startColor = color;
    // At 40 births a second and 0.25 s of life, about 10 particles are alive at once, each
    // drifting roughly 0.3 (1.2 x 0.25) from where it was born.
    effect.emission().rateOverTime = 40.0f;
}

// The collider goes on the root beside the projectile component, so the scales given to the mesh
// children do not change its radius.
void TriggerVolume(GameObject& root, float radius) {
    auto& volume = root.AddComponent<SphereCollider>();
    volume.SetIsTrigger(true);
    volume.SetRadius(radius);
}

// The projectile component with its flight speed.
template <typename B>
void AddShell(GameObject& root, float speed) {
    // `B` needs a writable `speed` member; the value is set on the component right after it is
    // added.
    root.AddComponent<B>().speed = speed;
}

// The look goes first on the object, so it hears "SetTarget" before the projectile acts on it.
template <typename L>
L& AddLook(GameObject& root, const TemplateRef& hit) {
    // Returning the look lets a caller fill in further fields, as the reaper shard does with its
    // `killEffect`.
    auto& look = root.AddComponent<L>();
    look.hitEffect = hit;
    return look;
}

TemplateRef CannonShell(const TurretEffects& fx) {
    // The material is made once, outside the builder, so what the builder makes shares it. The
    // `[=]` capture copies the pointer, and copies `fx` itself although it is a reference
    // parameter, so the builder does not depend on the caller's `fx` still existing.
    auto iron = GlowMaterial({0.95f, 0.55f, 0.2f, 1.0f}, 0.6f);
    return TemplateRef::Make("Bullets", [=](GameObject& root) {
        AddLook<CannonShellLook>(root, fx.spark);
        AddShell<Bullets>(root, kCannonShellSpeed);
        MeshPart("Shell", &root, PrimitiveType::Sphere, glm::vec3(0.0f), glm::vec3(0.55f), iron);
        Halo(root, 0.35f, {1.0f, 0.7f, 0.3f, 0.8f});
    });
}

TemplateRef MortarShell(const TurretEffects& fx) {
    auto iron = Material::Make("Standard", {0.2f, 0.18f, 0.17f, 1.0f});
    auto fuse = GlowMaterial({1.0f, 0.6f, 0.15f, 1.0f}, 1.0f);
    return TemplateRef::Make("Bullets2", [=](GameObject& root) {
        AddLook<MortarShellLook>(root, fx.blastRing);
        AddShell<Bullets2>(root, kMortarShellSpeed);
        TriggerVolume(root, kBlastRadiusAtStart);
        MeshPart("Shell", &root, PrimitiveType::Sphere, glm::vec3(0.0f), glm::vec3(0.8f), iron);
        // The offset of -0.4 is half the shell's 0.8 scale, which puts the fuse off centre on the
        // negative z side, where the ricochet orb has its tail.
        MeshPart("Fuse", &root, PrimitiveType::Sphere, {0.0f, 0.0f, -0.4f}, glm::vec3(0.3f), fuse);
        Halo(root, 0.4f, {0.5f, 0.45f, 0.4f, 0.7f});
    });
}

TemplateRef FrostShell(const TurretEffects& fx) {
    auto ice = GlowMaterial({0.6f, 0.9f, 1.0f, 1.0f}, 0.7f);
    return TemplateRef::Make("Bullets3", [=](GameObject& root) {
        AddLook<FrostShellLook>(root, fx.frostBurst);
        AddShell<Bullets3>(root, kFrostShellSpeed);
        TriggerVolume(root, kBlastRadiusAtStart);
        MeshPart("Shell", &root, PrimitiveType::Sphere, glm::vec3(0.0f), glm::vec3(0.75f), ice);
        Halo(root, 0.35f, {0.9f, 0.97f, 1.0f, 0.9f});
    });
}

TemplateRef ReaperShard(const TurretEffects& fx) {
    auto shard = GlowMaterial({0.62f, 0.3f, 0.9f, 1.0f}, 0.8f);
    return TemplateRef::Make("Bullets4", [=](GameObject& root) {
        AddLook<ReaperShardLook>(root, fx.reaperHit).killEffect = fx.killFlash;
        AddShell<Bullets4>(root, kReaperShardSpeed);
        TriggerVolume(root, kContactRadius);
        GameObject& body = MeshPart("Shard", &root, PrimitiveType::Capsule, glm::vec3(0.0f), {0.3f, 0.5f, 0.3f}, shard);
        // The capsule is longest along its y axis (0.5 against 0.3); the quarter turn about x lays
        // it along z. Turning the child alone leaves the root's own orientation untouched.
        body.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        Halo(root, 0.35f, {0.35f, 0.1f, 0.5f, 0.8f});
    });
}

// The strike has no flight: the object appears on the target and crackles there until
// the bolt comes down.
TemplateRef LightningStrike(const TurretEffects& fx) {
    return TemplateRef::Make("Bullets5", [=](GameObject& root) {
        AddLook<LightningStrikeLook>(root, fx.lightningBolt);
        // Added directly and not through `AddShell`, so no speed is set here; the look still goes
        // on before it.
        root.AddComponent<Bullets5>();
        TriggerVolume(root, kContactRadius);
        Halo(root, 0.3f, {1.0f, 0.95f, 0.5f, 0.9f});
    });
}

TemplateRef RicochetOrb(const TurretEffects& fx) {
    auto orb = GlowMaterial({0.65f, 1.0f, 0.35f, 1.0f}, 1.0f);
    auto tail = GlowMaterial({0.6f, 1.0f, 0.35f, 0.45f}, 1.0f);
    return TemplateRef::Make("Bullets6", [=](GameObject& root) {
        AddLook<RicochetOrbLook>(root, fx.orbHop);
        AddShell<Bullets6>(root, kOrbSpeed);
        TriggerVolume(root, kBounceRadius);
        MeshPart("Orb", &root, PrimitiveType::Sphere, glm::vec3(0.0f), glm::vec3(0.6f), orb);
        // The box is 1.2 long and centred at -0.7, so it runs from -0.1 to -1.3: its front end
        // starts inside the orb and leaves no gap.
        MeshPart("Tail", &root, PrimitiveType::Box, {0.0f, 0.0f, -0.7f}, {0.22f, 0.22f, 1.2f}, tail);
        Halo(root, 0.35f, {0.6f, 1.0f, 0.3f, 0.8f});
    });
}

}  // namespace

ProjectileTemplates MakeProjectileTemplates() {
    const TurretEffects fx = MakeTurretEffects();
    // The order is the turret kind order and must stay so: the reaper shard at index 3, for
    // example, serves kind 4. All six share the one set of effects made above.
    return {CannonShell(fx), MortarShell(fx), FrostShell(fx), ReaperShard(fx), LightningStrike(fx), RicochetOrb(fx)};
}
