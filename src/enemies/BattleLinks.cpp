/*
 * Looks the castle component up on each call, so no pointer outlives the castle.
 */
#include "enemies/BattleLinks.h"

#include "battle/My.h"
#include "platform/GameObject.h"

namespace battle_links {

void HurtCastle(GameObject* castle, float damage) {
    if (!castle) return;
    if (My* my = castle->GetComponent<My>()) my->TakeDamage(damage);
}

}  // namespace battle_links
