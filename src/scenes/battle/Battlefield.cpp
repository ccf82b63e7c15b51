#include "scenes/battle/Battlefield.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "battle/My.h"
#include "names/Tags.h"
#include "platform/AudioListener.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/battle/BarFill.h"
#include "scenes/templates/MeshPart.h"
#include "scenes/looks/BarLook.h"
#include "scenes/looks/CastleLook.h"
#include "ui/AndroidTouch.h"
#include "ui/TurretTap.h"

namespace {

constexpr glm::vec4 kGrass{0.33f, 0.55f, 0.25f, 1.0f};
constexpr glm::vec4 kWorn{0.55f, 0.45f, 0.29f, 0.22f};
constexpr glm::vec4 kPortalRim{0.30f, 0.27f, 0.33f, 1.0f};
constexpr glm::vec4 kRift{0.62f, 0.28f, 0.95f, 1.0f};
constexpr glm::vec4 kRiftCore{0.92f, 0.78f, 1.00f, 1.0f};
constexpr glm::vec4 kRuin{0.50f, 0.49f, 0.52f, 1.0f};
constexpr glm::vec4 kStone{0.62f, 0.62f, 0.66f, 1.0f};
constexpr glm::vec4 kDarkStone{0.42f, 0.42f, 0.47f, 1.0f};
constexpr glm::vec4 kRoof{0.62f, 0.16f, 0.12f, 1.0f};
constexpr glm::vec4 kBark{0.40f, 0.27f, 0.15f, 1.0f};
constexpr glm::vec4 kLeaves{0.16f, 0.40f, 0.18f, 1.0f};
constexpr glm::vec4 kRock{0.50f, 0.48f, 0.45f, 1.0f};
constexpr glm::vec4 kTimber{0.30f, 0.20f, 0.12f, 1.0f};
constexpr glm::vec4 kBanner{0.15f, 0.30f, 0.75f, 1.0f};

constexpr float kGroundSize = 200.0f;
// The lines where the waves come in, as the spawner places them: x from -20 to 20 on
// the two sides at z = -20 and 20, z from -7 to 20 on the two sides at x = -18 and 18.
struct SpawnLine {
    const char* name;
    glm::vec3 from, to;
};
const std::array<SpawnLine, 4> kSpawnLines = {{{"South", {-20, 0, -20}, {20, 0, -20}},
                                               {"North", {-20, 0, 20}, {20, 0, 20}},
                                               {"East", {18, 0, -7}, {18, 0, 20}},
                                               {"West", {-18, 0, -7}, {-18, 0, 20}}}};
constexpr float kPortalSpacing = 5.0f;
// The worn ground: trails this far apart along each line and twice as wide, so that
// any point of a fan lies on two trails at the line and on more towards the castle;
// each starts this far beyond its line (under the portals) and ends this near the
// castle's centre, under its walls. Every trail is faint: the ground is bare where
// several cross. The open ground about the castle is worn in rings of these radii.
constexpr float kTrailSpacing = 2.0f;
constexpr float kTrailWidth = 2.0f * kTrailSpacing;
constexpr float kWornOvershoot = 1.5f;
constexpr float kTrailsEnd = 2.0f;
constexpr float kTrailHeight = 0.012f;
constexpr std::array<float, 3> kPlazaRings = {6.0f, 8.0f, 10.0f};

// The camera looks down on the field from far away through a long lens: upright trees
// and towers at the edges, and the whole field with its four spawn lines in view at
// 16:9, the near line above the shop bar along the bottom of the screen.
constexpr float kCameraFieldOfView = 30.0f;
constexpr float kCameraPitch = 50.0f;
constexpr float kCameraDistance = 100.0f;
constexpr glm::vec3 kCameraAim{0.0f, 0.0f, -4.5f};
// Where pickups fly to, in the camera's space: in front of it, where the counters are
// seen (top left). Worked out for a 60 degree lens and scaled to ours.
constexpr glm::vec3 kCoinTarget60{-8.3f, 5.1f, 10.0f};
constexpr glm::vec3 kEnergyTarget60{-8.3f, 4.3f, 10.0f};

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

// Scenery shapes each get a material of their own colour.
GameObject& Shape(const std::string& name, GameObject* parent, PrimitiveType shape, glm::vec3 position, glm::vec3 scale,
                  glm::vec4 color) {
    return MeshPart(name, parent, shape, position, scale, Material::Make("Standard", color));
}

GameObject& Glowing(const std::string& name, GameObject* parent, PrimitiveType shape, glm::vec3 position, glm::vec3 scale,
                    glm::vec4 color) {
    GameObject& part = Shape(name, parent, shape, position, scale, color);
    part.GetComponent<MeshRenderer>()->sharedMaterial()->SetFloat("_Emission", 1.0f);
    return part;
}

// A strip lying on the ground from `a` to `b`, `width` wide, at height `y`.
GameObject& Strip(const std::string& name, GameObject* parent, glm::vec3 a, glm::vec3 b, float width, float y, glm::vec4 color) {
    const glm::vec3 along = b - a;
    GameObject& strip = Shape(name, parent, PrimitiveType::Box, (a + b) * 0.5f + glm::vec3(0, y, 0),
                              {width, 0.02f, glm::length(along)}, color);
    strip.transform().SetLocalRotation(Yaw(glm::degrees(std::atan2(along.x, along.z))));
    return strip;
}

void Ground() {
    LayerMask::SetLayerName(kCharacterLayer, kCharacterLayerName);
    GameObject& ground = Shape("Ground", nullptr, PrimitiveType::Plane, glm::vec3(0), glm::vec3(kGroundSize / 10.0f, 1, kGroundSize / 10.0f), kGrass);
    ground.SetLayer(kCharacterLayer);
    BoxCollider& body = ground.AddComponent<BoxCollider>();
    // A thin slab in the plane's unscaled space, its top at y = 0.
    body.SetSize(glm::vec3(10.0f, 0.02f, 10.0f));
    body.SetCenter(glm::vec3(0.0f, -0.01f, 0.0f));
}

// Motes of the rift drifting up from a portal stone.
void Motes(GameObject& parent, glm::vec3 place) {
    GameObject& motes = GameObject::Create("Motes", &parent);
    motes.transform().SetLocalPosition(place);
    auto& effect = motes.AddComponent<ParticleSystem>();
    effect.main().duration = 2.0f;
    effect.main().startLifetime = 1.6f;
    effect.main().startSpeed = 0.8f;
    effect.main().startSize = 0.35f;
    effect.main().startColor = glm::vec4(0.8f, 0.5f, 1.0f, 0.7f);
    effect.emission().rateOverTime = 5.0f;
}

// A portal on the ground: a stone rim round a glowing violet pool.
void Portal(GameObject& line, glm::vec3 place) {
    GameObject& portal = GameObject::Create("Portal", &line);
    portal.transform().SetLocalPosition(place);
    Shape("Rim", &portal, PrimitiveType::Cylinder, {0, 0.015f, 0}, {3.8f, 0.03f, 3.8f}, kPortalRim);
    Glowing("Pool", &portal, PrimitiveType::Cylinder, {0, 0.03f, 0}, {3.1f, 0.03f, 3.1f}, kRift);
    Glowing("Core", &portal, PrimitiveType::Cylinder, {0, 0.045f, 0}, {1.5f, 0.03f, 1.5f}, kRiftCore);
    Motes(portal, {0, 0.4f, 0});
}

// A standing stone with a glowing crystal at each end of a line.
void PortalStone(GameObject& line, glm::vec3 place) {
    GameObject& stone = GameObject::Create("Stone", &line);
    stone.transform().SetLocalPosition(place);
    Shape("Pillar", &stone, PrimitiveType::Box, {0, 1.4f, 0}, {1.0f, 2.8f, 1.0f}, kDarkStone);
    Glowing("Crystal", &stone, PrimitiveType::Sphere, {0, 3.2f, 0}, {0.7f, 1.0f, 0.7f}, kRift);
}

// Each spawn line: a row of portals along it, the enemies stepping out anywhere on it,
// and a standing stone at each end. Where two lines meet at a corner one portal serves both.
void SpawnPortals(const SpawnLine& s, std::vector<glm::vec3>& portals) {
    GameObject& line = GameObject::Create(std::string(s.name) + " Portals");
    const float length = glm::distance(s.from, s.to);
    const int gaps = static_cast<int>(std::round(length / kPortalSpacing));
    for (int i = 0; i <= gaps; ++i) {
        const glm::vec3 place = glm::mix(s.from, s.to, static_cast<float>(i) / static_cast<float>(gaps));
        auto near = [place](glm::vec3 other) { return glm::distance(place, other) < kPortalSpacing * 0.8f; };
        if (std::any_of(portals.begin(), portals.end(), near)) continue;
        Portal(line, place);
        portals.push_back(place);
    }
    const glm::vec3 along = glm::normalize(s.to - s.from) * 2.6f;
    PortalStone(line, s.from - along);
    PortalStone(line, s.to + along);
}

// The ground the waves wear down: every enemy walks straight from where it steps out
// on its line to the castle, so each line's trodden ground is a fan, as wide as the
// line where the enemies come in and narrowing to the castle. Each fan is a spread of
// faint trails, one from every few steps of the line, laid over one another: where
// they cross they darken, so the ground is worn bare about the castle, where every
// path meets, and shows grass through towards the lines, where the waves spread out;
// the outermost trail, alone, gives the fan a soft edge. The trails run on under the
// portals and into the open ground about the castle, which is worn in rings.
void WornFan(GameObject& worn, const SpawnLine& s) {
    const glm::vec3 along = glm::normalize(s.to - s.from);
    const glm::vec3 from = s.from - along * kWornOvershoot, to = s.to + along * kWornOvershoot;
    const int gaps = static_cast<int>(std::ceil(glm::distance(from, to) / kTrailSpacing));
    for (int i = 0; i <= gaps; ++i) {
        const glm::vec3 start = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(gaps));
        const glm::vec3 outward = glm::normalize(start);
        const glm::vec3 end = outward * kTrailsEnd;
        Strip(std::string(s.name) + " Trail", &worn, start + outward * kWornOvershoot, end, kTrailWidth, kTrailHeight, kWorn);
    }
}

void WornGround() {
    GameObject& worn = GameObject::Create(kWornGroundName);
    for (const SpawnLine& s : kSpawnLines) WornFan(worn, s);
    for (float radius : kPlazaRings)
        Shape("Plaza", &worn, PrimitiveType::Cylinder, {0, kTrailHeight, 0}, {radius * 2.0f, 0.002f, radius * 2.0f}, kWorn);
}

// Ruined walls close the field where no wave comes in, with a broken tower at each corner.
void Ruins() {
    GameObject& ruins = GameObject::Create("Ruins");
    for (float side : {-1.0f, 1.0f}) {
        for (glm::vec3 piece : {glm::vec3(-19.5f, 1.6f, 4.0f), glm::vec3(-15.0f, 1.1f, 3.0f), glm::vec3(-11.5f, 0.7f, 2.2f)})
            Shape("Wall", &ruins, PrimitiveType::Box, {side * 22.0f, piece.y * 0.5f, piece.x}, {1.2f, piece.y, piece.z}, kRuin);
        Shape("Rubble", &ruins, PrimitiveType::Sphere, {side * 21.6f, 0.3f, -9.0f}, {1.8f, 0.8f, 1.6f}, kRock);
        for (float end : {-1.0f, 1.0f}) {
            const glm::vec3 corner(side * 24.5f, 0.0f, end * 24.0f);
            Shape("Tower", &ruins, PrimitiveType::Cylinder, corner + glm::vec3(0, 2.0f, 0), {2.6f, 2.0f, 2.6f}, kRuin);
            Shape("Top", &ruins, PrimitiveType::Box, corner + glm::vec3(0.5f, 4.3f, 0), {1.2f, 0.8f, 1.0f}, kRuin);
        }
    }
}

void Tree(GameObject& parent, glm::vec3 place, float height) {
    GameObject& tree = GameObject::Create("Tree", &parent);
    tree.transform().SetLocalPosition(place);
    Shape("Trunk", &tree, PrimitiveType::Cylinder, glm::vec3(0, height * 0.25f, 0), glm::vec3(0.5f, height * 0.25f, 0.5f), kBark);
    Shape("Crown", &tree, PrimitiveType::Cone, glm::vec3(0, height * 0.4f, 0), glm::vec3(2.6f, height * 0.7f, 2.6f), kLeaves);
}

// Fixed places outside the spawn lines, so the scenery never hides where enemies come in.
void Scenery() {
    GameObject& scenery = GameObject::Create("Scenery");
    const std::array<glm::vec4, 16> trees = {{{-31, 0, 28, 6}, {-27, 0, 33, 7}, {31, 0, 30, 6}, {36, 0, 22, 8},
                                              {-37, 0, -6, 7}, {-33, 0, -26, 6}, {34, 0, -12, 7}, {30, 0, -30, 6},
                                              {-12, 0, 36, 8}, {14, 0, 37, 7}, {-40, 0, 12, 6}, {40, 0, 4, 7},
                                              {-3, 0, 40, 7}, {26, 0, 38, 6}, {-20, 0, -33, 6}, {18, 0, -34, 7}}};
    for (glm::vec4 t : trees) Tree(scenery, glm::vec3(t), t.w);
    const std::array<glm::vec4, 6> rocks = {{{-28, 0.4f, -31, 1.6f}, {27, 0.3f, 34, 1.2f}, {-32, 0.5f, 4, 2.0f},
                                             {36, 0.4f, -22, 1.5f}, {9, 0.3f, -32, 1.1f}, {-9, 0.35f, -33, 1.3f}}};
    for (glm::vec4 r : rocks) Shape("Rock", &scenery, PrimitiveType::Sphere, glm::vec3(r), glm::vec3(r.w, r.w * 0.6f, r.w), kRock);
}

void Tower(GameObject& model, glm::vec3 place) {
    Shape("Tower", &model, PrimitiveType::Cylinder, place + glm::vec3(0, 3.5f, 0), glm::vec3(1.8f, 3.5f, 1.8f), kStone);
    Shape("Roof", &model, PrimitiveType::Cone, place + glm::vec3(0, 7, 0), glm::vec3(2.4f, 2.4f, 2.4f), kRoof);
}

GameObject& CastleModel(GameObject& castle) {
    GameObject& model = GameObject::Create("Model", &castle);
    Shape("Keep", &model, PrimitiveType::Box, glm::vec3(0, 3, 0), glm::vec3(5, 6, 5), kDarkStone);
    for (glm::vec3 corner : {glm::vec3(-3, 0, -3), glm::vec3(3, 0, -3), glm::vec3(-3, 0, 3), glm::vec3(3, 0, 3)})
        Tower(model, corner);
    Shape("Door", &model, PrimitiveType::Box, glm::vec3(0, 1.2f, -2.55f), glm::vec3(1.6f, 2.4f, 0.2f), kTimber);
    Shape("Pole", &model, PrimitiveType::Cylinder, glm::vec3(0, 7.5f, 0), glm::vec3(0.12f, 1.5f, 0.12f), kTimber);
    Shape("Banner", &model, PrimitiveType::Box, glm::vec3(0.65f, 8.4f, 0), glm::vec3(1.2f, 0.8f, 0.06f), kBanner);
    return model;
}

// The castle's bar, high enough above the roofs that the back towers never cover it
// from the battle camera, turned towards the camera, with the hit points written on it.
void HealthBar(GameObject& castle, CastleLook& look) {
    GameObject& holder = GameObject::Create("HpCanvas", &castle);
    holder.transform().SetLocalPosition(glm::vec3(0, 15.5f, 0));
    holder.transform().SetLocalEulerAngles(glm::vec3(kCameraPitch, 0, 0));
    holder.transform().SetLocalScale(glm::vec3(0.03f));
    holder.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    RectTransform::Of(holder).SetSizeDelta(glm::vec2(380, 60));
    BarParts bar = AddBarFill(holder, BarLook::FillColour(1.0f), glm::vec4(0.05f, 0.04f, 0.04f, 0.95f), 6.0f);
    auto& colours = holder.AddComponent<BarLook>();
    colours.slider = &bar.slider;
    colours.fill = &bar.fill;
    GameObject& number = GameObject::Create("Hp", &holder);
    RectTransform::Of(number).StretchToFillParent();
    auto& label = number.AddComponent<Text>();
    label.fontSize = 40;
    label.alignment = TextAnchor::MiddleCenter;
    label.color = glm::vec4(1.0f);
    label.raycastTarget = false;
    look.label = &label;
}

glm::vec3 LensScaled(glm::vec3 at60) {
    const float scale = std::tan(glm::radians(kCameraFieldOfView * 0.5f)) / std::tan(glm::radians(30.0f));
    return {at60.x * scale, at60.y * scale, at60.z};
}

void CastleLayers() {
    LayerMask::SetLayerName(kCastleLayer, kCastleLayerName);
    LayerMask::SetLayerName(kFireballLayer, kFireballLayerName);
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
        Physics::IgnoreLayerCollision(kFireballLayer, layer, layer != kCastleLayer);
}

}  // namespace

void BuildBattlefield() {
    Ground();
    WornGround();
    std::vector<glm::vec3> portals;
    for (const SpawnLine& s : kSpawnLines) SpawnPortals(s, portals);
    Ruins();
    Scenery();
}

GameObject& BuildCastle() {
    CastleLayers();
    GameObject& castle = GameObject::Create("My");
    castle.SetTag(std::string(tags::kCastle));
    castle.SetLayer(kCastleLayer);
    BoxCollider& walls = castle.AddComponent<BoxCollider>();
    walls.SetSize(glm::vec3(7, 8, 7));
    walls.SetCenter(glm::vec3(0, 4, 0));
    castle.AddComponent<My>();
    auto& look = castle.AddComponent<CastleLook>();
    look.model = &CastleModel(castle);
    HealthBar(castle, look);
    return castle;
}

GameObject& BuildCameraRig() {
    GameObject& rig = GameObject::Create("Main Camera");
    rig.AddComponent<AndroidTouch>();
    rig.AddComponent<TurretTap>();
    GameObject& eye = GameObject::Create("Main Camera", &rig);
    eye.SetTag(std::string(tags::kMainCamera));
    const glm::quat pitch = glm::angleAxis(glm::radians(kCameraPitch), glm::vec3(1, 0, 0));
    eye.transform().SetLocalPosition(kCameraAim - pitch * glm::vec3(0, 0, 1) * kCameraDistance);
    eye.transform().SetLocalRotation(pitch);
    eye.AddComponent<Camera>().SetFieldOfView(kCameraFieldOfView);
    eye.AddComponent<AudioListener>();
    GameObject::Create("Coin", &eye).transform().SetLocalPosition(LensScaled(kCoinTarget60));
    GameObject::Create("Energy", &eye).transform().SetLocalPosition(LensScaled(kEnergyTarget60));
    return rig;
}
