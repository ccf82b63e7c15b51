/*
 * Builds the pieces the menu pages have in common, each made under a parent the caller passes in.
 * PriceButton is the involved one: it places caption, coin and price from left to right, each
 * starting where the part before it ends, then ties the button's look to the player's coins
 * through WatchPrice.
 */
#include "scenes/panels/UpgradeParts.h"

#include <utility>

#include "names/MainMenuWidgets.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/pictures/Pictures.h"
#include "scenes/pictures/TurretPictures.h"

namespace upgrade_parts {

GameObject& Section(std::string_view name, GameObject& parent, ui_kit::Spot spot) {
    GameObject& section = ui_kit::Rect(name, parent, spot);
    // Only a background: presses on it go to nothing.
    Image& shade = section.AddComponent<Image>();
    shade.color = kSection;
    return section;
}

Button& CloseBadge(GameObject& page) {
    // The page's top right corner lies this far inside the frame's.
    Image& badge = ui_kit::Picture(widgets::main_menu::kClose, page, {{1, 1}, {10, 72}, {52, 52}}, pictures::kCloseBadge);
    return badge.gameObject().AddComponent<Button>();
}

// The width of `spot` must exceed captionWidth + 50, or nothing is left for the price.
Button& PriceButton(std::string_view name, GameObject& parent, ui_kit::Spot spot, std::string_view caption,
                    float captionWidth, PriceLook::PriceOf price) {
    // Clear of the face's gold rim.
    constexpr float kMargin = 16.0f;
    constexpr float kCoin = 26.0f;
    GameObject& face = ui_kit::Picture(name, parent, spot, pictures::kButton).gameObject();
    Button& button = face.AddComponent<Button>();
    ui_kit::Label("Caption", face, {{0, 0.5f}, {kMargin, 0}, {captionWidth, spot.size.y}}, caption, 22, ui_kit::kInk,
                  TextAnchor::MiddleLeft);
    float coin = kMargin + captionWidth;
    ui_kit::Picture("Coin", face, {{0, 0.5f}, {coin, 0}, {kCoin, kCoin}}, pictures::kCoin).raycastTarget = false;
    float priceX = coin + kCoin + 4.0f;
    // The price takes what remains. On a spell card, 212 wide with a caption of 92, the coin
    // starts at 108 and the price at 138, leaving 212 - 138 - 4 = 70.
    ui_kit::Spot priceSpot{{0, 0.5f}, {priceX, 0}, {spot.size.x - priceX - 4.0f, spot.size.y}};
    Text& priceText =
        ui_kit::Label(widgets::main_menu::kPrice, face, priceSpot, "", 22, ui_kit::kInk, TextAnchor::MiddleLeft);
    WatchPrice(face, &priceText, prefs::Coin, std::move(price));
    return button;
}

}  // namespace upgrade_parts
