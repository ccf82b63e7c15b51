// The turret models, built from primitives, and the assembly that makes each model a
// turret. Each kind has its own silhouette first and its own colours second, so that
// the six read apart from the battle camera even where several stand close together:
// the cannon a blue block with a long brass barrel, the mortar a squat orange cradle
// with a fat tube aimed at the sky, the frost mortar the same build in white and ice
// with crystals around it, the reaper a tall black pillar carrying a skull and a violet
// blade, the lightning tower the tallest, a copper mast with coils and a glowing orb,
// and the ricochet tower a teal dome with green orbs circling it and a fork in front.
// Their level marks are the same on every kind, so that a player reads a turret's
// strength the same way whatever it is: a gold band at level 10, crimson banners at 20,
// a glowing gem over it at 30 (see looks/TurretLevelLook.h).
#include "scenes/templates/TurretTemplates.h"

#include <cmath>
#include <memory>

#include "platform/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Material.h"
#include "scenes/templates/MeshPart.h"
#include "scenes/templates/ProjectileTemplates.h"
#include "scenes/templates/TurretEffects.h"
#include "scenes/templates/TurretTuning.h"
#include "scenes/looks/RangeRing.h"
#include "scenes/looks/SegmentRing.h"
#include "scenes/looks/TurretAim.h"
#include "scenes/looks/TurretLevelLook.h"
#include "turrets/SphereTR.h"
#include "turrets/Turret.h"
#include "turrets/Turret2.h"
#include "turrets/Turret3.h"
#include "turrets/Turret4.h"
#include "turrets/Turret5.h"
#include "turrets/Turret6.h"

namespace {

using namespace turret_tuning;

// The models are laid out in these units and drawn this much bigger, about as tall as
// an enemy (cannon) to twice that (lightning tower).
constexpr float kModelScale = 1.5f;
// The lightning tower's class has no fire position: its strike appears at the target.
constexpr int kLightningTower = 5;
// Degrees per second of the ricochet tower's circling orbs.
constexpr float kMoonsTurn = 120.0f;
// The level marks, in model units: the band's height, the banners' poles and cloths,
// the gem's size and how fast it turns.
constexpr float kBandHeight = 0.3f;
constexpr float kStudSize = 0.24f;
constexpr float kPoleHeight = 2.1f;
constexpr glm::vec3 kCloth{0.6f, 0.75f, 0.05f};
constexpr float kGemWidth = 0.6f;
constexpr float kGemTurn = 90.0f;

// The colours of one kind: its plinth, its body, a trim, the metal of its barrel and
// what glows; the range ring is drawn in the glow colour.
struct PaintColors {
    glm::vec4 stone, body, trim, metal, glow;
};

struct Paint {
    std::shared_ptr<Material> stone, body, trim, metal, glow, ringLine, ringArea;
};

Paint MakePaint(const PaintColors& c) {
    Paint p;
    p.stone = Material::Make("Standard", c.stone);
    p.body = Material::Make("Standard", c.body);
    p.trim = Material::Make("Standard", c.trim);
    p.metal = Material::Make("Standard", c.metal);
    p.glow = GlowMaterial(c.glow);
    p.ringLine = GlowMaterial({c.glow.x, c.glow.y, c.glow.z, 0.9f});
    p.ringArea = GlowMaterial({c.glow.x, c.glow.y, c.glow.z, 0.12f});
    return p;
}

// What the assembly needs of a model: the part that turns, the part kicked back by a
// shot, and the height (model units) of the shot's start on the turning axis.
struct Model {
    GameObject* head;
    GameObject* barrel;
    float fireHeight;
};

// A tube along the head's forward axis (cylinders stand along Y: turned a quarter about X).
GameObject& Tube(const char* name, GameObject& parent, glm::vec3 position, float width, float length,
                 const std::shared_ptr<Material>& material) {
    GameObject& tube = MeshPart(name, &parent, PrimitiveType::Cylinder, position, {width, length * 0.5f, width}, material);
    tube.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    return tube;
}

GameObject& Head(GameObject& model, float height) {
    GameObject& head = GameObject::Create("Head", &model);
    head.transform().SetLocalPosition({0.0f, height, 0.0f});
    return head;
}

// A barrel holder on the head, pitched up by `elevation` degrees (negative X turns the nose up).
GameObject& Barrel(GameObject& head, glm::vec3 position, float elevation) {
    GameObject& barrel = GameObject::Create("Barrel", &head);
    barrel.transform().SetLocalPosition(position);
    barrel.transform().SetLocalEulerAngles({-elevation, 0.0f, 0.0f});
    return barrel;
}

// ---- the six models ---------------------------------------------------------------------

Model Cannon(GameObject& model, const Paint& p) {
    MeshPart("Plinth", &model, PrimitiveType::Cylinder, {0.0f, 0.5f, 0.0f}, {1.5f, 0.5f, 1.5f}, p.stone);
    MeshPart("Rim", &model, PrimitiveType::Cylinder, {0.0f, 1.0f, 0.0f}, {1.7f, 0.06f, 1.7f}, p.trim);
    GameObject& head = Head(model, 1.05f);
    MeshPart("Housing", &head, PrimitiveType::Box, {0.0f, 0.38f, -0.05f}, {1.15f, 0.75f, 1.25f}, p.body);
    MeshPart("Roof", &head, PrimitiveType::Box, {0.0f, 0.8f, -0.1f}, {0.95f, 0.12f, 1.0f}, p.trim);
    MeshPart("Sight", &head, PrimitiveType::Sphere, {0.0f, 0.9f, 0.3f}, glm::vec3(0.22f), p.glow);
    GameObject& barrel = Barrel(head, {0.0f, 0.4f, 0.5f}, 4.0f);
    Tube("Tube", barrel, {0.0f, 0.0f, 0.6f}, 0.34f, 1.4f, p.metal);
    Tube("Muzzle", barrel, {0.0f, 0.0f, 1.3f}, 0.46f, 0.2f, p.metal);
    return {&head, &barrel, 1.45f};
}

// The two mortars share a build: a cradle with a fat tube pitched at the sky.
Model MortarBuild(GameObject& model, const Paint& p, float elevation) {
    GameObject& head = Head(model, 0.65f);
    MeshPart("Cradle", &head, PrimitiveType::Box, {0.0f, 0.25f, 0.0f}, {1.25f, 0.5f, 0.55f}, p.body);
    MeshPart("Pin", &head, PrimitiveType::Sphere, {0.0f, 0.45f, 0.0f}, {1.35f, 0.3f, 0.3f}, p.trim);
    GameObject& barrel = Barrel(head, {0.0f, 0.45f, 0.0f}, elevation);
    Tube("Tube", barrel, {0.0f, 0.0f, 0.25f}, 0.85f, 1.1f, p.metal);
    Tube("Mouth", barrel, {0.0f, 0.0f, 0.8f}, 0.98f, 0.16f, p.trim);
    return {&head, &barrel, 1.4f};
}

Model Mortar(GameObject& model, const Paint& p) {
    MeshPart("Base", &model, PrimitiveType::Box, {0.0f, 0.25f, 0.0f}, {1.8f, 0.5f, 1.8f}, p.stone);
    MeshPart("Ring", &model, PrimitiveType::Cylinder, {0.0f, 0.55f, 0.0f}, {1.6f, 0.08f, 1.6f}, p.trim);
    Model m = MortarBuild(model, p, 50.0f);
    MeshPart("Bore", m.barrel, PrimitiveType::Sphere, {0.0f, 0.0f, 0.85f}, {0.6f, 0.6f, 0.1f}, p.glow);
    return m;
}

Model FrostMortar(GameObject& model, const Paint& p) {
    MeshPart("Base", &model, PrimitiveType::Cylinder, {0.0f, 0.3f, 0.0f}, {1.7f, 0.3f, 1.7f}, p.stone);
    for (glm::vec2 corner : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)}) {
        GameObject& crystal = MeshPart("Crystal", &model, PrimitiveType::Cone, {corner.x * 0.62f, 0.45f, corner.y * 0.62f},
                                       {0.32f, 1.1f, 0.32f}, p.glow);
        crystal.transform().SetLocalEulerAngles({corner.y * 14.0f, 0.0f, -corner.x * 14.0f});
    }
    Model m = MortarBuild(model, p, 58.0f);
    MeshPart("Core", m.barrel, PrimitiveType::Sphere, {0.0f, 0.0f, 0.8f}, glm::vec3(0.6f), p.glow);
    return m;
}

Model Reaper(GameObject& model, const Paint& p) {
    MeshPart("Foot", &model, PrimitiveType::Box, {0.0f, 0.15f, 0.0f}, {1.4f, 0.3f, 1.4f}, p.stone);
    MeshPart("Pillar", &model, PrimitiveType::Box, {0.0f, 1.15f, 0.0f}, {0.85f, 2.0f, 0.85f}, p.body);
    for (glm::vec2 corner : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)})
        MeshPart("Spike", &model, PrimitiveType::Cone, {corner.x * 0.42f, 2.1f, corner.y * 0.42f}, {0.2f, 0.45f, 0.2f}, p.metal);
    GameObject& head = Head(model, 2.15f);
    MeshPart("Skull", &head, PrimitiveType::Sphere, {0.0f, 0.42f, 0.0f}, {0.8f, 0.75f, 0.85f}, p.trim);
    for (float side : {-1.0f, 1.0f}) {
        MeshPart("Eye", &head, PrimitiveType::Sphere, {side * 0.17f, 0.46f, 0.36f}, glm::vec3(0.17f), p.glow);
        GameObject& horn = MeshPart("Horn", &head, PrimitiveType::Cone, {side * 0.32f, 0.65f, -0.05f}, {0.16f, 0.6f, 0.16f}, p.body);
        horn.transform().SetLocalEulerAngles({-20.0f, 0.0f, -side * 35.0f});
    }
    GameObject& blade = Barrel(head, {0.0f, 0.95f, 0.1f}, 0.0f);
    GameObject& edge = MeshPart("Blade", &blade, PrimitiveType::Cone, {0.0f, 0.0f, 0.0f}, {0.14f, 1.5f, 0.55f}, p.metal);
    edge.transform().SetLocalEulerAngles({80.0f, 0.0f, 0.0f});
    return {&head, &blade, 2.6f};
}

Model LightningTower(GameObject& model, const Paint& p) {
    MeshPart("Foot", &model, PrimitiveType::Cylinder, {0.0f, 0.25f, 0.0f}, {1.4f, 0.25f, 1.4f}, p.stone);
    MeshPart("Mast", &model, PrimitiveType::Cylinder, {0.0f, 2.1f, 0.0f}, {0.38f, 1.6f, 0.38f}, p.body);
    const float coils[3][2] = {{1.3f, 1.1f}, {2.1f, 0.9f}, {2.9f, 0.7f}};
    for (const auto& coil : coils)
        MeshPart("Coil", &model, PrimitiveType::Cylinder, {0.0f, coil[0], 0.0f}, {coil[1], 0.07f, coil[1]}, p.trim);
    GameObject& head = Head(model, 3.7f);
    MeshPart("Orb", &head, PrimitiveType::Sphere, {0.0f, 0.45f, 0.0f}, glm::vec3(0.9f), p.glow);
    GameObject& prongs = Barrel(head, {0.0f, 0.45f, 0.3f}, 0.0f);
    for (float side : {-1.0f, 1.0f}) {
        GameObject& prong = MeshPart("Prong", &prongs, PrimitiveType::Cone, {side * 0.22f, 0.0f, 0.1f}, {0.14f, 0.6f, 0.14f}, p.metal);
        prong.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    }
    return {&head, &prongs, 0.0f};
}

Model RicochetTower(GameObject& model, const Paint& p) {
    MeshPart("Base", &model, PrimitiveType::Cylinder, {0.0f, 0.3f, 0.0f}, {1.6f, 0.3f, 1.6f}, p.stone);
    MeshPart("Dome", &model, PrimitiveType::Sphere, {0.0f, 0.95f, 0.0f}, {1.3f, 1.0f, 1.3f}, p.body);
    // A glowing hoop about the dome, with orbs running round it.
    GameObject& hoop = BuildRing("Hoop", model, 24, {0.1f, 0.1f}, p.glow);
    hoop.transform().SetLocalPosition({0.0f, 0.95f, 0.0f});
    LayRing(hoop, 0.95f);
    GameObject& orbit = GameObject::Create("Orbit", &model);
    orbit.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    orbit.AddComponent<SphereTR>().Speed = kMoonsTurn;
    for (int i = 0; i < 3; ++i) {
        const float angle = glm::radians(120.0f * static_cast<float>(i));
        MeshPart("Moon", &orbit, PrimitiveType::Sphere, {0.95f * std::sin(angle), 0.0f, 0.95f * std::cos(angle)},
                 glm::vec3(0.38f), p.glow);
    }
    GameObject& head = Head(model, 1.4f);
    MeshPart("Collar", &head, PrimitiveType::Cylinder, {0.0f, 0.05f, 0.0f}, {0.7f, 0.12f, 0.7f}, p.trim);
    GameObject& fork = Barrel(head, {0.0f, 0.35f, 0.0f}, 10.0f);
    for (float side : {-1.0f, 1.0f})
        MeshPart("Prong", &fork, PrimitiveType::Box, {side * 0.28f, 0.0f, 0.45f}, {0.14f, 0.14f, 1.0f}, p.metal);
    MeshPart("Orb", &fork, PrimitiveType::Sphere, {0.0f, 0.0f, 0.7f}, glm::vec3(0.5f), p.glow);
    return {&head, &fork, 1.75f};
}

// ---- level marks ---------------------------------------------------------------------

// Where a kind's level marks go, in model units: the band wraps the foot or body at
// height `bandY` (a ring or a square collar, `bandWidth` across), the banners stand
// `bannerSpread` to each side, a little behind the axis so the camera sees them above
// the turret, and the gem floats at `top`, clear of the highest part.
struct MarkPlaces {
    PrimitiveType bandShape;
    float bandWidth, bandY, bannerSpread, top;
};

// The marks' materials, the same on every kind.
struct RankPaint {
    std::shared_ptr<Material> gold, cloth, gem, halo;
};

RankPaint MakeRankPaint() {
    RankPaint r;
    r.gold = GlowMaterial({1.0f, 0.78f, 0.22f, 1.0f}, 0.35f);
    r.cloth = Material::Make("Standard", {0.78f, 0.08f, 0.10f, 1.0f});
    r.gem = GlowMaterial({1.0f, 0.96f, 0.62f, 1.0f});
    r.halo = GlowMaterial({1.0f, 0.85f, 0.35f, 0.8f});
    return r;
}

GameObject& Mark(const char* name, GameObject& marks) {
    GameObject& mark = GameObject::Create(name, &marks);
    mark.SetActive(false);
    return mark;
}

// Level 10: a gold band with four studs.
void Band(GameObject& mark, const MarkPlaces& at, const RankPaint& r) {
    const float height = at.bandShape == PrimitiveType::Cylinder ? kBandHeight * 0.5f : kBandHeight;
    MeshPart("Band", &mark, at.bandShape, {0.0f, at.bandY, 0.0f}, {at.bandWidth, height, at.bandWidth}, r.gold);
    const float out = at.bandWidth * 0.5f;
    for (glm::vec2 side : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)})
        MeshPart("Stud", &mark, PrimitiveType::Sphere, {side.x * out, at.bandY, side.y * out}, glm::vec3(kStudSize), r.gold);
}

// Level 20: a crimson banner on a gold-tipped pole at each side, the cloth flying outwards.
void Banners(GameObject& mark, const MarkPlaces& at, const RankPaint& r) {
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 foot(side * at.bannerSpread, 0.0f, at.bannerSpread * 0.35f);
        MeshPart("Pole", &mark, PrimitiveType::Cylinder, foot + glm::vec3(0.0f, kPoleHeight * 0.5f, 0.0f),
                 {0.09f, kPoleHeight * 0.5f, 0.09f}, r.gold);
        MeshPart("Tip", &mark, PrimitiveType::Sphere, foot + glm::vec3(0.0f, kPoleHeight + 0.08f, 0.0f), glm::vec3(0.2f), r.gold);
        MeshPart("Cloth", &mark, PrimitiveType::Box,
                 foot + glm::vec3(side * kCloth.x * 0.5f, kPoleHeight - kCloth.y * 0.5f - 0.05f, 0.0f), kCloth, r.cloth);
    }
}

// Level 30: a glowing gem turning over the turret inside a gold halo.
void Gem(GameObject& mark, const MarkPlaces& at, const RankPaint& r) {
    GameObject& gem = GameObject::Create("Gem", &mark);
    gem.transform().SetLocalPosition({0.0f, at.top, 0.0f});
    gem.AddComponent<SphereTR>().Speed = kGemTurn;
    MeshPart("Crown", &gem, PrimitiveType::Cone, glm::vec3(0.0f), {kGemWidth, kGemWidth * 0.7f, kGemWidth}, r.gem);
    GameObject& point = MeshPart("Point", &gem, PrimitiveType::Cone, glm::vec3(0.0f), glm::vec3(kGemWidth), r.gem);
    point.transform().SetLocalEulerAngles({180.0f, 0.0f, 0.0f});
    GameObject& halo = BuildRing("Halo", gem, 16, {0.07f, 0.07f}, r.halo);
    LayRing(halo, kGemWidth * 0.85f);
}

void AddLevelMarks(GameObject& root, GameObject& model, const MarkPlaces& at, const RankPaint& r) {
    GameObject& marks = GameObject::Create("LevelMarks", &model);
    auto& look = marks.AddComponent<TurretLevelLook>();
    look.turret = &root;
    GameObject* built[] = {&Mark("Band", marks), &Mark("Banners", marks), &Mark("Gem", marks)};
    Band(*built[0], at, r);
    Banners(*built[1], at, r);
    Gem(*built[2], at, r);
    for (std::size_t i = 0; i < look.marks.size(); ++i) look.marks[i] = built[i];
}

// ---- assembly -------------------------------------------------------------------------

// The turret component with the template's values: its projectile, where shots start
// (every kind but the lightning tower) and the values its table does not set.
template <typename T>
T& AddTurret(GameObject& root, const TemplateRef& projectile, GameObject* fire) {
    auto& turret = root.AddComponent<T>();
    turret.bulletPrefab = projectile;
    turret.useLaser = kUseLaser;
    if constexpr (requires { turret.firePosition; }) turret.firePosition = fire;
    return turret;
}

void AddTurretClass(GameObject& root, int kind, const TemplateRef& projectile, GameObject* fire) {
    switch (kind) {
        case 1: AddTurret<Turret>(root, projectile, fire); break;
        case 2: AddTurret<Turret2>(root, projectile, fire).AttackEnemys = kAreaKindsVolley; break;
        case 3: AddTurret<Turret3>(root, projectile, fire).AttackEnemys = kAreaKindsVolley; break;
        case 4: AddTurret<Turret4>(root, projectile, fire).AttackEnemys = kAreaKindsVolley; break;
        case kLightningTower: AddTurret<Turret5>(root, projectile, fire); break;
        default: AddTurret<Turret6>(root, projectile, fire); break;
    }
}

using ModelBuilder = Model (*)(GameObject&, const Paint&);

struct KindLook {
    const char* name;
    ModelBuilder build;
    PaintColors colors;
    float levelOneRange;  // AttackRange of level 1, until the turret applies its row
    MarkPlaces marks;
};

// clang-format off
const KindLook kKinds[prefs::kTurretKinds] = {
    {"T1", Cannon,         {{0.58f, 0.58f, 0.62f, 1}, {0.22f, 0.36f, 0.62f, 1}, {0.14f, 0.22f, 0.40f, 1}, {0.85f, 0.62f, 0.25f, 1}, {0.55f, 0.80f, 1.00f, 1}}, 12.0f,
     {PrimitiveType::Cylinder, 1.62f, 0.5f, 0.95f, 2.7f}},
    {"T2", Mortar,         {{0.36f, 0.25f, 0.16f, 1}, {0.90f, 0.45f, 0.12f, 1}, {0.95f, 0.62f, 0.20f, 1}, {0.22f, 0.22f, 0.25f, 1}, {1.00f, 0.55f, 0.15f, 1}}, 13.0f,
     {PrimitiveType::Box, 1.9f, 0.25f, 1.05f, 2.8f}},
    {"T3", FrostMortar,    {{0.88f, 0.93f, 0.97f, 1}, {0.60f, 0.80f, 0.95f, 1}, {0.92f, 0.97f, 1.00f, 1}, {0.40f, 0.68f, 0.92f, 1}, {0.55f, 0.92f, 1.00f, 1}}, 12.0f,
     {PrimitiveType::Cylinder, 1.8f, 0.3f, 1.05f, 2.9f}},
    {"T4", Reaper,         {{0.12f, 0.09f, 0.14f, 1}, {0.20f, 0.12f, 0.26f, 1}, {0.88f, 0.85f, 0.78f, 1}, {0.62f, 0.32f, 0.90f, 1}, {0.85f, 0.35f, 1.00f, 1}}, 14.0f,
     {PrimitiveType::Box, 0.97f, 1.2f, 0.85f, 3.9f}},
    {"T5", LightningTower, {{0.28f, 0.28f, 0.32f, 1}, {0.78f, 0.50f, 0.22f, 1}, {0.98f, 0.74f, 0.30f, 1}, {0.85f, 0.60f, 0.25f, 1}, {1.00f, 0.95f, 0.45f, 1}}, 15.0f,
     {PrimitiveType::Cylinder, 1.52f, 0.25f, 0.9f, 5.2f}},
    {"T6", RicochetTower,  {{0.20f, 0.42f, 0.45f, 1}, {0.10f, 0.55f, 0.58f, 1}, {0.08f, 0.32f, 0.36f, 1}, {0.35f, 0.80f, 0.80f, 1}, {0.65f, 1.00f, 0.30f, 1}}, 13.0f,
     {PrimitiveType::Cylinder, 1.72f, 0.3f, 1.0f, 2.6f}},
};
// clang-format on

void AddRangeVolume(GameObject& root, float radius) {
    auto& range = root.AddComponent<CapsuleCollider>();
    range.SetIsTrigger(true);
    range.SetDirection(1);
    range.SetHeight(kRangeColumnHeight);
    range.SetRadius(radius);
}

void AddRangeRing(GameObject& root, const Paint& p) {
    GameObject& holder = GameObject::Create(kRangeRingName, &root);
    auto& ring = holder.AddComponent<RangeRing>();
    ring.line = &BuildRing("Line", holder, 64, {0.2f, 0.05f}, p.ringLine);
    ring.area = &MeshPart("Area", &holder, PrimitiveType::Cylinder, glm::vec3(0.0f), {2.0f, 0.01f, 2.0f}, p.ringArea);
    holder.SetActive(false);
}

void BuildTurret(GameObject& root, int kind, const Paint& paint, const RankPaint& rank, const TemplateRef& projectile) {
    const KindLook& look = kKinds[kind - 1];
    AddRangeVolume(root, look.levelOneRange);
    GameObject& model = GameObject::Create("Model", &root);
    model.transform().SetLocalScale(glm::vec3(kModelScale));
    const Model m = look.build(model, paint);
    m.head->AddComponent<TurretAim>().barrel = m.barrel;
    AddLevelMarks(root, model, look.marks, rank);
    GameObject* fire = nullptr;
    if (kind != kLightningTower) {
        fire = &GameObject::Create("FirePosition", &root);
        fire->transform().SetLocalPosition({0.0f, m.fireHeight * kModelScale, 0.0f});
    }
    AddRangeRing(root, paint);
    AddTurretClass(root, kind, projectile, fire);
}

}  // namespace

TurretTemplates MakeTurretTemplates() {
    const ProjectileTemplates projectiles = MakeProjectileTemplates();
    const RankPaint rank = MakeRankPaint();
    TurretTemplates templates;
    for (int kind = 1; kind <= prefs::kTurretKinds; ++kind) {
        const Paint paint = MakePaint(kKinds[kind - 1].colors);
        const TemplateRef projectile = projectiles[static_cast<size_t>(kind - 1)];
        templates[static_cast<size_t>(kind - 1)] = TemplateRef::Make(
            kKinds[kind - 1].name, [kind, paint, rank, projectile](GameObject& root) { BuildTurret(root, kind, paint, rank, projectile); });
    }
    return templates;
}
