#include "spells/SpellArea.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "enemies/EnemyBase.h"
#include "names/Messages.h"
#include "names/Tags.h"
#include "platform/physics/Collider.h"

void SpellArea::OnTriggerEnter(Collider& other) {
    GameObject& entering = other.gameObject();
    if (!tags::enemy::IsEnemy(entering.tag())) return;
    GameManager::DebugLog("OnTriggerEnterEnemy");
    // Listed once, so a strike hits each enemy once even if its collider came back
    // (re-enabled) without having been seen to leave.
    ObjectRef ref(&entering);
    if (std::find(enemys.begin(), enemys.end(), ref) == enemys.end()) enemys.push_back(ref);
    ForEachInside([](GameObject& enemy) {
        enemy.BroadcastMessage(messages::enemy::SetColor, static_cast<int>(EnemyBase::kLookMarked));
    });
}

void SpellArea::OnTriggerExit(Collider& other) {
    GameObject& leaving = other.gameObject();
    if (!tags::enemy::IsEnemy(leaving.tag())) return;
    leaving.BroadcastMessage(messages::enemy::SetColor, static_cast<int>(EnemyBase::kLookNormal));
    std::erase(enemys, ObjectRef(&leaving));
}
