// The castle page of the main menu (UIManager's `Castle`): what its first child "Box"
// holds. On the left the tier section "Tier": the tier's "Picture", the bonus texts
// "Life", "Energy" and "Damage", what the next tier asks ("Requirements") and the tier
// button "Upgrade" with its "Price". On the right the rows "HitPoints", "Slots" and
// "Energy", each with its "Level" text and its button "Buy" holding its "Price".
// UIManager writes every text and binds every button; a button whose price the coins
// do not cover looks unavailable (ui/PriceLook.h).
#pragma once

class GameObject;

// Fills the page's box.
void FillCastlePanel(GameObject& box);
