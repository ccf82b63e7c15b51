/*
 * Passes damage on to the castle's component, keeping a Hitter that names the attacker alive
 * around the call so the hit is booked.
 */
#include "enemies/BattleLinks.h"

#include "battle/CastleDamage.h"
#include "battle/My.h"
#include "platform/GameObject.h"

namespace battle_links {

void HurtCastle(GameObject* castle, float damage, const GameObject& attacker) {
    if (!castle) return;
    My* my = castle->GetComponent<My>();
    if (!my) return;
    CastleDamage::Hitter hitter(my->damageTaken(), castle_damage::AttackerOf(attacker));
    my->TakeDamage(damage);
}

}  // namespace battle_links
