// The information panel's look at what a turret does: the range ring of the selected
// turret grows to the next level's range while the pointer is on the upgrade button,
// and the battle's numbers read as a player wants them.
#include <gtest/gtest.h>

#include "card_scene.h"
#include "names/Messages.h"
#include "platform/physics/CapsuleCollider.h"
#include "scenes/battle/TurretInsight.h"
#include "scenes/templates/TurretTemplates.h"
#include "turrets/TurretLevels.h"

namespace card_test {
namespace {

class TurretInsightTest : public CardScene {
protected:
    TurretTemplates templates = MakeTurretTemplates();

    // A real cannon of the game at `level` with its card on the first free cell.
    GameObject& Cannon(const std::string& name, int level) {
        PlayerPrefs::SetInt(name, level);
        GameObject& turret = Instantiate(templates[0], {0, 0, 0}, glm::quat(1, 0, 0, 0), gun);
        turret.SetName(name);
        turret.BroadcastMessage(messages::turret::SetName, name.substr(2));
        pickup->NOPickupWarehouse(turret, 0, 0);
        Frame();
        return turret;
    }
    GameObject& CardOf(int cell) { return *CardIn(CellSlot(cell)); }
    // The ring's radius as laid out on the ground around the turret.
    static float RingRadius(GameObject& turret) {
        const Transform& line = turret.transform().Find(std::string(kRangeRingName) + "/Line")->GetChild(0);
        const glm::vec3 at = line.position() - turret.transform().position();
        return glm::length(glm::vec2(at.x, at.z));
    }
    static float RangeAt(int level) { return turret_levels::RowOf(1, level)->AttackRange; }
    GameObject& UpgradeButton() { return *Reinforce(widgets::reinforce::kUpgradeIn); }
};

TEST_F(TurretInsightTest, TheRingGrowsToTheNextLevelsRangeWhileThePointerIsOnTheUpgradeButton) {
    ASSERT_NE(RangeAt(3), RangeAt(4));
    GameObject& cannon = Cannon("T11", 3);
    Click(Child(CardOf(0), 0));
    Frame();
    EXPECT_NEAR(RingRadius(cannon), RangeAt(3), 1e-3f);

    MoveTo(Centre(*Reinforce(widgets::reinforce::kUpgradePriceIn)));  // on a part of the button
    Frame();
    EXPECT_NEAR(RingRadius(cannon), RangeAt(4), 1e-3f);
    EXPECT_NEAR(cannon.GetComponent<CapsuleCollider>()->radius(), RangeAt(3), 1e-3f)
        << "the turret's range is untouched";

    MoveTo(Centre(*Reinforce(widgets::reinforce::kSellIn)));
    Frame();
    EXPECT_NEAR(RingRadius(cannon), RangeAt(3), 1e-3f);

    // Upgraded while the pointer stays on the button: the ring shows the level after.
    PlayerPrefs::SetInt("Coin", 100000);
    Click(UpgradeButton());
    Frame();
    EXPECT_NEAR(RingRadius(cannon), RangeAt(5), 1e-3f);
    EXPECT_NEAR(cannon.GetComponent<CapsuleCollider>()->radius(), RangeAt(4), 1e-3f);

    // Closed with Escape while the pointer is still there: the preview ends with the panel.
    engine.input().BeginFrame();
    engine.input().PressKey(KeyCode::Escape);
    engine.input().ReleaseKey(KeyCode::Escape);
    engine.RunFrame(kDt);
    ASSERT_FALSE(ui->Reinforce->activeSelf());
    cannon.transform().Find(kRangeRingName)->gameObject().SetActive(true);
    Frame();
    EXPECT_NEAR(RingRadius(cannon), RangeAt(4), 1e-3f);
}

TEST_F(TurretInsightTest, ChoosingAnotherTurretEndsThePreviewOfTheFirst) {
    GameObject& first = Cannon("T11", 1);
    GameObject& second = Cannon("T12", 2);
    Click(Child(CardOf(0), 0));
    MoveTo(Centre(UpgradeButton()));
    Frame();
    ASSERT_NEAR(RingRadius(first), RangeAt(2), 1e-3f);
    pickup->OnClick(second, 0, CardOf(1));  // the pointer stays on the button
    Frame();
    EXPECT_NEAR(RingRadius(second), RangeAt(3), 1e-3f);
    first.transform().Find(kRangeRingName)->gameObject().SetActive(true);
    Frame();
    EXPECT_NEAR(RingRadius(first), RangeAt(1), 1e-3f) << "the first turret's ring is back to its range";
}

TEST_F(TurretInsightTest, AtTheLastLevelTheRingStays) {
    const int last = turret_levels::LastLevel(DataCtrl::Instance().dicTowerCsvData);
    GameObject& cannon = Cannon("T11", last);
    EXPECT_EQ(TurretInsight::NextLevelRange(cannon), 0.0f);
    Click(Child(CardOf(0), 0));
    MoveTo(Centre(UpgradeButton()));
    Frame();
    EXPECT_NEAR(RingRadius(cannon), RangeAt(last), 1e-3f);
}

TEST(StatAmount, ReadsShortAtEverySize) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    for (const Case& c : {Case{0, 0, "0"}, Case{9999.4, 0, "9999"}, Case{26.44, 1, "26.4"}, Case{12345, 0, "12.3k"},
                          Case{456789, 1, "457k"}, Case{3.2e6, 0, "3.2M"}, Case{7.5e12, 0, "7500G"}})
        EXPECT_EQ(StatAmount(c.value, c.decimals), c.text) << c.value;
}

}  // namespace
}  // namespace card_test
