// Texts of one screen; see names/Texts.h for how texts are declared and found.
#pragma once
#include <array>

#include "names/texts/GameText.h"

namespace texts {

// The battle screen: level label, boss banner, counters, shop bar, spell bar, speed.
namespace battle {
// Also the level table's own titles ("Level 12").
inline constexpr GameText kLevel{"Level {}", "第{}关"};
inline constexpr GameText kBoss{"BOSS!", "首领来袭！"};
inline constexpr GameText kVideo{"+ Video", "+ 视频"};
inline constexpr GameText kUpgrades{"Upgrades", "升级"};
inline constexpr GameText kTurretCells{"Turret cells", "炮塔格"};
inline constexpr GameText kWarehouse{"Warehouse", "仓库"};
inline constexpr GameText kCardLevel{"lv{}", "{}级"};
inline constexpr GameText kSpeed{"{}x", "{}倍"};
inline constexpr GameText kPaused{"Paused", "已暂停"};
inline constexpr std::array kAll{&kLevel,     &kBoss,      &kVideo, &kUpgrades, &kTurretCells,
                                 &kWarehouse, &kCardLevel, &kSpeed, &kPaused};
}  // namespace battle

}  // namespace texts
