// Texts of one screen; see names/Texts.h for how texts are declared and found.
#pragma once
#include <array>

#include "names/texts/GameText.h"

namespace texts {

// The game-over panel and its summary of the battle.
namespace over {
inline constexpr GameText kTitle{"The castle has fallen", "城堡陷落了"};
inline constexpr GameText kNote{"The battle restarts by itself", "战斗将自动重新开始"};
inline constexpr GameText kRestart{"Restart now", "立即重来"};
inline constexpr GameText kSummary{"This battle", "本场战斗"};
inline constexpr GameText kLevelReached{"Level reached", "到达关卡"};
inline constexpr GameText kEnemiesKilled{"Enemies killed", "击杀敌人"};
inline constexpr GameText kCoinsEarned{"Coins earned", "获得金币"};
inline constexpr GameText kTimePlayed{"Time played", "游戏时间"};
inline constexpr GameText kBestLevel{"Best level", "最高关卡"};
// What the next battle starts with.
inline constexpr GameText kNextLevel{"The next battle starts at level {}", "下一场战斗从第{}关开始"};
inline constexpr GameText kCastleWhole{"The castle comes back whole: {} hit points", "城堡完好如初：{}点生命"};
// What hurt the castle, by enemy kind.
inline constexpr GameText kDamageTitle{"Castle damage", "城堡所受伤害"};
inline constexpr GameText kOthers{"Others", "其他"};
inline constexpr GameText kNoDamage{"Nothing hurt the castle", "城堡未受伤害"};
inline constexpr std::array kAll{&kTitle,        &kNote,       &kRestart,    &kSummary,     &kLevelReached,
                                 &kEnemiesKilled, &kCoinsEarned, &kTimePlayed, &kBestLevel,   &kNextLevel,
                                 &kCastleWhole,  &kDamageTitle, &kOthers,     &kNoDamage};
}  // namespace over

}  // namespace texts
