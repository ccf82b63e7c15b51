// The spells on the battle screen: the bar "SpellBar" at the bottom right of the
// interface canvas with the four spell buttons "Magic1" .. "Magic4" (each its icon, the
// cooldown overlay as its first child, the countdown text in its second child and its
// energy cost below it; the icon dims and the cost turns red while the energy does not
// cover a cast), the tip line "MagicTips" above the bar, and the aiming objects
// "Magic3Plan" and "Magic4Plan" with the spells' effects and markers.
#pragma once

class GameObject;

// Builds all of it on `canvas` ("Canvasui").
void BuildSpellBar(GameObject& canvas);
