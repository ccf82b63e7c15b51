// The main menu's tabs and the ways the battle screen's panels close: the menu only
// through ShowMP, the purchase and message panels also on a click outside them, and
// Escape acting as the close control of the top-most open panel.
#include <gtest/gtest.h>

#include "names/ReinforceWidgets.h"
#include "platform/Time.h"
#include "platform/ui/Toggle.h"
#include "scenes/PanelClosing.h"
#include "ui/UPickup.h"
#include "upgrade_scene.h"

namespace upgrade_test {
namespace {

class MenuAndClosingTest : public UpgradeScene {
protected:
    MenuAndClosingTest() { Open({{"Coin", 0}}); }
    static bool Shown(const ObjectRef& panel) { return panel && panel->activeSelf(); }
    bool FieldHasAttention() const { return AndroidTouch::_Instance->UIBool; }
    bool PageShown(const char* page) const {
        Transform* found = ui->Main->transform().Find(page);
        return found && found->gameObject().activeSelf();
    }
};

TEST_F(MenuAndClosingTest, TheMenuButtonOpensTheMenuOnTheCastleTabThenWhereThePlayerLeftIt) {
    Click("Canvasui/MenuBtn");
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(ui->OpenTab(), "CB");
    EXPECT_FALSE(FieldHasAttention());
    Click("Canvasui/MainMenu/MF");
    EXPECT_EQ(ui->OpenTab(), "MF");
    EXPECT_TRUE(PageShown("Magic"));
    EXPECT_FALSE(PageShown("Castle"));
    Click("Canvasui/MainMenu/MF");
    EXPECT_EQ(ui->OpenTab(), "MF") << "a click on the open tab keeps it open";
    EXPECT_TRUE(PageShown("Magic"));
    Click("Canvasui/MainMenu/Magic/Close");
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(ui->OpenTab(), "");
    EXPECT_TRUE(FieldHasAttention());
    Click("Canvasui/MenuBtn");
    EXPECT_EQ(ui->OpenTab(), "MF");
}

TEST_F(MenuAndClosingTest, ShowMPOpensOnItsTabAndASecondCallClosesInsteadOfSwitching) {
    ui->ShowMP("FYT");
    EXPECT_EQ(ui->OpenTab(), "FYT");
    EXPECT_TRUE(PageShown("Turrets"));
    EXPECT_FALSE(PageShown("Castle"));
    ui->ShowMP("MF");
    EXPECT_FALSE(MenuShown());
    EXPECT_TRUE(FieldHasAttention());
    ui->ShowMP("CB");
    EXPECT_EQ(ui->OpenTab(), "CB");
    EXPECT_TRUE(PageShown("Castle"));
    EXPECT_FALSE(PageShown("Turrets"));
}

TEST_F(MenuAndClosingTest, AClickOutsideTheMenuLeavesItOpen) {
    Click("Canvasui/MenuBtn");
    ClickAt({20, 20});
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(prefs::Coin.Get(), 0);
}

TEST_F(MenuAndClosingTest, TheTurretsTabShowsEachKindFromItsTableAndTheOwnedCount) {
    PlayerPrefs::SetString("T3", "1|2");
    OpenTab("FYT");
    EXPECT_EQ(TextAt("Canvasui/MainMenu/Turrets/Box/Kind3/Owned"), "Owned: 2");
    EXPECT_EQ(TextAt("Canvasui/MainMenu/Turrets/Box/Kind1/Owned"), "Owned: 0");
    EXPECT_EQ(TextAt("Canvasui/MainMenu/Turrets/Box/Kind1/Damage"), "Damage 90") << "Tower.csv, level 1";
    EXPECT_EQ(TextAt("Canvasui/MainMenu/Turrets/Box/Kind1/FireRate"), "1.0 shots/s");
    EXPECT_EQ(TextAt("Canvasui/MainMenu/Turrets/Box/Kind1/Range"), "Range 12");
    EXPECT_EQ(TextAt("Canvasui/MainMenu/Turrets/Box/Kind2/Price"), "400");
}

TEST_F(MenuAndClosingTest, ThePurchasePanelClosesOnAClickOutsideItsBoxButNotInsideIt) {
    Click("Canvasui/ShopBar/Cells/Cell1/Slot");
    ASSERT_TRUE(Shown(ui->Purchase));
    Click("Canvasui/Purchase/Box/Title");
    EXPECT_TRUE(Shown(ui->Purchase));
    ClickAt({640, 60});
    EXPECT_FALSE(Shown(ui->Purchase));
}

// Purchase panel, then its refusal on the message panel over it: Escape closes the
// message first, then the purchase panel, then does nothing.
TEST_F(MenuAndClosingTest, EscapeClosesTheTopMostOpenPanelFirst) {
    Click("Canvasui/ShopBar/Cells/Cell1/Slot");
    Click("Canvasui/Purchase/Box/Buy1");
    ASSERT_EQ(Message(), "金币不足");
    Escape();
    EXPECT_EQ(Message(), "");
    EXPECT_TRUE(Shown(ui->Purchase));
    Escape();
    EXPECT_FALSE(Shown(ui->Purchase));
    Escape();
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(UPickup::OpenPanel(), "");
}

TEST_F(MenuAndClosingTest, EscapeClosesTheMenuThroughShowMPAndGivesTheFieldBack) {
    OpenTab("FYT");
    Escape();
    EXPECT_FALSE(MenuShown());
    EXPECT_TRUE(FieldHasAttention());
}

TEST_F(MenuAndClosingTest, EscapeAnswersTheSaleQuestionBeforeClosingTheInformationPanel) {
    PlayerPrefs::SetString("T1", "1");
    PlayerPrefs::SetInt("T1Name", 1);
    Reload();
    Click("Canvasui/ShopBar/Cells/Cell0/Slot/1/Btn");
    Click("Canvasui/Reinforce/Info/Content/Sell");
    GameObject& info = *ui->Reinforce;
    GameObject& question = *PartOf(ui->Reinforce, widgets::reinforce::kSellConfirm);
    ASSERT_TRUE(question.activeSelf());
    Escape();
    EXPECT_FALSE(question.activeSelf()) << "kept, as the cancel button does";
    EXPECT_TRUE(info.activeSelf());
    Escape();
    EXPECT_FALSE(info.activeSelf());
    EXPECT_EQ(prefs::InitClose.Get(), 1) << "through the panel's own close handler";
}

TEST_F(MenuAndClosingTest, EscapeLeavesTheEndOfBattlePanelsToTheirOwnButtons) {
    ui->Over->SetActive(true);
    Escape();
    EXPECT_TRUE(Shown(ui->Over));
    ui->Over->SetActive(false);
    GameObject* win = PartOf(ObjectRef(&ui->gameObject()), "Win");
    ASSERT_NE(win, nullptr);
    win->SetActive(true);
    Escape();
    EXPECT_TRUE(win->activeSelf());
}

}  // namespace
}  // namespace upgrade_test
