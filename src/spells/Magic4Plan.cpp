/*
 * Carries a frost cast from press to hit. The release places the effect, closes aiming, starts the
 * button's cooldown and strikes the enemies listed by the marker's area. The marker is destroyed
 * last, since both the effect's position and the strike depend on it.
 */
#include "spells/Magic4Plan.h"

#include "enemies/EnemyBase.h"
#include "names/Messages.h"
#include "platform/GameObject.h"
#include "sound/Audioman.h"
#include "spells/Magic4.h"
#include "spells/SpellArea.h"
#include "spells/SpellSupport.h"

void Magic4Plan::Awake() { _Instance = this; }

void Magic4Plan::TestDown() {
    if (Magic4* spell = Magic4::_Instance.get()) PayAndShowMarker(spell->Expend);
}

void Magic4Plan::TestUp() {
    // A release after a refused press, or with no marker, does nothing.
    if (!keydown || !fire) return;
    par = spells::SpawnEffect(particle, AboveMarker(kFrostHeight), nullptr, "the frost");
    Audioman::PlayHeard("Bing");
    // Stays false until Magic4::OnCooldownOver sets it again.
    keydown = false;
    if (Magic4* spell = Magic4::_Instance.get()) {
        spell->SpellCast();
        Strike(*spell);
    }
    Destroy(fire.get());
}

void Magic4Plan::Strike(const Magic4& spell) {
    Magic4PlanSprite* area = Magic4PlanSprite::_Instane.get();
    if (!area) return;
    area->ForEachInside([&spell](GameObject& enemy) {
        enemy.BroadcastMessage(messages::enemy::SetColor, static_cast<int>(EnemyBase::kLookNormal));
        enemy.BroadcastMessage(messages::enemy::SpeedAlter, spell.Magic4Speed);
        enemy.BroadcastMessage(messages::enemy::TakeDamage, spell.Magic4Harm);
    });
}
