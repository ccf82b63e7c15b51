#include "spells/SpellArea.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "enemies/EnemyBase.h"
#include "platform/physics/Collider.h"
#include "turrets/EnemyTags.h"

void SpellArea::OnTriggerEnter(Collider& other) {
    GameObject& entering = other.gameObject();
    if (!enemy_tags::IsEnemy(entering.tag())) return;
    GameManager::DebugLog("OnTriggerEnterEnemy");
    // Listed once, so a strike hits each enemy once even if its collider came back
    // (re-enabled) without having been seen to leave.
    ObjectRef ref(&entering);
    if (std::find(enemys.begin(), enemys.end(), ref) == enemys.end()) enemys.push_back(ref);
    ForEachInside(
        [](GameObject& enemy) { enemy.BroadcastMessage("SetColor", static_cast<int>(EnemyBase::kLookMarked)); });
}

void SpellArea::OnTriggerExit(Collider& other) {
    GameObject& leaving = other.gameObject();
    if (!enemy_tags::IsEnemy(leaving.tag())) return;
    leaving.BroadcastMessage("SetColor", static_cast<int>(EnemyBase::kLookNormal));
    std::erase(enemys, ObjectRef(&leaving));
}
