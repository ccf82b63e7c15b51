// Texts of one screen; see names/Texts.h for how texts are declared and found.
#pragma once
#include <array>

#include "names/texts/GameText.h"

namespace texts {

// The main menu: its tabs and the turrets page.
namespace menu {
inline constexpr GameText kTurrets{"Turrets", "炮塔"};
inline constexpr GameText kSpells{"Spells", "法术"};
inline constexpr GameText kCastle{"Castle", "城堡"};
inline constexpr GameText kOwned{"Owned: {}", "拥有：{}"};
inline constexpr GameText kDamage{"Damage {}", "伤害 {}"};
inline constexpr GameText kShotsPerSecond{"{} shots/s", "每秒{}发"};
inline constexpr GameText kRange{"Range {}", "射程 {}"};
inline constexpr std::array kTabs{&kTurrets, &kSpells, &kCastle};
inline constexpr std::array kAll{&kTurrets, &kSpells, &kCastle, &kOwned, &kDamage, &kShotsPerSecond, &kRange};
}  // namespace menu

}  // namespace texts
