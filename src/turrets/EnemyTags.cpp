/*
 * Both functions filter by tag first, so objects without an enemy tag never touch the list.
 */
#include "turrets/EnemyTags.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

namespace enemy_tags {

void AppendOnEntry(std::vector<ObjectRef>& list, Collider& other) {
    GameObject& enemy = other.gameObject();
    if (!tags::enemy::IsEnemy(enemy.tag())) return;
    GameManager::DebugLog("OnTriggerEnterEnemy");
    list.push_back(&enemy);
}

void RemoveOnExit(std::vector<ObjectRef>& list, Collider& other) {
    GameObject& enemy = other.gameObject();
    if (!tags::enemy::IsEnemy(enemy.tag())) return;
    // Only the first match goes: an object listed twice keeps one entry until its next exit, and
    // an unlisted one changes nothing.
    const auto entry = std::find(list.begin(), list.end(), ObjectRef(&enemy));
    if (entry != list.end()) list.erase(entry);
}

}  // namespace enemy_tags
