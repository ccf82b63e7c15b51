// Texts of one screen; see names/Texts.h for how texts are declared and found.
#pragma once
#include <array>

#include "names/texts/GameText.h"

namespace texts {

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

}  // namespace texts
