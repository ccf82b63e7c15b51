// Texts of one screen; see names/Texts.h for how texts are declared and found.
#pragma once
#include <array>

#include "names/texts/GameText.h"

namespace texts {

// The settings panel.
namespace settings {
// None of this panel's texts has a {} mark, so With() would give the English back unchanged
// whatever values it got.
inline constexpr GameText kTitle{"Settings", "设置"};
inline constexpr GameText kMasterVolume{"Master volume", "总音量"};
inline constexpr GameText kMusic{"Music", "音乐"};
inline constexpr GameText kEffects{"Effects", "音效"};
inline constexpr GameText kMute{"Mute", "静音"};
// The short caption; tooltips::kFrameCap is the sentence that explains it. Several names occur in
// both namespaces, so qualify them where both are in reach.
inline constexpr GameText kFrameCap{"Frame cap", "帧率上限"};
inline constexpr GameText kUnlimited{"Unlimited", "不限"};
inline constexpr GameText kVsync{"Vsync", "垂直同步"};
inline constexpr GameText kFullscreen{"Fullscreen", "全屏"};
inline constexpr GameText kLanguage{"Language", "语言"};
inline constexpr GameText kOn{"On", "开"};
// The Chinese here is the single character 关, while kClose below is 关闭; the two are not
// interchangeable.
inline constexpr GameText kOff{"Off", "关"};
inline constexpr GameText kClose{"Close", "关闭"};
inline constexpr GameText kDamageNumbers{"Damage numbers", "伤害数字"};
inline constexpr GameText kEveryHit{"Every hit", "每次命中"};
inline constexpr GameText kMerged{"Merged", "合并"};
inline constexpr GameText kMenuHold{"Hold the battle while a menu is open", "打开菜单时暂停战斗"};
// All 17 texts of the panel. The entries are pointers, which works across source files because an
// inline variable has one address in the whole program.
inline constexpr std::array kAll{&kTitle,         &kMasterVolume, &kMusic,    &kEffects, &kMute,
                                 &kFrameCap,      &kUnlimited,    &kVsync,    &kFullscreen,
                                 &kLanguage,      &kOn,           &kOff,      &kClose,
                                 &kDamageNumbers, &kEveryHit,     &kMerged,   &kMenuHold};
}  // namespace settings

}  // namespace texts
