/*
 * Composes shaded sections, close badges and price buttons from the ui_kit builders. The buttons
 * come back without a click listener, and the price without text, so the caller has to supply
 * both.
 */
#include "scenes/UpgradeParts.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/Pictures.h"
#include "scenes/TurretPictures.h"

namespace upgrade_parts {

GameObject& Section(const std::string& name, GameObject& parent, ui_kit::Spot spot) {
    GameObject& section = ui_kit::Rect(name, parent, spot);
    // Only a background: presses on it go to nothing.
    Image& shade = section.AddComponent<Image>();
    shade.color = kSection;
    return section;
}

Button& CloseBadge(GameObject& page) {
    // The page's top right corner lies this far inside the frame's.
    Image& badge = ui_kit::Picture("Close", page, {{1, 1}, {10, 72}, {52, 52}}, pictures::kCloseBadge);
    return badge.gameObject().AddComponent<Button>();
}

Button& PriceButton(const std::string& name, GameObject& parent, ui_kit::Spot spot, const std::string& caption) {
    GameObject& face = ui_kit::Picture(name, parent, spot, pictures::kButton).gameObject();
    Button& button = face.AddComponent<Button>();
    // The parts are laid out from the middle. At a width of 200 the caption's box runs from 12 to
    // 104, the coin from 100 to 126 and the price from 130 to 194; a width of 72 or less leaves
    // the price no room.
    float half = spot.size.x / 2.0f;
    ui_kit::Label("Caption", face, {{0, 0.5f}, {12, 0}, {half - 8, spot.size.y}}, caption, 22, ui_kit::kInk,
                  TextAnchor::MiddleLeft);
    ui_kit::Picture("Coin", face, {{0, 0.5f}, {half, 0}, {26, 26}}, pictures::kCoin).raycastTarget = false;
    ui_kit::Label("Price", face, {{0, 0.5f}, {half + 30, 0}, {half - 36, spot.size.y}}, "", 22, ui_kit::kInk,
                  TextAnchor::MiddleLeft);
    return button;
}

}  // namespace upgrade_parts
