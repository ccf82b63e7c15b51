// The turret information panel "Reinforce" on the right of the battle screen: "Info"
// (the close badge and "Content": the turret's picture with its level, description,
// damage, fire rate, the upgrade button with its price and the sell button) and the
// sell confirmation "SellConfirm" (text, confirm, cancel), hidden until asked. UPickup
// fills the texts and binds the buttons each time a card is clicked.
#pragma once

class GameObject;

GameObject& BuildReinforcePanel(GameObject& canvas);
