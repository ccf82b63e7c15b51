// The battle scene as the game builds it, with a table that cannot be loaded: every
// control that would spend coins or raise a level is refused with the table error,
// and the battle plays no level (its title names the fault), so the store keeps what
// it held.
#include <string>

#include "../ui/upgrade_scene.h"
#include "battle/EnemyManager.h"

namespace {

using upgrade_test::StoreValues;
namespace main_menu = widgets::main_menu;
namespace castle = widgets::main_menu::castle;

class HeldBattleSceneTest : public upgrade_test::UpgradeScene {
protected:
    // A player rich enough for every row, every card and the first castle tier.
    const StoreValues player = {{"Coin", 1000000}, {"TurretNums", 7}, {"MyHPLV", 10}, {"MFLV", 10}, {"Leve", 43}};

    std::string Store() {
        std::string out;
        for (const char* key : {"Coin", "TurretNums", "MyHPLV", "MyHP", "MFLV", "MFLVNum", "BigCB", "Magic1LV",
                                "Magic2LV", "Magic3LV", "Magic4LV", "Leve", "Energy"})
            out += std::string(key) + "=" + std::to_string(PlayerPrefs::GetInt(key, -1)) + " ";
        return out;
    }
};

TEST_F(HeldBattleSceneTest, EveryPurchaseIsRefusedWithTheTableErrorAndNoLevelIsPlayed) {
    engine.resources().SetText("Cfg/Tower", "a,b\nIndex,LV\n1,one\n");
    Open(player);
    EXPECT_EQ(Message().rfind("Cfg/Tower, line 3", 0), 0u) << "shown as the battle opens: " << Message();
    const std::string before = Store();
    struct Control {
        std::string_view tab;
        std::string button;
    };
    auto castleButton = [](std::string_view inBox) { return widgets::Under(castle::kBoxPath, inBox); };
    for (const Control& control : {
             Control{main_menu::kCastleTab, castleButton(castle::RowBuyIn(castle::kHitPointsRow))},
             Control{main_menu::kCastleTab, castleButton(castle::RowBuyIn(castle::kEnergyRow))},
             Control{main_menu::kCastleTab, castleButton(castle::RowBuyIn(castle::kSlotsRow))},
             Control{main_menu::kCastleTab, castleButton(castle::kTierUpgradeIn)},
             Control{main_menu::kSpellsTab, main_menu::spells::CardBuyPath(1)},
             Control{main_menu::kSpellsTab, main_menu::spells::CardBuyPath(3)},
         }) {
        const std::string& button = control.button;
        if (!Message().empty()) ClickAt({640, 360});  // a press closes the message, as a player would
        OpenTab(control.tab);
        Click(button);
        EXPECT_EQ(Store(), before) << button;
        EXPECT_EQ(Message().rfind("Cfg/Tower, line 3", 0), 0u) << button << ": " << Message();
    }
    Escape();
    Frame(600);  // ten seconds of a level that is never entered
    EXPECT_EQ(Store(), before);
    EXPECT_EQ(EnemyManager::_Instance->WavesReleased(), 0);
    Text* title = EnemyManager::_Instance->EnemyText.get();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text.rfind("Cfg/Tower, line 3", 0), 0u) << "the level's title says why: " << title->text;
}

}  // namespace
