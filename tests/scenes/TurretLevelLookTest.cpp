// A turret's model shows its level: a band from level 10, banners from 20, a gem from
// 30, on every kind, following the level as it changes in the battle.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "battle_screen.h"
#include "battle/GameManager.h"
#include "names/ReinforceWidgets.h"
#include "names/ShopBarWidgets.h"
#include "ui/UPickup.h"

namespace {

namespace bar = widgets::shop_bar;

// The marks of the three steps, lowest first.
constexpr std::array<const char*, 3> kMarks = {"Band", "Banners", "Gem"};

class TurretLevelLookTest : public battle_screen::BattleScreen {
protected:
    // One turret of each kind, "T<kind>1", at the given levels; their cards lie on
    // cells 0 to 5 unless `inWarehouse` names one.
    void OpenWithLevels(const std::array<int, 6>& levels, const std::string& inWarehouse = "") {
        for (int kind = 1; kind <= 6; ++kind) {
            const std::string prefix = "T" + std::to_string(kind);
            PlayerPrefs::SetString(prefix, "1");
            PlayerPrefs::SetInt(prefix + "Name", 1);
            PlayerPrefs::SetInt(prefix + "1", levels[static_cast<size_t>(kind - 1)]);
        }
        if (!inWarehouse.empty()) PlayerPrefs::SetInt("Warehouse" + inWarehouse, 2);
        Open({{"Coin", 1000000}, {"TurretNums", 8}});
    }
    // A turret under the turret container, stored (inactive) or not.
    static GameObject& Turret(const std::string& name) {
        Transform* turret = GameManager::_Instance->Gun->transform().Find(name);
        if (!turret) throw std::runtime_error("no turret " + name);
        return turret->gameObject();
    }
    // Which of the three marks the turret's model shows, as "band banners gem" with a
    // dash for each hidden one.
    static std::string MarksShown(GameObject& turret) {
        std::string shown;
        for (const char* mark : kMarks) {
            Transform* part = turret.transform().Find(std::string("Model/LevelMarks/") + mark);
            if (!part) return std::string("no mark ") + mark;
            shown += shown.empty() ? "" : " ";
            shown += part->gameObject().activeSelf() ? mark : "-";
        }
        return shown;
    }
    void UpgradeThroughThePanel(const std::string& badgePath) {
        Click(badgePath);
        Click(widgets::reinforce::kUpgradePath);
        Escape();
        Frame();
    }
};

TEST_F(TurretLevelLookTest, EveryKindShowsTheMarksOfTheStepsItsLevelReached) {
    OpenWithLevels({9, 10, 19, 20, 30, 101});
    EXPECT_EQ(MarksShown(Turret("T11")), "- - -");
    EXPECT_EQ(MarksShown(Turret("T21")), "Band - -");
    EXPECT_EQ(MarksShown(Turret("T31")), "Band - -");
    EXPECT_EQ(MarksShown(Turret("T41")), "Band Banners -");
    EXPECT_EQ(MarksShown(Turret("T51")), "Band Banners Gem");
    EXPECT_EQ(MarksShown(Turret("T61")), "Band Banners Gem");
}

TEST_F(TurretLevelLookTest, TheMarksFollowAnUpgradeATestKeyAndASale) {
    OpenWithLevels({9, 19, 1, 1, 29, 1});
    UpgradeThroughThePanel(widgets::card::BadgeInSlot(bar::CellSlotPath(0), 1));
    ASSERT_EQ(PlayerPrefs::GetInt("T11", 0), 10);
    EXPECT_EQ(MarksShown(Turret("T11")), "Band - -") << "upgraded in the panel";

    Key(KeyCode::X);  // upgrades every mortar
    ASSERT_EQ(PlayerPrefs::GetInt("T21", 0), 20);
    EXPECT_EQ(MarksShown(Turret("T21")), "Band Banners -") << "upgraded by its test key";

    Key(KeyCode::Space);  // upgrades every cannon and lightning tower
    ASSERT_EQ(PlayerPrefs::GetInt("T51", 0), 30);
    EXPECT_EQ(MarksShown(Turret("T51")), "Band Banners Gem");

    Key(KeyCode::Z);  // sells them back to level 1
    EXPECT_EQ(MarksShown(Turret("T51")), "- - -") << "sold by its test key";
    EXPECT_EQ(MarksShown(Turret("T11")), "- - -");
}

TEST_F(TurretLevelLookTest, ATurretUpgradedInTheWarehouseShowsItsLevelWhenItComesOut) {
    OpenWithLevels({1, 1, 1, 1, 1, 9}, "T61");
    GameObject& ricochet = Turret("T61");
    ASSERT_FALSE(ricochet.activeSelf());
    UpgradeThroughThePanel(widgets::card::BadgeInSlot(bar::DepotSlotPath(0), 6));
    ASSERT_EQ(PlayerPrefs::GetInt("T61", 0), 10);
    ASSERT_FALSE(ricochet.activeSelf());

    const glm::vec2 from = *EventSystem::WidgetCenter(Find(bar::DepotSlotPath(0)));
    const glm::vec2 to = *EventSystem::WidgetCenter(Find(bar::CellSlotPath(5)));
    mouse.Press(from);
    for (int step = 1; step <= 6; ++step) mouse.Move(glm::mix(from, to, step / 6.0f));
    mouse.Release(to);  // the turret comes out in this frame, and is drawn at its end
    ASSERT_TRUE(ricochet.activeSelf());
    EXPECT_EQ(MarksShown(ricochet), "Band - -");
}

}  // namespace
