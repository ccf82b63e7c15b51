/*
 * Builds the hidden purchase panel and carries out a purchase when a tile is clicked. A tile's
 * index k, from 0 to 5, ties together its buy method, price, picture and name, so the tables must
 * keep the same order of kinds. A click passes k to Buy, which calls the GameManager and then
 * looks at the chosen slot to decide whether the panel closes. The look of a price the coins do
 * not cover is left to WatchPrice.
 */
#include "scenes/panels/PurchasePanel.h"

#include <cstdint>
#include <optional>
#include <string>

#include "battle/GameManager.h"
#include "names/PurchaseWidgets.h"
#include "names/Texts.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/pictures/Pictures.h"
#include "scenes/pictures/TurretPictures.h"
#include "scenes/UiKit.h"
#include "sound/Audioman.h"
#include "ui/PriceLook.h"

namespace {

namespace names = widgets::purchase;

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.5f};
constexpr glm::vec4 kTileFace{1.0f, 0.97f, 0.90f, 1.0f};
constexpr glm::vec2 kTile{116, 196};
constexpr float kTileGap = 10.0f;
// Entry k buys kind k + 1 and is called with kPurchasePrices[k]; for example, entry 2 is BuyInsT3
// at 500 coins.
constexpr std::array<void (GameManager::*)(int), 6> kBuy = {&GameManager::BuyInsT1, &GameManager::BuyInsT2,
                                                             &GameManager::BuyInsT3, &GameManager::BuyInsT4,
                                                             &GameManager::BuyInsT5, &GameManager::BuyInsT6};

// Buys kind index k for the chosen slot, then closes the panel once the slot holds the card.
void Buy(const ObjectRef& panel, size_t k) {
    // The buy methods return nothing, so success is read from the slot: a child under it means a
    // card is there. With no GameManager, no slot or an empty slot the panel stays open, and the
    // button sound plays in each case.
    GameManager* bootstrap = GameManager::_Instance.get();
    if (bootstrap) (bootstrap->*kBuy[k])(kPurchasePrices[k]);
    Audioman::PlayButtonSound();
    GameObject* slot = bootstrap ? bootstrap->UIitem.get() : nullptr;
    if (slot && slot->transform().childCount() > 0 && panel) panel->SetActive(false);
}

void BuyTile(GameObject& box, const ObjectRef& panel, size_t k) {
    float step = kTile.x + kTileGap;
    // Centres the six tiles on the box: the step is 116 + 10 = 126, so k = 0 lies at -2.5 * 126 =
    // -315 and k = 5 at 315.
    float x = (static_cast<float>(k) - 2.5f) * step;
    Image& face = ui_kit::Picture(names::BuyName(static_cast<int>(k) + 1), box, {kCentre, {x, -20}, kTile}, pictures::kPanel, kTileFace);
    GameObject& tile = face.gameObject();
    tile.AddComponent<Button>().onClick.AddListener([panel, k] { Buy(panel, k); });
    // The picture and the coin let clicks through, so that these land on the tile, which holds the
    // button.
    ui_kit::Picture("Picture", tile, {{0.5f, 1}, {0, -14}, {88, 88}}, pictures::kTurrets[k]).raycastTarget = false;
    ui_kit::Label("Name", tile, {{0.5f, 1}, {0, -108}, {110, 30}}, texts::purchase::kTurretNames[k]->english, 20);
    ui_kit::Picture("Coin", tile, {{0.5f, 0}, {-26, 18}, {26, 26}}, pictures::kCoin).raycastTarget = false;
    Text& price = ui_kit::Label(names::kPrice, tile, {{0.5f, 0}, {16, 14}, {60, 34}},
                                std::to_string(kPurchasePrices[k]), 22, ui_kit::kInk, TextAnchor::MiddleLeft);
    WatchPrice(tile, &price, prefs::Coin, [k] { return std::optional<std::int64_t>(kPurchasePrices[k]); });
}

}  // namespace

GameObject& BuildPurchasePanel(GameObject& canvas) {
    GameObject& panel = ui_kit::Fill(names::kPanel, canvas);
    panel.AddComponent<Image>().color = kDim;
    ObjectRef self(&panel);
    // Six tiles and seven gaps, 6 * 116 + 7 * 10 = 766 wide, which leaves one gap of 10 outside
    // the first and last tile.
    GameObject& box = ui_kit::Picture(names::kBox, panel, {kCentre, {0, 30}, {6 * kTile.x + 7 * kTileGap, 290}}, pictures::kPanel)
                          .gameObject();
    // Below the rim, which is thicker on this wide box.
    ui_kit::Label("Title", box, {{0.5f, 1}, {0, -18}, {500, 44}}, texts::purchase::kTitle.english, 28);
    for (size_t k = 0; k < kBuy.size(); ++k) BuyTile(box, self, k);
    Image& close = ui_kit::Picture(names::kClose, box, {{1, 1}, {10, 10}, {40, 40}}, pictures::kCloseBadge);
    close.gameObject().AddComponent<Button>().onClick.AddListener([self] {
        if (self) self->SetActive(false);
        Audioman::PlayButtonSound();
    });
    panel.SetActive(false);
    return panel;
}
