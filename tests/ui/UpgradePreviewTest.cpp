// The turret information panel's preview of an upgrade, from the shipped cannon table:
// damage, fire rate and range now and after an arrow at the next level, the fire rate
// also in shots a second as the Upgrades menu writes it, and no arrows at the top level.
#include <gtest/gtest.h>

#include <string>

#include "cannon_battle.h"
#include "names/ReinforceWidgets.h"

namespace upgrade_test {
namespace {

namespace reinforce = widgets::reinforce;

struct Preview {
    std::string nextLevel, attack, attackNext, attackSpeed, attackSpeedNext, shots, shotsNext, range, rangeNext;
};

class UpgradePreviewTest : public CannonBattle {
protected:
    std::string Shown(std::string_view part) const { return TextOf(PartOf(ui->Reinforce, part), part); }
    Preview ShownPreview() const {
        return {Shown(reinforce::kNextLevelIn),   Shown(reinforce::kAttackIn),          Shown(reinforce::kAttackNextIn),
                Shown(reinforce::kAttackSpeedIn), Shown(reinforce::kAttackSpeedNextIn), Shown(reinforce::kShotsIn),
                Shown(reinforce::kShotsNextIn),   Shown(reinforce::kRangeIn),           Shown(reinforce::kRangeNextIn)};
    }
    static void ExpectPreview(const Preview& shown, const Preview& expected) {
        EXPECT_EQ(shown.nextLevel, expected.nextLevel);
        EXPECT_EQ(shown.attack, expected.attack);
        EXPECT_EQ(shown.attackNext, expected.attackNext);
        EXPECT_EQ(shown.attackSpeed, expected.attackSpeed);
        EXPECT_EQ(shown.attackSpeedNext, expected.attackSpeedNext);
        EXPECT_EQ(shown.shots, expected.shots);
        EXPECT_EQ(shown.shotsNext, expected.shotsNext);
        EXPECT_EQ(shown.range, expected.range);
        EXPECT_EQ(shown.rangeNext, expected.rangeNext);
    }
};

// Cannon rows 1, 2 and 3: attack 90, 104, 118; AttackSpeed 100, 101, 102; range 12, 12.1, 12.2.
TEST_F(UpgradePreviewTest, AFirstLevelCannonShowsItsSecondLevelAndMovesOnWithTheUpgrade) {
    OpenWithCannon(1, {{"Coin", 100}});
    Click(kCannonBadge);
    ExpectPreview(ShownPreview(),
                  {"Next: Lv 2", "90", "→ 104", "100", "→ 101", "1.0 shots/s", "→ 1.0 shots/s", "12", "→ 12.1"});
    Click(reinforce::kUpgradePath);
    ASSERT_EQ(prefs::Coin.Get(), 0);
    ExpectPreview(ShownPreview(),
                  {"Next: Lv 3", "104", "→ 118", "101", "→ 102", "1.0 shots/s", "→ 1.0 shots/s", "12.1", "→ 12.2"});
}

// The last cannon row, 100: attack 3239, AttackSpeed 199 (1.99 shots a second), range 21.9.
TEST_F(UpgradePreviewTest, AtTheTopLevelThePanelSaysSoAndShowsNoArrows) {
    OpenWithCannon(100);
    Click(kCannonBadge);
    ExpectPreview(ShownPreview(), {"Top level", "3239", "", "199", "", "2.0 shots/s", "", "21.9", ""});
}

TEST_F(UpgradePreviewTest, TheShotsBesideTheFireRateReadAsTheUpgradesMenuWritesThem) {
    OpenWithCannon(1);
    Click(kCannonBadge);
    OpenTab(widgets::main_menu::kTurretsTab);
    const std::string menuRate =
        TextAt(widgets::Under(widgets::main_menu::PagePath(widgets::main_menu::kTurretsPage),
                              "Box/" + widgets::main_menu::turrets::KindName(1) + "/FireRate"));
    EXPECT_EQ(menuRate, "1.0 shots/s");
    EXPECT_EQ(Shown(reinforce::kShotsIn), menuRate);
}

}  // namespace
}  // namespace upgrade_test
