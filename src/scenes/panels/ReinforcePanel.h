// The turret information panel "Reinforce" on the right of the battle screen: "Info"
// (the close badge and "Content": the turret's picture with its level, description,
// damage, fire rate and range with what the next level makes of them, what the turret
// did in this battle ("Kills", "Dealt", "Dps"), the upgrade button with its price,
// unavailable-looking while the coins do not cover it, and the sell button) and the sell confirmation
// "SellConfirm" (text, confirm, cancel), hidden until asked. UPickup fills the texts
// and binds the buttons each time a card is clicked; the panel's TurretInsight keeps
// the battle's numbers and the range preview up to date.
#pragma once

class GameObject;

GameObject& BuildReinforcePanel(GameObject& canvas);
