// Texts of one screen; see names/Texts.h for how texts are declared and found.
#pragma once
#include <array>

#include "names/texts/GameText.h"

namespace texts {

// The purchase panel, and the turret kinds' names (kinds 1..6) there and in the menu.
namespace purchase {
inline constexpr GameText kTitle{"Buy a turret for this slot", "为此格购买炮塔"};
inline constexpr GameText kCannon{"Cannon", "加农炮"};
inline constexpr GameText kMortar{"Mortar", "迫击炮"};
inline constexpr GameText kFrost{"Frost", "冰霜"};
inline constexpr GameText kReaper{"Reaper", "死神塔"};
inline constexpr GameText kLightning{"Lightning", "闪电塔"};
inline constexpr GameText kRicochet{"Ricochet", "弹射塔"};
inline constexpr std::array kTurretNames{&kCannon, &kMortar, &kFrost, &kReaper, &kLightning, &kRicochet};
inline constexpr std::array kAll{&kTitle, &kCannon, &kMortar, &kFrost, &kReaper, &kLightning, &kRicochet};
}  // namespace purchase

}  // namespace texts
