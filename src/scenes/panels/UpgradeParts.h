// Parts the main menu's pages share: the menu's colours, a shaded section, a close
// badge and the buy button that shows its price in coins.
#pragma once
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "scenes/UiKit.h"
#include "ui/PriceLook.h"

class Button;
class GameObject;

namespace upgrade_parts {

inline constexpr glm::vec4 kWood{0.45f, 0.29f, 0.16f, 1.0f};
inline constexpr glm::vec4 kParchment{0.96f, 0.91f, 0.78f, 1.0f};
inline constexpr glm::vec4 kSection{0.88f, 0.81f, 0.66f, 1.0f};
inline constexpr glm::vec4 kMuted{0.38f, 0.32f, 0.26f, 1.0f};

// A plain shaded rectangle that holds a group of parts.
GameObject& Section(std::string_view name, GameObject& parent, ui_kit::Spot spot);
// The close badge "Close" at the top right of the menu's frame, seen from a page.
Button& CloseBadge(GameObject& page);
// A button `name` with its `caption` (`captionWidth` units wide), a coin and the price
// text "Price" (set by UIManager) in the rest of the button; it looks unavailable while
// the coins do not cover `price`.
Button& PriceButton(std::string_view name, GameObject& parent, ui_kit::Spot spot, std::string_view caption,
                    float captionWidth, PriceLook::PriceOf price);

}  // namespace upgrade_parts
