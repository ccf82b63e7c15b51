// The main menu's tabs and the ways the battle screen's panels close: the menu only
// through ShowMP, the purchase and message panels also on a click outside them, and
// Escape acting as the close control of the top-most open panel.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "names/EndPanelWidgets.h"
#include "names/PurchaseWidgets.h"
#include "names/ReinforceWidgets.h"
#include "names/ShopBarWidgets.h"
#include "platform/Time.h"
#include "platform/ui/Toggle.h"
#include "scenes/panels/PanelClosing.h"
#include "turrets/TurretLevels.h"
#include "ui/UPickup.h"
#include "upgrade_scene.h"

namespace upgrade_test {
namespace {

namespace main_menu = widgets::main_menu;
using widgets::Under;

// Each test starts from a freshly opened battle and drives it by clicks, Escape or ShowMP. The
// helpers below only read the state that results, so a test can call them at any point without
// changing what it checks.
class MenuAndClosingTest : public UpgradeScene {
protected:
    // With no coins a press on a buy button is refused, which is how the Escape test gets a
    // message panel on top of the purchase panel.
    MenuAndClosingTest() { Open({{"Coin", 0}}); }
    // An unset reference counts as closed. activeSelf reads the panel's own flag, so a hidden
    // parent does not make it false.
    static bool Shown(const ObjectRef& panel) { return panel && panel->activeSelf(); }
    bool FieldHasAttention() const { return AndroidTouch::_Instance->UIBool; }
    // A page that is not found below the menu also counts as hidden, so a wrong name shows up only
    // where a test expects true.
    bool PageShown(std::string_view page) const {
        Transform* found = ui->Main->transform().Find(page);
        return found && found->gameObject().activeSelf();
    }
    // A part of the tile of turret kind 1..6 on the turrets page.
    static std::string Tile(int kind, std::string_view part) {
        const std::string box = Under(main_menu::PagePath(main_menu::kTurretsPage), main_menu::kBox);
        return Under(Under(box, main_menu::turrets::KindName(kind)), part);
    }
    // Cell slots count from 0 here; the tests that open the purchase panel click slot 1 instead.
    static std::string FirstCellBadge() {
        return widgets::card::BadgeInSlot(widgets::shop_bar::CellSlotPath(0), 1);
    }
};

// The order matters: the first opening must come before any tab is chosen to show the castle
// default, and the last one relies on the spells tab being open when the menu closed.
TEST_F(MenuAndClosingTest, TheMenuButtonOpensTheMenuOnTheCastleTabThenWhereThePlayerLeftIt) {
    Click(widgets::canvas::kMenuButtonPath);
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(ui->OpenTab(), main_menu::kCastleTab);
    EXPECT_FALSE(FieldHasAttention());
    Click(main_menu::kSpellsTabPath);
    EXPECT_EQ(ui->OpenTab(), main_menu::kSpellsTab);
    EXPECT_TRUE(PageShown(main_menu::kSpellsPage));
    EXPECT_FALSE(PageShown(main_menu::kCastlePage));
    Click(main_menu::kSpellsTabPath);
    EXPECT_EQ(ui->OpenTab(), main_menu::kSpellsTab) << "a click on the open tab keeps it open";
    EXPECT_TRUE(PageShown(main_menu::kSpellsPage));
    Click(main_menu::PageClosePath(main_menu::kSpellsPage));
    EXPECT_FALSE(MenuShown());
    // A closed menu reports an empty tab name, yet the choice is remembered, as the reopening
    // below shows.
    EXPECT_EQ(ui->OpenTab(), "");
    EXPECT_TRUE(FieldHasAttention());
    Click(widgets::canvas::kMenuButtonPath);
    EXPECT_EQ(ui->OpenTab(), main_menu::kSpellsTab);
}

TEST_F(MenuAndClosingTest, ShowMPOpensOnItsTabAndASecondCallClosesInsteadOfSwitching) {
    ui->ShowMP(main_menu::kTurretsTab);
    EXPECT_EQ(ui->OpenTab(), main_menu::kTurretsTab);
    EXPECT_TRUE(PageShown(main_menu::kTurretsPage));
    EXPECT_FALSE(PageShown(main_menu::kCastlePage));
    // While the menu is open the call closes it, whichever tab it names; the next call finds it
    // closed and opens the tab it is given.
    ui->ShowMP(main_menu::kSpellsTab);
    EXPECT_FALSE(MenuShown());
    EXPECT_TRUE(FieldHasAttention());
    ui->ShowMP(main_menu::kCastleTab);
    EXPECT_EQ(ui->OpenTab(), main_menu::kCastleTab);
    EXPECT_TRUE(PageShown(main_menu::kCastlePage));
    EXPECT_FALSE(PageShown(main_menu::kTurretsPage));
}

TEST_F(MenuAndClosingTest, AClickOutsideTheMenuLeavesItOpen) {
    Click(widgets::canvas::kMenuButtonPath);
    ClickAt({20, 20});
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(prefs::Coin.Get(), 0);
}

// A number of the turret tiles as printf's "%g" or "%.1f" writes it.
std::string Printed(const char* format, double value) {
    std::array<char, 48> text{};
    // snprintf cuts the text to 47 characters plus the ending zero, so the array always holds a
    // valid string. "%g" drops trailing zeros: 20.0 becomes "20".
    std::snprintf(text.data(), text.size(), format, value);
    return text.data();
}

TEST_F(MenuAndClosingTest, TheTurretsTabShowsEachKindFromItsTableAndTheOwnedCount) {
    // The owned turrets of a kind are ids joined by a bar, so "1|2" counts as two, while kind 1
    // has no ids and shows 0.
    PlayerPrefs::SetString("T3", "1|2");
    OpenTab(main_menu::kTurretsTab);
    EXPECT_EQ(TextAt(Tile(3, "Owned")), "Owned: 2");
    EXPECT_EQ(TextAt(Tile(1, "Owned")), "Owned: 0");
    for (int kind : {1, 6}) {
        SCOPED_TRACE(kind);
        const std::optional<TurretLevelRow2> row = turret_levels::RowOf(kind, 1);
        // RowOf may return nothing; stopping here keeps the dereferences below valid.
        ASSERT_TRUE(row);
        EXPECT_EQ(TextAt(Tile(kind, "Describe")), row->Describe);
        EXPECT_EQ(TextAt(Tile(kind, "Damage")), "Damage " + Printed("%g", row->Attack));
        // The table holds shots per hundred seconds: 150 gives "1.5 shots/s". Dividing by 100.0
        // keeps the fraction.
        EXPECT_EQ(TextAt(Tile(kind, "FireRate")), Printed("%.1f", row->AttackSpeed / 100.0) + " shots/s");
        EXPECT_EQ(TextAt(Tile(kind, "Range")), "Range " + Printed("%g", row->AttackRange));
    }
    EXPECT_EQ(TextAt(Tile(2, main_menu::kPrice)), "400") << "the purchase panel's price";
}

TEST_F(MenuAndClosingTest, ThePurchasePanelClosesOnAClickOutsideItsBoxButNotInsideIt) {
    Click(widgets::shop_bar::CellSlotPath(1));
    ASSERT_TRUE(Shown(ui->Purchase));
    Click(Under(widgets::purchase::kBoxPath, "Title"));
    EXPECT_TRUE(Shown(ui->Purchase));
    ClickAt({640, 60});
    EXPECT_FALSE(Shown(ui->Purchase));
}

// Purchase panel, then its refusal on the message panel over it: Escape closes the
// message first, then the purchase panel, then does nothing.
TEST_F(MenuAndClosingTest, EscapeClosesTheTopMostOpenPanelFirst) {
    Click(widgets::shop_bar::CellSlotPath(1));
    Click(widgets::purchase::BuyPath(1));
    // The refusal must be up before the first Escape, or that press would close the purchase panel
    // and the checks after it would mean nothing.
    ASSERT_EQ(Message(), "金币不足");
    Escape();
    EXPECT_EQ(Message(), "");
    EXPECT_TRUE(Shown(ui->Purchase));
    Escape();
    EXPECT_FALSE(Shown(ui->Purchase));
    // With no panel left, a further Escape must not open the menu either.
    Escape();
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(UPickup::OpenPanel(), "");
}

TEST_F(MenuAndClosingTest, EscapeClosesTheMenuThroughShowMPAndGivesTheFieldBack) {
    OpenTab(main_menu::kTurretsTab);
    Escape();
    EXPECT_FALSE(MenuShown());
    EXPECT_TRUE(FieldHasAttention());
}

TEST_F(MenuAndClosingTest, EscapeAnswersTheSaleQuestionBeforeClosingTheInformationPanel) {
    PlayerPrefs::SetString("T1", "1");
    PlayerPrefs::SetInt("T1Name", 1);
    // The stored turret must be written before the reload, since the card clicked next comes from
    // it.
    Reload();
    Click(FirstCellBadge());
    Click(widgets::reinforce::kSellPath);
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
    // Hidden again so that the second Escape meets the win panel alone.
    ui->Over->SetActive(false);
    GameObject* win = PartOf(ObjectRef(&ui->gameObject()), widgets::win::kPanel);
    ASSERT_NE(win, nullptr);
    win->SetActive(true);
    Escape();
    EXPECT_TRUE(win->activeSelf());
}

}  // namespace
}  // namespace upgrade_test
