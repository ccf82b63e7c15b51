// The headless report's view of the spells: for each of Magic1 .. Magic4 its level,
// whether it cools down, the seconds of cooldown left (0 when ready) and its energy
// cost, for Magic1 also the boost in force (`Multiplying`, percent); and the turrets'
// damage factor of the bootstrap.
#pragma once

class Engine;

// Adds the report fields "spells" and "damage_multiplier" (null in a scene without them).
void AddSpellReport(Engine& engine);
