// The enemy content of a battle: the 21 enemy templates of the ordinary levels and
// the 21 boss versions, in the spawner's kind order (codes "A", "B", ... "H1"), built
// on the ten enemy classes, with their projectiles, death effects and pickups.
#pragma once
#include <string_view>
#include <vector>

#include "battle/EnemyManager.h"
#include "names/texts/GameText.h"
#include "platform/Template.h"
#include "scenes/looks/EnemyModel.h"

// Number of enemy kinds the spawner indexes (entries 0 to 20).
inline constexpr int kEnemyKinds = EnemyManager::kEnemyKinds;

// The 21 templates in kind order; boss versions (bigger, stronger, crowned) when `boss`.
// Each call builds fresh templates; a scene calls it once per array.
std::vector<TemplateRef> MakeEnemyTemplates(bool boss);

// What one kind's template is built with, for the screens that tell the kinds apart
// (the forecast, the Upgrades menu's enemies page): values at strength 1, before the
// level's strength factor multiplies `hp` and `harm`.
struct EnemyKindFacts {
    std::string_view code;
    // The kind's own name; a boss version is named with texts::enemies::kBossOf.
    const texts::GameText* name = nullptr;
    bool boss = false;
    enemy_model::Silhouette look{};
    float hp = 0.0f;
    int harm = 0;
    float speed = 0.0f;
    // Distance from the castle's centre at which it stops and attacks.
    float reach = 0.0f;
};

// The facts of kind 0..20 (the spawner's kind order), its boss version when `boss`.
EnemyKindFacts EnemyKindSpec(int kind, bool boss);
