// Texts of one screen; see names/Texts.h for how texts are declared and found.
#pragma once
#include <array>

#include "names/texts/GameText.h"

namespace texts {

// The main menu's castle page.
namespace castle {
inline constexpr GameText kTier{"Castle tier", "城堡等级"};
inline constexpr GameText kNextTierNeeds{"The next tier needs", "下一级需要"};
inline constexpr GameText kRaiseTier{"Raise tier", "升级城堡"};
inline constexpr GameText kWalls{"Castle walls", "城墙"};
inline constexpr GameText kEnergyStore{"Energy store", "能量库"};
inline constexpr GameText kWallsNote{"+{} castle hit points", "城堡生命 +{}"};
inline constexpr GameText kEnergyNote{"+{} to the energy limit", "能量上限 +{}"};
inline constexpr GameText kCellsNote{"One more turret cell", "增加一个炮塔格"};
inline constexpr GameText kBuy{"Buy", "购买"};
inline constexpr GameText kHighestLevel{"highest level", "已满级"};
// The top tier's requirements line, with its trailing space.
inline constexpr GameText kTopTierRequirements{"highest level ", "已满级"};
inline constexpr GameText kTierRequirements{"turret:{}lvrampart:{}lvMP:{}lv", "炮塔格：{}级  城墙：{}级  能量：{}级"};
inline constexpr GameText kLifeBonus{"Upper limit of life+{}%", "生命上限 +{}%"};
inline constexpr GameText kEnergyBonus{"Upper limit of energy+{}%", "能量上限 +{}%"};
inline constexpr GameText kDamageBonus{"Damage+{}%", "伤害 +{}%"};
inline constexpr std::array kAll{&kTier,        &kNextTierNeeds, &kRaiseTier,           &kWalls,
                                 &kEnergyStore, &kWallsNote,     &kEnergyNote,          &kCellsNote,
                                 &kBuy,         &kHighestLevel,  &kTopTierRequirements, &kTierRequirements,
                                 &kLifeBonus,   &kEnergyBonus,   &kDamageBonus};
}  // namespace castle

}  // namespace texts
