// Damage numbers draw under everything else on the screen: the battle's panels and the
// tutorial's pages and cards. Checked on the draw order the renderer uses, in the two
// scenes as the game builds them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/EnemyManager.h"
#include "enemies/DamageNumberLayer.h"
#include "enemies/EnemyBase.h"
#include "names/Messages.h"
#include "names/ShopBarWidgets.h"
#include "names/TutorialWidgets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "progress/PrefKeys.h"
#include "scenes/GameContent.h"
#include "ui/AndroidTouch.h"
#include "ui/UIManager.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class DamageNumberLayerTest : public ::testing::Test {
protected:
    Engine engine{EngineSettings{.seed = 3, .dataDir = GATEHOLD_DATA_DIR}};

    DamageNumberLayerTest() {
        engine.log().SetEcho(false);
        engine.SetScreenSize(1280, 720);
        RegisterGameContent(engine);
    }

    void Load(const char* scene) {
        ASSERT_TRUE(engine.LoadSceneNow(scene));
        engine.RunFrame(kDt);
    }
    // A hit on an enemy of the scene's spawner, with the field's attention, as a hit
    // in the fight; returns the number it showed.
    const Text* HitAnEnemy() {
        EnemyManager& spawner = *EnemyManager::_Instance.get();
        GameObject& enemy =
            Instantiate(spawner.GameArr[0], glm::vec3(0.0f, 0.0f, 12.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                        &spawner.gameObject());
        enemy.BroadcastMessage(messages::enemy::SetProperty, 1.0f);
        engine.RunFrame(kDt);
        AndroidTouch::_Instance->UIBool = true;
        enemy.SendMessage(messages::enemy::TakeDamage, 1);
        const Transform& layer = DamageNumberLayer::Of(GameObject::Find(widgets::kCanvas))->layer->transform();
        return layer.childCount() == 1 ? layer.GetChild(0).gameObject().GetComponent<Text>() : nullptr;
    }
    // The names of what the screen draws before `number`, back to front.
    static std::vector<std::string> DrawnBefore(const Graphic* number) {
        std::vector<std::string> before;
        for (Canvas* canvas : Canvas::OverlayCanvasesInDrawOrder())
            for (Graphic* graphic : canvas->GraphicsInDrawOrder()) {
                if (graphic == number) return before;
                before.push_back(graphic->gameObject().name());
            }
        ADD_FAILURE() << "the number is not drawn";
        return before;
    }
};

TEST_F(DamageNumberLayerTest, NumbersDrawUnderTheOpenPurchasePanel) {
    prefs::Init.Set(prefs::kInitNormal);
    prefs::greenhand.Set(1);
    Load("Game");
    UIManager& ui = *UIManager::_Instance.get();
    ui.ShowBuyTaUI(*GameObject::Find(widgets::shop_bar::CellSlotPath(1)));
    ASSERT_TRUE(ui.Purchase && ui.Purchase->activeInHierarchy());
    const Text* number = HitAnEnemy();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(DrawnBefore(number), std::vector<std::string>{});
}

TEST_F(DamageNumberLayerTest, NumbersDrawUnderTheTutorialsPagesAndCards) {
    Load("GreenHand");
    ASSERT_TRUE(GameObject::Find(widgets::tutorial::kCanvas)->activeInHierarchy());
    const Text* number = HitAnEnemy();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(DrawnBefore(number), std::vector<std::string>{});
}

}  // namespace
