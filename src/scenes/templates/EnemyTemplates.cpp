// The enemy content: one row of values per enemy kind, and the recipes that turn a
// row into a template (body and its three looks, health bar, animator, collider, the
// enemy component with its projectile, death effect and energy drop). The values are
// explained in docs/enemies.md; keep the two together.
#include "names/Tags.h"
#include "names/texts/Enemies.h"
#include "scenes/templates/EnemyTemplates.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "enemies/CoinEff.h"
#include "enemies/Enemy.h"
#include "enemies/Enemy10.h"
#include "enemies/Enemy2.h"
#include "enemies/Enemy3.h"
#include "enemies/Enemy4.h"
#include "enemies/Enemy5.h"
#include "enemies/Enemy6.h"
#include "enemies/Enemy7.h"
#include "enemies/Enemy8.h"
#include "enemies/Enemy9.h"
#include "enemies/EnemyBullets.h"
#include "enemies/EnergyEff.h"
#include "enemies/ProjectileMoverEnemy.h"
#include "enemies/TextController.h"
#include "enemies/TrailFade.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/battle/BarFill.h"
#include "scenes/battle/Battlefield.h"
#include "scenes/templates/MeshPart.h"
#include "scenes/looks/BarLook.h"
#include "scenes/looks/EnemyModel.h"
#include "scenes/looks/EnemyMotion.h"
#include "scenes/looks/HitFlash.h"
#include "scenes/looks/SegmentRing.h"

namespace {

enum class EnemyClass { Enemy, Enemy2, Enemy3, Enemy4, Enemy5, Enemy6, Enemy7, Enemy8, Enemy9, Enemy10 };
// What an enemy throws at the castle: nothing, a homing arrow, stone, spear or magic
// bolt, or a fireball whose physics part shows a flash and an impact.
enum class Shot { None, Arrow, Stone, Spear, Bolt, Fireball };

using enemy_model::Build;
using enemy_model::Headgear;
using enemy_model::Weapon;

// One enemy kind at strength 1; boss versions scale it (see BossOf). Its name is the
// one texts::enemies::kKindNames gives its place in the table.
struct KindSpec {
    const char* code;
    EnemyClass type;
    float speed;
    float hp;
    int harm;
    float attackRate;    // seconds between attacks
    float stopDistance;  // from the castle's centre
    int energyChance;    // percent
    bool skill1;         // IsSkill1 of the class (charge of Enemy2, second death effect of Enemy8)
    bool skill2;         // IsSkill2 (Enemy: "Skill3"; Enemy2: rage)
    Shot shot;
    float size;  // uniform scale of the whole enemy
    enemy_model::Silhouette look;
};

// The glow of a skill for kinds without a magic orb of their own colour.
constexpr glm::vec4 kNoGlow{1.0f, 0.55f, 0.2f, 1};  // a fighter's skill glows like fire

// clang-format off
// Kinds in the spawner's order, weakest first (the level table introduces them in this order).
const KindSpec kKinds[kEnemyKinds] = {
    {"A",  EnemyClass::Enemy,   3.0f, 150, 10, 1.0f,  6.0f,  8, false, false, Shot::None,     1.00f, {Build::Stocky,   {0.62f, 0.40f, 0.22f, 1}, {0.85f, 0.15f, 0.10f, 1}, Headgear::Bare,      Weapon::Club,  false, kNoGlow}},
    {"B",  EnemyClass::Enemy9,  4.5f, 120,  8, 0.8f,  6.0f,  8, false, false, Shot::None,     0.90f, {Build::Slim,     {0.95f, 0.80f, 0.20f, 1}, {0.15f, 0.15f, 0.15f, 1}, Headgear::Hood,      Weapon::Sword, false, kNoGlow}},
    {"C",  EnemyClass::Enemy3,  2.8f, 130, 12, 1.3f,  6.0f,  9, true,  false, Shot::Arrow,    1.00f, {Build::Slim,     {0.18f, 0.45f, 0.22f, 1}, {0.55f, 0.34f, 0.15f, 1}, Headgear::Hood,      Weapon::Bow,   false, kNoGlow}},
    {"D",  EnemyClass::Enemy2,  2.4f, 190, 10, 1.0f,  6.2f,  9, false, true,  Shot::None,     1.10f, {Build::Hulking,  {0.58f, 0.42f, 0.30f, 1}, {0.80f, 0.20f, 0.12f, 1}, Headgear::Horns,     Weapon::Club,  false, kNoGlow}},
    {"E",  EnemyClass::Enemy4,  2.6f, 180, 11, 1.1f,  6.3f, 10, true,  false, Shot::Spear,    1.05f, {Build::Stocky,   {0.25f, 0.40f, 0.80f, 1}, {0.92f, 0.92f, 0.92f, 1}, Headgear::Helmet,    Weapon::Spear, true,  kNoGlow}},
    {"F",  EnemyClass::Enemy5,  2.5f, 170, 12, 1.1f,  6.5f, 10, true,  false, Shot::None,     1.05f, {Build::Robed,    {0.80f, 0.18f, 0.12f, 1}, {1.00f, 0.55f, 0.10f, 1}, Headgear::WizardHat, Weapon::Staff, false, {1.0f, 0.5f, 0.1f, 1}}},
    {"G",  EnemyClass::Enemy7,  2.6f, 190,  7, 1.2f,  6.2f, 10, false, false, Shot::Stone,    1.00f, {Build::Slim,     {0.62f, 0.55f, 0.42f, 1}, {0.10f, 0.60f, 0.60f, 1}, Headgear::Bare,      Weapon::Sling, false, kNoGlow}},
    {"H",  EnemyClass::Enemy,   2.2f, 220,  9, 1.0f,  6.3f, 11, true,  true,  Shot::None,     1.15f, {Build::Armoured, {0.68f, 0.70f, 0.75f, 1}, {0.75f, 0.08f, 0.15f, 1}, Headgear::Plume,     Weapon::Sword, true,  kNoGlow}},
    {"I",  EnemyClass::Enemy8,  2.3f, 210,  6, 1.0f,  6.3f, 11, true,  false, Shot::Fireball, 1.05f, {Build::Round,    {0.28f, 0.28f, 0.30f, 1}, {0.95f, 0.50f, 0.10f, 1}, Headgear::Helmet,    Weapon::Bomb,  false, {1.0f, 0.6f, 0.1f, 1}}},
    {"J",  EnemyClass::Enemy2,  2.6f, 230, 12, 1.0f,  5.8f, 11, true,  true,  Shot::None,     1.15f, {Build::Hulking,  {0.50f, 0.22f, 0.55f, 1}, {0.95f, 0.80f, 0.15f, 1}, Headgear::Horns,     Weapon::Axe,   false, kNoGlow}},
    {"D1", EnemyClass::Enemy6,  2.4f, 220, 11, 1.0f,  6.3f, 12, true,  false, Shot::Fireball, 1.10f, {Build::Robed,    {0.32f, 0.15f, 0.50f, 1}, {0.30f, 0.85f, 0.35f, 1}, Headgear::Hood,      Weapon::Staff, false, {0.4f, 1.0f, 0.4f, 1}}},
    {"D2", EnemyClass::Enemy10, 2.2f, 260,  7, 1.1f,  6.3f, 12, false, false, Shot::Spear,    1.15f, {Build::Armoured, {0.50f, 0.56f, 0.66f, 1}, {0.15f, 0.30f, 0.85f, 1}, Headgear::Helmet,    Weapon::Spear, true,  kNoGlow}},
    {"D3", EnemyClass::Enemy,   2.3f, 230, 10, 1.0f, 10.0f, 12, false, true,  Shot::Bolt,     1.05f, {Build::Robed,    {0.12f, 0.50f, 0.58f, 1}, {0.90f, 0.92f, 0.95f, 1}, Headgear::WizardHat, Weapon::Staff, false, {0.4f, 0.95f, 1.0f, 1}}},
    {"B1", EnemyClass::Enemy2,  3.6f, 220, 13, 1.0f,  6.2f, 12, false, true,  Shot::None,     1.15f, {Build::Stocky,   {0.80f, 0.45f, 0.20f, 1}, {0.70f, 0.05f, 0.05f, 1}, Headgear::Horns,     Weapon::Axe,   false, kNoGlow}},
    {"B2", EnemyClass::Enemy4,  2.4f, 260, 12, 1.0f,  6.5f, 13, true,  false, Shot::Fireball, 1.20f, {Build::Stocky,   {0.15f, 0.22f, 0.45f, 1}, {0.95f, 0.75f, 0.20f, 1}, Headgear::Helmet,    Weapon::Spear, false, kNoGlow}},
    {"B3", EnemyClass::Enemy5,  2.3f, 250, 13, 1.0f,  6.5f, 13, false, false, Shot::None,     1.15f, {Build::Robed,    {1.00f, 0.50f, 0.08f, 1}, {0.12f, 0.10f, 0.10f, 1}, Headgear::Hood,      Weapon::Staff, false, {1.0f, 0.85f, 0.2f, 1}}},
    {"C1", EnemyClass::Enemy3,  2.2f, 240, 12, 1.0f,  6.0f, 13, true,  false, Shot::Fireball, 1.10f, {Build::Slim,     {0.10f, 0.30f, 0.16f, 1}, {0.85f, 0.15f, 0.12f, 1}, Headgear::Hood,      Weapon::Bow,   false, kNoGlow}},
    {"A1", EnemyClass::Enemy7,  2.0f, 320, 14, 1.0f,  6.8f, 14, false, false, Shot::None,     1.35f, {Build::Hulking,  {0.48f, 0.55f, 0.28f, 1}, {0.45f, 0.28f, 0.12f, 1}, Headgear::Bare,      Weapon::Club,  false, kNoGlow}},
    {"E1", EnemyClass::Enemy8,  2.2f, 280,  7, 1.0f,  6.5f, 14, true,  false, Shot::Spear,    1.25f, {Build::Round,    {0.60f, 0.32f, 0.15f, 1}, {0.95f, 0.85f, 0.15f, 1}, Headgear::Helmet,    Weapon::Axe,   false, kNoGlow}},
    {"F1", EnemyClass::Enemy,   2.0f, 300, 11, 1.0f,  6.8f, 15, true,  true,  Shot::None,     1.35f, {Build::Armoured, {0.55f, 0.08f, 0.08f, 1}, {1.00f, 0.78f, 0.15f, 1}, Headgear::Horns,     Weapon::Sword, true,  kNoGlow}},
    {"H1", EnemyClass::Enemy2,  2.4f, 300, 14, 1.0f,  5.8f, 15, true,  true,  Shot::None,     1.45f, {Build::Hulking,  {0.16f, 0.16f, 0.20f, 1}, {0.80f, 0.10f, 0.15f, 1}, Headgear::Helmet,    Weapon::Axe,   false, kNoGlow}},
};
// clang-format on

// Boss versions: bigger, much tougher, a little slower, always dropping energy. The stop
// distance is measured from the castle's centre, so it stays as it is.
constexpr float kBossHp = 5.0f;
constexpr int kBossHarm = 4;
constexpr float kBossSpeed = 0.85f;
constexpr float kBossSize = 1.6f;

KindSpec BossOf(KindSpec kind) {
    kind.hp *= kBossHp;
    kind.harm *= kBossHarm;
    kind.speed *= kBossSpeed;
    kind.size *= kBossSize;
    kind.energyChance = 100;
    return kind;
}

// Every enemy model is drawn this much bigger than its proportions below, so that it
// reads well from the battle camera next to the castle.
constexpr float kModelScale = 1.4f;
constexpr glm::vec4 kCrownGold{1.00f, 0.80f, 0.10f, 1};
// Above the tallest headgear.
constexpr float kBarHeight = 2.9f;

// ---- small builders -------------------------------------------------------------------

ParticleSystem& Effect(GameObject& object, float duration, glm::vec4 color, int burst, float size) {
    auto& effect = object.AddComponent<ParticleSystem>();
    effect.main().duration = duration;
    effect.main().loop = false;
    effect.main().startLifetime = duration;
    effect.main().startSpeed = 3.0f;
    effect.main().startSize = size;
    effect.main().startColor = color;
    effect.emission().rateOverTime = 0.0f;
    effect.emission().burstCount = burst;
    return effect;
}

TemplateRef EffectTemplate(const char* name, float duration, glm::vec4 color, int burst, float size) {
    return TemplateRef::Make(name, [=](GameObject& root) { Effect(root, duration, color, burst, size); });
}

// ---- shared content: numbers, drops, projectiles ---------------------------------------

struct SharedContent {
    TemplateRef damageNumber;
    TemplateRef coinDrop;
    TemplateRef bigCoinDrop;  // the second death effect: a blast that leaves the coin too
    TemplateRef energyDrop;
    TemplateRef arrow;
    TemplateRef stone;
    TemplateRef spear;
    TemplateRef bolt;
    TemplateRef fireball;
    TemplateRef spawnFlash;  // left where an enemy appears
};

TemplateRef DamageNumberTemplate() {
    return TemplateRef::Make("DamageNumber", [](GameObject& root) {
        RectTransform::Of(root).SetSizeDelta({120.0f, 40.0f});
        auto& label = root.AddComponent<Text>();
        label.fontSize = 26;
        label.alignment = TextAnchor::MiddleCenter;
        label.color = glm::vec4(1.0f, 0.25f, 0.2f, 1.0f);
        label.raycastTarget = false;
        root.AddComponent<TextController>().speed = 60.0f;
    });
}

// Pickups glow a little and fly fast enough (about a second and a half from the field
// to the counters) that the player sees each one land.
constexpr float kPickupSpeed = 40.0f;
constexpr float kPickupGlow = 0.6f;

// A coin on the ground with a burst around it; the coin flies to the counter.
TemplateRef CoinDropTemplate(const char* name, float burstSize) {
    auto gold = Material::Make("Standard", kCrownGold);
    gold->SetFloat("_Emission", kPickupGlow);
    return TemplateRef::Make(name, [=](GameObject& root) {
        root.AddComponent<CoinEff>().speed = kPickupSpeed;
        root.AddComponent<MeshRenderer>().SetShape(PrimitiveType::Cylinder);
        root.GetComponent<MeshRenderer>()->SetSharedMaterial(gold);
        root.transform().SetLocalScale({0.9f, 0.12f, 0.9f});
        GameObject& burst = GameObject::Create("Burst", &root);
        Effect(burst, 0.6f, glm::vec4(1.0f, 0.6f, 0.2f, 1.0f), static_cast<int>(20 * burstSize), 0.3f * burstSize);
    });
}

TemplateRef EnergyDropTemplate() {
    auto crystal = Material::Make("Standard", glm::vec4(0.25f, 0.85f, 1.0f, 1.0f));
    crystal->SetFloat("_Emission", kPickupGlow);
    return TemplateRef::Make("EnergyDrop", [=](GameObject& root) {
        root.AddComponent<EnergyEff>().speed = kPickupSpeed;
        MeshPart("Crystal", &root, PrimitiveType::Cone, {0.0f, 0.0f, 0.0f}, {0.6f, 1.0f, 0.6f}, crystal);
        GameObject& glow = GameObject::Create("Glow", &root);
        Effect(glow, 0.8f, glm::vec4(0.3f, 0.9f, 1.0f, 1.0f), 12, 0.2f);
    });
}

TemplateRef HomingShotTemplate(const char* name, float speed, PrimitiveType shape, glm::vec3 scale, glm::vec4 color) {
    auto material = Material::Make("Standard", color);
    // The model is drawn by the projectile object itself, scaled: it has no other part that
    // the scale could reach, and every shot then creates and removes one object, not two.
    return TemplateRef::Make(name, [=](GameObject& root) {
        root.AddComponent<EnemyBullets>().speed = speed;
        root.transform().SetLocalScale(scale);
        auto& model = root.AddComponent<MeshRenderer>();
        model.SetShape(shape);
        model.SetSharedMaterial(material);
    });
}

// A fireball: the flight homes in like the others, and its physics part, probing ahead
// of it, shows the impact on the castle and leaves its smoke trail behind.
TemplateRef FireballTemplate() {
    auto fire = Material::Make("Standard", glm::vec4(1.0f, 0.45f, 0.1f, 1.0f));
    TemplateRef flash = EffectTemplate("FireballFlash", 0.3f, glm::vec4(1.0f, 0.8f, 0.3f, 1.0f), 10, 0.4f);
    TemplateRef impact = EffectTemplate("FireballImpact", 0.8f, glm::vec4(1.0f, 0.4f, 0.1f, 1.0f), 30, 0.6f);
    return TemplateRef::Make("Fireball", [=](GameObject& root) {
        root.AddComponent<EnemyBullets>().speed = 9.0f;
        MeshPart("Ball", &root, PrimitiveType::Sphere, glm::vec3(0.0f), glm::vec3(0.45f), fire);
        GameObject& core = GameObject::Create("Core", &root);
        core.SetLayer(kFireballLayer);
        auto& body = core.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        core.AddComponent<SphereCollider>().SetRadius(0.25f);
        GameObject& trail = GameObject::Create("Trail", &core);
        auto& smoke = Effect(trail, 1.0f, glm::vec4(0.4f, 0.4f, 0.4f, 0.6f), 0, 0.3f);
        smoke.main().loop = true;
        smoke.emission().rateOverTime = 30.0f;
        trail.AddComponent<TrailFade>();
        auto& mover = core.AddComponent<ProjectileMoverEnemy>();
        mover.speed = 12.0f;
        mover.hitOffset = 0.2f;
        mover.flash = flash;
        mover.hit = impact;
        mover.Detached = {&trail};
    });
}

// A flash of the portals' violet where an enemy steps out: a column of light that
// fades, a ring running out over the ground and a burst of sparks. It removes itself.
TemplateRef SpawnFlashTemplate() {
    auto light = Material::Make("Standard", glm::vec4(0.8f, 0.5f, 1.0f, 0.6f));
    light->SetFloat("_Emission", 1.0f);
    auto ring = Material::Make("Standard", glm::vec4(0.9f, 0.7f, 1.0f, 0.9f));
    ring->SetFloat("_Emission", 1.0f);
    return TemplateRef::Make("SpawnFlash", [=](GameObject& root) {
        auto& flash = root.AddComponent<HitFlash>();
        flash.lifetime = 0.6f;
        flash.growFrom = 0.3f;
        flash.growSeconds = 0.3f;
        flash.growing.push_back(&MeshPart("Column", &root, PrimitiveType::Cylinder, {0.0f, 1.5f, 0.0f}, {1.4f, 1.5f, 1.4f}, light));
        flash.ring = &BuildRing("Ring", root, 24, {0.25f, 0.05f}, ring);
        GameObject& burst = GameObject::Create("Burst", &root);
        burst.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        Effect(burst, 0.5f, glm::vec4(0.8f, 0.45f, 1.0f, 0.9f), 24, 0.5f).main().startSpeed = 5.0f;
        flash.SetRadius(2.2f);
    });
}

SharedContent MakeSharedContent() {
    SharedContent c;
    c.damageNumber = DamageNumberTemplate();
    c.coinDrop = CoinDropTemplate("DeathCoin", 1.0f);
    c.bigCoinDrop = CoinDropTemplate("DeathBlastCoin", 2.5f);
    c.energyDrop = EnergyDropTemplate();
    c.arrow = HomingShotTemplate("Arrow", 14.0f, PrimitiveType::Box, {0.06f, 0.06f, 0.8f}, {0.45f, 0.3f, 0.15f, 1.0f});
    c.stone = HomingShotTemplate("Stone", 12.0f, PrimitiveType::Sphere, glm::vec3(0.25f), {0.5f, 0.5f, 0.5f, 1.0f});
    c.spear = HomingShotTemplate("Spear", 11.0f, PrimitiveType::Box, {0.08f, 0.08f, 1.4f}, {0.6f, 0.6f, 0.65f, 1.0f});
    c.bolt = HomingShotTemplate("Bolt", 13.0f, PrimitiveType::Sphere, glm::vec3(0.35f), {0.3f, 0.9f, 1.0f, 1.0f});
    c.fireball = FireballTemplate();
    c.spawnFlash = SpawnFlashTemplate();
    return c;
}

TemplateRef ShotTemplate(Shot shot, const SharedContent& c) {
    switch (shot) {
        case Shot::Arrow:
            return c.arrow;
        case Shot::Stone:
            return c.stone;
        case Shot::Spear:
            return c.spear;
        case Shot::Bolt:
            return c.bolt;
        case Shot::Fireball:
            return c.fireball;
        case Shot::None:
            break;
    }
    return {};
}

// ---- one enemy ------------------------------------------------------------------------

// The materials and controller every copy of one template shares.
struct KindLook {
    enemy_model::KindMaterials materials;
    std::shared_ptr<const AnimatorController> animation;
};

// Clip lengths are shorter than the attack period, so each blow lands before the next
// attack; the hit moments (0.45 to 0.6 of a clip) fall well inside them.
std::shared_ptr<const AnimatorController> EnemyAnimation(const KindSpec& kind) {
    const float blow = std::min(0.8f, kind.attackRate * 0.8f);
    return AnimatorController::Make(
        {
            {"Walk", 0.8f, true},
            {"Idle", 1.0f, true},
            {"Attack1", blow, false},
            {"Skill1", std::min(1.0f, kind.attackRate * 0.9f), false},
            {"Skill2", 1.5f, false},
            {"Skill3", std::min(1.0f, kind.attackRate * 0.9f), false},
            {"Defend", 0.8f, false},
            {"Die", 1.0f, false},
        },
        "Idle");
}

KindLook MakeKindLook(const KindSpec& kind) {
    return {enemy_model::MakeKindMaterials(kind.look), EnemyAnimation(kind)};
}

// Child 0: the health bar, a slider on a canvas standing in the world, hidden until
// the first hit. A boss's is longer, in a gold frame.
void AddHealthBar(GameObject& root, bool boss) {
    GameObject& bar = GameObject::Create("HpBar", &root);
    bar.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    // Laid out in hundredths of a unit, as the interface is drawn in canvas units.
    RectTransform::Of(bar).SetSizeDelta(boss ? glm::vec2(190.0f, 36.0f) : glm::vec2(140.0f, 30.0f));
    bar.transform().SetLocalScale(glm::vec3(0.01f));
    bar.transform().SetLocalPosition({0.0f, kBarHeight, 0.0f});
    const glm::vec4 frame = boss ? kCrownGold : glm::vec4(0.05f, 0.04f, 0.04f, 0.9f);
    BarParts parts = AddBarFill(bar, BarLook::FillColour(1.0f), frame, 5.0f);
    auto& look = bar.AddComponent<BarLook>();
    look.slider = &parts.slider;
    look.fill = &parts.fill;
    look.hideWhileFull = true;
}

// Children 5 to 20 of a fire caster: a ring of embers at its waist; child 21 holds the
// two flames its attacks show.
void AddFlames(GameObject& root) {
    auto ember = Material::Make("Standard", glm::vec4(1.0f, 0.5f, 0.1f, 1.0f));
    for (int i = 0; root.transform().childCount() < Enemy5::kFlameHolderChild; ++i) {
        const float angle = glm::radians(22.5f * static_cast<float>(i));
        MeshPart("Ember", &root, PrimitiveType::Sphere, {0.7f * std::cos(angle), 0.9f, 0.7f * std::sin(angle)},
                 glm::vec3(0.1f), ember);
    }
    GameObject& holder = GameObject::Create("Flames", &root);
    GameObject& blast = GameObject::Create("FirHuo", &holder);
    blast.transform().SetLocalPosition({0.0f, 1.0f, 1.2f});
    Effect(blast, 0.5f, glm::vec4(1.0f, 0.5f, 0.0f, 1.0f), 40, 0.6f).main().loop = true;
    GameObject& blowFlame = GameObject::Create("SkillHuo", &holder);
    blowFlame.transform().SetLocalPosition({0.5f, 1.1f, 0.8f});
    Effect(blowFlame, 0.3f, glm::vec4(1.0f, 0.2f, 0.0f, 1.0f), 20, 0.4f).main().loop = true;
}

// Adds the enemy class with the skill flags it has (every class here has IsSkill1).
template <typename E>
E& WithSkills(GameObject& root, const KindSpec& kind) {
    auto& enemy = root.AddComponent<E>();
    enemy.IsSkill1 = kind.skill1;
    if constexpr (requires { enemy.IsSkill2; }) enemy.IsSkill2 = kind.skill2;
    return enemy;
}

EnemyBase& AddEnemyClass(GameObject& root, const KindSpec& kind, const SharedContent& c) {
    switch (kind.type) {
        case EnemyClass::Enemy:
            return WithSkills<Enemy>(root, kind);
        case EnemyClass::Enemy2:
            return WithSkills<Enemy2>(root, kind);
        case EnemyClass::Enemy3:
            return WithSkills<Enemy3>(root, kind);
        case EnemyClass::Enemy4:
            return WithSkills<Enemy4>(root, kind);
        case EnemyClass::Enemy5:
            return WithSkills<Enemy5>(root, kind);
        case EnemyClass::Enemy6:
            return WithSkills<Enemy6>(root, kind);
        case EnemyClass::Enemy7:
            return root.AddComponent<Enemy7>();
        case EnemyClass::Enemy8: {
            auto& e = WithSkills<Enemy8>(root, kind);
            e.SkillexplosionEffect = c.bigCoinDrop;
            return e;
        }
        case EnemyClass::Enemy9:
            return root.AddComponent<Enemy9>();
        case EnemyClass::Enemy10:
            return root.AddComponent<Enemy10>();
    }
    return root.AddComponent<Enemy>();
}

void SetUpEnemy(EnemyBase& enemy, const KindSpec& kind, const SharedContent& c, GameObject& firePoint) {
    enemy.speed = kind.speed;
    enemy.hp = kind.hp;
    enemy.Harm = kind.harm;
    enemy.attackRateTime = kind.attackRate;
    enemy.TargetDistance = kind.stopDistance;
    enemy.Energyprobability = kind.energyChance;
    enemy.EnemybulletPrefab = ShotTemplate(kind.shot, c);
    enemy.firePosition = &firePoint;
    enemy.explosionEffect = c.coinDrop;
    enemy.explosionenergy = c.energyDrop;
    enemy.prefabs = c.damageNumber;
    enemy.offset = glm::vec3(0.0f, 40.0f, 0.0f);
}

void BuildEnemy(GameObject& root, const KindSpec& kind, const KindLook& look, const SharedContent& c, bool boss) {
    root.SetTag(std::string(tags::enemy::kIdle));
    root.transform().SetLocalScale(glm::vec3(kind.size * kModelScale));
    root.AddComponent<Animator>().SetController(look.animation);
    auto& collider = root.AddComponent<CapsuleCollider>();
    collider.SetRadius(0.5f);
    collider.SetHeight(2.2f);
    collider.SetCenter({0.0f, 1.1f, 0.0f});
    AddHealthBar(root, boss);
    enemy_model::BuildLook(root, "Normal", kind.look, look.materials, EnemyBase::kLookNormal, boss);
    enemy_model::BuildLook(root, "Marked", kind.look, look.materials, EnemyBase::kLookMarked, boss);
    enemy_model::BuildLook(root, "Slowed", kind.look, look.materials, EnemyBase::kLookSlowed, boss);
    GameObject& firePoint = GameObject::Create("FirePoint", &root);
    firePoint.transform().SetLocalPosition({0.4f, 1.4f, 0.6f});
    if (kind.type == EnemyClass::Enemy5) AddFlames(root);
    SetUpEnemy(AddEnemyClass(root, kind, c), kind, c, firePoint);
    root.AddComponent<EnemyMotion>().spawnEffect = c.spawnFlash;
}

std::string TemplateName(int index, const KindSpec& kind, bool boss) {
    const std::string_view name = texts::enemies::kKindNames[static_cast<size_t>(index)]->english;
    return (boss ? texts::enemies::kBossOf.With(name) : std::string(name)) + " (" + kind.code + ")";
}

TemplateRef EnemyTemplate(const std::string& name, const KindSpec& kind, const SharedContent& c, bool boss) {
    const KindLook look = MakeKindLook(kind);
    return TemplateRef::Make(name, [kind, look, c, boss](GameObject& root) { BuildEnemy(root, kind, look, c, boss); });
}

}  // namespace

std::vector<TemplateRef> MakeEnemyTemplates(bool boss) {
    const SharedContent content = MakeSharedContent();
    std::vector<TemplateRef> templates;
    templates.reserve(kEnemyKinds);
    for (int index = 0; index < kEnemyKinds; ++index) {
        const KindSpec& kind = kKinds[index];
        templates.push_back(EnemyTemplate(TemplateName(index, kind, boss), boss ? BossOf(kind) : kind, content, boss));
    }
    return templates;
}

EnemyKindFacts EnemyKindSpec(int kind, bool boss) {
    const KindSpec spec = boss ? BossOf(kKinds[kind]) : kKinds[kind];
    const bool shoots = spec.type == EnemyClass::Enemy3 && spec.skill1;
    return {.code = spec.code,
            .name = texts::enemies::kKindNames[static_cast<size_t>(kind)],
            .boss = boss,
            .look = spec.look,
            .hp = spec.hp,
            .harm = spec.harm,
            .speed = spec.speed,
            .reach = shoots ? Enemy3::kShootingDistance : spec.stopDistance};
}
