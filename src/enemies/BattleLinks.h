// What the enemy family reaches of the battle around it besides named messages: the
// castle's hit points. Kept in one place so every enemy, enemy projectile and pickup
// hurts the castle the same way.
#pragma once
class GameObject;

namespace battle_links {

// Calls TakeDamage of the castle component on `castle`, the hit booked to `attacker`
// (an enemy or its projectile); nothing when either is missing.
void HurtCastle(GameObject* castle, float damage, const GameObject& attacker);

}  // namespace battle_links
