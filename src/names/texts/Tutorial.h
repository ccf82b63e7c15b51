// Texts of one screen; see names/Texts.h for how texts are declared and found.
#pragma once
#include <array>

#include "names/texts/GameText.h"

namespace texts {

// The tutorial: its pages, hints, the mask's captions and the closing card.
namespace tutorial {
inline constexpr GameText kCastleTitle{"Your castle", "你的城堡"};
// The compiler joins neighbouring string literals into one text with nothing between them, so the
// space before the closing quote is what keeps "is" and "lost." apart. The other long texts here
// rely on the same thing.
inline constexpr GameText kCastleText{
    "Enemies march on the castle from all four sides. The bar above it is its life: when it runs out, the battle is "
    "lost.",
    "敌人从四面八方向城堡进军。城堡上方的血条是它的生命：生命耗尽，战斗就失败了。"};
inline constexpr GameText kCardsTitle{"Turrets and their cards", "炮塔和它们的卡片"};
inline constexpr GameText kCardsText{
    "Each card at the bottom left is a turret on the walls. On a cell it fights, in the warehouse it rests. Drag a "
    "card to move it.",
    "左下角的每张卡片都是城墙上的一座炮塔。放在炮塔格上它就战斗，放在仓库里它就休息。拖动卡片可以移动它。"};
inline constexpr GameText kSpellsTitle{"Spells and energy", "法术和能量"};
inline constexpr GameText kSpellsText{
    "The four spells at the bottom right cost energy, the blue number. Fallen enemies drop energy and coins. A spell "
    "cools down after each cast.",
    "右下角的四个法术消耗能量，也就是蓝色的数字。倒下的敌人会掉落能量和金币。法术每次施放后都要冷却。"};
// The last page's title is the menu button's "Upgrades".
inline constexpr GameText kUpgradesText{
    "Coins buy turrets and raise a turret's level in its panel; the menu sells castle and spell upgrades. Let's open "
    "a turret.",
    "金币可以购买炮塔，也可以在炮塔面板里提升它的等级；菜单里出售城堡和法术的升级。来打开一座炮塔吧。"};
inline constexpr GameText kShowMe{"Show me", "带我去"};
// The same pair as menu::kNextPage. forecast::kNextCaption has the same English with another
// Chinese, which is why that one is tied to a label.
inline constexpr GameText kNext{"Next", "下一页"};
inline constexpr GameText kTurretHint{
    "Your turret: its level, damage and fire rate. Upgrade raises its level for coins.",
    "你的炮塔：等级、伤害和攻速。花金币升级可以提高它的等级。"};
inline constexpr GameText kGotIt{"Got it", "知道了"};
inline constexpr GameText kWellDone{
    "Well done. Turrets fight on their own while their cards lie on the cells. Now the "
    "spells.",
    "做得好。卡片放在炮塔格上时，炮塔会自己战斗。接下来是法术。"};
// Takes one value, the seconds: With(8) puts "for 8 seconds" in the English. Without a value the
// {} would stay in the text, and a second value would be ignored. The Chinese has one mark as
// well.
inline constexpr GameText kBoostHint{
    "The first spell raises the damage of every turret for {} seconds. Its cost in energy is under its button.",
    "第一个法术让所有炮塔的伤害提高{}秒。消耗的能量写在按钮下方。"};
// The example is the frost button, while kHoldDragRelease speaks of whichever spell is
// highlighted.
inline constexpr GameText kAimedHint{
    "Aimed spells: hold the frost button, drag it onto the enemies and let go where they "
    "stand.",
    "瞄准类法术：按住冰霜按钮，拖到敌人那里，在他们所在的位置松开。"};
inline constexpr GameText kWaitingForEnergy{"Waiting for energy...", "等待能量……"};
inline constexpr GameText kPress{"Press the highlighted button", "请按下高亮的按钮"};
inline constexpr GameText kHoldDragRelease{"Hold the highlighted spell, drag it onto the enemies, let go there",
                                           "按住高亮的法术，拖到敌人那里，在那里松开"};
// Asks for the release on the button itself, the opposite of kHoldDragRelease, where the finger
// lets go over the enemies.
inline constexpr GameText kPressAgain{"Press the highlighted button again and let go on it",
                                      "再按一次高亮的按钮，并在按钮上松开"};
// Has one mark for the seconds, like kBoostHint, but speaks of a boost already cast.
inline constexpr GameText kBoostRunning{
    "The boost is running: every turret hits harder for {} seconds. Next come the aimed spells.",
    "增益生效中：所有炮塔的伤害提高{}秒。接下来是瞄准类法术。"};
// Quotes two captions, Upgrades and Start, so a change to kStart must be made here too, in both
// languages. The Chinese uses curved quotation marks, which need no escaping inside the literal.
inline constexpr GameText kClosing{
    "Upgrades, at the top right, opens the menu: the castle, its cells and the spells. Now hold your own castle: "
    "press Start, at the left.",
    "右上角的“升级”打开菜单：城堡、炮塔格和法术。现在守住你自己的城堡吧：按下左边的“开始”。"};
inline constexpr GameText kStart{"Start", "开始"};
// All 21 texts of the tutorial. The last page adds only its body, kUpgradesText, because its title
// is declared elsewhere.
inline constexpr std::array kAll{
    &kCastleTitle,      &kCastleText, &kCardsTitle,      &kCardsText,  &kSpellsTitle,  &kSpellsText, &kUpgradesText,
    &kShowMe,           &kNext,       &kTurretHint,      &kGotIt,      &kWellDone,     &kBoostHint,  &kAimedHint,
    &kWaitingForEnergy, &kPress,      &kHoldDragRelease, &kPressAgain, &kBoostRunning, &kClosing,    &kStart};
}  // namespace tutorial

}  // namespace texts
