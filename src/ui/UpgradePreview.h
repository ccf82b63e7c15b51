// What an upgrade changes, as the turret information panel shows it beside the turret's
// own values: the level the upgrade reaches and the damage, fire rate and range there,
// each after an arrow; at the last level "Top level" and no arrows. And what the table's
// fire rate means in shots a second, written as the Upgrades menu writes it, so the two
// read alike. The panel's parts are named in names/ReinforceWidgets.h.
#pragma once
#include <optional>
#include <string>

#include "config/TurretRecords.h"

class GameObject;

namespace upgrade_preview {

// Shortest text that reads back as the same number ("12.5", "10").
std::string PlainNumber(float value);
// Shots a second at a level row's AttackSpeed (a turret waits 100 / AttackSpeed seconds
// between attacks), with one decimal: "1.0" for 100.
std::string ShotsPerSecond(float attackSpeed);
// Writes the range, the shots a second and the next level's values into the panel
// `reinforce` for a turret at level row `now`; `next` is the next level's row, none at
// the last level.
void Show(GameObject& reinforce, const TurretLevelRow2& now, const std::optional<TurretLevelRow2>& next);

}  // namespace upgrade_preview
