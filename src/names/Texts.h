// Every text of ours the player reads, each declared once with its Chinese beside it,
// grouped by the screen that shows it. The game writes the English (through these
// constants, numbers filled in with With); the labels show the Chinese when the player
// chose it, found in the table made from the lists below (see scenes/language/TextTable.h).
// A number in a text is written "{}" in both languages. A text the game writes in
// Chinese, or that reads the same in both ("English", numbers), needs no entry.
//
// To add a text: declare it in its screen's group, list it in that group's kAll, and
// write it through the constant. Standard library only, so the autoplay player and the
// tests may read it too.
#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace texts {

// One text: the English as the game writes it, its Chinese, and the name of the only
// labels it is for (empty: every label; an entry for one label goes first).
struct GameText {
    std::string_view english;
    std::string_view chinese;
    std::string_view label = {};

    static constexpr std::string_view kNumberMark = "{}";

    // The English with `values` (whole numbers or texts) in place of its marks, in order.
    template <class... Values>
    std::string With(const Values&... values) const {
        std::string out;
        std::size_t at = 0;
        auto put = [&](std::string_view value) {
            std::size_t mark = english.find(kNumberMark, at);
            if (mark == std::string_view::npos) return;
            out.append(english.substr(at, mark - at)).append(value);
            at = mark + kNumberMark.size();
        };
        (put(Piece(values)), ...);
        out.append(english.substr(at));
        return out;
    }

private:
    template <class Value>
    static std::string Piece(const Value& value) {
        if constexpr (std::is_integral_v<Value>) {
            return std::to_string(value);
        } else {
            static_assert(std::is_convertible_v<const Value&, std::string_view>, "a text or a whole number");
            return std::string(std::string_view(value));
        }
    }
};

using TextList = std::span<const GameText* const>;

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

// What is coming, under the level label.
namespace forecast {
inline constexpr GameText kWave{"Wave {}/{}", "第{}/{}波"};
inline constexpr GameText kLastWave{"Last wave {}/{}", "最后一波 {}/{}"};
inline constexpr GameText kNextCaption{"Next", "下一关", "Caption"};
inline constexpr GameText kBossNext{"Boss next level!", "下一关是首领！"};
inline constexpr std::array kAll{&kWave, &kLastWave, &kNextCaption, &kBossNext};
}  // namespace forecast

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

// The turret information panel and the sale question.
namespace turret {
inline constexpr GameText kLevel{"Lv {}", "{}级"};
inline constexpr GameText kDamage{"Damage", "伤害"};
inline constexpr GameText kFireRate{"Fire rate", "攻速"};
inline constexpr GameText kUpgrade{"Upgrade", "升级"};
inline constexpr GameText kSell{"Sell", "出售"};
inline constexpr GameText kKeep{"Keep", "保留"};
inline constexpr GameText kSellFor{"Sell {}Coin", "出售可得{}金币"};
inline constexpr GameText kKills{"Kills", "击杀"};
inline constexpr GameText kDamageDealt{"Damage dealt", "造成伤害"};
inline constexpr GameText kRecentDps{"DPS, last {} s", "近{}秒每秒伤害"};
inline constexpr std::array kAll{&kLevel, &kDamage,  &kFireRate, &kUpgrade,     &kSell,
                                 &kKeep,  &kSellFor, &kKills,    &kDamageDealt, &kRecentDps};
}  // namespace turret

// The turrets' descriptions as the "Tower" table gives them (the panel shows the table's
// text, so these follow the table word for word).
namespace tower_table {
inline constexpr GameText kCannon{"Cannon tower. Shoots the first enemy to enter its range.",
                                  "加农炮塔。射击最先进入射程的敌人。"};
inline constexpr GameText kCannonVolley{"Cannon tower. Shoots the first {} enemies to enter its range in every volley.",
                                        "加农炮塔。每轮齐射射击最先进入射程的{}个敌人。"};
inline constexpr GameText kMortar{"Mortar. Its shells hurt every enemy that comes within {} m of them in flight.",
                                  "迫击炮。炮弹飞行时伤及{}米内的每个敌人。"};
inline constexpr GameText kFrost{
    "Frost mortar. Its shells burst within {} m and slow every enemy hit by {} for a few seconds.",
    "冰霜迫击炮。炮弹在{}米内爆开，使被击中的敌人减速{}，持续数秒。"};
inline constexpr GameText kReaper{"Reaper. Every shell has a {}% chance to kill its target outright.",
                                  "死神塔。每发炮弹有{}%的几率直接击杀目标。"};
inline constexpr GameText kLightningOne{"Lightning tower. Strikes {} enemy at a time from the sky and may slow it.",
                                        "闪电塔。每次从天而降击中{}个敌人，并可能使其减速。"};
inline constexpr GameText kLightning{"Lightning tower. Strikes {} enemies at a time from the sky and may slow them.",
                                     "闪电塔。每次从天而降击中{}个敌人，并可能使其减速。"};
inline constexpr GameText kRicochetOne{
    "Ricochet tower. Aims at {} enemy at a time; each shot bounces on to nearby enemies and loses a tenth of its "
    "damage per bounce.",
    "弹射塔。每次瞄准{}个敌人；每发子弹会弹向附近的敌人，每弹一次损失十分之一的伤害。"};
inline constexpr GameText kRicochet{
    "Ricochet tower. Aims at {} enemies at a time; each shot bounces on to nearby enemies and loses a tenth of its "
    "damage per bounce.",
    "弹射塔。每次瞄准{}个敌人；每发子弹会弹向附近的敌人，每弹一次损失十分之一的伤害。"};
inline constexpr std::array kAll{&kCannon,       &kCannonVolley, &kMortar,      &kFrost,   &kReaper,
                                 &kLightningOne, &kLightning,    &kRicochetOne, &kRicochet};
}  // namespace tower_table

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

// The win panel.
namespace win {
inline constexpr GameText kTitle{"Victory!", "胜利！"};
inline constexpr GameText kReward{"Six levels held: take {} energy", "守住了六关：领取{}点能量"};
inline constexpr GameText kVideo{"Watch a video for {} energy", "观看视频获得{}点能量"};
inline constexpr GameText kClaim{"Claim", "领取"};
inline constexpr std::array kAll{&kTitle, &kReward, &kVideo, &kClaim};
}  // namespace win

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
inline constexpr std::array kAll{&kTitle,         &kNote,        &kRestart,    &kSummary,  &kLevelReached,
                                 &kEnemiesKilled, &kCoinsEarned, &kTimePlayed, &kBestLevel};
}  // namespace over

// The tutorial: its pages, hints, the mask's captions and the closing card.
namespace tutorial {
inline constexpr GameText kCastleTitle{"Your castle", "你的城堡"};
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
inline constexpr GameText kNext{"Next", "下一页"};
inline constexpr GameText kTurretHint{
    "Your turret: its level, damage and fire rate. Upgrade raises its level for coins.",
    "你的炮塔：等级、伤害和攻速。花金币升级可以提高它的等级。"};
inline constexpr GameText kGotIt{"Got it", "知道了"};
inline constexpr GameText kWellDone{
    "Well done. Turrets fight on their own while their cards lie on the cells. Now the "
    "spells.",
    "做得好。卡片放在炮塔格上时，炮塔会自己战斗。接下来是法术。"};
inline constexpr GameText kBoostHint{
    "The first spell raises the damage of every turret for {} seconds. Its cost in energy is under its button.",
    "第一个法术让所有炮塔的伤害提高{}秒。它消耗的能量写在按钮下方。"};
inline constexpr GameText kAimedHint{
    "Aimed spells: hold the frost button, drag it onto the enemies and let go where they "
    "stand.",
    "瞄准类法术：按住冰霜按钮，拖到敌人那里，在他们所在的位置松开。"};
inline constexpr GameText kWaitingForEnergy{"Waiting for energy...", "等待能量……"};
inline constexpr GameText kPress{"Press the highlighted button", "请按下高亮的按钮"};
inline constexpr GameText kHoldDragRelease{"Hold the highlighted spell, drag it onto the enemies, let go there",
                                           "按住高亮的法术，拖到敌人那里，在那里松开"};
inline constexpr GameText kPressAgain{"Press the highlighted button again and let go on it",
                                      "再按一次高亮的按钮，并在按钮上松开"};
inline constexpr GameText kBoostRunning{
    "The boost is running: every turret hits harder for {} seconds. Next come the aimed spells.",
    "增益生效中：所有炮塔的伤害提高{}秒。接下来是瞄准类法术。"};
inline constexpr GameText kClosing{
    "Upgrades, at the top right, opens the menu: the castle, its cells and the spells. Now hold your own castle: "
    "press Start, at the left.",
    "右上角的“升级”打开菜单：城堡、炮塔格和法术。现在守住你自己的城堡吧：按下左边的“开始”。"};
inline constexpr GameText kStart{"Start", "开始"};
inline constexpr std::array kAll{
    &kCastleTitle,      &kCastleText, &kCardsTitle,      &kCardsText,  &kSpellsTitle,  &kSpellsText, &kUpgradesText,
    &kShowMe,           &kNext,       &kTurretHint,      &kGotIt,      &kWellDone,     &kBoostHint,  &kAimedHint,
    &kWaitingForEnergy, &kPress,      &kHoldDragRelease, &kPressAgain, &kBoostRunning, &kClosing,    &kStart};
}  // namespace tutorial

// The first scene.
namespace loading {
inline constexpr GameText kSubtitle{"Hold the gates. Guard the castle.", "守住城门，保卫城堡。"};
inline constexpr GameText kLoading{"Loading...", "加载中……"};
inline constexpr std::array kAll{&kSubtitle, &kLoading};
}  // namespace loading

// The main menu: its tabs and the turrets page.
namespace menu {
inline constexpr GameText kTurrets{"Turrets", "炮塔"};
inline constexpr GameText kSpells{"Spells", "法术"};
inline constexpr GameText kCastle{"Castle", "城堡"};
inline constexpr GameText kOwned{"Owned: {}", "拥有：{}"};
inline constexpr GameText kDamage{"Damage {}", "伤害 {}"};
inline constexpr GameText kShotsPerSecond{"{} shots/s", "每秒{}发"};
inline constexpr GameText kRange{"Range {}", "射程 {}"};
inline constexpr std::array kTabs{&kTurrets, &kSpells, &kCastle};
inline constexpr std::array kAll{&kTurrets, &kSpells, &kCastle, &kOwned, &kDamage, &kShotsPerSecond, &kRange};
}  // namespace menu

// The main menu's castle page.
namespace castle {
inline constexpr GameText kTier{"Castle tier", "城堡等级"};
inline constexpr GameText kNextTierNeeds{"The next tier needs", "下一级需要"};
inline constexpr GameText kRaiseTier{"Raise tier", "升级城堡"};
inline constexpr GameText kWalls{"Castle walls", "城墙"};
inline constexpr GameText kEnergyStore{"Energy store", "能量库"};
inline constexpr GameText kWallsNote{"+{} castle hit points", "城堡生命 +{}"};
inline constexpr GameText kEnergyNote{"+{} to the energy limit", "能量上限 +{}"};
inline constexpr GameText kCellsNote{"One more turret cell", "增加一个炮塔格"};
inline constexpr GameText kBuy{"Buy", "购买"};
inline constexpr GameText kHighestLevel{"highest level", "已满级"};
// The top tier's requirements line, with its trailing space.
inline constexpr GameText kTopTierRequirements{"highest level ", "已满级"};
inline constexpr GameText kTierRequirements{"turret:{}lvrampart:{}lvMP:{}lv", "炮塔格：{}级  城墙：{}级  能量：{}级"};
inline constexpr GameText kLifeBonus{"Upper limit of life+{}%", "生命上限 +{}%"};
inline constexpr GameText kEnergyBonus{"Upper limit of energy+{}%", "能量上限 +{}%"};
inline constexpr GameText kDamageBonus{"Damage+{}%", "伤害 +{}%"};
inline constexpr std::array kAll{&kTier,        &kNextTierNeeds, &kRaiseTier,           &kWalls,
                                 &kEnergyStore, &kWallsNote,     &kEnergyNote,          &kCellsNote,
                                 &kBuy,         &kHighestLevel,  &kTopTierRequirements, &kTierRequirements,
                                 &kLifeBonus,   &kEnergyBonus,   &kDamageBonus};
}  // namespace castle

// The main menu's spells page (spells 1..4: boost, heal, meteor, frost).
namespace spells {
inline constexpr GameText kWarCry{"War cry", "战吼"};
inline constexpr GameText kHeal{"Heal", "治疗"};
inline constexpr GameText kMeteor{"Meteor", "陨石"};
// The fourth spell's name is the frost turret's ("Frost").
inline constexpr std::array kNames{&kWarCry, &kHeal, &kMeteor, &purchase::kFrost};
inline constexpr GameText kLevel{"Lv{}", "{}级"};
inline constexpr GameText kBoostDescribe{"All towers increased damage{}%", "所有炮塔伤害提高{}%"};
inline constexpr GameText kBoostEffect{"Increased Damage {}%", "伤害提高 {}%"};
inline constexpr GameText kHealDescribe{"Restore{}%CastleHP", "恢复城堡{}%的生命"};
inline constexpr GameText kHealEffect{"RestoreHP {}%", "恢复生命 {}%"};
inline constexpr GameText kMeteorDescribe{"Deals damage to the selected position{}", "对选定位置造成{}点伤害"};
inline constexpr GameText kFrostDescribe{"Deals damage to the selected position{}Slow Down",
                                         "对选定位置造成{}点伤害并减速"};
inline constexpr GameText kHarm{"Harm {}", "伤害 {}"};
inline constexpr GameText kCost{"Expend MP {}", "消耗能量 {}"};
inline constexpr std::array kAll{&kWarCry,         &kHeal,          &kMeteor,       &kLevel,
                                 &kBoostDescribe,  &kBoostEffect,   &kHealDescribe, &kHealEffect,
                                 &kMeteorDescribe, &kFrostDescribe, &kHarm,         &kCost};
}  // namespace spells

// The settings panel.
namespace settings {
inline constexpr GameText kTitle{"Settings", "设置"};
inline constexpr GameText kMasterVolume{"Master volume", "总音量"};
inline constexpr GameText kMusic{"Music", "音乐"};
inline constexpr GameText kEffects{"Effects", "音效"};
inline constexpr GameText kMute{"Mute", "静音"};
inline constexpr GameText kFrameCap{"Frame cap", "帧率上限"};
inline constexpr GameText kUnlimited{"Unlimited", "不限"};
inline constexpr GameText kVsync{"Vsync", "垂直同步"};
inline constexpr GameText kFullscreen{"Fullscreen", "全屏"};
inline constexpr GameText kLanguage{"Language", "语言"};
inline constexpr GameText kOn{"On", "开"};
inline constexpr GameText kOff{"Off", "关"};
inline constexpr GameText kClose{"Close", "关闭"};
inline constexpr std::array kAll{&kTitle, &kMasterVolume, &kMusic,    &kEffects, &kMute, &kFrameCap, &kUnlimited,
                                 &kVsync, &kFullscreen,   &kLanguage, &kOn,      &kOff,  &kClose};
}  // namespace settings

// The help overlay (F1 or H): every key and control of the battle screen.
namespace help {
inline constexpr GameText kTitle{"Keys and controls", "按键与操作"};
inline constexpr GameText kBoostKey{"Q: War cry, every turret deals more damage", "Q：战吼，所有炮塔伤害提高"};
inline constexpr GameText kHealKey{"E: Heal the castle", "E：治疗城堡"};
inline constexpr GameText kMeteorKey{"R: Meteor: hold, aim with the pointer, release to cast",
                                     "R：陨石：按住，用指针瞄准，松开释放"};
inline constexpr GameText kFrostKey{"T: Frost: hold, aim with the pointer, release to cast",
                                    "T：冰霜：按住，用指针瞄准，松开释放"};
inline constexpr GameText kMenuKey{"U: open or close the Upgrades menu", "U：打开或关闭升级菜单"};
inline constexpr GameText kSpeedKeys{"1, 2, 4: game speed    P: pause", "1、2、4：游戏速度    P：暂停"};
inline constexpr GameText kEscapeKey{"Escape: close the top panel, or open the settings",
                                     "Esc：关闭最上层的面板，或打开设置"};
inline constexpr GameText kFullscreenKey{"F11: fullscreen", "F11：全屏"};
inline constexpr GameText kHelpKey{"F1 or H: this help (a click or Escape closes it)",
                                   "F1 或 H：本帮助（点击或 Esc 关闭）"};
inline constexpr GameText kTestKeys{
    "Test keys: Space upgrades turrets 1 and 5, Z sells them; X, S, C upgrade 2, 3, 4, 6",
    "测试键：空格升级1号和5号炮塔，Z出售它们；X、S、C升级2、3、4、6号"};
inline constexpr GameText kCheckKeys{"Test keys: A enemies, W debug log, N and M sounds",
                                     "测试键：A 敌人，W 调试日志，N 和 M 声音"};
inline constexpr GameText kCellButton{"A free cell or warehouse slot: buy a turret", "空的炮塔格或仓库格：购买炮塔"};
inline constexpr GameText kCardDrag{"Drag a card: move a turret, or swap two", "拖动卡片：移动炮塔，或交换两座"};
inline constexpr GameText kCardBadge{"A card's gold badge: information, upgrade, sale",
                                     "卡片的金色标记：信息、升级、出售"};
inline constexpr GameText kSpellButtons{"Spell buttons: cast (meteor and frost: hold, drag, release)",
                                        "技能按钮：释放（陨石和冰霜：按住、拖动、松开）"};
inline constexpr GameText kUpgradesButton{"Upgrades: turrets, spells and the castle", "升级：炮塔、技能和城堡"};
inline constexpr GameText kVideoButton{"+ Video: energy for watching a video", "+ 视频：观看视频获得能量"};
inline constexpr GameText kSpeedButtons{"1x, 2x, 4x, II: game speed and pause", "1倍、2倍、4倍、II：游戏速度与暂停"};
inline constexpr GameText kCamera{"Middle button or one finger: move the view; wheel: zoom",
                                  "鼠标中键或单指：移动视角；滚轮：缩放"};
// The lines in the order the overlay shows them, keys first.
inline constexpr std::array kLines{&kBoostKey,       &kHealKey,     &kMeteorKey,     &kFrostKey,  &kMenuKey,
                                   &kSpeedKeys,      &kEscapeKey,   &kFullscreenKey, &kHelpKey,   &kTestKeys,
                                   &kCheckKeys,      &kCellButton,  &kCardDrag,      &kCardBadge, &kSpellButtons,
                                   &kUpgradesButton, &kVideoButton, &kSpeedButtons,  &kCamera};
inline constexpr std::array kAll{&kTitle,        &kBoostKey,       &kHealKey,     &kMeteorKey,     &kFrostKey,
                                 &kMenuKey,      &kSpeedKeys,      &kEscapeKey,   &kFullscreenKey, &kHelpKey,
                                 &kTestKeys,     &kCheckKeys,      &kCellButton,  &kCardDrag,      &kCardBadge,
                                 &kSpellButtons, &kUpgradesButton, &kVideoButton, &kSpeedButtons,  &kCamera};
}  // namespace help

// Every group, the table's source.
inline constexpr std::array<TextList, 15> kAllGroups{
    battle::kAll, forecast::kAll, message::kAll, turret::kAll, tower_table::kAll, purchase::kAll, win::kAll,
    over::kAll,   tutorial::kAll, loading::kAll, menu::kAll,   castle::kAll,      spells::kAll,   settings::kAll,
    help::kAll,
};

}  // namespace texts
