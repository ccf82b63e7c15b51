// Texts of one screen; see names/Texts.h for how texts are declared and found.
#pragma once
#include <array>

#include "names/texts/GameText.h"

namespace texts {

// Enemy kinds: their names, on the forecast, the game-over panel and the Upgrades menu's
// enemies page. The type code each name is for is beside it.
namespace enemies {
inline constexpr GameText kGrunt{"Grunt", "杂兵"};  // "A"
inline constexpr GameText kRunner{"Runner", "飞毛腿"};  // "B"
inline constexpr GameText kArcher{"Archer", "弓箭手"};  // "C"
inline constexpr GameText kBrute{"Brute", "蛮兵"};  // "D"
inline constexpr GameText kSpearman{"Spearman", "长矛兵"};  // "E"
inline constexpr GameText kFireCaster{"Fire caster", "火法师"};  // "F"
inline constexpr GameText kSlinger{"Slinger", "投石兵"};  // "G"
inline constexpr GameText kChampion{"Champion", "勇士"};  // "H"
inline constexpr GameText kBomber{"Bomber", "炸弹兵"};  // "I"
inline constexpr GameText kCharger{"Charger", "冲锋兵"};  // "J"
inline constexpr GameText kWarlock{"Warlock", "术士"};  // "D1"
inline constexpr GameText kKnight{"Knight", "骑士"};  // "D2"
inline constexpr GameText kMage{"Mage", "法师"};  // "D3"
inline constexpr GameText kBerserker{"Berserker", "狂战士"};  // "B1"
inline constexpr GameText kPikeman{"Pikeman", "长枪兵"};  // "B2"
inline constexpr GameText kPyromancer{"Pyromancer", "炎术师"};  // "B3"
inline constexpr GameText kSniper{"Sniper", "狙击手"};  // "C1"
inline constexpr GameText kOgre{"Ogre", "食人魔"};  // "A1"
inline constexpr GameText kDemolisher{"Demolisher", "破城兵"};  // "E1"
inline constexpr GameText kWarlord{"Warlord", "军阀"};  // "F1"
inline constexpr GameText kJuggernaut{"Juggernaut", "巨兽"};  // "H1"
// A boss version of a kind ("Boss Grunt").
inline constexpr GameText kBossOf{"Boss {}", "首领{}"};

// The names in the spawner's kind order (kind 0 is "A", kind 20 is "H1").
inline constexpr std::array kKindNames{
    &kGrunt,
    &kRunner,
    &kArcher,
    &kBrute,
    &kSpearman,
    &kFireCaster,
    &kSlinger,
    &kChampion,
    &kBomber,
    &kCharger,
    &kWarlock,
    &kKnight,
    &kMage,
    &kBerserker,
    &kPikeman,
    &kPyromancer,
    &kSniper,
    &kOgre,
    &kDemolisher,
    &kWarlord,
    &kJuggernaut};

static_assert(kKindNames.size() == 21, "one name for each type code");

inline constexpr auto kAll = [] {
    std::array<const GameText*, kKindNames.size() + 1> all{};
    for (std::size_t n = 0; n < kKindNames.size(); ++n) all[n] = kKindNames[n];
    all.back() = &kBossOf;
    return all;
}();
}  // namespace enemies

}  // namespace texts
