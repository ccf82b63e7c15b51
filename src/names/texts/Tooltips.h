// Texts of one screen; see names/Texts.h for how texts are declared and found.
#pragma once
#include <array>

#include "names/texts/GameText.h"

namespace texts {

// What each control is, shown when the pointer rests on it (a long press on touch). A
// control the help overlay already names in the same words uses the help's text (the
// table in names/TooltipWidgets.h), so it is not declared again here.
namespace tooltips {
// The battle screen.
inline constexpr GameText kCoins{"Coins: buy, upgrade and unlock", "金币：购买、升级与解锁"};
// The Chinese word for energy, 能量, is also the one in message::kMpLow and spells::kCost, where the
// English says MP.
inline constexpr GameText kEnergy{"Energy: spells cost it; kills and videos bring more",
                                  "能量：施放法术所需；击杀敌人和观看视频可获得"};
// spells::kWarCry is the bare name; this text adds the key and the effect. The key in brackets
// must agree with help::kBoostKey.
inline constexpr GameText kWarCry{"War cry (Q): every turret deals more damage", "战吼（Q）：所有炮塔伤害提高"};
inline constexpr GameText kHeal{"Heal (E): the castle gets hit points back", "治疗（E）：城堡恢复生命"};
inline constexpr GameText kMeteor{"Meteor (R): hold, aim, let go", "陨石（R）：按住，瞄准，松开"};
// Tells one thing more than the meteor's text, that the hit also slows, as spells::kFrostDescribe
// does.
inline constexpr GameText kFrost{"Frost (T): hold, aim, let go; slows what it hits",
                                 "冰霜（T）：按住，瞄准，松开；减速被击中的敌人"};
// Close to help::kUpgradesButton, but it names the key U, so the words are not the same and it
// needs its own entry.
inline constexpr GameText kUpgrades{"Upgrades (U): turrets, spells and the castle", "升级（U）：炮塔、法术和城堡"};
// The number in brackets is the key to press, not the speed. For these three texts the two happen
// to match: key 4 gives four times the speed.
inline constexpr GameText kSpeed1{"Normal speed (1)", "正常速度（1）"};
inline constexpr GameText kSpeed2{"Double speed (2)", "两倍速度（2）"};
inline constexpr GameText kSpeed4{"Four times the speed (4)", "四倍速度（4）"};
// One text serves both states, running and paused, so it need not be swapped when the state
// changes. Mute, vsync and fullscreen below have a text for each state instead.
inline constexpr GameText kPause{"Pause, or play on (P)", "暂停或继续（P）"};
inline constexpr GameText kForecast{"What is coming: this level's waves and the next level's enemies",
                                    "敌情预报：本关的波数和下一关的敌人"};
// Sends the player to a page by its name, so it has to follow menu::kCastle and the Upgrades
// caption if either is renamed, in both languages.
inline constexpr GameText kLockedCell{"Locked cell: unlock more on the Upgrades menu's Castle page",
                                      "未解锁的炮塔格：在升级菜单的城堡页解锁更多"};
// Adds the Escape key to what settings::kClose says, so the two are separate entries.
inline constexpr GameText kClose{"Close (Escape)", "关闭（Esc）"};
// The purchase and turret panels.
inline constexpr GameText kBuyTurret{"Buy this turret for the chosen slot", "为所选的格购买这座炮塔"};
inline constexpr GameText kUpgradeTurret{"Upgrade this turret by one level", "将这座炮塔升一级"};
// The words in brackets promise a question before the sale; kConfirmSale and kCancelSale explain
// its two answers.
inline constexpr GameText kSellTurret{"Sell this turret (asks first)", "出售这座炮塔（会先询问）"};
inline constexpr GameText kConfirmSale{"Yes, sell it", "确定出售"};
inline constexpr GameText kCancelSale{"Keep the turret", "保留这座炮塔"};
// The Upgrades menu.
inline constexpr GameText kTurretsTab{"Turrets: every kind and its numbers", "炮塔：每种炮塔及其数值"};
inline constexpr GameText kSpellsTab{"Spells: raise the spells' levels", "法术：提升法术的等级"};
inline constexpr GameText kCastleTab{"Castle: its tier, hit points, cells and energy limit",
                                     "城堡：等级、生命、炮塔格和能量上限"};
// Speaks only of kinds already met, in step with menu::kToMeet, which counts those still to come.
inline constexpr GameText kEnemiesTab{"Enemies: every kind met, its numbers and its first level",
                                      "敌人：已遇到的每种敌人、数值和首次出现的关卡"};
// The Chinese speaks of the previous page where the English speaks of kinds, and kNextKinds does
// the same with the next page.
inline constexpr GameText kPreviousKinds{"The kinds met before these", "上一页已遇到的敌人"};
inline constexpr GameText kNextKinds{"The next kinds met", "下一页已遇到的敌人"};
inline constexpr GameText kSettings{"Settings: sound, screen and language", "设置：声音、画面和语言"};
inline constexpr GameText kSpellLevel{"Raise this spell's level", "提升这个法术的等级"};
inline constexpr GameText kCastleTier{"The castle's next tier", "城堡的下一个等级"};
inline constexpr GameText kHitPoints{"More hit points for the castle", "提高城堡的生命"};
inline constexpr GameText kEnergyLimit{"A higher energy limit", "提高能量上限"};
// The settings.
inline constexpr GameText kQuieter{"Quieter", "调低音量"};
inline constexpr GameText kLouder{"Louder", "调高音量"};
// On and Off refer to the mute, not to the sound: kMuteOn is the silent choice and kMuteOff the
// audible one.
inline constexpr GameText kMuteOn{"Silence every sound", "关闭所有声音"};
inline constexpr GameText kMuteOff{"Let the sounds play", "打开声音"};
inline constexpr GameText kVsyncOn{"Wait for the screen's refresh: no tearing", "等待屏幕刷新：画面不撕裂"};
inline constexpr GameText kVsyncOff{"Draw without waiting for the screen", "不等待屏幕刷新直接绘制"};
// F11 stands in this text and in kFullscreenOff, since the same key goes both ways;
// help::kFullscreenKey names it too.
inline constexpr GameText kFullscreenOn{"Fill the whole screen (F11)", "全屏显示（F11）"};
inline constexpr GameText kFullscreenOff{"Play in a window (F11)", "窗口显示（F11）"};
inline constexpr GameText kFrameCap{"The most frames drawn in a second", "每秒最多绘制的帧数"};
inline constexpr GameText kLanguage{"The game's language", "游戏的语言"};
// The panels that end a stretch of battle.
inline constexpr GameText kVideoTick{"Tick to watch a video for more energy", "勾选后观看视频获得更多能量"};
// Explains the button whose caption is win::kClaim.
inline constexpr GameText kClaim{"Take the energy and play on", "领取能量，继续战斗"};
inline constexpr GameText kRestart{"Start the battle again now", "立即重新开始战斗"};

// All 43 texts declared in this namespace, in the order of their declarations. Help texts that
// double as tooltips are not repeated here; they are in help::kAll. A tooltip missing from this
// list would still compile.
inline constexpr std::array kAll{
    &kCoins,      &kEnergy,     &kWarCry,       &kHeal,        &kMeteor,        &kFrost,         &kUpgrades,
    &kSpeed1,     &kSpeed2,     &kSpeed4,       &kPause,       &kForecast,      &kLockedCell,    &kClose,
    &kBuyTurret,  &kUpgradeTurret, &kSellTurret, &kConfirmSale, &kCancelSale,   &kTurretsTab,    &kSpellsTab,
    &kCastleTab,  &kEnemiesTab, &kPreviousKinds, &kNextKinds, &kSettings,   &kSpellLevel,   &kCastleTier,  &kHitPoints,     &kEnergyLimit,
    &kQuieter,    &kLouder,     &kMuteOn,       &kMuteOff,     &kVsyncOn,       &kVsyncOff,      &kFullscreenOn,
    &kFullscreenOff, &kFrameCap, &kLanguage,    &kVideoTick,   &kClaim,         &kRestart,
};
}  // namespace tooltips

}  // namespace texts
