// Buttons with a price in the battle: while the purse (coins, or energy for a spell) does
// not cover the price the button shows, its face is dimmed and its price red, from the
// frame the purse falls short to the frame it is covered again; a press still gets its
// refusal and changes nothing; an item with no price left never looks unavailable.
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "cannon_battle.h"
#include "names/PurchaseWidgets.h"
#include "names/ReinforceWidgets.h"
#include "names/SpellBarWidgets.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "spells/Magic1.h"
#include "spells/MagicTips.h"
#include "turrets/TurretLevels.h"
#include "ui/PriceLook.h"
#include "ui/UPickup.h"

namespace upgrade_test {
namespace {

namespace castle = widgets::main_menu::castle;
namespace spells = widgets::main_menu::spells;
using widgets::Under;

// Where a priced button shows.
enum class Screen { Purchase, TurretPanel, CastlePage, SpellPage, SpellBar };
// Where its refusal is told: the message panel or the spells' tip line.
enum class Told { Message, Tip };

struct PricedButton {
    std::string path;
    std::string priceIn;  // its price text, below the button
    prefs::IntKey purse;
    Screen screen;
    Told told;
    const char* refusal;
};

// The cannon's last level in the shipped table.
constexpr int kTopCannon = 100;
const std::string kUpgrade{widgets::reinforce::kUpgradePath};
const std::string kTierButton = Under(castle::kBoxPath, castle::kTierUpgradeIn);
std::string RowBuy(std::string_view row) { return Under(castle::kBoxPath, castle::RowBuyIn(row)); }

std::vector<PricedButton> AllPricedButtons() {
    const std::string price{widgets::main_menu::kPrice};
    std::vector<PricedButton> buttons;
    for (int kind = 1; kind <= 6; ++kind)
        buttons.push_back(
            {widgets::purchase::BuyPath(kind), price, prefs::Coin, Screen::Purchase, Told::Message, "金币不足"});
    buttons.push_back({kUpgrade, price, prefs::Coin, Screen::TurretPanel, Told::Message, "金币不足"});
    buttons.push_back({kTierButton, price, prefs::Coin, Screen::CastlePage, Told::Message, "Short Coins"});
    for (std::string_view row : {castle::kHitPointsRow, castle::kSlotsRow, castle::kEnergyRow})
        buttons.push_back({RowBuy(row), price, prefs::Coin, Screen::CastlePage, Told::Message, "Short Coins"});
    for (int card = 1; card <= 4; ++card)
        buttons.push_back(
            {spells::CardBuyPath(card), price, prefs::Coin, Screen::SpellPage, Told::Message, "Short Coins"});
    for (int spell = 1; spell <= 4; ++spell)
        buttons.push_back({widgets::spell_bar::ButtonPath(spell), std::string(widgets::spell_bar::kExpendIn),
                           prefs::Energy, Screen::SpellBar, Told::Tip, "MP Low"});
    return buttons;
}

class AffordabilityTest : public CannonBattle {
protected:
    void Show(Screen screen) {
        switch (screen) {
            case Screen::Purchase:
                return Click(widgets::shop_bar::CellSlotPath(1));
            case Screen::TurretPanel:
                return Click(kCannonBadge);
            case Screen::CastlePage:
                return OpenTab(widgets::main_menu::kCastleTab);
            case Screen::SpellPage:
                return OpenTab(widgets::main_menu::kSpellsTab);
            case Screen::SpellBar:
                return;
        }
    }
    static Image& Face(const PricedButton& button) {
        return find_widget::Part<Image>(find_widget::Widget(button.path));
    }
    static Text& Price(const PricedButton& button) {
        return find_widget::Part<Text>(find_widget::WidgetIn(find_widget::Widget(button.path), button.priceIn));
    }
    static PriceLook& Look(std::string_view path) { return find_widget::Part<PriceLook>(find_widget::Widget(path)); }
    // The price the button shows.
    static int ShownPrice(const PricedButton& button) {
        const std::string& text = Price(button).text;
        int price = -1;
        std::from_chars(text.data(), text.data() + text.size(), price);
        return price;
    }
    std::string Refusal(Told told) const {
        if (told == Told::Message) return Message();
        // The tip line shows its text while it is enabled.
        MagicTips* tips = MagicTips::_Instance.get();
        Text* tip = tips ? tips->GetComponent<Text>() : nullptr;
        return tip && tip->isActiveAndEnabled() ? tip->text : "";
    }
};

TEST_F(AffordabilityTest, AButtonLooksUnavailableFromTheFrameThePurseFallsShortToTheFrameItIsCovered) {
    for (const PricedButton& button : AllPricedButtons()) {
        SCOPED_TRACE(button.path);
        OpenWithCannon(1);
        Show(button.screen);
        const int price = ShownPrice(button);
        ASSERT_GT(price, 0);

        button.purse.Set(price);
        Frame();
        const glm::vec4 face = Face(button).color;
        const glm::vec4 ink = Price(button).color;
        EXPECT_FALSE(Look(button.path).Dimmed());

        button.purse.Set(price - 1);
        Frame();
        EXPECT_EQ(Face(button).color, face * PriceLook::kDimFace);
        EXPECT_EQ(Price(button).color, Look(button.path).shortColor);
        EXPECT_NE(Price(button).color, ink);

        button.purse.Set(price);
        Frame();
        EXPECT_EQ(Face(button).color, face);
        EXPECT_EQ(Price(button).color, ink);
    }
}

TEST_F(AffordabilityTest, ADimButtonStillGivesItsRefusalAndChangesNothing) {
    for (const PricedButton& button : AllPricedButtons()) {
        SCOPED_TRACE(button.path);
        OpenWithCannon(1);
        Show(button.screen);
        const int price = ShownPrice(button);
        button.purse.Set(price - 1);
        Frame();
        ASSERT_TRUE(Look(button.path).Dimmed());
        Click(button.path);
        EXPECT_EQ(Refusal(button.told), button.refusal);
        EXPECT_EQ(button.purse.Get(), price - 1);
        EXPECT_EQ(ShownPrice(button), price);
        EXPECT_TRUE(Look(button.path).Dimmed());
    }
    EXPECT_EQ(PlayerPrefs::GetInt(prefs::TurretKeys::Of(1, 0).level), 1);
}

// The look follows the purse in the frame of the click that spends it, and the spell's
// cooldown keeps its own look while the energy comes and goes.
TEST_F(AffordabilityTest, SpendingDimsTheButtonInTheFrameOfTheClick) {
    OpenWithCannon(1, {{"Coin", 6000 + 7000}});
    OpenTab(widgets::main_menu::kCastleTab);
    const std::string hitPoints = RowBuy(castle::kHitPointsRow);
    Click(hitPoints);  // pays 6000 at level 10; level 11 asks 6500, which the 7000 left still cover
    EXPECT_FALSE(Look(hitPoints).Dimmed());
    Click(hitPoints);
    EXPECT_EQ(prefs::Coin.Get(), 500);
    EXPECT_TRUE(Look(hitPoints).Dimmed()) << "in the frame of the purchase";

    const std::string boost = widgets::spell_bar::ButtonPath(1);
    ui->ShowMP("");
    prefs::Energy.Set(static_cast<int>(Magic1::_Instance->Expend));
    Frame();
    ASSERT_FALSE(Look(boost).Dimmed());
    Click(boost);
    EXPECT_EQ(prefs::Energy.Get(), 0);
    EXPECT_TRUE(Look(boost).Dimmed());
    Image& cooldown =
        find_widget::Part<Image>(find_widget::WidgetIn(find_widget::Widget(boost), widgets::spell_bar::kMask));
    EXPECT_GT(cooldown.fillAmount(), 0.0f);
    prefs::Energy.Set(200);
    Frame();
    EXPECT_FALSE(Look(boost).Dimmed());
    EXPECT_GT(cooldown.fillAmount(), 0.0f) << "the cooldown shows on";
    EXPECT_EQ(Magic1::_Instance->CD_Trigger, true);
}

// With nothing left to buy the button keeps its look, however few the coins.
TEST_F(AffordabilityTest, AMaxedItemNeverLooksUnavailable) {
    struct Case {
        StoreValues store;
        Screen screen;
        std::string path;
    };
    const std::vector<Case> cases{
        {{{"BigCB", 5}}, Screen::CastlePage, kTierButton},
        {{{"TurretNums", 16}}, Screen::CastlePage, RowBuy(castle::kSlotsRow)},
        {{}, Screen::TurretPanel, kUpgrade},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        OpenWithCannon(kTopCannon, c.store);
        ASSERT_TRUE(turret_levels::AtLastLevel(1, kTopCannon));
        prefs::Coin.Set(0);
        Show(c.screen);
        Frame();
        EXPECT_FALSE(Look(c.path).Dimmed());
        EXPECT_EQ(Look(c.path).Unaffordable(), false);
    }
}

}  // namespace
}  // namespace upgrade_test
