// The enemy models in numbers. Sizes are in the enemy's own units before its scale
// (the collider stands 2.2 high); +z is the way it faces, +x its weapon side.
#include "scenes/looks/EnemyModel.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/templates/MeshPart.h"
#include "scenes/looks/SegmentRing.h"

namespace enemy_model {
namespace {

constexpr glm::vec4 kSkin{0.92f, 0.76f, 0.60f, 1};
constexpr glm::vec4 kMarkedTint{1.00f, 0.84f, 0.15f, 1};  // gold: inside an aimed spell's area
constexpr glm::vec4 kSlowedTint{0.25f, 0.55f, 1.00f, 1};  // ice blue: slowed
// Shares of the tint in the mix: a marked enemy keeps 45% of its own colour, a slowed one 25%.
constexpr float kMarkedAmount = 0.55f;
constexpr float kSlowedAmount = 0.75f;
constexpr glm::vec4 kLegs{0.24f, 0.20f, 0.17f, 1};
constexpr glm::vec4 kWood{0.45f, 0.30f, 0.16f, 1};
constexpr glm::vec4 kMetal{0.72f, 0.74f, 0.78f, 1};
constexpr glm::vec4 kHorn{0.93f, 0.89f, 0.78f, 1};
constexpr glm::vec4 kGold{1.00f, 0.80f, 0.15f, 1};
constexpr glm::vec4 kFlashWhite{1.00f, 1.00f, 1.00f, 0.70f};
constexpr glm::vec4 kIce{0.55f, 0.85f, 1.00f, 0.55f};
constexpr glm::vec4 kAura{1.00f, 0.62f, 0.12f, 0.38f};

// Look 0 is plain, 1 marked, 2 slowed; the same numbers index the body, skin and band materials.
// Slowed skin, for example, drops in red from 0.92 to 0.92 * 0.25 + 0.25 * 0.75 = 0.4175 and rises
// in blue from 0.60 to 0.90.
glm::vec4 Tinted(glm::vec4 color, int look) {
    if (look == 1) return glm::mix(color, kMarkedTint, kMarkedAmount);
    if (look == 2) return glm::mix(color, kSlowedTint, kSlowedAmount);
    return color;
}

// A flat colour that ignores the light (glowing things).
std::shared_ptr<Material> Glowing(glm::vec4 color) {
    auto material = Material::Make("Standard", color);
    material->SetFloat("_Emission", 1.0f);
    return material;
}

// Angles in degrees, turned about x first, then y, then z.
glm::quat Euler(float x, float y, float z) { return glm::quat(glm::radians(glm::vec3(x, y, z))); }

// How a build stands: legs, torso and where the shoulders and head come.
struct Frame {
    float legs;  // leg height; 0 for a robe to the ground
    PrimitiveType torso;
    glm::vec3 torsoScale;
    float torsoY;     // centre (for the cone: its base)
    float top;        // top of the torso: shoulders
    float halfWidth;  // shoulder half-width
    float headSize;
    float headForward;  // a hunched head sits forward
};

// The rows follow the order of Frame's fields. For Armoured the box, 0.78 high about 1.09, runs
// from the leg tops at 0.70 to the shoulders at 1.48, so a change to one of these numbers needs
// the others moved with it.
Frame FrameOf(Build build) {
    switch (build) {
        case Build::Slim: return {0.70f, PrimitiveType::Capsule, {0.52f, 0.42f, 0.40f}, 1.10f, 1.50f, 0.26f, 0.46f, 0.0f};
        case Build::Stocky: return {0.62f, PrimitiveType::Capsule, {0.74f, 0.42f, 0.58f}, 1.04f, 1.46f, 0.37f, 0.50f, 0.0f};
        case Build::Armoured: return {0.70f, PrimitiveType::Box, {0.74f, 0.78f, 0.50f}, 1.09f, 1.48f, 0.37f, 0.48f, 0.0f};
        case Build::Robed: return {0.0f, PrimitiveType::Cone, {0.95f, 1.60f, 0.95f}, 0.0f, 1.45f, 0.20f, 0.46f, 0.0f};
        case Build::Round: return {0.45f, PrimitiveType::Sphere, {1.05f, 0.98f, 0.98f}, 0.95f, 1.40f, 0.50f, 0.44f, 0.05f};
        case Build::Hulking: return {0.60f, PrimitiveType::Sphere, {1.30f, 1.05f, 0.95f}, 1.15f, 1.62f, 0.62f, 0.42f, 0.22f};
    }
    // Reached only by a value without a case above: a new build stands like Slim until it gets a
    // row.
    return FrameOf(Build::Slim);
}

// What the part builders below share. It holds references to the silhouette and materials, so it
// must not outlive BuildLook's arguments.
struct Parts {
    const Silhouette& s;
    const KindMaterials& m;
    int look;
    Frame f;
    // The head's centre, for Slim 1.50 + 0.46 * 0.40 = 1.684. Headgear, crown and flash shell are
    // all placed from it, so they move along when it changes.
    float headY() const { return f.top + f.headSize * 0.40f; }
    glm::vec3 head() const { return {0.0f, headY(), f.headForward}; }
};

// ---- body --------------------------------------------------------------------------

void Torso(GameObject& pose, const Parts& p) {
    // The torso comes first: it is the look's first mesh.
    MeshPart("Body", &pose, p.f.torso, {0.0f, p.f.torsoY, 0.0f}, p.f.torsoScale, p.m.body[p.look]);
    // A robe has leg height 0 and gets no legs. The legs stand at 0.45 of the shoulder half-width
    // but no closer than 0.13 to the middle: Slim's 0.117 is raised to that, Hulking's 0.279
    // stays.
    if (p.f.legs > 0.0f)
        for (float side : {-1.0f, 1.0f})
            MeshPart("Leg", &pose, PrimitiveType::Cylinder, {side * std::max(0.13f, p.f.halfWidth * 0.45f), p.f.legs * 0.5f, 0.0f},
                     {0.22f, p.f.legs * 0.5f, 0.22f}, p.m.legs);
}

// The colour band: a mantle over the shoulders, seen from above, and a belt.
void Band(GameObject& pose, const Parts& p) {
    // Broad builds show their band on the shoulders instead, so a mantle stays narrow.
    const float width = std::clamp(p.f.halfWidth * 2.3f, 0.5f, 0.8f);
    // The width is 0.598 for Slim, raised from 0.46 to 0.5 for Robed and cut to 0.8 for the other
    // builds. The mantle follows a hunched head half of the way forward.
    MeshPart("Mantle", &pose, PrimitiveType::Sphere, {0.0f, p.f.top - 0.06f, p.f.headForward * 0.5f},
             {width, 0.30f, width * 0.8f}, p.m.band[p.look]);
    const float waist = p.f.legs > 0.0f ? p.f.legs + 0.12f : 0.75f;
    // Slightly wider than the torso, so the band shows around it. A robe's torsoScale.x is its
    // width at the ground; the cone, 1.60 high, has narrowed from 0.95 to about 0.50 at the
    // waist's 0.75, hence a width of its own.
    const float belt = p.f.legs > 0.0f ? p.f.torsoScale.x * 1.06f : 0.52f;
    MeshPart("Belt", &pose, PrimitiveType::Cylinder, {0.0f, waist, 0.0f}, {belt, 0.06f, belt * 0.85f}, p.m.band[p.look]);
    // Armoured pauldrons use the one metal material and keep their colour in every look; Hulking
    // ones use the band's and take the marked or slowed tint.
    if (p.s.build == Build::Armoured || p.s.build == Build::Hulking)
        for (float side : {-1.0f, 1.0f})
            MeshPart("Pauldron", &pose, PrimitiveType::Sphere, {side * p.f.halfWidth * 0.9f, p.f.top - 0.1f, 0.0f},
                     glm::vec3(p.s.build == Build::Armoured ? 0.34f : 0.46f),
                     p.s.build == Build::Armoured ? p.m.metal : p.m.band[p.look]);
}

// Hood, crest and hat use materials of the current look and change colour with it; helmet and
// horns have a single material for all looks. Everything is sized by the head, so it fits every
// build.
void PutOnHeadgear(GameObject& pose, const Parts& p) {
    const glm::vec3 c = p.head();
    const float hs = p.f.headSize;
    switch (p.s.head) {
        case Headgear::Bare:
            break;
        case Headgear::Hood:
            MeshPart("Hood", &pose, PrimitiveType::Cone, c - glm::vec3(0, hs * 0.35f, 0.02f), {hs * 1.25f, hs * 1.35f, hs * 1.25f},
                     p.m.body[p.look]);
            break;
        // A plume is a crest on a helmet: the case adds the crest and runs on into Helmet, so that
        // case must stay directly below.
        case Headgear::Plume:
            MeshPart("Crest", &pose, PrimitiveType::Box, c + glm::vec3(0, hs * 0.55f, -0.02f), {0.08f, hs * 0.55f, hs * 0.95f},
                     p.m.band[p.look]);
            [[fallthrough]];
        case Headgear::Helmet:
            MeshPart("Helmet", &pose, PrimitiveType::Sphere, c + glm::vec3(0, hs * 0.12f, 0), {hs * 1.12f, hs * 0.78f, hs * 1.12f},
                     p.m.metal);
            break;
        case Headgear::Horns:
            for (float side : {-1.0f, 1.0f}) {
                GameObject& horn = MeshPart("Horn", &pose, PrimitiveType::Cone, c + glm::vec3(side * hs * 0.38f, hs * 0.15f, 0),
                                            {0.15f, hs * 0.95f, 0.15f}, p.m.horn);
                // The sign makes each horn lean outwards: on the +x side the turn is -38 degrees
                // about z, which tips its point towards +x.
                horn.transform().SetLocalRotation(Euler(0, 0, -side * 38.0f));
            }
            break;
        case Headgear::WizardHat:
            MeshPart("Brim", &pose, PrimitiveType::Cylinder, c + glm::vec3(0, hs * 0.32f, 0), {hs * 1.6f, 0.03f, hs * 1.6f},
                     p.m.band[p.look]);
            MeshPart("Hat", &pose, PrimitiveType::Cone, c + glm::vec3(0, hs * 0.32f, 0), {hs * 1.0f, hs * 1.7f, hs * 1.0f},
                     p.m.band[p.look]);
            break;
    }
}

// A boss wears a glowing crown on whatever its kind has on its head.
void Crown(GameObject& pose, const Parts& p) {
    const float hs = p.f.headSize;
    // A little lower on a wizard hat, just above the brim at 0.32 of the head size. On a Slim head
    // without the hat the crown sits at 1.684 + 0.46 * 0.48, about 1.90.
    const float y = p.headY() + (p.s.head == Headgear::WizardHat ? hs * 0.45f : hs * 0.48f);
    GameObject& crown = GameObject::Create("Crown", &pose);
    crown.transform().SetLocalPosition({0.0f, y, p.f.headForward});
    MeshPart("Band", &crown, PrimitiveType::Cylinder, glm::vec3(0.0f), {hs * 0.95f, 0.07f, hs * 0.95f}, p.m.gold);
    // Five points 72 degrees apart close the circle, the first one at the front (+z). Their radius
    // of 0.4 head sizes keeps them inside the band's edge at 0.475.
    for (int i = 0; i < 5; ++i) {
        const float a = glm::radians(72.0f * static_cast<float>(i));
        MeshPart("Point", &crown, PrimitiveType::Cone, {std::sin(a) * hs * 0.4f, 0.04f, std::cos(a) * hs * 0.4f},
                 {0.13f, 0.26f, 0.13f}, p.m.gold);
    }
}

void Shield(GameObject& pose, const Parts& p) {
    GameObject& shield = GameObject::Create("Shield", &pose);
    // On the -x side, as far out from the shoulder as the weapon arm is on the other.
    shield.transform().SetLocalPosition({-(p.f.halfWidth + 0.12f), p.f.top - 0.45f, 0.18f});
    // The first turn tips the disc's axis from up to forward, the second swings it 35 degrees out
    // to the shield's own side. The metal knob, 0.05 along that axis, therefore ends up on the
    // front of the board.
    shield.transform().SetLocalRotation(Euler(90.0f, -35.0f, 0.0f));
    MeshPart("Board", &shield, PrimitiveType::Cylinder, glm::vec3(0.0f), {0.62f, 0.04f, 0.62f}, p.m.band[p.look]);
    MeshPart("Boss", &shield, PrimitiveType::Sphere, {0.0f, 0.05f, 0.0f}, {0.2f, 0.12f, 0.2f}, p.m.metal);
}

// ---- weapon ------------------------------------------------------------------------

// Positions in the arm's space: the pivot is the hand, held at the chest; the weapon
// stands up from it, so turning the arm swings the weapon through a wide arc.
constexpr glm::vec3 kHand{0.0f, 0.0f, 0.0f};

// Each weapon below gets exactly one glow, under the name kGlow and switched off, so the weapon
// looks plain until the glow is made active.
void GlowAt(GameObject& arm, const Parts& p, glm::vec3 at, float size) {
    GameObject& glow = MeshPart(kGlow, &arm, PrimitiveType::Sphere, at, glm::vec3(size), p.m.glow);
    glow.SetActive(false);
}

// Weapons are drawn large, so that a blow reads from the battle camera.
void HoldWeapon(GameObject& arm, const Parts& p) {
    // Every offset is added to the hand, so a change to kHand shifts weapon and glow together
    // against the pivot.
    const glm::vec3 h = kHand;
    // There is no default: a weapon added to the enum without a case here gives an empty arm with
    // no glow.
    switch (p.s.weapon) {
        case Weapon::Sword:
            MeshPart("Blade", &arm, PrimitiveType::Box, h + glm::vec3(0, 0.72f, 0), {0.1f, 1.2f, 0.24f}, p.m.metal);
            MeshPart("Guard", &arm, PrimitiveType::Box, h + glm::vec3(0, 0.1f, 0), {0.42f, 0.09f, 0.14f}, p.m.gold);
            // The blade reaches from 0.12 to 1.32 above the hand, so the glow sits just below its
            // tip.
            GlowAt(arm, p, h + glm::vec3(0, 1.25f, 0), 0.55f);
            break;
        case Weapon::Axe:
            MeshPart("Haft", &arm, PrimitiveType::Cylinder, h + glm::vec3(0, 0.45f, 0), {0.1f, 0.7f, 0.1f}, p.m.wood);
            MeshPart("Blade", &arm, PrimitiveType::Box, h + glm::vec3(0, 0.95f, 0.22f), {0.09f, 0.58f, 0.5f}, p.m.metal);
            GlowAt(arm, p, h + glm::vec3(0, 0.98f, 0.28f), 0.65f);
            break;
        case Weapon::Club:
            MeshPart("Club", &arm, PrimitiveType::Capsule, h + glm::vec3(0, 0.6f, 0), {0.36f, 0.62f, 0.36f}, p.m.wood);
            GlowAt(arm, p, h + glm::vec3(0, 1.05f, 0), 0.65f);
            break;
        case Weapon::Spear:
            MeshPart("Shaft", &arm, PrimitiveType::Cylinder, h + glm::vec3(0, 0.45f, 0), {0.08f, 1.25f, 0.08f}, p.m.wood);
            MeshPart("Tip", &arm, PrimitiveType::Cone, h + glm::vec3(0, 1.65f, 0), {0.22f, 0.45f, 0.22f}, p.m.metal);
            // A cone is placed by its base, so the tip runs from 1.65 up to 2.10 and the glow sits
            // part of the way along it.
            GlowAt(arm, p, h + glm::vec3(0, 1.85f, 0), 0.5f);
            break;
        case Weapon::Staff:
            MeshPart("Shaft", &arm, PrimitiveType::Cylinder, h + glm::vec3(0, 0.4f, 0), {0.09f, 1.05f, 0.09f}, p.m.wood);
            MeshPart("Orb", &arm, PrimitiveType::Sphere, h + glm::vec3(0, 1.5f, 0), glm::vec3(0.4f), p.m.orb);
            // Same centre as the orb and about twice its size, so it surrounds the orb like a
            // halo.
            GlowAt(arm, p, h + glm::vec3(0, 1.5f, 0), 0.85f);
            break;
        case Weapon::Bow:
            MeshPart("Grip", &arm, PrimitiveType::Box, h + glm::vec3(0, 0.2f, 0.2f), {0.09f, 0.65f, 0.09f}, p.m.wood);
            for (float side : {-1.0f, 1.0f}) {
                GameObject& limb = MeshPart("Limb", &arm, PrimitiveType::Box, h + glm::vec3(0, 0.2f + side * 0.6f, 0.1f),
                                            {0.08f, 0.62f, 0.08f}, p.m.wood);
                // Both limbs lean their outer ends back towards the string: the ends come to about
                // z = -0.016, close to the string at -0.03. Without the sign one limb would bend
                // forward.
                limb.transform().SetLocalRotation(Euler(-side * 22.0f, 0, 0));
            }
            MeshPart("String", &arm, PrimitiveType::Box, h + glm::vec3(0, 0.2f, -0.03f), {0.03f, 1.7f, 0.03f}, p.m.horn);
            GlowAt(arm, p, h + glm::vec3(0, 0.2f, 0.25f), 0.5f);
            break;
        case Weapon::Sling:
            MeshPart("Strap", &arm, PrimitiveType::Cylinder, h + glm::vec3(0, 0.35f, 0), {0.05f, 0.38f, 0.05f}, p.m.wood);
            MeshPart("Stone", &arm, PrimitiveType::Sphere, h + glm::vec3(0, 0.78f, 0), glm::vec3(0.34f), p.m.metal);
            GlowAt(arm, p, h + glm::vec3(0, 0.78f, 0), 0.5f);
            break;
        case Weapon::Bomb:
            // The bomb borrows the dark leg material and its fuse the glowing orb material, so a
            // change to either colour shows here too.
            MeshPart("Bomb", &arm, PrimitiveType::Sphere, h + glm::vec3(0, 0.3f, 0.12f), glm::vec3(0.62f), p.m.legs);
            MeshPart("Fuse", &arm, PrimitiveType::Sphere, h + glm::vec3(0, 0.66f, 0.12f), glm::vec3(0.17f), p.m.orb);
            GlowAt(arm, p, h + glm::vec3(0, 0.66f, 0.12f), 0.5f);
            break;
    }
}

void Arm(GameObject& pose, const Parts& p) {
    // An empty object that serves as the pivot; weapon and glow are its children and swing with
    // it. For Slim it sits at (0.38, 1.10, 0.12).
    GameObject& arm = GameObject::Create(kArm, &pose);
    arm.transform().SetLocalPosition({p.f.halfWidth + 0.12f, p.f.top - 0.4f, 0.12f});
    HoldWeapon(arm, p);
}

// A white shell over torso and head, shown for a moment when the enemy is hit.
void Flash(GameObject& pose, const Parts& p) {
    GameObject& flash = GameObject::Create(kFlash, &pose);
    // The shell is 1.14 times the torso. Other shapes grow about their centre and so cover the
    // underside too, but a cone grows up from its base, so it is lowered by 0.02 to reach below
    // the robe's edge.
    MeshPart("Shell", &flash, p.f.torso, {0.0f, p.f.torsoY - (p.f.torso == PrimitiveType::Cone ? 0.02f : 0.0f), 0.0f},
             p.f.torsoScale * 1.14f, p.m.flash);
    MeshPart("Shell", &flash, PrimitiveType::Sphere, p.head(), glm::vec3(p.f.headSize * 1.2f), p.m.flash);
    // Hidden until it is made active; left on, it would cover the torso and head.
    flash.SetActive(false);
}

// ---- marks on the ground -----------------------------------------------------------

ParticleSystem& Sparkles(GameObject& holder, glm::vec4 color, float rate, float size, float speed) {
    // A steady looping trickle without bursts. About rate times lifetime particles are alive at
    // once: 24 * 0.9, some 22, for the frost and 10 * 0.9 = 9 for a boss's sparks.
    auto& effect = holder.AddComponent<ParticleSystem>();
    effect.main().duration = 1.0f;
    effect.main().loop = true;
    effect.main().startLifetime = 0.9f;
    effect.main().startSpeed = speed;
    effect.main().startSize = size;
    effect.main().startColor = color;
    effect.emission().rateOverTime = rate;
    effect.emission().burstCount = 0;
    return effect;
}

// Marked: a ring of gold round the feet.
void MarkRing(GameObject& look, const Parts& p) { BuildRing(kMarkRing, look, 16, {0.14f, 0.08f}, p.m.gold); }

// Slowed: ice under the feet and frost sparkling about the body.
void Frost(GameObject& look, const Parts& p) {
    // Lies at 0.04, just over the aura's 0.03, since a slowed boss has both discs. The aura is
    // wider, 2.5 against 1.8, so its rim still shows around the ice.
    MeshPart("Ice", &look, PrimitiveType::Cylinder, {0.0f, 0.04f, 0.0f}, {1.8f, 0.02f, 1.8f}, p.m.ice);
    GameObject& frost = GameObject::Create("Frost", &look);
    frost.transform().SetLocalPosition({0.0f, 1.1f, 0.0f});
    Sparkles(frost, {0.85f, 0.95f, 1.0f, 0.95f}, 24.0f, 0.28f, 1.4f);
}

// A boss stands in a glowing ring with sparks rising about it.
void Aura(GameObject& look, const Parts& p) {
    MeshPart("Aura", &look, PrimitiveType::Cylinder, {0.0f, 0.03f, 0.0f}, {2.5f, 0.02f, 2.5f}, p.m.aura);
    GameObject& sparks = GameObject::Create("Sparks", &look);
    sparks.transform().SetLocalPosition({0.0f, 1.3f, 0.0f});
    Sparkles(sparks, {1.0f, 0.8f, 0.3f, 0.85f}, 10.0f, 0.22f, 1.1f);
}

}  // namespace

// Makes the materials that all three looks of a silhouette draw on. Only body, skin and band come
// in three versions; the rest are made once, so parts using them look the same whether the enemy
// is plain, marked or slowed.
KindMaterials MakeKindMaterials(const Silhouette& s) {
    KindMaterials m;
    for (int look = 0; look < 3; ++look) {
        m.body[look] = Material::Make("Standard", Tinted(s.color, look));
        m.skin[look] = Material::Make("Standard", Tinted(kSkin, look));
        m.band[look] = Material::Make("Standard", Tinted(s.band, look));
    }
    // A marked enemy's edges light up gold, like an outline.
    for (auto* marked : {&m.body[1], &m.skin[1], &m.band[1]}) (*marked)->SetFloat("_Rim", 1.5f);
    m.legs = Material::Make("Standard", kLegs);
    m.wood = Material::Make("Standard", kWood);
    m.metal = Material::Make("Standard", kMetal);
    m.horn = Material::Make("Standard", kHorn);
    m.orb = Glowing(s.glow);
    // The orb keeps the silhouette's glow colour as given; the weapon's glow takes its red, green
    // and blue but always an alpha of 0.55.
    m.glow = Glowing(glm::vec4(glm::vec3(s.glow), 0.55f));
    m.gold = Glowing(kGold);
    m.flash = Glowing(kFlashWhite);
    m.ice = Glowing(kIce);
    m.aura = Glowing(kAura);
    return m;
}

// `look` must be 0, 1 or 2: it indexes the materials unchecked, and MakeKindMaterials fills just
// those three. Body, weapon and flash hang under the pose object, while ring, ice and aura hang
// under the root, so moving or tilting the pose leaves the ground marks where they are.
GameObject& BuildLook(GameObject& parent, const char* name, const Silhouette& s, const KindMaterials& m, int look,
                      bool boss) {
    GameObject& root = GameObject::Create(name, &parent);
    const Parts p{s, m, look, FrameOf(s.build)};
    GameObject& pose = GameObject::Create(kPose, &root);
    Torso(pose, p);
    Band(pose, p);
    MeshPart("Head", &pose, PrimitiveType::Sphere, p.head(), glm::vec3(p.f.headSize), m.skin[look]);
    PutOnHeadgear(pose, p);
    if (boss) Crown(pose, p);
    if (s.shield) Shield(pose, p);
    Arm(pose, p);
    Flash(pose, p);
    // These depend on the look, the aura only on `boss`, so a boss in the marked or slowed look
    // carries both.
    if (look == 1) MarkRing(root, p);
    if (look == 2) Frost(root, p);
    if (boss) Aura(root, p);
    return root;
}

}  // namespace enemy_model
