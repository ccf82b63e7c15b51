// Texts of one screen; see names/Texts.h for how texts are declared and found.
#pragma once
#include <array>

#include "names/texts/GameText.h"

namespace texts {

// The turret information panel and the sale question.
namespace turret {
inline constexpr GameText kLevel{"Lv {}", "{}级"};
inline constexpr GameText kDamage{"Damage", "伤害"};
inline constexpr GameText kFireRate{"Fire rate", "攻速"};
inline constexpr GameText kUpgrade{"Upgrade", "升级"};
inline constexpr GameText kSell{"Sell", "出售"};
inline constexpr GameText kKeep{"Keep", "保留"};
inline constexpr GameText kSellFor{"Sell {}Coin", "出售可得{}金币"};
inline constexpr GameText kRange{"Range", "射程"};
// What the next level brings: its level, and each value there after an arrow.
inline constexpr GameText kNextLevel{"Next: Lv {}", "下一级：{}级"};
inline constexpr GameText kTopLevel{"Top level", "已是最高级"};
inline constexpr GameText kToNext{"→ {}", "→ {}"};
inline constexpr GameText kToNextShots{"→ {} shots/s", "→ 每秒{}发"};
inline constexpr GameText kKills{"Kills", "击杀"};
inline constexpr GameText kDamageDealt{"Damage dealt", "造成伤害"};
inline constexpr GameText kRecentDps{"DPS, last {} s", "近{}秒每秒伤害"};
inline constexpr std::array kAll{&kLevel,     &kDamage,   &kFireRate, &kUpgrade,     &kSell,
                                 &kKeep,      &kSellFor,  &kRange,    &kNextLevel,   &kTopLevel,
                                 &kToNext,    &kToNextShots, &kKills, &kDamageDealt, &kRecentDps};
}  // namespace turret

}  // namespace texts
