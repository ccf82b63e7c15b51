/*
 * Ties the press to payment and the release to the drop. The drop clears keydown and Magic3 sets
 * it again after its cooldown, so each ready period yields one meteor.
 */
#include "spells/Magic3Plan.h"

#include "platform/GameObject.h"
#include "sound/Audioman.h"
#include "spells/Magic3.h"
#include "spells/SpellSupport.h"

void Magic3Plan::Awake() { _Instance = this; }

void Magic3Plan::TestDown() {
    if (Magic3* spell = Magic3::_Instance.get()) PayAndShowMarker(spell->Expend);
}

void Magic3Plan::TestUp() {
    // Without a marker there is no paid press to answer, so the release drops nothing.
    if (!keydown || !fire) return;
    par = spells::SpawnEffect(particle, AboveMarker(kDropHeight), nullptr, "the meteor");
    Audioman::PlayHeard("YS");
    Destroy(par.get(), kMeteorSeconds);
    // Also stops the marker from following the pointer, so it stays at the landing place while the
    // meteor falls.
    keydown = false;
    if (Magic3* spell = Magic3::_Instance.get()) spell->SpellCast();
}
