// The turret purchase panel "Purchase": six buy buttons "Buy1".."Buy6" (picture, name,
// price) that buy a turret of kind 1..6 for the slot the player clicked, and a close
// badge. A purchase that found the coins closes the panel; too few coins leave it open
// under the message. A button the coins do not cover looks unavailable (ui/PriceLook.h). The prices are the scene's, in kPurchasePrices.
#pragma once
#include <array>

class GameObject;

// Coins for a turret of kind 1..6: the first costs about the coins of the first three
// levels, so a second turret comes within the first block of levels; each later kind
// costs 100 more.
inline constexpr std::array<int, 6> kPurchasePrices = {300, 400, 500, 600, 700, 800};

GameObject& BuildPurchasePanel(GameObject& canvas);
