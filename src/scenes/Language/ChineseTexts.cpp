// The Chinese of every text of the interface, by screen. Keys are the English texts as
// the game writes them, each number written "{}" (see TextTable.h); a text the game
// already writes in Chinese, or that reads the same in both (numbers, "English"), needs
// no entry. An entry with a third field is for the labels of that name only.
#include "scenes/Language/TextTable.h"

#include <array>

namespace {

// A key must match the game's text exactly, with numbers replaced: "Wave 3/10" is looked up as
// "Wave {}/{}" and becomes "第3/10波". Each translation has as many {} as its key, in the same
// order. Singular and plural wordings need separate entries, and so does "highest level " with its
// trailing space. Literals split over two lines join into one key, so the space before the break
// counts. "Next" appears twice: the entry with "Caption" serves labels of that name, the other the
// tutorial. The tutorial quotes the button names 升级 and 开始, so change those together with the
// entries for "Upgrades" and "Start".
constexpr auto kEntries = std::to_array<TextEntry>({
    // ---- the battle screen ----
    {"Level {}", "第{}关"},
    {"BOSS!", "首领来袭！"},
    {"+ Video", "+ 视频"},
    {"Upgrades", "升级"},
    {"Turret cells", "炮塔格"},
    {"Warehouse", "仓库"},
    {"lv{}", "{}级"},
    {"Lv {}", "{}级"},
    {"Lv{}", "{}级"},
    {"Skill cooling", "技能冷却中"},
    {"MP Low", "能量不足"},
    {"{}x", "{}倍"},
    {"Paused", "已暂停"},

    // ---- what is coming, under the level label ----
    {"Wave {}/{}", "第{}/{}波"},
    {"Last wave {}/{}", "最后一波 {}/{}"},
    {"Next", "下一关", "Caption"},
    {"Boss next level!", "下一关是首领！"},

    // ---- the message panel ----
    {"Short Coins", "金币不足"},
    {"Can't sell", "无法出售"},
    {"Unfulfilled terms", "条件未满足"},

    // ---- the turret information panel and the sale question ----
    {"Damage", "伤害"},
    {"Fire rate", "攻速"},
    {"Upgrade", "升级"},
    {"Sell", "出售"},
    {"Keep", "保留"},
    {"Sell {}Coin", "出售可得{}金币"},
    {"Kills", "击杀"},
    {"Damage dealt", "造成伤害"},
    {"DPS, last {} s", "近{}秒每秒伤害"},
    {"Cannon tower. Shoots the first enemy to enter its range.", "加农炮塔。射击最先进入射程的敌人。"},
    {"Cannon tower. Shoots the first {} enemies to enter its range in every volley.",
     "加农炮塔。每轮齐射射击最先进入射程的{}个敌人。"},
    {"Mortar. Its shells hurt every enemy that comes within {} m of them in flight.",
     "迫击炮。炮弹飞行时伤及{}米内的每个敌人。"},
    {"Frost mortar. Its shells burst within {} m and slow every enemy hit by {} for a few seconds.",
     "冰霜迫击炮。炮弹在{}米内爆开，使被击中的敌人减速{}，持续数秒。"},
    {"Reaper. Every shell has a {}% chance to kill its target outright.", "死神塔。每发炮弹有{}%的几率直接击杀目标。"},
    {"Lightning tower. Strikes {} enemy at a time from the sky and may slow it.",
     "闪电塔。每次从天而降击中{}个敌人，并可能使其减速。"},
    {"Lightning tower. Strikes {} enemies at a time from the sky and may slow them.",
     "闪电塔。每次从天而降击中{}个敌人，并可能使其减速。"},
    {"Ricochet tower. Aims at {} enemy at a time; each shot bounces on to nearby enemies and loses a tenth of its "
     "damage per bounce.",
     "弹射塔。每次瞄准{}个敌人；每发子弹会弹向附近的敌人，每弹一次损失十分之一的伤害。"},
    {"Ricochet tower. Aims at {} enemies at a time; each shot bounces on to nearby enemies and loses a tenth of its "
     "damage per bounce.",
     "弹射塔。每次瞄准{}个敌人；每发子弹会弹向附近的敌人，每弹一次损失十分之一的伤害。"},

    // ---- the purchase panel and the turrets' names ----
    {"Buy a turret for this slot", "为此格购买炮塔"},
    {"Cannon", "加农炮"},
    {"Mortar", "迫击炮"},
    {"Frost", "冰霜"},
    {"Reaper", "死神塔"},
    {"Lightning", "闪电塔"},
    {"Ricochet", "弹射塔"},

    // ---- the win panel ----
    {"Victory!", "胜利！"},
    {"Six levels held: take {} energy", "守住了六关：领取{}点能量"},
    {"Watch a video for {} energy", "观看视频获得{}点能量"},
    {"Claim", "领取"},

    // ---- the game-over panel and its summary ----
    {"The castle has fallen", "城堡陷落了"},
    {"The battle restarts by itself", "战斗将自动重新开始"},
    {"Restart now", "立即重来"},
    {"This battle", "本场战斗"},
    {"Level reached", "到达关卡"},
    {"Enemies killed", "击杀敌人"},
    {"Coins earned", "获得金币"},
    {"Time played", "游戏时间"},
    {"Best level", "最高关卡"},

    // ---- the tutorial ----
    {"Your castle", "你的城堡"},
    {"Enemies march on the castle from all four sides. The bar above it is its life: when it runs out, the battle is "
     "lost.",
     "敌人从四面八方向城堡进军。城堡上方的血条是它的生命：生命耗尽，战斗就失败了。"},
    {"Turrets and their cards", "炮塔和它们的卡片"},
    {"Each card at the bottom left is a turret on the walls. On a cell it fights, in the warehouse it rests. Drag a "
     "card to move it.",
     "左下角的每张卡片都是城墙上的一座炮塔。放在炮塔格上它就战斗，放在仓库里它就休息。拖动卡片可以移动它。"},
    {"Spells and energy", "法术和能量"},
    {"The four spells at the bottom right cost energy, the blue number. Fallen enemies drop energy and coins. A spell "
     "cools down after each cast.",
     "右下角的四个法术消耗能量，也就是蓝色的数字。倒下的敌人会掉落能量和金币。法术每次施放后都要冷却。"},
    {"Coins buy turrets and raise a turret's level in its panel; the menu sells castle and spell upgrades. Let's open "
     "a turret.",
     "金币可以购买炮塔，也可以在炮塔面板里提升它的等级；菜单里出售城堡和法术的升级。来打开一座炮塔吧。"},
    {"Show me", "带我去"},
    {"Next", "下一页"},
    {"Your turret: its level, damage and fire rate. Upgrade raises its level for coins.",
     "你的炮塔：等级、伤害和攻速。花金币升级可以提高它的等级。"},
    {"Got it", "知道了"},
    {"Well done. Turrets fight on their own while their cards lie on the cells. Now the spells.",
     "做得好。卡片放在炮塔格上时，炮塔会自己战斗。接下来是法术。"},
    {"The first spell raises the damage of every turret for {} seconds. Its cost in energy is under its button.",
     "第一个法术让所有炮塔的伤害提高{}秒。它消耗的能量写在按钮下方。"},
    {"Aimed spells: hold the frost button, drag it onto the enemies and let go where they stand.",
     "瞄准类法术：按住冰霜按钮，拖到敌人那里，在他们所在的位置松开。"},
    {"Waiting for energy...", "等待能量……"},
    {"Press the highlighted button", "请按下高亮的按钮"},
    {"Hold the highlighted spell, drag it onto the enemies, let go there", "按住高亮的法术，拖到敌人那里，在那里松开"},
    {"Press the highlighted button again and let go on it", "再按一次高亮的按钮，并在按钮上松开"},
    {"The boost is running: every turret hits harder for {} seconds. Next come the aimed spells.",
     "增益生效中：所有炮塔的伤害提高{}秒。接下来是瞄准类法术。"},
    {"Upgrades, at the top right, opens the menu: the castle, its cells and the spells. Now hold your own castle: "
     "press Start, at the left.",
     "右上角的“升级”打开菜单：城堡、炮塔格和法术。现在守住你自己的城堡吧：按下左边的“开始”。"},
    {"Start", "开始"},

    // ---- the first scene ----
    {"Hold the gates. Guard the castle.", "守住城门，保卫城堡。"},
    {"Loading...", "加载中……"},

    // ---- the main menu: tabs and the turrets page ----
    {"Turrets", "炮塔"},
    {"Spells", "法术"},
    {"Castle", "城堡"},
    {"Owned: {}", "拥有：{}"},
    {"Damage {}", "伤害 {}"},
    {"{} shots/s", "每秒{}发"},
    {"Range {}", "射程 {}"},

    // ---- the main menu: the castle page ----
    {"Castle tier", "城堡等级"},
    {"The next tier needs", "下一级需要"},
    {"Raise tier", "升级城堡"},
    {"Castle walls", "城墙"},
    {"Energy store", "能量库"},
    {"+{} castle hit points", "城堡生命 +{}"},
    {"+{} to the energy limit", "能量上限 +{}"},
    {"One more turret cell", "增加一个炮塔格"},
    {"Buy", "购买"},
    {"highest level", "已满级"},
    {"highest level ", "已满级"},
    {"turret:{}lvrampart:{}lvMP:{}lv", "炮塔格：{}级  城墙：{}级  能量：{}级"},
    {"Upper limit of life+{}%", "生命上限 +{}%"},
    {"Upper limit of energy+{}%", "能量上限 +{}%"},
    {"Damage+{}%", "伤害 +{}%"},

    // ---- the main menu: the spells page ----
    {"War cry", "战吼"},
    {"Heal", "治疗"},
    {"Meteor", "陨石"},
    {"All towers increased damage{}%", "所有炮塔伤害提高{}%"},
    {"Increased Damage {}%", "伤害提高 {}%"},
    {"Restore{}%CastleHP", "恢复城堡{}%的生命"},
    {"RestoreHP {}%", "恢复生命 {}%"},
    {"Deals damage to the selected position{}", "对选定位置造成{}点伤害"},
    {"Deals damage to the selected position{}Slow Down", "对选定位置造成{}点伤害并减速"},
    {"Harm {}", "伤害 {}"},
    {"Expend MP {}", "消耗能量 {}"},

    // ---- the settings panel ----
    {"Settings", "设置"},
    {"Master volume", "总音量"},
    {"Music", "音乐"},
    {"Effects", "音效"},
    {"Mute", "静音"},
    {"Frame cap", "帧率上限"},
    {"Unlimited", "不限"},
    {"Vsync", "垂直同步"},
    {"Fullscreen", "全屏"},
    {"Language", "语言"},
    {"On", "开"},
    {"Off", "关"},
    {"Close", "关闭"},
});

}  // namespace

// Hands out a view of the table and copies nothing. The array is a constant that lives as long as
// the program, so the span may be kept. Entries come in the order written above, grouped by screen
// and not sorted by key, so a search must not assume sorted keys, and one key can occur more than
// once.
std::span<const TextEntry> ChineseTexts() { return kEntries; }
