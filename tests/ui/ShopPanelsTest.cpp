// The slot click that opens the purchase panel, a purchase made from it, and the
// message panel that closes itself.
#include <gtest/gtest.h>

#include "card_scene.h"
#include "names/PurchaseWidgets.h"
#include "platform/Time.h"
#include "scenes/panels/PurchasePanel.h"

namespace card_test {
namespace {

namespace purchase = widgets::purchase;

// Clicks real slots and buttons of the card scene and checks which panel opens, what is paid and
// where the card lands. The T3 template is an empty object, enough for a purchase of kind 3 to
// have something to instantiate.
class ShopPanelsTest : public CardScene {
protected:
    ShopPanelsTest() {
        bootstrap->T3 = TemplateRef::Make("T3", [](GameObject&) {});
        Frame();
    }
    GameObject& Purchase() const { return *ui->Purchase; }
    GameObject& BuyButton(int kind) {
        return *Part(ui->Purchase, widgets::Under(purchase::kBox, purchase::BuyName(kind)));
    }
};

TEST_F(ShopPanelsTest, AFreeCellOrWarehouseSlotOpensThePurchaseForItselfALockedOneDoesNot) {
    Click(CellSlot(9));
    EXPECT_FALSE(Purchase().activeSelf()) << "locked";
    Click(CellSlot(1));
    EXPECT_TRUE(Purchase().activeSelf());
    EXPECT_EQ(UPickup::OpenPanel(), purchase::kPanel);
    // UIitem holds the clicked slot, which is how a purchase later knows where its card goes.
    EXPECT_EQ(bootstrap->UIitem.get(), &CellSlot(1));
    Click(*Part(ui->Purchase, widgets::Under(purchase::kBox, purchase::kClose)));
    EXPECT_FALSE(Purchase().activeSelf());
    Click(DepotSlot(2));
    EXPECT_TRUE(Purchase().activeSelf());
    EXPECT_EQ(bootstrap->UIitem.get(), &DepotSlot(2));
}

TEST_F(ShopPanelsTest, ABuyButtonPaysItsPriceAndPutsTheCardOnTheChosenSlot) {
    // Prices are indexed from 0 and kinds from 1, so kind 3 costs kPurchasePrices[2], and 5 coins
    // must be left.
    prefs::Coin.Set(kPurchasePrices[2] + 5);
    Click(CellSlot(1));
    Click(BuyButton(3));
    EXPECT_EQ(prefs::Coin.Get(), 5);
    GameObject* card = CardIn(CellSlot(1));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name(), "3");
    EXPECT_EQ(UPickup::TurretOf(*card)->name(), "T31");
    EXPECT_FALSE(Purchase().activeSelf()) << "the slot is taken, the panel closes";
}

TEST_F(ShopPanelsTest, TooFewCoinsKeepThePanelOpenUnderTheMessage) {
    // One coin short of the price, the closest case that must be refused.
    prefs::Coin.Set(kPurchasePrices[2] - 1);
    Click(DepotSlot(0));
    Click(BuyButton(3));
    EXPECT_EQ(CardIn(DepotSlot(0)), nullptr);
    EXPECT_TRUE(Purchase().activeSelf());
    // Both panels are active here, and OpenPanel names the message, which lies over the purchase.
    EXPECT_EQ(UPickup::OpenPanel(), widgets::message::kPanel);
}

// Measured in unscaled time: a message shown while the game is paused goes as well.
TEST_F(ShopPanelsTest, TheMessageHidesAfterTwoSecondsEvenWhileTimeStandsStill) {
    Time::SetTimeScale(0.0f);
    ui->ShowMessage("Short Coins");
    // At 60 frames a second 118 frames are just under two seconds, and 3 more make 121, just over.
    Frame(118);
    EXPECT_TRUE(ui->NoCoin->activeSelf());
    Frame(3);
    EXPECT_FALSE(ui->NoCoin->activeSelf());
    // A second message while the first shows gets its own two seconds.
    ui->ShowMessage("Short Coins");
    Frame(90);
    ui->ShowMessage("Max level");
    // 90 + 118 = 208 frames after the first message, well past its own 120, so the panel can only
    // be open because the second message restarted the count.
    Frame(118);
    EXPECT_TRUE(ui->NoCoin->activeSelf());
    Frame(3);
    EXPECT_FALSE(ui->NoCoin->activeSelf());
    Time::SetTimeScale(1.0f);
}

TEST_F(ShopPanelsTest, AClickAnywhereClosesTheMessage) {
    ui->ShowMessage("Can't sell");
    Frame();
    // Cell 9 is locked, so the click opens no purchase panel of its own.
    Click(CellSlot(9));
    EXPECT_FALSE(ui->NoCoin->activeSelf());
}

}  // namespace
}  // namespace card_test
