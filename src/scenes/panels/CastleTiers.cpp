#include "scenes/panels/CastleTiers.h"

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/ui/PictureSet.h"
#include "scenes/pictures/CastlePictures.h"
#include "scenes/templates/MeshPart.h"
#include "ui/UIManager.h"

namespace {

constexpr glm::vec4 kTimber{0.45f, 0.30f, 0.17f, 1.0f};
constexpr glm::vec4 kDarkTimber{0.30f, 0.20f, 0.12f, 1.0f};
constexpr glm::vec4 kStone{0.64f, 0.64f, 0.68f, 1.0f};
constexpr glm::vec4 kDarkStone{0.46f, 0.46f, 0.51f, 1.0f};
constexpr glm::vec4 kMarble{0.93f, 0.91f, 0.87f, 1.0f};
constexpr glm::vec4 kRoof{0.62f, 0.16f, 0.12f, 1.0f};
constexpr glm::vec4 kGold{0.96f, 0.76f, 0.20f, 1.0f};
constexpr glm::vec4 kBlue{0.15f, 0.30f, 0.78f, 1.0f};
constexpr glm::vec4 kRed{0.78f, 0.12f, 0.12f, 1.0f};
constexpr glm::vec4 kRoyal{0.46f, 0.16f, 0.64f, 1.0f};
constexpr glm::vec4 kCrystal{0.70f, 0.90f, 1.00f, 1.0f};

// The ring round the keep: clear of the keep's towers (3.9 from the centre), its outer
// face short of where the enemies stop (5.8 or more from the centre). The gate faces
// the camera (-z); the towers stand where the keep does not hide them from it.
constexpr float kRing = 4.9f;
constexpr int kSegments = 16;
constexpr int kGateSegment = kSegments / 2;
constexpr float kSegmentDegrees = 360.0f / kSegments;
constexpr float kGateSideDegrees = 166.0f;
constexpr float kTowerDegrees[2] = {90.0f, 270.0f};

// Colours of one tier's walls, trims, roofs and banners.
struct TierLook {
    glm::vec4 wall, trim, roof, banner, otherBanner;
};

const TierLook kStoneLook{kStone, kDarkStone, kRoof, kBlue, kRed};
const TierLook kCitadelLook{kMarble, kGold, kGold, kRoyal, kRoyal};

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

GameObject& Part(const std::string& name, GameObject& parent, PrimitiveType shape, glm::vec3 position, glm::vec3 scale,
                 glm::vec4 color) {
    return MeshPart(name, &parent, shape, position, scale, Material::Make("Standard", color));
}

// Where the ring is at `degrees` from +z, at height y.
glm::vec3 OnRing(float degrees, float y) {
    float a = glm::radians(degrees);
    return {kRing * std::sin(a), y, kRing * std::cos(a)};
}

// Along the ring: local x follows the wall at `degrees`.
glm::vec3 Along(float degrees) { return Yaw(degrees) * glm::vec3(1, 0, 0); }

// One stretch of wall per segment, the gate's left open, with `tops` along its top.
void Ring(GameObject& model, float height, float thickness, glm::vec4 wall, glm::vec4 top,
          void (*tops)(GameObject&, float, float, glm::vec4)) {
    const float length = 2.0f * kRing * std::sin(glm::radians(kSegmentDegrees / 2.0f)) + 0.12f;
    for (int i = 0; i < kSegments; ++i) {
        if (i == kGateSegment) continue;
        float degrees = static_cast<float>(i) * kSegmentDegrees;
        GameObject& stretch = Part("Wall", model, PrimitiveType::Box, OnRing(degrees, height / 2.0f),
                                   {length, height, thickness}, wall);
        stretch.transform().SetLocalRotation(Yaw(degrees));
        tops(model, degrees, height, top);
    }
}

// Three pointed stakes on a stretch of palisade.
void StakeTips(GameObject& model, float degrees, float height, glm::vec4 color) {
    for (float side : {-0.66f, 0.0f, 0.66f})
        Part("Stake", model, PrimitiveType::Cone, OnRing(degrees, height) + Along(degrees) * side, {0.5f, 0.5f, 0.5f},
             color);
}

// Two merlons on a stretch of stone wall.
void Merlons(GameObject& model, float degrees, float height, glm::vec4 color) {
    for (float side : {-0.5f, 0.5f}) {
        GameObject& merlon = Part("Merlon", model, PrimitiveType::Box, OnRing(degrees, height + 0.2f) + Along(degrees) * side,
                                  {0.4f, 0.4f, 0.55f}, color);
        merlon.transform().SetLocalRotation(Yaw(degrees));
    }
}

// A square tower on each side of the gate, the arch over it and the gate itself.
void Gatehouse(GameObject& model, const TierLook& look) {
    for (float degrees : {kGateSideDegrees, 360.0f - kGateSideDegrees}) {
        Part("GateTower", model, PrimitiveType::Box, OnRing(degrees, 1.8f), {1.2f, 3.6f, 0.9f}, look.wall);
        Part("GateTop", model, PrimitiveType::Box, OnRing(degrees, 3.75f), {1.4f, 0.3f, 1.0f}, look.trim);
    }
    Part("Arch", model, PrimitiveType::Box, OnRing(180.0f, 2.9f), {1.4f, 0.6f, 0.6f}, look.trim);
    Part("Gate", model, PrimitiveType::Box, OnRing(180.0f, 1.3f), {1.3f, 2.6f, 0.15f}, kDarkTimber);
}

// A round tower on the wall at each side, under a pointed roof, as tall as the keep's.
void RoundTowers(GameObject& model, const TierLook& look) {
    for (float degrees : kTowerDegrees) {
        Part("Tower", model, PrimitiveType::Cylinder, OnRing(degrees, 3.2f), {1.8f, 3.2f, 1.8f}, look.wall);
        Part("TowerRoof", model, PrimitiveType::Cone, OnRing(degrees, 6.4f), {2.3f, 2.3f, 2.3f}, look.roof);
    }
}

void Banner(GameObject& model, glm::vec3 foot, float degrees, glm::vec4 cloth) {
    Part("Pole", model, PrimitiveType::Cylinder, foot + glm::vec3(0, 1.0f, 0), {0.12f, 1.0f, 0.12f}, kDarkTimber);
    GameObject& flag = Part("Banner", model, PrimitiveType::Box, foot + glm::vec3(0, 1.6f, 0) + Along(degrees) * 0.55f,
                            {1.0f, 0.7f, 0.06f}, cloth);
    flag.transform().SetLocalRotation(Yaw(degrees));
}

// A banner over every round tower and over both gate towers.
void Banners(GameObject& model, const TierLook& look) {
    int n = 0;
    for (float degrees : kTowerDegrees) Banner(model, OnRing(degrees, 8.3f), 180.0f, n++ % 2 ? look.otherBanner : look.banner);
    for (float degrees : {kGateSideDegrees, 360.0f - kGateSideDegrees})
        Banner(model, OnRing(degrees, 3.9f), 180.0f, look.banner);
}

// Glowing crystals over the gate towers: the citadel's own.
void Crystals(GameObject& model) {
    for (float degrees : {kGateSideDegrees, 360.0f - kGateSideDegrees}) {
        GameObject& crystal = Part("Crystal", model, PrimitiveType::Sphere, OnRing(degrees, 4.25f), {0.5f, 0.7f, 0.5f},
                                   kCrystal);
        crystal.GetComponent<MeshRenderer>()->sharedMaterial()->SetFloat("_Emission", 1.0f);
    }
}

GameObject& TierModel(GameObject& parent, int tier) {
    GameObject& model = GameObject::Create("Tier" + std::to_string(tier), &parent);
    if (tier == 1) {
        Ring(model, 1.4f, 0.35f, kTimber, kTimber, StakeTips);
        return model;
    }
    const TierLook& look = tier == 5 ? kCitadelLook : kStoneLook;
    Ring(model, 2.0f, 0.45f, look.wall, look.trim, Merlons);
    Gatehouse(model, look);
    if (tier >= 3) RoundTowers(model, look);
    if (tier >= 4) Banners(model, look);
    if (tier == 5) Crystals(model);
    return model;
}

}  // namespace

void BuildCastleTiers(GameObject& castle, UIManager& manager) {
    PictureSet& set = Engine::Current().System<PictureSet>();
    if (!set.Find(pictures::kCastleTiers[0])) pictures::RegisterCastlePictures(set);
    Transform* walls = castle.transform().Find("Model");
    GameObject& parent = walls ? walls->gameObject() : castle;
    manager.MainCBMoedl.clear();
    for (int tier = 1; tier <= UIManager::kTopTier; ++tier) {
        GameObject& model = TierModel(parent, tier);
        model.SetActive(false);
        manager.MainCBMoedl.emplace_back(&model);
    }
    manager.MainCBMoedlImage.assign(pictures::kCastleTiers.begin(), pictures::kCastleTiers.end());
}
