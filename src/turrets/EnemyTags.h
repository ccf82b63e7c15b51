// The lists of enemies that turrets' and projectiles' trigger volumes keep: a collider
// counts when its object carries one of the enemy tags (names/Tags.h).
#pragma once
#include <vector>

#include "names/Tags.h"
#include "platform/Ref.h"

class Collider;

namespace enemy_tags {

// A collider entered a volume: its object joins `list` when it carries an enemy tag
// (duplicates included), after the debug line "OnTriggerEnterEnemy".
void AppendOnEntry(std::vector<ObjectRef>& list, Collider& other);
// A collider left: the first entry of its object leaves `list`, for the enemy tags.
void RemoveOnExit(std::vector<ObjectRef>& list, Collider& other);

}  // namespace enemy_tags
