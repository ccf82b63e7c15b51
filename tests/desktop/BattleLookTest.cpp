// What the battle camera shows of the field at 16:9: all four spawn lines, each lined
// with portals wherever the spawner can place an enemy, and the castle's bar clear of
// its towers with the hit points written on it; a blow on the castle shakes and
// reddens its walls for a moment. Worked out from the battle scene run headless.
#include <gtest/gtest.h>

#include <limits>

#include "battle/My.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameContent.h"
#include "scenes/looks/CastleLook.h"
#include "ui/UPickup.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class BattleLookTest : public ::testing::Test {
protected:
    Engine engine{EngineSettings{.dataDir = GATEHOLD_DATA_DIR}};

    BattleLookTest() {
        engine.log().SetEcho(false);
        engine.SetScreenSize(1280, 720);
        RegisterGameContent(engine);
        engine.LoadSceneNow("Game");
        engine.RunFrame(kFrame);
    }
    static glm::vec2 OnScreen(glm::vec3 world) { return glm::vec2(Camera::main()->WorldToScreenPoint(world)); }
    // `under` and its descendants called `name`.
    static void Named(const std::string& name, GameObject& under, std::vector<GameObject*>& found) {
        if (under.name() == name) found.push_back(&under);
        for (int i = 0; i < under.transform().childCount(); ++i) Named(name, under.transform().GetChild(i).gameObject(), found);
    }
};

TEST_F(BattleLookTest, TheWholeFieldIsInViewAndEverySpawnPlaceHasAPortal) {
    std::vector<GameObject*> found;
    for (GameObject* root : engine.roots()) Named("Portal", *root, found);
    std::vector<glm::vec3> portals;
    for (GameObject* portal : found) portals.push_back(portal->transform().position());
    auto nearestPortal = [&](glm::vec3 at) {
        float best = std::numeric_limits<float>::max();
        for (glm::vec3 p : portals) best = std::min(best, glm::distance(p, at));
        return best;
    };
    std::vector<glm::vec3> spawns;
    for (int x = -20; x < 20; ++x) spawns.insert(spawns.end(), {{x, 0, -20}, {x, 0, 20}});
    for (int z = -7; z < 20; ++z) spawns.insert(spawns.end(), {{18, 0, z}, {-18, 0, z}});
    // Above the shop bar along the bottom, below the level title and the waves panel under it.
    ASSERT_TRUE(UPickup::_Instance);
    const float barTop = RectTransform::Of(UPickup::_Instance->gameObject()).GetWorldCorners()[1].y;
    for (glm::vec3 at : spawns) {
        EXPECT_LT(nearestPortal(at), 3.0f) << at.x << "," << at.z << ": no portal where enemies appear";
        const glm::vec2 screen = OnScreen(at);
        EXPECT_TRUE(screen.x > 40 && screen.x < 1240 && screen.y > barTop + 10 && screen.y < 585)
            << at.x << "," << at.z << " is seen at " << screen.x << "," << screen.y << " over a bar up to " << barTop;
    }
}

TEST_F(BattleLookTest, TheCastlesBarStandsClearOfItsTowersAndShowsItsHitPoints) {
    GameObject* castle = GameObject::Find("My");
    ASSERT_NE(castle, nullptr);
    auto corners = RectTransform::Of(*GameObject::Find("My/HpCanvas")).GetWorldCorners();
    const float barBottom = std::min(OnScreen(corners[0]).y, OnScreen(corners[3]).y);
    std::vector<GameObject*> roofs;
    Named("Roof", *castle, roofs);
    ASSERT_EQ(roofs.size(), 4u);
    for (GameObject* roof : roofs) {
        const Transform& t = roof->transform();
        const glm::vec3 apex = t.position() + glm::vec3(0, t.lossyScale().y, 0);  // a cone stands 1 high
        EXPECT_GT(barBottom, OnScreen(apex).y + 5.0f) << "a roof reaches into the bar";
    }
    My& my = *castle->GetComponent<My>();
    Text& label = *GameObject::Find("My/HpCanvas/Hp")->GetComponent<Text>();
    EXPECT_EQ(label.text, CastleLook::HitPointsText(my.hp, my.totalHp));
    EXPECT_EQ(CastleLook::HitPointsText(4811.2f, 5050.0f), "4812 / 5050");
    EXPECT_EQ(CastleLook::HitPointsText(-30.0f, 5050.0f), "0 / 5050");
}

TEST_F(BattleLookTest, ABlowShakesAndReddensTheWallsForAMoment) {
    GameObject& model = *GameObject::Find("My/Model");
    auto& keep = *GameObject::Find("My/Model/Keep")->GetComponent<MeshRenderer>();
    const glm::vec4 stone = keep.sharedMaterial()->color();
    GameObject::Find("My")->GetComponent<My>()->TakeDamage(10.0f);
    engine.RunFrame(kFrame);
    engine.RunFrame(kFrame);
    EXPECT_NE(model.transform().localPosition(), glm::vec3(0.0f));
    EXPECT_GT(keep.sharedMaterial()->color().x - stone.x, 0.05f);
    for (int n = 0; n < 30; ++n) engine.RunFrame(kFrame);
    EXPECT_EQ(model.transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(keep.sharedMaterial()->color(), stone);
}

}  // namespace
