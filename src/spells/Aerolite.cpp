/*
 * Drops the meteor every frame and lands it once, the first time it is below the ground level.
 * Landing takes the enemies from the aim marker's area and the damage from the spell's button; if
 * either is gone the effect still appears, but nobody is hurt.
 */
#include "spells/Aerolite.h"

#include "enemies/EnemyBase.h"
#include "names/Messages.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "spells/Magic3.h"
#include "spells/Magic3Plan.h"
#include "spells/SpellArea.h"
#include "spells/SpellSupport.h"

void Aerolite::Start() { isTrigger = true; }

void Aerolite::Update() {
    transform().Translate(glm::vec3(0.0f, -Speed * Time::deltaTime(), 0.0f), Space::World);
    if (transform().position().y < kGroundLevel && isTrigger) Land();
}

void Aerolite::Land() {
    spells::SpawnEffect(AeroliteBoobEff, transform().position(), nullptr, "the meteor's impact");
    Magic3PlanSprite* area = Magic3PlanSprite::_Instane.get();
    Magic3* spell = Magic3::_Instance.get();
    if (area && spell) {
        int harm = spell->Magic3Harm;
        area->ForEachInside([harm](GameObject& enemy) {
            enemy.BroadcastMessage(messages::enemy::SetColor, static_cast<int>(EnemyBase::kLookNormal));
            enemy.BroadcastMessage(messages::enemy::TakeDamage, harm);
        });
    }
    // Update keeps moving the meteor below the ground, so without this it would land again every
    // frame.
    isTrigger = false;
    RemoveMarker();
}

// Covers a meteor removed in mid-air, whose marker Land never got to remove.
void Aerolite::OnDestroy() { RemoveMarker(); }

void Aerolite::RemoveMarker() {
    Magic3Plan* plan = Magic3Plan::_Instance.get();
    if (plan) Destroy(plan->fire.get(), kMarkerLinger);
}
