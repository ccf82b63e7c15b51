// What the enemy family reaches of the battle around it besides named messages: the
// castle's hit points and the sound player. Kept in one place so every enemy, enemy
// projectile and pickup hurts the castle and plays its sounds the same way.
#pragma once
#include <string_view>

class GameObject;

namespace battle_links {

// Every sound of the enemy family is heard up to this distance.
inline constexpr float kSoundDistance = 80.0f;

// Calls TakeDamage of the castle component on `castle`; nothing when either is missing.
void HurtCastle(GameObject* castle, float damage);
// Plays a sound by name through the scene's sound player, if the scene has one.
void PlaySound(std::string_view name);

}  // namespace battle_links
