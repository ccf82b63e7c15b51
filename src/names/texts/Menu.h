// Texts of one screen; see names/Texts.h for how texts are declared and found.
#pragma once
#include <array>

#include "names/texts/GameText.h"

namespace texts {

// The main menu: its tabs, the turrets page and the enemies page.
namespace menu {
inline constexpr GameText kTurrets{"Turrets", "炮塔"};
inline constexpr GameText kSpells{"Spells", "法术"};
inline constexpr GameText kCastle{"Castle", "城堡"};
inline constexpr GameText kOwned{"Owned: {}", "拥有：{}"};
inline constexpr GameText kDamage{"Damage {}", "伤害 {}"};
inline constexpr GameText kShotsPerSecond{"{} shots/s", "每秒{}发"};
inline constexpr GameText kRange{"Range {}", "射程 {}"};
inline constexpr std::array kTabs{&kTurrets, &kSpells, &kCastle};
inline constexpr GameText kEnemies{"Enemies", "敌人"};
// The enemies page's column heads and lines.
inline constexpr GameText kHitPoints{"Hit points", "生命"};
inline constexpr GameText kAttack{"Attack", "攻击"};
inline constexpr GameText kSpeed{"Speed", "速度"};
inline constexpr GameText kReach{"Reach", "攻击距离"};
inline constexpr GameText kFirstLevel{"First level", "首次出现"};
// The two numbers of hit points and attack: at strength 1, then at the strength of the
// level being played (strength 1, strength N, level L).
inline constexpr GameText kStrengths{"At strength {} \u2192 at strength {} (level {})", "强度{} \u2192 强度{}（第{}关）"};
inline constexpr GameText kToMeet{"{} more to meet in later levels", "后面的关卡还有{}种敌人"};
inline constexpr GameText kAllMet{"Every enemy met", "所有敌人都已遇到"};
inline constexpr GameText kPage{"Page {}/{}", "第{}/{}页"};
inline constexpr GameText kPrevious{"Previous", "上一页"};
inline constexpr GameText kNextPage{"Next", "下一页"};
inline constexpr std::array kAll{&kTurrets,   &kSpells,    &kCastle, &kOwned,      &kDamage,   &kShotsPerSecond,
                                 &kRange,     &kEnemies,   &kHitPoints, &kAttack, &kSpeed,    &kReach,
                                 &kFirstLevel, &kStrengths, &kToMeet, &kAllMet,     &kPage,     &kPrevious,
                                 &kNextPage};
}  // namespace menu

}  // namespace texts
