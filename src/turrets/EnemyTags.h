// The tags by which turrets and their projectiles tell enemies apart, and the lists of
// enemies their trigger volumes keep. An enemy is "Enemy" while no projectile is aimed
// at it, "Attack1" .. "Attack6" or "Attack" while one is, and "Die" once killed; the
// dying are never chosen as targets.
#pragma once
#include <string_view>
#include <vector>

#include "platform/Ref.h"

class Collider;

namespace enemy_tags {

inline constexpr std::string_view kIdle = "Enemy";
inline constexpr std::string_view kDying = "Die";

// True for the eight tags an enemy carries while alive: "Enemy", "Attack", "Attack1" .. "Attack6".
constexpr bool IsEnemy(std::string_view tag) {
    if (tag == kIdle) return true;
    constexpr std::string_view aimed = "Attack";
    if (tag.substr(0, aimed.size()) != aimed) return false;
    if (tag.size() == aimed.size()) return true;
    return tag.size() == aimed.size() + 1 && tag.back() >= '1' && tag.back() <= '6';
}

// A collider entered a volume: its object joins `list` when it carries an enemy tag
// (duplicates included), after the debug line "OnTriggerEnterEnemy".
void AppendOnEntry(std::vector<ObjectRef>& list, Collider& other);
// A collider left: the first entry of its object leaves `list`, for the enemy tags.
void RemoveOnExit(std::vector<ObjectRef>& list, Collider& other);

}  // namespace enemy_tags
