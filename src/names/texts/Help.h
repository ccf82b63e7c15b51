// Texts of one screen; see names/Texts.h for how texts are declared and found.
#pragma once
#include <array>

#include "names/texts/GameText.h"

namespace texts {

// The help overlay (F1 or H): every key and control of the battle screen.
namespace help {
// The overlay's heading. It is in kAll but not in kLines, so code that walks kLines gets the lines
// beneath the heading without the heading itself.
inline constexpr GameText kTitle{"Keys and controls", "按键与操作"};
// The key's letter is plain text here, and tooltips::kWarCry names Q too. If the key changes, four
// strings change with it: the English and the Chinese in both places.
inline constexpr GameText kBoostKey{"Q: War cry, every turret deals more damage", "Q：战吼，所有炮塔伤害提高"};
inline constexpr GameText kHealKey{"E: Heal the castle", "E：治疗城堡"};
// Unlike the war cry and the heal, this spell and frost are cast by letting the key go, so the
// text has to tell all three steps.
inline constexpr GameText kMeteorKey{"R: Meteor: hold, aim with the pointer, release to cast",
                                     "R：陨石：按住，用指针瞄准，松开释放"};
inline constexpr GameText kFrostKey{"T: Frost: hold, aim with the pointer, release to cast",
                                    "T：冰霜：按住，用指针瞄准，松开释放"};
inline constexpr GameText kMenuKey{"U: open or close the Upgrades menu", "U：打开或关闭升级菜单"};
// One entry holds two items, set apart by four spaces inside the string. It counts as a single
// line in kLines, and the Chinese keeps the same gap.
inline constexpr GameText kSpeedKeys{"1, 2, 4: game speed    P: pause", "1、2、4：游戏速度    P：暂停"};
inline constexpr GameText kEscapeKey{"Escape: close the top panel, or open the settings",
                                     "Esc：关闭最上层的面板，或打开设置"};
inline constexpr GameText kFullscreenKey{"F11: fullscreen", "F11：全屏"};
inline constexpr GameText kHelpKey{"F1 or H: this help (a click or Escape closes it)",
                                   "F1 或 H：本帮助（点击或 Esc 关闭）"};
// Three groups of keys share this line, so both languages must pair the same keys with the same
// turret numbers: Space and Z with 1 and 5, the letters X, S, C with 2, 3, 4, 6.
inline constexpr GameText kTestKeys{
    "Test keys: Space upgrades turrets 1 and 5, Z sells them; X, S, C upgrade 2, 3, 4, 6",
    "测试键：空格升级1号和5号炮塔，Z出售它们；X、S、C升级2、3、4、6号"};
inline constexpr GameText kCheckKeys{"Test keys: A enemies, W debug log, N and M sounds",
                                     "测试键：A 敌人，W 调试日志，N 和 M 声音"};
inline constexpr GameText kCellButton{"A free cell or warehouse slot: buy a turret", "空的炮塔格或仓库格：购买炮塔"};
inline constexpr GameText kCardDrag{"Drag a card: move a turret, or swap two", "拖动卡片：移动炮塔，或交换两座"};
inline constexpr GameText kCardBadge{"A card's gold badge: information, upgrade, sale",
                                     "卡片的金色标记：信息、升级、出售"};
// Says for the buttons what kMeteorKey and kFrostKey say for the keys: meteor and frost need a
// drag before the release, the other two spells do not.
inline constexpr GameText kSpellButtons{"Spell buttons: cast (meteor and frost: hold, drag, release)",
                                        "技能按钮：释放（陨石和冰霜：按住、拖动、松开）"};
inline constexpr GameText kUpgradesButton{"Upgrades: turrets, spells and the castle", "升级：炮塔、技能和城堡"};
inline constexpr GameText kVideoButton{"+ Video: energy for watching a video", "+ 视频：观看视频获得能量"};
// II is the pause button, written as two capital letters I; the other three are the speeds that
// the keys 1, 2 and 4 choose.
inline constexpr GameText kSpeedButtons{"1x, 2x, 4x, II: game speed and pause", "1倍、2倍、4倍、II：游戏速度与暂停"};
inline constexpr GameText kCamera{"Middle button or one finger: move the view; wheel: zoom",
                                  "鼠标中键或单指：移动视角；滚轮：缩放"};
inline constexpr GameText kTurretModel{"A turret on the castle: click or tap it for its information, upgrade, sale",
                                      "城堡上的炮塔：点击查看信息、升级、出售"};
inline constexpr GameText kTooltips{"Rest the pointer on a control, or hold a finger on it: what it is",
                                    "指针停在控件上，或用手指按住它：显示它是什么"};
// The lines in the order the overlay shows them, keys first.
inline constexpr std::array kLines{&kBoostKey,       &kHealKey,     &kMeteorKey,     &kFrostKey,  &kMenuKey,
                                   &kSpeedKeys,      &kEscapeKey,   &kFullscreenKey, &kHelpKey,   &kTestKeys,
                                   &kCheckKeys,      &kCellButton,  &kCardDrag,      &kCardBadge, &kSpellButtons,
                                   &kUpgradesButton, &kVideoButton, &kSpeedButtons,  &kCamera,    &kTurretModel,
                                   &kTooltips};
// Holds kTitle and the 21 entries of kLines, 22 in all. The array takes its size from the list, so
// no count needs editing, but a text left out still compiles: add a new line to both arrays.
inline constexpr std::array kAll{&kTitle,        &kBoostKey,       &kHealKey,     &kMeteorKey,     &kFrostKey,
                                 &kMenuKey,      &kSpeedKeys,      &kEscapeKey,   &kFullscreenKey, &kHelpKey,
                                 &kTestKeys,     &kCheckKeys,      &kCellButton,  &kCardDrag,      &kCardBadge,
                                 &kSpellButtons, &kUpgradesButton, &kVideoButton, &kSpeedButtons,  &kCamera,
                                 &kTurretModel,  &kTooltips};
}  // namespace help

}  // namespace texts
