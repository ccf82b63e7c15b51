// The enemy content of a battle: the 21 enemy templates of the ordinary levels and
// the 21 boss versions, in the spawner's kind order (codes "A", "B", ... "H1"), built
// on the ten enemy classes, with their projectiles, death effects and pickups.
#pragma once
#include <vector>

#include "battle/EnemyManager.h"
#include "platform/Template.h"

// Number of enemy kinds the spawner indexes (entries 0 to 20).
inline constexpr int kEnemyKinds = EnemyManager::kEnemyKinds;

// The 21 templates in kind order; boss versions (bigger, stronger, crowned) when `boss`.
// Each call builds fresh templates; a scene calls it once per array.
std::vector<TemplateRef> MakeEnemyTemplates(bool boss);
