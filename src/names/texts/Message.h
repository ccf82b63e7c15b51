// Texts of one screen; see names/Texts.h for how texts are declared and found.
#pragma once
#include <array>

#include "names/texts/GameText.h"

namespace texts {

// The message panel's messages and the spells' tips.
namespace message {
inline constexpr GameText kShortCoins{"Short Coins", "金币不足"};
inline constexpr GameText kCantSell{"Can't sell", "无法出售"};
inline constexpr GameText kUnfulfilledTerms{"Unfulfilled terms", "条件未满足"};
inline constexpr GameText kSkillCooling{"Skill cooling", "技能冷却中"};
inline constexpr GameText kMpLow{"MP Low", "能量不足"};
// The store's news, told while it keeps trying to save.
inline constexpr GameText kNotSavedDiskFull{"Progress not saved: the disk is full. Trying again",
                                            "进度未保存：磁盘已满。正在重试"};
inline constexpr GameText kNotSavedLocked{"Progress not saved: another program holds the save file. Trying again",
                                          "进度未保存：另一个程序占用着存档文件。正在重试"};
inline constexpr GameText kNotSavedRefused{"Progress not saved: the save file refuses it. Trying again",
                                           "进度未保存：存档文件拒绝写入。正在重试"};
inline constexpr GameText kNotSavedStorage{"Progress not saved: the browser's storage refuses it. Trying again",
                                           "进度未保存：浏览器存储拒绝写入。正在重试"};
inline constexpr GameText kSaved{"Progress saved", "进度已保存"};
inline constexpr std::array kAll{&kShortCoins,       &kCantSell,       &kUnfulfilledTerms, &kSkillCooling,
                                 &kMpLow,            &kNotSavedDiskFull, &kNotSavedLocked, &kNotSavedRefused,
                                 &kNotSavedStorage,  &kSaved};
}  // namespace message

}  // namespace texts
