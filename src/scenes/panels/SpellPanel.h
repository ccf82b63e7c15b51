// The spell page of the main menu (UIManager's `Magic`): what its first child "Box"
// holds, four cards "Card1".."Card4" in spell order, each with the spell's picture and
// name, its "Level", "Describe", "Effect" and "Cost" texts and its button "Buy"
// holding its "Price". UIManager writes the texts and binds the buttons; a button
// whose price the coins do not cover looks unavailable (ui/PriceLook.h).
#pragma once

class GameObject;

void FillSpellPanel(GameObject& box);
