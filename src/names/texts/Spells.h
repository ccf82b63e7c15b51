// Texts of one screen; see names/Texts.h for how texts are declared and found.
#pragma once
#include <array>

#include "names/texts/GameText.h"

namespace texts {

// The main menu's spells page (spells 1..4: boost, heal, meteor, frost).
namespace spells {
inline constexpr GameText kWarCry{"War cry", "战吼"};
inline constexpr GameText kHeal{"Heal", "治疗"};
inline constexpr GameText kMeteor{"Meteor", "陨石"};
// The fourth spell's name is the frost turret's ("Frost").
inline constexpr std::array kNames{&kWarCry, &kHeal, &kMeteor, &purchase::kFrost};
inline constexpr GameText kLevel{"Lv{}", "{}级"};
inline constexpr GameText kBoostDescribe{"All towers increased damage{}%", "所有炮塔伤害提高{}%"};
inline constexpr GameText kBoostEffect{"Increased Damage {}%", "伤害提高 {}%"};
inline constexpr GameText kHealDescribe{"Restore{}%CastleHP", "恢复城堡{}%的生命"};
inline constexpr GameText kHealEffect{"RestoreHP {}%", "恢复生命 {}%"};
inline constexpr GameText kMeteorDescribe{"Deals damage to the selected position{}", "对选定位置造成{}点伤害"};
inline constexpr GameText kFrostDescribe{"Deals damage to the selected position{}Slow Down",
                                         "对选定位置造成{}点伤害并减速"};
inline constexpr GameText kHarm{"Harm {}", "伤害 {}"};
inline constexpr GameText kCost{"Expend MP {}", "消耗能量 {}"};
inline constexpr std::array kAll{&kWarCry,         &kHeal,          &kMeteor,       &kLevel,
                                 &kBoostDescribe,  &kBoostEffect,   &kHealDescribe, &kHealEffect,
                                 &kMeteorDescribe, &kFrostDescribe, &kHarm,         &kCost};
}  // namespace spells

}  // namespace texts
