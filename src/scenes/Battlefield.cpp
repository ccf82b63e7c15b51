#include "scenes/Battlefield.h"

#include <array>

#include "battle/My.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/BarFill.h"
#include "scenes/MeshPart.h"
#include "sound/AudioListener.h"
#include "ui/AndroidTouch.h"

namespace {

constexpr glm::vec4 kGrass{0.33f, 0.55f, 0.25f, 1.0f};
constexpr glm::vec4 kRoad{0.55f, 0.45f, 0.32f, 1.0f};
constexpr glm::vec4 kStone{0.62f, 0.62f, 0.66f, 1.0f};
constexpr glm::vec4 kDarkStone{0.42f, 0.42f, 0.47f, 1.0f};
constexpr glm::vec4 kRoof{0.62f, 0.16f, 0.12f, 1.0f};
constexpr glm::vec4 kBark{0.40f, 0.27f, 0.15f, 1.0f};
constexpr glm::vec4 kLeaves{0.16f, 0.40f, 0.18f, 1.0f};
constexpr glm::vec4 kRock{0.50f, 0.48f, 0.45f, 1.0f};
constexpr glm::vec4 kTimber{0.30f, 0.20f, 0.12f, 1.0f};

// Field size: the gates stand at z = ±20 and x = ±18; the ground reaches well beyond.
constexpr float kGroundSize = 200.0f;
// Camera placement over the castle: high and behind, looking down at the middle. A
// narrow lens from farther away keeps trees at the edges of the view upright.
constexpr float kCameraFieldOfView = 42.0f;
constexpr glm::vec3 kCameraOffset{0.0f, 53.0f, -42.0f};
constexpr float kCameraPitch = 55.0f;
// Where pickups fly to, in the camera's space: in front of it at the counters' corner.
// In front of the lens where the counters are seen (top left), scaled with the lens.
constexpr float kLensScale = 0.6651f;  // tan(21 deg) / tan(30 deg)
constexpr glm::vec3 kCoinTarget{-8.3f * kLensScale, 5.1f * kLensScale, 10.0f};
constexpr glm::vec3 kEnergyTarget{-8.3f * kLensScale, 4.3f * kLensScale, 10.0f};

// Scenery shapes each get a material of their own colour.
GameObject& Shape(const std::string& name, GameObject* parent, PrimitiveType shape, glm::vec3 position, glm::vec3 scale,
                  glm::vec4 color) {
    return MeshPart(name, parent, shape, position, scale, Material::Make("Standard", color));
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

// A road from each gate to the castle, and the gate itself: two posts and a lintel.
void Gate(const std::string& side, glm::vec3 place, float yaw) {
    GameObject& gate = GameObject::Create(side + " Gate");
    gate.transform().SetLocalPosition(place);
    gate.transform().SetLocalEulerAngles(glm::vec3(0, yaw, 0));
    Shape("Road", &gate, PrimitiveType::Box, glm::vec3(0, 0.01f, -9.0f), glm::vec3(5, 0.02f, 18), kRoad);
    Shape("Left Post", &gate, PrimitiveType::Box, glm::vec3(-5, 2, 0), glm::vec3(1, 4, 1), kTimber);
    Shape("Right Post", &gate, PrimitiveType::Box, glm::vec3(5, 2, 0), glm::vec3(1, 4, 1), kTimber);
    Shape("Lintel", &gate, PrimitiveType::Box, glm::vec3(0, 4.2f, 0), glm::vec3(11, 0.6f, 0.8f), kTimber);
}

void Gates() {
    Gate("South", glm::vec3(0, 0, -20), 0);
    Gate("North", glm::vec3(0, 0, 20), 180);
    Gate("East", glm::vec3(18, 0, 0), 270);
    Gate("West", glm::vec3(-18, 0, 0), 90);
}

void Tree(GameObject& parent, glm::vec3 place, float height) {
    GameObject& tree = GameObject::Create("Tree", &parent);
    tree.transform().SetLocalPosition(place);
    Shape("Trunk", &tree, PrimitiveType::Cylinder, glm::vec3(0, height * 0.25f, 0), glm::vec3(0.5f, height * 0.25f, 0.5f), kBark);
    Shape("Crown", &tree, PrimitiveType::Cone, glm::vec3(0, height * 0.4f, 0), glm::vec3(2.6f, height * 0.7f, 2.6f), kLeaves);
}

// Fixed places outside the ring the enemies cross, so the scenery never hides a gate.
void Scenery() {
    GameObject& scenery = GameObject::Create("Scenery");
    const std::array<glm::vec4, 12> trees = {{{-30, 0, 26, 6}, {-26, 0, 31, 7}, {30, 0, 28, 6}, {35, 0, 20, 8},
                                              {-36, 0, -6, 7}, {-32, 0, -24, 6}, {33, 0, -12, 7}, {28, 0, -28, 6},
                                              {-12, 0, 34, 8}, {14, 0, 36, 7}, {-40, 0, 12, 6}, {40, 0, 4, 7}}};
    for (glm::vec4 t : trees) Tree(scenery, glm::vec3(t), t.w);
    const std::array<glm::vec4, 6> rocks = {{{-24, 0.4f, -30, 1.6f}, {25, 0.3f, 34, 1.2f}, {-33, 0.5f, 4, 2.0f},
                                             {36, 0.4f, -20, 1.5f}, {9, 0.3f, -33, 1.1f}, {-9, 0.35f, -34, 1.3f}}};
    for (glm::vec4 r : rocks) Shape("Rock", &scenery, PrimitiveType::Sphere, glm::vec3(r), glm::vec3(r.w, r.w * 0.6f, r.w), kRock);
}

void Tower(GameObject& castle, glm::vec3 place) {
    Shape("Tower", &castle, PrimitiveType::Cylinder, place + glm::vec3(0, 3.5f, 0), glm::vec3(1.8f, 3.5f, 1.8f), kStone);
    Shape("Roof", &castle, PrimitiveType::Cone, place + glm::vec3(0, 7, 0), glm::vec3(2.4f, 2.4f, 2.4f), kRoof);
}

// A slider on a world-space canvas above the castle, turned towards the camera.
void HealthBar(GameObject& castle) {
    GameObject& holder = GameObject::Create("HpCanvas", &castle);
    holder.transform().SetLocalPosition(glm::vec3(0, 11, 0));
    holder.transform().SetLocalEulerAngles(glm::vec3(kCameraPitch, 0, 0));
    holder.transform().SetLocalScale(glm::vec3(0.03f));
    holder.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    RectTransform::Of(holder).SetSizeDelta(glm::vec2(300, 36));
    GameObject& bar = GameObject::Create("HpSlider", &holder);
    RectTransform::Of(bar).StretchToFillParent();
    bar.AddComponent<Image>().color = glm::vec4(0.15f, 0.05f, 0.05f, 1.0f);
    AddBarFill(bar, glm::vec4(0.2f, 0.85f, 0.3f, 1.0f));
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
    Gates();
    Scenery();
}

GameObject& BuildCastle() {
    CastleLayers();
    GameObject& castle = GameObject::Create("My");
    castle.SetTag("My");
    castle.SetLayer(kCastleLayer);
    BoxCollider& walls = castle.AddComponent<BoxCollider>();
    walls.SetSize(glm::vec3(7, 8, 7));
    walls.SetCenter(glm::vec3(0, 4, 0));
    castle.AddComponent<My>();
    Shape("Keep", &castle, PrimitiveType::Box, glm::vec3(0, 3, 0), glm::vec3(5, 6, 5), kDarkStone);
    for (glm::vec3 corner : {glm::vec3(-3, 0, -3), glm::vec3(3, 0, -3), glm::vec3(-3, 0, 3), glm::vec3(3, 0, 3)})
        Tower(castle, corner);
    Shape("Door", &castle, PrimitiveType::Box, glm::vec3(0, 1.2f, -2.55f), glm::vec3(1.6f, 2.4f, 0.2f), kTimber);
    HealthBar(castle);
    return castle;
}

GameObject& BuildCameraRig() {
    GameObject& rig = GameObject::Create("Main Camera");
    rig.AddComponent<AndroidTouch>();
    GameObject& eye = GameObject::Create("Main Camera", &rig);
    eye.SetTag("MainCamera");
    eye.transform().SetLocalPosition(kCameraOffset);
    eye.transform().SetLocalEulerAngles(glm::vec3(kCameraPitch, 0, 0));
    eye.AddComponent<Camera>().SetFieldOfView(kCameraFieldOfView);
    eye.AddComponent<AudioListener>();
    GameObject::Create("Coin", &eye).transform().SetLocalPosition(kCoinTarget);
    GameObject::Create("Energy", &eye).transform().SetLocalPosition(kEnergyTarget);
    return rig;
}
